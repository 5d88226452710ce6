// Print Preview: the main frame's bars are hidden while the preview runs and
// given back to the main frame when the job ends; without a printer nothing
// is hidden and the user is told.
#include "blockstudio/support/NewProgramFixture.h"

#include "dialogs/CMessageDlg.h"
#include "gdi/CImageDC.h"
#include "view/CTamblePCView.h"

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
