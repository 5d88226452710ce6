// The printout on Letter and on A4 as a printer of 600 dots an inch prints
// it, its printable area the whole sheet: every listing line on exactly one
// page, and no ink off the sheet on listing, ladder and HMI pages. The
// pages are drawn on a picture with a margin round the sheet, so that ink
// off the sheet shows; the pictures are saved for a person to look at,
// their margin grey.
#include "PrintFixture.h"

#include "view/printing/CLadderPrintingFrame.h"
#include "view/printing/LadderPrintTools.h"
#include "view/printing/ListingPageRows.h"

#include "support/TestPictures.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Paper {
    const char* name;
    int code;
    double width;   // mm
    double height;  // mm
};
const Paper kLetter{"letter", DMPAPER_LETTER, 215.9, 279.4};
const Paper kA4{"a4", DMPAPER_A4, 210, 297};
const Paper kA3{"a3", DMPAPER_A3, 297, 420};
// Letter turned in the print dialog.
const Paper kLetterLandscape{"letter-landscape", DMPAPER_LETTER, 279.4, 215.9};
// Sheets narrower, or lower, than the page's drawing.
const Paper kA5{"a5", DMPAPER_A5, 148, 210};
const Paper kA5Landscape{"a5-landscape", DMPAPER_A5, 210, 148};

int Dots(double mm)
{
    return int(mm * kPrinterDpi / 25.4 + 0.5);
}
const int kMargin = Dots(8);
const uint32_t kWhite = 0xFFFFFFFF;
const uint32_t kGrey = 0xFFC8C8C8;
// The band of a listing row read for its element: from the row's top to
// above the table's bottom rule, 3 mm below it.
const double kBandHeight = 2.8;

// The pixels of a picture, for reading and for painting directly.
class Surface {
public:
    explicit Surface(const CImageDC& dc) : m_surface(dc.GetSurface()), m_width(dc.GetWidth()), m_height(dc.GetHeight())
    {
        cairo_surface_flush(m_surface);
    }
    ~Surface() { cairo_surface_mark_dirty(m_surface); }
    uint32_t* Row(int y) const
    {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface) +
                                           y * cairo_image_surface_get_stride(m_surface));
    }
    // Visits the pixels of the margin round the sheet.
    template <typename Visit>
    void EachOffTheSheet(Visit visit) const
    {
        for (int y = 0; y < m_height; ++y) {
            uint32_t* row = Row(y);
            const bool beside = y >= kMargin && y < m_height - kMargin;
            const int left = beside ? kMargin : m_width;
            for (int x = 0; x < left; ++x)
                visit(row[x]);
            if (!beside)
                continue;
            for (int x = m_width - kMargin; x < m_width; ++x)
                visit(row[x]);
        }
    }
    std::string Band(int left, int top, int right, int height) const
    {
        std::string band;
        for (int y = top; y < top + height; ++y)
            band.append(reinterpret_cast<const char*>(Row(y) + left), size_t(right - left) * sizeof(uint32_t));
        return band;
    }
    void FillWhite() const
    {
        for (int y = 0; y < m_height; ++y)
            std::memset(Row(y), 0xFF, size_t(m_width) * sizeof(uint32_t));
    }

private:
    cairo_surface_t* m_surface;
    int m_width;
    int m_height;
};

class PaperSizeTest : public PrintFixture {
protected:
    // A picture of the sheet, or of a strip of it as high as told, with the
    // margin round it; the context tells the sheet's size as the printer.
    static std::unique_ptr<CImageDC> Sheet(const Paper& paper, int stripHeight = 0)
    {
        const int width = Dots(paper.width), height = Dots(paper.height);
        auto dc = std::make_unique<CImageDC>(width + 2 * kMargin, (stripHeight ? stripHeight : height) + 2 * kMargin);
        dc->SetPrinting(TRUE);
        dc->SetDeviceCaps(HORZRES, width);
        dc->SetDeviceCaps(VERTRES, height);
        dc->SetDeviceCaps(HORZSIZE, int(paper.width));
        dc->SetDeviceCaps(VERTSIZE, int(paper.height));
        dc->SetDeviceCaps(LOGPIXELSX, kPrinterDpi);
        dc->SetDeviceCaps(LOGPIXELSY, kPrinterDpi);
        dc->SetViewportOrg(kMargin, kMargin);
        return dc;
    }
    // The job prepared for the options' paper and begun on the sheet the
    // print dialog settled on, as the toolkit takes the two steps; its
    // pages.
    int StartJob(const Paper& options, CImageDC& sheet)
    {
        m_view->m_nPaperSize = options.code;
        PreparedPages();
        m_info.m_rectDraw = CRect(0, 0, sheet.GetDeviceCaps(HORZRES), sheet.GetDeviceCaps(VERTRES));
        m_view->BeginPrintJob(&sheet, &m_info);
        return int(m_info.GetMaxPage());
    }
    void DrawJobPage(CImageDC& sheet, int page, CPrintInfo& info)
    {
        Surface(sheet).FillWhite();
        EXPECT_TRUE(m_view->PrintPage(&sheet, &info, UINT(page)));
    }
    void DrawJobPage(CImageDC& sheet, int page) { DrawJobPage(sheet, page, m_info); }
    static int InkOffTheSheet(const CImageDC& sheet)
    {
        int ink = 0;
        Surface(sheet).EachOffTheSheet([&](uint32_t pixel) { ink += pixel != kWhite; });
        return ink;
    }
    static void SavePicture(const CImageDC& sheet, const std::string& name)
    {
        Surface(sheet).EachOffTheSheet([](uint32_t& pixel) { pixel = kGrey; });
        SaveTestPicture(sheet, name.c_str());
    }

    // Where a listing row's element text lies on the picture, and its band.
    static void ElementBand(const LadderPageUnits& u, int row, int& left, int& top, int& right)
    {
        const int pen = u.Fine(5);
        left = kMargin + u.X(36) + pen;
        right = kMargin + u.X(50) - pen;
        top = kMargin + int(ListingPageRows::ListingTop(u) + ListingPageRows::RowTop(row) * u.UnitsPerMmY());
    }
    // Draws every page of a begun job on the sheet and reads which listing
    // lines each shows; no page may leave ink off the sheet.
    std::map<CString, int> ListedOnPages(const Paper& paper, CImageDC& sheet, CPrintInfo& info)
    {
        const LadderPageUnits u(&sheet, info.m_rectDraw, m_view->m_bPrintTitleBlock);
        const std::map<std::string, CString> bands = ElementBands(paper, u);
        EXPECT_EQ(bands.size(), size_t(m_view->ListedLineCount())) << "every line's element reads apart";
        const int bandHeight = int(kBandHeight * u.UnitsPerMmY());
        std::map<CString, int> seen;
        for (int page = 1; page <= int(info.GetMaxPage()); ++page) {
            SCOPED_TRACE(page);
            DrawJobPage(sheet, page, info);
            EXPECT_EQ(InkOffTheSheet(sheet), 0);
            const Surface pixels(sheet);
            for (int row = 0; row < ListingPageRows::kMostRows; ++row) {
                int left = 0, top = 0, right = 0;
                ElementBand(u, row, left, top, right);
                // A line is on the page only where the sheet is.
                if (top + bandHeight > kMargin + info.m_rectDraw.bottom)
                    break;
                const auto found = bands.find(pixels.Band(left, top, right, bandHeight));
                if (found != bands.end())
                    ++seen[found->second];
            }
        }
        return seen;
    }
    static void ExpectEachOnce(const std::map<CString, int>& seen, int lines)
    {
        EXPECT_EQ(int(seen.size()), lines);
        for (const auto& [element, times] : seen)
            EXPECT_EQ(times, 1) << element.c_str();
    }

    // The band of each listing line's element text drawn alone where the
    // listing draws it, by the band's pixels.
    std::map<std::string, CString> ElementBands(const Paper& paper, const LadderPageUnits& u)
    {
        LadderPrintTools tools(u);
        const int height = int(kBandHeight * u.UnitsPerMmY());
        auto strip = Sheet(paper, height);
        strip->SelectObject(&tools.small);
        strip->SetBkMode(TRANSPARENT);
        std::map<std::string, CString> bands;
        for (const auto& kind : m_view->m_PrintLines) {
            for (const ListingLine& line : kind) {
                Surface(*strip).FillWhite();
                strip->TextOut(u.X(40), 0, line.element);
                int left = 0, top = 0, right = 0;
                ElementBand(u, 0, left, top, right);
                bands[Surface(*strip).Band(left, kMargin, right, height)] = line.element;
            }
        }
        return bands;
    }
};

TEST_F(PaperSizeTest, EveryListingLineIsOnOnePageAndTheSheetHoldsAllInk)
{
    // 137 lines: three pages of A4, four of Letter with the title block;
    // without it Letter holds as many as A4. The print dialog may settle on
    // another paper than the options chose: the sheet it prints on counts.
    const int lines = 137;
    ListDataRegisters(lines);
    SetRange(0, 0);
    m_view->m_bPrintHmiScreens = 0;
    // A5 is narrower than the page's drawing, which is scaled down to it.
    const struct {
        const Paper& options;
        const Paper& paper;
        BOOL titleBlock;
        int pages;
    } cases[] = {{kLetter, kLetter, TRUE, 4}, {kA4, kA4, TRUE, 3},     {kLetter, kLetter, FALSE, 3},
                 {kA4, kLetter, TRUE, 4},     {kA3, kLetter, TRUE, 4}, {kLetter, kA4, TRUE, 3},
                 {kA4, kA5, TRUE, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.options.name << " in the options, " << c.paper.name << " in the printer"
                                        << (c.titleBlock ? " with" : " without") << " title block");
        m_view->m_bPrintTitleBlock = c.titleBlock;
        auto sheet = Sheet(c.paper);
        EXPECT_EQ(StartJob(c.options, *sheet), c.pages) << "as the sheet holds them";
        ExpectEachOnce(ListedOnPages(c.paper, *sheet, m_info), lines);
        m_view->EndPrintJob(sheet.get(), &m_info);
        if (c.titleBlock && (c.options.code == c.paper.code || c.paper.code == DMPAPER_A5))
            SavePicture(*sheet, std::string("ladder-print-listing-last-") + c.paper.name + ".png");
    }
}

// As the toolkit calls them: the preview's job prepared and begun on its
// page picture; each press of its printer button a job of its own on the
// sheet that print's dialog settled on, begun, printed and ended while the
// preview's job runs on; the preview paged on and its job ended with its
// window. Every print holds every listing line on its own sheet, and the
// main frame knows a job runs until the preview's ends.
TEST_F(PaperSizeTest, EachPrintFromAPreviewIsCountedOnItsOwnSheetWhileThePreviewShows)
{
    struct Frame : CWnd, CLadderPrintingFrame {
        void SetPrinting(BOOL on) override { printing = on; }
        BOOL printing = FALSE;
    } frame;
    m_app.m_pMainWnd = &frame;
    const int lines = 137;
    ListDataRegisters(lines);
    SetRange(0, 0);
    m_view->m_bPrintHmiScreens = 0;
    m_view->m_nPaperSize = DMPAPER_A4;
    CPrintInfo preview;
    preview.m_bPreview = TRUE;
    ASSERT_TRUE(m_view->OnPreparePrinting(&preview));
    auto previewPage = Sheet(kA4);
    preview.m_rectDraw = CRect(0, 0, previewPage->GetDeviceCaps(HORZRES), previewPage->GetDeviceCaps(VERTRES));
    m_view->BeginPrintJob(previewPage.get(), &preview);
    ASSERT_EQ(preview.GetMaxPage(), 3u);
    DrawJobPage(*previewPage, 1, preview);
    const struct {
        const Paper& paper;
        UINT pages;
    } prints[] = {{kA4, 3}, {kLetter, 4}, {kLetterLandscape, 5}};
    for (const auto& p : prints) {
        SCOPED_TRACE(p.paper.name);
        CPrintInfo print = preview;
        print.m_bPreview = FALSE;
        auto sheet = Sheet(p.paper);
        print.m_rectDraw = CRect(0, 0, sheet->GetDeviceCaps(HORZRES), sheet->GetDeviceCaps(VERTRES));
        m_view->BeginPrintJob(sheet.get(), &print);
        EXPECT_EQ(print.GetMaxPage(), p.pages);
        ExpectEachOnce(ListedOnPages(p.paper, *sheet, print), lines);
        m_view->EndPrintJob(sheet.get(), &print);
        EXPECT_TRUE(frame.printing) << "the preview still shows";
    }
    ExpectEachOnce(ListedOnPages(kA4, *previewPage, preview), lines);
    m_view->EndPrintJob(previewPage.get(), &preview);
    EXPECT_FALSE(frame.printing);
    m_app.m_pMainWnd = &m_frame;
}

TEST_F(PaperSizeTest, LadderAndHmiPagesKeepTheirInkOnTheSheet)
{
    // Full pages: a rung on every line with operand comments, a link
    // running on to the next page, the HMI screens all written.
    for (int row = 0; row < 40; ++row) {
        PutContact(row, 0, "I01");
        PutContact(row, 1, "i02");
        PutContact(row, 2, "M03");
        PutCoil(row, ' ', "Q01");
        m_view->m_Link[row * 16 + 2] = kLinkToRowAbove;
    }
    for (const char* name : {"II01", "Ii02", "MM03", "QQ01"})
        m_view->SetOperandComment(name, "A COMMENT OF SOME LENGTH");
    for (int screen = 0; screen < 31; ++screen)
        std::memcpy(m_view->m_HmiScreens[screen], "SCREEN TEXT LINE", 16);
    m_view->m_bPrintParameters = 0;
    // A landscape sheet holds ten ladder lines with the title block and
    // twelve without: four ladder pages either way. A5 takes the page's
    // drawing scaled down to its width, upright, or to its height, turned.
    const struct {
        const Paper& paper;
        BOOL titleBlock;
        int ladderPages;
    } cases[] = {{kLetter, TRUE, 4},           {kLetter, FALSE, 3}, {kLetterLandscape, TRUE, 4},
                 {kLetterLandscape, FALSE, 4}, {kA5, TRUE, 4},      {kA5Landscape, TRUE, 5}};
    for (const auto& c : cases) {
        const BOOL titleBlock = c.titleBlock;
        SCOPED_TRACE(testing::Message() << c.paper.name << (titleBlock ? " with" : " without") << " title block");
        m_view->m_bPrintTitleBlock = titleBlock;
        SetRange(1, 40);
        auto sheet = Sheet(c.paper);
        const int pages = StartJob(kLetter, *sheet);
        ASSERT_EQ(pages, c.ladderPages + 4);
        for (int page : {1, 2, pages}) {
            SCOPED_TRACE(page);
            DrawJobPage(*sheet, page);
            EXPECT_EQ(InkOffTheSheet(*sheet), 0);
            if (!titleBlock && page == 1)
                SavePicture(*sheet, std::string("ladder-print-ladder-") + c.paper.name + ".png");
            if (titleBlock && page == pages)
                SavePicture(*sheet, std::string("ladder-print-hmi-") + c.paper.name + ".png");
        }
        m_view->EndPrintJob(sheet.get(), &m_info);
    }
}

} // namespace
