#pragma once
// A ladder view in a window, with helpers for its print job: element
// records, a prepared job's page count, and pages drawn on an A4 page
// picture of a printer's or a screen's resolution whose pixels are read at
// millimetre positions.
#include "rungstudio/view/LadderWindowFixture.h"

#include "view/printing/LadderPageUnits.h"

#include "gdi/CImageDC.h"
#include "operands/OperandKinds.h"

#include <cstdio>
#include <memory>

// A fine printer's resolution.
inline constexpr int kPrinterDpi = 600;

class PrintFixture : public LadderWindowFixture {
protected:
    static constexpr int kDpi = 300;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LadderWindowFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenWindow(1000, 700));
        // The pages are drawn on A4 unless a test chooses another sheet.
        m_view->m_nPaperSize = DMPAPER_A4;
    }

    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // Fills record n of a table from byte 1 on.
    template <typename Table>
    static void SetRecord(Table& table, int n, std::initializer_list<int> bytes)
    {
        BYTE* record = table.Record(n);
        int i = 1;
        for (int b : bytes)
            record[i++] = BYTE(b);
    }
    // Data register coils DR01 onwards on the first rows: a listing line each.
    void ListDataRegisters(int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "R%.2X", (i + 1) & 0xFF);
            PutCoil(i, 'D', name);
        }
    }
    // Prints nothing but what the test chooses.
    void OnlyLadder()
    {
        m_view->m_bPrintParameters = 0;
        m_view->m_bPrintHmiScreens = 0;
    }
    void SetRange(int first, int last)
    {
        m_view->m_nPrintFirstLine = first;
        m_view->m_nPrintLastLine = last;
        m_view->m_bPrintRangeSet = 1;
    }
    // The page count a prepared job sets.
    int PreparedPages()
    {
        m_info = CPrintInfo();
        EXPECT_TRUE(m_view->OnPreparePrinting(&m_info));
        return int(m_info.GetMaxPage());
    }
    // An A4 page of `dpi` dots per inch (300 unless told) that tells its
    // size as a printer does.
    static std::unique_ptr<CImageDC> A4Page(int dpi = kDpi)
    {
        return PagePicture(dpi, A4Pixels(210, dpi), A4Pixels(297, dpi));
    }
    static int A4Pixels(int mm, int dpi) { return int(mm * dpi / 25.4 + 0.5); }
    // A picture of width x height pixels that tells the sizes of an A4
    // page of `dpi` dots per inch: a strip of such a page.
    static std::unique_ptr<CImageDC> PagePicture(int dpi, int width, int height)
    {
        auto dc = std::make_unique<CImageDC>(width, height);
        dc->SetPrinting(TRUE);
        dc->SetDeviceCaps(HORZRES, A4Pixels(210, dpi));
        dc->SetDeviceCaps(VERTRES, A4Pixels(297, dpi));
        dc->SetDeviceCaps(HORZSIZE, 210);
        dc->SetDeviceCaps(VERTSIZE, 297);
        dc->SetDeviceCaps(LOGPIXELSX, dpi);
        dc->SetDeviceCaps(LOGPIXELSY, dpi);
        return dc;
    }
    // Prepares the job and draws its page `page`.
    std::unique_ptr<CImageDC> DrawPage(int page, int dpi = kDpi)
    {
        PreparedPages();
        auto dc = A4Page(dpi);
        m_info.m_rectDraw = CRect(0, 0, dc->GetWidth(), dc->GetHeight());
        m_view->BeginPrintJob(dc.get(), &m_info);
        m_view->PrintPage(dc.get(), &m_info, UINT(page));
        m_view->EndPrintJob(dc.get(), &m_info);
        return dc;
    }
    LadderPageUnits Units(CImageDC& dc) const
    {
        return LadderPageUnits(&dc, CRect(0, 0, dc.GetWidth(), dc.GetHeight()), m_view->m_bPrintTitleBlock);
    }
    // Dark pixels in a square of 2r + 1 around the point.
    static int DarkAround(const CImageDC& dc, int x, int y, int r = 3)
    {
        int dark = 0;
        for (int yy = y - r; yy <= y + r; ++yy)
            for (int xx = x - r; xx <= x + r; ++xx) {
                if (xx < 0 || yy < 0 || xx >= dc.GetWidth() || yy >= dc.GetHeight())
                    continue;
                const COLORREF c = dc.GetPixel(xx, yy);
                dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
            }
        return dark;
    }
    static int InkInRect(const CImageDC& dc, const CRect& rect)
    {
        int ink = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                ink += dc.GetPixel(x, y) != RGB(255, 255, 255);
        return ink;
    }

    CPrintInfo m_info;
};
