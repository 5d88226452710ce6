#pragma once
// A ladder program's view in a window of a chosen client size on the
// headless backend, with the real resource library, and helpers that fill
// its grid and read its painted pixels.
#include "rungstudio/support/LadderDocFixture.h"

#include "grid/LadderGridLayout.h"
#include "rungstudio/view/SurfacePixel.h"

#include <cstdlib>
#include <cstring>

class LadderWindowFixture : public LadderDocFixture {
protected:
    void TearDown() override
    {
        CloseWindow();
        LadderDocFixture::TearDown();
    }
    // Destroying the window ends the view.
    void CloseWindow()
    {
        if (m_view && m_view->GetSafeHwnd()) {
            m_view->DestroyWindow();
            m_view = nullptr;
        }
    }

    // A new view in a window whose client area is width x height.
    void OpenWindow(int width, int height)
    {
        MakeDocument();
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, width, height), nullptr, 0));
        m_view->ShowWindow(SW_SHOW);
        m_view->OnInitialUpdate();
    }
    void Resize(int width, int height) { m_view->MoveWindow(0, 0, width, height, FALSE); }

    void UseSixCells()
    {
        m_view->m_nRowFormat = 1;
        m_view->SetProgramFormat();
        m_view->m_nLineCount = g_RowCount;
    }
    int RowWidth() const { return m_view->m_nRowFormat == 1 ? 24 : 16; }
    void PutContact(int row, int cell, const char* text, char connector = '-')
    {
        char* place = m_view->m_Text + row * RowWidth() + cell * kCellWidth;
        std::memcpy(place, text, 3);
        place[3] = connector;
    }
    void PutCoil(int row, char function, const char* letterAndDigits)
    {
        char* coil = m_view->m_Text + (row + 1) * RowWidth() - kCellWidth;
        coil[0] = function;
        std::memcpy(coil + 1, letterAndDigits, 3);
    }
    // Makes display line `line` a comment line with its four texts.
    void PutCommentLine(int line, const char* first)
    {
        std::memmove(m_view->m_LineFlags + line + 1, m_view->m_LineFlags + line, kMaxDisplayLines - line - 1);
        m_view->m_LineFlags[line] = 1;
        std::strcpy(m_view->m_CommentText[line][0], first);
        std::strcpy(m_view->m_CommentText[line][1], "second text");
        ++m_view->m_nLineCount;
    }

    void PaintNow()
    {
        m_view->Invalidate(TRUE);
        m_backend.Paint(m_view);
        ASSERT_NE(m_backend.GetSurface(m_view), nullptr);
    }
    COLORREF Pixel(int x, int y) const
    {
        return SurfacePixel(m_backend.GetSurface(m_view), x, y);
    }
    // Pixels of the colour in the rectangle of the client area.
    int CountColour(const CRect& rect, COLORREF colour) const
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += Pixel(x, y) == colour;
        return count;
    }
    // Pixels near the colour (text is smoothed).
    int CountNear(const CRect& rect, COLORREF colour, int tolerance = 40) const
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const COLORREF p = Pixel(x, y);
                count += std::abs(GetRValue(p) - GetRValue(colour)) <= tolerance
                    && std::abs(GetGValue(p) - GetGValue(colour)) <= tolerance
                    && std::abs(GetBValue(p) - GetBValue(colour)) <= tolerance;
            }
        return count;
    }
    int InkIn(const CRect& rect) const
    {
        return rect.Width() * rect.Height() - CountColour(rect, RGB(255, 255, 255));
    }

    static constexpr char kNormal = 7;
    static constexpr char kSet = char(0xE2);
    static constexpr char kReset = char(0xE3);
};
