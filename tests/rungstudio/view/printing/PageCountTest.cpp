// How many pages a prepared job has: ladder pages by the range and the
// title block, listing pages as pages hold them, HMI pages by capacity; and
// where the range ends when the user has not set it.
#include "PrintFixture.h"

#include "view/printing/CLadderPrintingFrame.h"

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

TEST_F(PageCountTest, TheJobsStartCountsTheListingAgainOnThePrintersPage)
{
    m_view->m_bPrintHmiScreens = 0;
    m_view->m_nPaperSize = DMPAPER_LETTER;
    ListDataRegisters(46);
    SetRange(0, 0);
    ASSERT_EQ(PreparedPages(), 2);
    // A context that does not know its page yet keeps the count.
    CDC unknown;
    unknown.SetPrinting(TRUE);
    unknown.SetDeviceCaps(HORZRES, 0);
    unknown.SetDeviceCaps(VERTRES, 0);
    m_view->BeginPrintJob(&unknown, &m_info);
    EXPECT_EQ(m_info.GetMaxPage(), 2u);
    m_view->EndPrintJob(&unknown, &m_info);
    // An A4 sheet in the printer holds the 46 lines on one page.
    auto a4 = A4Page();
    m_view->BeginPrintJob(a4.get(), &m_info);
    EXPECT_EQ(m_info.GetMaxPage(), 1u);
    m_view->EndPrintJob(a4.get(), &m_info);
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
