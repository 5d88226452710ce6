// Print Preview: the main frame's bars are hidden while the preview runs and
// given back to the main frame when the job ends; without a printer nothing
// is hidden and the user is told. A print from the preview's printer button
// is the Print command's print.
#include "blockstudio/support/NewProgramFixture.h"
#include "blockstudio/support/PlacedBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "dialogs/CMessageDlg.h"
#include "gdi/CImageDC.h"
#include "view/CTamblePCView.h"

#include <cairo.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PrintPreviewTest : public NewProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewProgramFixture::SetUp());
        Main()->ArrangeBars();
    }

    std::vector<BOOL> BarsShown() const
    {
        CMainFrame& main = *Main();
        return {main.m_wndToolBar131.IsWindowVisible(), main.m_wndToolBar634.IsWindowVisible(),
                main.m_wndStatusBar.IsWindowVisible()};
    }
};

TEST_F(PrintPreviewTest, BarsAreHiddenWhileThePreviewRuns)
{
    ASSERT_EQ(BarsShown(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
    std::vector<BOOL> during;
    BOOL flagDuring = FALSE;
    BOOL preview = FALSE;
    m_backend.SetPrintJobAnswer([&](CView*, CPrintInfo& info) {
        during = BarsShown();
        flagDuring = Main()->m_bPrintPreview;
        preview = info.m_bPreview;
        return TRUE;
    });
    Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(preview);
    EXPECT_EQ(during, (std::vector<BOOL>{FALSE, FALSE, FALSE}));
    EXPECT_TRUE(flagDuring);
}

TEST_F(PrintPreviewTest, TheEndOfTheJobGivesTheBarsBack)
{
    Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(Main()->m_bPrintPreview);
    Main()->ArrangeBars();
    EXPECT_EQ(BarsShown(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
}

// The preview's printer button prints a job of its own, begun and ended
// while the preview shows on, as often as it is pressed.
TEST_F(PrintPreviewTest, APrintFromThePreviewLeavesTheBarsToThePreviewsEnd)
{
    std::vector<BOOL> afterPrints;
    m_backend.SetPrintJobAnswer([&](CView* view, CPrintInfo& info) {
        CImageDC page(100, 140);
        view->BeginPrintJob(&page, &info);
        for (int press = 0; press < 2; ++press) {
            CPrintInfo onPaper = info;
            onPaper.m_bPreview = FALSE;
            view->BeginPrintJob(&page, &onPaper);
            view->EndPrintJob(&page, &onPaper);
            Main()->ArrangeBars();
            afterPrints = BarsShown();
            afterPrints.push_back(Main()->m_bPrintPreview);
        }
        view->EndPrintJob(&page, &info);
        return TRUE;
    });
    Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(afterPrints, (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE}));
    EXPECT_FALSE(Main()->m_bPrintPreview);
    Main()->ArrangeBars();
    EXPECT_EQ(BarsShown(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
}

// A landscape sheet in printer pixels, as the job's page tells it.
struct Sheet {
    const char* name;
    int width, height;
};
// The sheets the print dialog settles on for the two prints, A4 first.
const Sheet kSheets[] = {{"A4", 1123, 794}, {"Letter", 1056, 816}};
const Sheet& kA4 = kSheets[0];

// Each page of the job as its pixels.
using PrintedPages = std::vector<std::string>;

std::string PixelsOf(CImageDC& page)
{
    cairo_surface_t* surface = page.GetSurface();
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    return std::string(data, size_t(cairo_image_surface_get_stride(surface)) * size_t(page.GetHeight()));
}

std::string DrawPage(CView& view, CPrintInfo& info, CImageDC& page, UINT number)
{
    page.FillSolidRect(0, 0, page.GetWidth(), page.GetHeight(), RGB(255, 255, 255));
    view.PrintPage(&page, &info, number);
    return PixelsOf(page);
}

std::unique_ptr<CImageDC> SheetPage(const Sheet& sheet, CPrintInfo& info)
{
    auto page = std::make_unique<CImageDC>(sheet.width, sheet.height);
    page->SetPrinting(TRUE);
    info.m_rectDraw = CRect(0, 0, sheet.width, sheet.height);
    return page;
}

// A job on paper as the toolkit runs it once its dialog settled the sheet.
PrintedPages PrintOnPaper(CView& view, CPrintInfo& info, const Sheet& sheet)
{
    auto page = SheetPage(sheet, info);
    view.BeginPrintJob(page.get(), &info);
    PrintedPages pages;
    for (UINT number = info.GetMinPage(); number <= info.GetMaxPage(); ++number)
        pages.push_back(DrawPage(view, info, *page, number));
    view.EndPrintJob(page.get(), &info);
    return pages;
}

// As the toolkit calls them: the preview's job begun and its first page
// drawn; each press of its printer button a job of its own on the sheet its
// print dialog settled on (A4, then Letter), begun, printed and ended while
// the preview's job runs on; the first page drawn again; the preview's job
// ended with its window. Each print from the preview is, page for page, the
// Print command's print on the same sheet: vector symbols, LCD characters
// as text; the preview shows the screen's bitmaps before and after.
TEST_F(PrintPreviewTest, APrintFromThePreviewIsThePrintCommandsPrint)
{
    const std::pair<int, const char*> blocks[] = {{BlockType::Input, "I01"}, {BlockType::And, "B001"},
                                                  {BlockType::Or, "B002"},   {BlockType::Timer, "B003"},
                                                  {BlockType::Output, "Q01"}};
    for (const auto& [type, name] : blocks)
        PlaceBlock(*m_view, type, name, 100 + 150 * int(m_view->m_Items.m_items.size()), 120);
    auto& hmi = dynamic_cast<CHMI&>(PlaceBlock(*m_view, BlockType::Hmi, "H01", 100, 400));
    const char text[] = "  PUMP RUNNING    TANK FULL";
    std::memset(hmi.m_chText, ' ', sizeof hmi.m_chText);
    std::memcpy(hmi.m_chText, text, sizeof text - 1);
    // The paint files the blocks by page, as the screen showed them.
    m_view->Redraw(TRUE);
    m_backend.Paint(m_view);

    PrintedPages fromPreview[2];
    std::string previewBefore, previewAfter;
    m_backend.SetPrintJobAnswer([&](CView* view, CPrintInfo& info) {
        auto page = SheetPage(kA4, info);
        view->BeginPrintJob(page.get(), &info);
        previewBefore = DrawPage(*view, info, *page, 1);
        for (int press = 0; press < 2; ++press) {
            CPrintInfo onPaper = info;
            onPaper.m_bPreview = FALSE;
            fromPreview[press] = PrintOnPaper(*view, onPaper, kSheets[press]);
        }
        info.m_rectDraw = CRect(0, 0, kA4.width, kA4.height);
        previewAfter = DrawPage(*view, info, *page, 1);
        view->EndPrintJob(page.get(), &info);
        return TRUE;
    });
    Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);

    PrintedPages fromPrintCommand[2];
    for (int paper = 0; paper < 2; ++paper) {
        m_backend.SetPrintJobAnswer([&, paper](CView* view, CPrintInfo& info) {
            fromPrintCommand[paper] = PrintOnPaper(*view, info, kSheets[paper]);
            return TRUE;
        });
        Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    }
    ASSERT_EQ(fromPrintCommand[0].size(), 4u) << "a diagram, a parameter-list and two HMI pages";
    for (int paper = 0; paper < 2; ++paper) {
        SCOPED_TRACE(kSheets[paper].name);
        ASSERT_EQ(fromPreview[paper].size(), fromPrintCommand[paper].size());
        for (size_t page = 0; page < fromPreview[paper].size(); ++page)
            EXPECT_TRUE(fromPreview[paper][page] == fromPrintCommand[paper][page]) << "page " << page + 1;
    }
    EXPECT_TRUE(previewAfter == previewBefore) << "the preview shows bitmaps again";
    EXPECT_FALSE(previewBefore == fromPrintCommand[0][0]) << "the preview shows bitmaps, paper vectors";
    EXPECT_EQ(m_view->m_bBitmapPrint, 1);
    EXPECT_FALSE(Main()->m_bPrintPreview);
}

TEST_F(PrintPreviewTest, WithoutAPrinterNothingIsHidden)
{
    m_backend.SetPrinterState(PrinterState::None);
    const int jobs = m_backend.GetPrintJobCount();
    Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(m_backend.GetPrintJobCount(), jobs);
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"Please Install Printer Before Print!"});
    EXPECT_EQ(BarsShown(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
    EXPECT_FALSE(Main()->m_bPrintPreview);
}

}  // namespace
