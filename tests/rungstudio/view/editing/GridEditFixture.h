#pragma once
// A ladder view in a 1200 x 800 window (4-cell layout: x0 = 400) driven
// with the mouse: clicks and moves at grid columns and display lines, the
// tool commands, and the row comment dialog and delete question answered
// by the test.
#include "rungstudio/view/LadderWindowFixture.h"

#include "view/editing/CellDialogs.h"

#include "rungstudio_edit_ids.h"
#include "ui/Afx.h"
#include "ui/MouseCapture.h"
#include "ui/WinDefs.h"
#include "ui/detail/WindowState.h"

#include <string>
#include <vector>

class GridEditFixture : public LadderWindowFixture {
protected:
    // Row comment dialog of the test: answers with its texts, or cancels.
    struct CommentDialogs : CCellDialogs {
        BOOL EditRowComment(CWnd*, RowCommentTexts& texts) override
        {
            ++*opened;
            if (!*accept)
                return FALSE;
            for (int i = 0; i < kCommentTextsPerLine; ++i)
                texts.lines[i] = answer[i];
            return TRUE;
        }
        BOOL EditContactOperand(CWnd*, ContactExchange&) override { return FALSE; }
        BOOL EditElement(CWnd*, ElementExchange&) override { return FALSE; }
        int* opened;
        BOOL* accept;
        CString answer[kCommentTextsPerLine];
    };

    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(1200, 800);
        m_view->m_nCommentLineCount = 0;
        InstallCommentDialog({"pump start", "", "", ""});
        m_backend.SetMessageBoxAnswer([this](const CString& text, UINT) {
            m_questions.push_back(text.c_str());
            return m_deleteAnswer;
        });
    }

    void InstallCommentDialog(std::vector<const char*> texts)
    {
        auto dialogs = std::make_unique<CommentDialogs>();
        dialogs->opened = &m_commentDialogs;
        dialogs->accept = &m_acceptComment;
        for (size_t i = 0; i < texts.size() && i < kCommentTextsPerLine; ++i)
            dialogs->answer[i] = texts[i];
        m_view->SetCellDialogs(std::move(dialogs));
    }

    // The middle of grid column c of display line l, in client units.
    static CPoint At(int column, int line) { return CPoint(411 + 62 * column, 51 + 62 * line); }

    void Click(CPoint point)
    {
        m_view->OnLButtonDown(MK_LBUTTON, point);
        m_view->OnLButtonUp(0, point);
    }
    void Click(int column, int line) { Click(At(column, line)); }
    void Move(CPoint point, UINT flags = 0) { m_view->OnMouseMove(flags, point); }
    void Arm(UINT command) { m_view->SendMessage(WM_COMMAND, command); }

    std::string Cell(int row, int cell) const
    {
        return std::string(m_view->m_Text + row * RowWidth() + cell * kCellWidth, kCellWidth);
    }
    char Connector(int row, int cell) const { return m_view->m_Text[row * RowWidth() + cell * kCellWidth + 3]; }
    BYTE LinkByte(int row, int cell) const { return m_view->m_Link[row * RowWidth() + cell * kCellWidth + 2]; }

    // The client area waiting for painting; painting empties it.
    CRect Waiting() const { return m_view->m_hWnd->updateRect; }
    void PaintWaiting() { m_backend.Paint(m_view); }

    HCURSOR Resource(UINT id) const
    {
        const HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
        EXPECT_NE(cursor, nullptr) << id;
        return cursor;
    }
    HCURSOR Shown() const { return HCURSOR(m_backend.GetShownCursor()); }
    HCURSOR Arrow() const { return ::LoadCursor(nullptr, IDC_ARROW); }

    int m_deleteAnswer = IDYES;
    std::vector<std::string> m_questions;
    int m_commentDialogs = 0;
    BOOL m_acceptComment = TRUE;
};
