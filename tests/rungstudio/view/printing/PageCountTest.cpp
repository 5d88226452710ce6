// How many pages a prepared job has: ladder pages by the range and the
// title block, listing pages as pages hold them, HMI pages by capacity; and
// where the range ends when the user has not set it.
#include "PrintFixture.h"

#include "dialogs/print/CPrintOptionsDlg.h"
#include "view/printing/CLadderPrintingFrame.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_print_ids.h"
#include "ui/controls/CComboBox.h"

#include <cstdio>
#include <vector>

namespace {

using PageCountTest = PrintFixture;

TEST_F(PageCountTest, AnEmptyGridPrintsNothing)
{
    OnlyLadder();
    EXPECT_EQ(PreparedPages(), 0);
    EXPECT_EQ(m_view->m_nPrintLastLine, 0);
}

TEST_F(PageCountTest, LadderPagesHoldTwelveLinesWithTheTitleBlockAndSixteenWithout)
{
    OnlyLadder();
    SetRange(1, 25);
    EXPECT_EQ(PreparedPages(), 3);
    EXPECT_EQ(m_view->m_nPrintLinesPerPage, 12);
    m_view->m_bPrintTitleBlock = 0;
    EXPECT_EQ(PreparedPages(), 2);
    EXPECT_EQ(m_view->m_nPrintLinesPerPage, 16);
    // A first line after the last still gives one page.
    SetRange(10, 5);
    EXPECT_EQ(PreparedPages(), 1);
}

TEST_F(PageCountTest, ListingPagesAreCountedAsPagesHoldThem)
{
    m_view->m_bPrintHmiScreens = 0;
    // A4 holds 47 rows; Letter with the title block 45, without it 47.
    const struct {
        int paper;
        BOOL titleBlock;
        int lines;
        int pages;
    } cases[] = {{DMPAPER_A4, TRUE, 0, 0},      {DMPAPER_A4, TRUE, 46, 1},     {DMPAPER_A4, TRUE, 47, 2},
                 {DMPAPER_A4, TRUE, 93, 2},     {DMPAPER_A4, TRUE, 94, 3},     {DMPAPER_LETTER, TRUE, 44, 1},
                 {DMPAPER_LETTER, TRUE, 45, 2}, {DMPAPER_LETTER, TRUE, 89, 2}, {DMPAPER_LETTER, TRUE, 90, 3},
                 {DMPAPER_LETTER, FALSE, 93, 2}, {DMPAPER_A3, TRUE, 94, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << ", title block " << c.titleBlock << ", "
                                        << c.lines << " lines");
        m_view->m_nPaperSize = c.paper;
        m_view->m_bPrintTitleBlock = c.titleBlock;
        for (int row = 0; row < 100; ++row)
            PutCoil(row, ' ', "Q01");  // no line
        ListDataRegisters(c.lines);
        m_view->m_nPrintLastLine = 0;
        SetRange(0, 0);
        EXPECT_EQ(PreparedPages(), c.pages);
    }
}

TEST_F(PageCountTest, AJobPrintsThePagesOfThePaperThePrintDialogSettledOn)
{
    // Print in the options, then the print dialog: the job is prepared on
    // the options' paper and then prints on the dialog's.
    m_view->m_bPrintHmiScreens = 0;
    ListDataRegisters(46);
    SetRange(0, 0);
    m_backend.OnDialog(CPrintOptionsDlg::IDD, [](CDialog& dialog) {
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    // With the title block Letter holds 44 + 45 lines, A4 and A3 46 + 47,
    // a landscape Letter sheet 31 + 32.
    const struct {
        int options;   // index in the options' paper list
        int prepared;  // pages counted on the options' paper
        int dialog;
        int orientation;
        int printed;
    } cases[] = {{1, 1, DMPAPER_LETTER, 0, 2},
                 {2, 1, DMPAPER_LETTER, 0, 2},
                 {0, 2, DMPAPER_A4, 0, 1},
                 {0, 2, 0, 0, 2},
                 {1, 1, DMPAPER_LETTER, DMORIENT_LANDSCAPE, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "options paper " << c.options << ", dialog paper " << c.dialog
                                        << ", orientation " << c.orientation);
        m_backend.OnDialog(CPrintOptionsDlg::IDD, [&](CDialog& dialog) {
            dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_PRINT_PAPER))->SetCurSel(c.options);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        m_backend.SetPrintDialogPaper(c.dialog, c.orientation);
        const int before = m_backend.GetPrintedPageCount();
        m_view->SendMessage(WM_COMMAND, ID_LADDER_PRINT, 0);
        EXPECT_EQ(m_backend.GetPrintedPageCount() - before, c.printed);
        EXPECT_EQ(PreparedPages(), c.prepared);
    }
}

TEST_F(PageCountTest, ALandscapeSheetHoldsFewerLadderLines)
{
    OnlyLadder();
    SetRange(1, 24);
    ASSERT_EQ(PreparedPages(), 2);
    auto sheet = std::make_unique<CImageDC>(A4Pixels(297, kDpi), A4Pixels(210, kDpi));
    sheet->SetPrinting(TRUE);
    sheet->SetDeviceCaps(HORZRES, A4Pixels(297, kDpi));
    sheet->SetDeviceCaps(VERTRES, A4Pixels(210, kDpi));
    sheet->SetDeviceCaps(HORZSIZE, 297);
    sheet->SetDeviceCaps(VERTSIZE, 210);
    m_view->BeginPrintJob(sheet.get(), &m_info);
    // Ten lines a page with the title block: the 24 lines take three pages.
    EXPECT_EQ(m_view->SheetOf(sheet.get()).LadderLines(), 10);
    EXPECT_EQ(m_info.GetMaxPage(), 3u);
    m_view->EndPrintJob(sheet.get(), &m_info);
}

TEST_F(PageCountTest, HmiScreensTakeFourPagesOrTwoWithTheCompactCapacity)
{
    m_view->m_bPrintParameters = 0;
    EXPECT_EQ(PreparedPages(), 4);
    m_view->m_nCapacityMode = 1;
    EXPECT_EQ(PreparedPages(), 2);
}

TEST_F(PageCountTest, TheRangeEndsAtTheLastProgramLineOrACommentLineBelowIt)
{
    OnlyLadder();
    PutContact(2, 0, "I01");
    PutCommentLine(6, "below the program");
    EXPECT_EQ(m_view->DefaultPrintLastLine(), 7);
    PreparedPages();
    EXPECT_EQ(m_view->m_nPrintLastLine, 7);
    m_view->m_bPrintCommentLines = 0;
    EXPECT_EQ(m_view->DefaultPrintLastLine(), 3);
    // Once the options were confirmed the range stays as it was set.
    SetRange(1, 40);
    PreparedPages();
    EXPECT_EQ(m_view->m_nPrintLastLine, 40);
}

TEST_F(PageCountTest, LinkMarksFollowProgramRowsOrDisplayLines)
{
    OnlyLadder();
    m_view->m_Link[2 * 16 + 1 * kCellWidth + 2] = kLinkToRowAbove;  // row 2, boundary 1
    PutCommentLine(2, "between");
    PutCommentLine(2, "two of them");
    PreparedPages();
    // Display lines 2 and 3 are comment lines right above row 2 (line 4).
    for (int line : {2, 3, 4})
        EXPECT_EQ(m_view->m_PrintLinkMarks[line][1], 1) << line;
    EXPECT_EQ(m_view->m_PrintLinkMarks[5][1], 0);
    EXPECT_EQ(m_view->m_PrintLinkMarks[1][1], 0);
    m_view->m_bPrintCommentLines = 0;
    PreparedPages();
    EXPECT_EQ(m_view->m_PrintLinkMarks[2][1], 1);
    EXPECT_EQ(m_view->m_PrintLinkMarks[4][1], 0);
}

TEST_F(PageCountTest, TheJobAsksForPortraitPaperOfTheChosenSizeAndTellsTheMainFrame)
{
    struct Frame : CWnd, CLadderPrintingFrame {
        void SetPrinting(BOOL printing) override { states.push_back(printing); }
        std::vector<BOOL> states;
    } frame;
    m_app.m_pMainWnd = &frame;
    m_view->m_nPaperSize = 8;
    PreparedPages();
    EXPECT_EQ(m_info.m_nOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(m_info.m_nPaperSize, DMPAPER_A3);
    m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    EXPECT_EQ(frame.states, (std::vector<BOOL>{TRUE, FALSE}));
    m_app.m_pMainWnd = &m_frame;
}

TEST_F(PageCountTest, APrinterThatCannotBeOpenedStartsNoJob)
{
    m_backend.SetPrinterState(PrinterState::NoDevice);
    CPrintInfo info;
    EXPECT_FALSE(m_view->OnPreparePrinting(&info));
}

} // namespace
