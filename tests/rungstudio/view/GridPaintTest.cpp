// The painted ladder grid, pixel by pixel where the place matters: rails,
// dotted grid, symbols, links past comment lines, the colours of on-cells
// while monitoring or simulating, the header's current operand, the legend
// and its buttons, what stays put while the grid scrolls, the second paint
// of a wider window, and one transfer per paint. Pictures land in the
// test-picture folder.
#include "LadderWindowFixture.h"

#include "view/drawing/LadderGridGeometry.h"
#include "support/TestPictures.h"
#include "rungstudio_view_ids.h"
#include "PaintColours.h"

#include <chrono>
#include <cstdio>

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kDots = RGB(200, 200, 200);
const COLORREF kCommentText = RGB(130, 115, 2);

class GridPaint : public LadderWindowFixture {
protected:
    // A 4-cell window 1200 wide: x0 = 400, rails at 380 and 814.
    void OpenWide() { OpenWindow(1200, 800); }
    void SavePicture(const char* name) const
    {
        EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath(name)));
    }
    // Pins the label of every rung in the window, the rungs' coils becoming
    // elements of the kinds with the most to draw (two boxes, live values).
    void PinLabelsInView(int rows)
    {
        static const struct {
            char function;
            const char* coil;
        } kCoils[] = {{kNormal, "T05"}, {'A', "R01"}, {'P', "I02"}, {'A', "S03"}, {kNormal, "C04"}};
        m_view->m_TimerTable.Record(5)[1] = 0x71;
        m_view->m_CounterTable.Record(4)[1] = 0x81;
        m_view->m_RampTable.Record(1)[1] = 0x10;
        CRect client;
        m_view->GetClientRect(&client);
        const int top = m_view->GetScrollPosition().y;
        for (int line = 0; line < m_view->m_nLineCount; ++line) {
            const int row = m_view->ProgramRowOfLine(line);
            if (m_view->m_LineFlags[line] == kCommentLineFlag || row < 0 || row >= rows || LineTop(line + 1) < top
                || LineTop(line) > top + client.Height())
                continue;
            PutCoil(row, kCoils[row % 5].function, kCoils[row % 5].coil);
            m_view->m_LabelPinned[line] = 1;
        }
    }
};

TEST_F(GridPaint, FourCellGridHasItsRailsDotsAndSymbolsInPlace)
{
    OpenWide();
    PutContact(0, 0, "X01");
    PutContact(0, 1, "i02");
    PutCoil(0, kNormal, "Q01");
    m_view->m_Link[2 * 16 + 2] = kLinkToRowAbove;   // contact 0 of row 2 rises to row 1
    PutCommentLine(2, "pump start");                 // and passes this comment line
    m_view->SetCursor(0, 6);
    PaintNow();
    SavePicture("ladder-grid-4cell.png");

    // Rails: 3 pixels black from y 20 to the bottom of the last line.
    for (int x : {379, 380, 381, 813, 814, 815})
        EXPECT_EQ(Pixel(x, 100), kBlack) << x;
    EXPECT_EQ(Pixel(380, 19), kWhite);
    // Dotted column and line separators in grey.
    EXPECT_GT(CountColour(CRect(442, 300, 443, 400), kDots), 20);
    EXPECT_GT(CountColour(CRect(600, 144, 700, 145), kDots), 20);
    // Contact 0 of line 0: bars at 407 and 417 from 38 to 63, wire at 51.
    EXPECT_EQ(CountColour(CRect(407, 38, 408, 64), kBlue), 26);
    EXPECT_EQ(CountColour(CRect(417, 38, 418, 64), kBlue), 26);
    EXPECT_EQ(Pixel(390, 51), kBlue);
    EXPECT_EQ(Pixel(412, 51), kWhite);
    // The negated contact 1 has its diagonal.
    EXPECT_GT(CountColour(CRect(532, 40, 540, 62), kBlue), 3);
    // Coil circle between 776 and 803, wired on past the rail.
    EXPECT_EQ(Pixel(776, 51) == kBlue || Pixel(777, 51) == kBlue, true);
    EXPECT_EQ(Pixel(789, 51), kWhite);
    EXPECT_EQ(Pixel(806, 51), kBlue);
    // The link of display line 3 rises from its wire past the comment line
    // (display line 2) to the wire of line 1.
    EXPECT_EQ(CountColour(CRect(475, 114, 476, 238), kBlue), 124);
    // Comment text colour in the comment line's band, from x 382.
    EXPECT_GT(CountNear(CRect(382, 144, 520, 206), kCommentText), 20);
    // "001" left of the grid.
    EXPECT_GT(CountNear(CRect(340, 50, 366, 66), kBlack, 60), 10);
}

TEST_F(GridPaint, CoilKindsDrawTheirMarks)
{
    OpenWide();
    const struct {
        char function;
        const char* coil;
        CRect mark;
        bool marked;
    } cases[] = {
        {kSet, "M01", {786, 30 + 20, 792, 34 + 20}, true},    // arrow head at the top
        {kReset, "M02", {786, 36 + 82, 792, 40 + 82}, true},  // arrow head at the bottom
        {'P', "T03", {786, 27 + 144, 800, 40 + 144}, true},  // the letter P
        {'P', "I04", {786, 27 + 206, 800, 40 + 206}, false}, // PI: no mark
    };
    for (int row = 0; row < 4; ++row)
        PutCoil(row, cases[row].function, cases[row].coil);
    // A '-' in the coil cell: a wire 33 pixels past the rail.
    PutCoil(4, '-', "---");
    PaintNow();
    SavePicture("ladder-grid-coils.png");
    for (const auto& c : cases)
        EXPECT_EQ(CountColour(c.mark, kBlue) + CountColour(c.mark, kBlack) > 0, c.marked) << c.coil;
    EXPECT_EQ(Pixel(846, 20 + 4 * 62 + 31), kBlue);
    EXPECT_EQ(Pixel(848, 20 + 4 * 62 + 31), kWhite);
}

TEST_F(GridPaint, SixCellOriginFollowsTheWidestWindow)
{
    for (auto [width, x0] : {std::pair{1200, 300}, {700, 233}}) {
        OpenWindow(width, 600);
        UseSixCells();
        m_view->OnInitialUpdate();
        PaintNow();
        EXPECT_EQ(Pixel(x0 - 20, 100), kBlack) << width;
        EXPECT_EQ(Pixel(x0 - 24, 100), kWhite) << width;
        CloseWindow();
    }
}

TEST_F(GridPaint, OneLineHasNoSeparatorAndShortRails)
{
    OpenWide();
    m_view->m_nLineCount = 1;
    PaintNow();
    EXPECT_EQ(Pixel(380, 80), kBlack);
    EXPECT_EQ(Pixel(380, 86), kWhite);
    EXPECT_EQ(CountColour(CRect(382, 82, 812, 83), kDots), 0);
}

// On-cells: magenta 2 px while monitoring, green 2 px while simulating,
// blue 1 px idle; a powered link and a powered coil (an element's whatever
// its output) take the mode's colour too.
TEST_F(GridPaint, OnCellsAndLinksTakeTheColourOfTheRunMode)
{
    OpenWide();
    PutContact(0, 0, "X01");
    PutContact(1, 0, "X02");
    m_view->m_Link[16 + 2] = kLinkToRowAbove;
    PutCoil(0, 'A', "S01");
    m_view->m_CellState[0][0] = 1;
    m_view->m_CellState[0][3] = 0;
    m_view->m_CellPower[0][3][0] = 1;
    m_view->m_LinkPower[1][0] = 1;
    const struct {
        BOOL monitoring, simulating;
        COLORREF on;
        int width;
    } cases[] = {{TRUE, FALSE, kMagenta, 2}, {FALSE, TRUE, kGreen, 2}, {TRUE, TRUE, kMagenta, 2},
                 {FALSE, FALSE, kBlue, 1}};
    for (const auto& c : cases) {
        m_view->m_bMonitoring = c.monitoring;
        m_view->m_bSimulating = c.simulating;
        PaintNow();
        EXPECT_EQ(CountColour(CRect(405, 45, 420, 46), c.on), 2 * c.width) << c.width;   // both bars
        EXPECT_EQ(CountColour(CRect(405, 110, 420, 111), kBlue), 2);                    // row 1's contact is off
        EXPECT_EQ(CountColour(CRect(470, 90, 480, 91), c.on), c.width);                 // the link
        EXPECT_EQ(Pixel(789, 20 + 20), c.on);                                           // the AS coil's power
    }
}

TEST_F(GridPaint, HeaderShowsTheCurrentOperand)
{
    OpenWide();
    PutContact(0, 0, "X01");
    PutContact(1, 0, "D03");
    PutCoil(0, kNormal, "Q01");
    PutCoil(1, 'A', "S01");
    PutCoil(2, 'P', "I02");
    PutCommentLine(3, "a comment");
    const struct {
        int column, line;
        const char* text;
    } cases[] = {{0, 0, "X01"}, {0, 1, "D"}, {6, 0, "Q01"}, {6, 1, "AS01"}, {6, 2, "PI02"}, {1, 0, ""}};
    for (const auto& c : cases) {
        int textIndex = 0;
        EXPECT_EQ(m_view->CurrentOperandText(c.column, c.line, &textIndex), c.text) << c.text;
    }
    // A comment line and a gap leave the header empty; no cursor at all
    // shows cell 0 of line 0.
    const CRect operand(120, 1, 200, 16);
    for (auto [column, line, ink] : {std::tuple{0, 3, false}, {1, 0, false}, {0, 0, true}}) {
        m_view->SetCursor(column, line);
        PaintNow();
        EXPECT_EQ(InkIn(operand) > 0, ink) << column << " " << line;
    }
    std::memset(m_view->m_CursorMap, 0, sizeof m_view->m_CursorMap);
    PaintNow();
    EXPECT_GT(CountColour(operand, kBlue), 0);
}

TEST_F(GridPaint, LegendShowsItsMarksAndPlacesItsButtons)
{
    OpenWide();
    PutContact(0, 0, "D01");
    PutContact(0, 1, "M03");
    m_view->RebuildAddressUsage();
    PaintNow();
    SavePicture("ladder-grid-legend.png");
    // The edge count after "D:" in blue; the M mark under "3".
    EXPECT_GT(CountColour(CRect(25, 479, 43, 495), kBlue), 0);
    EXPECT_GT(CountNear(CRect(5 + 4 * 9, 241 + 17, 5 + 5 * 9, 241 + 33), kBlue, 100), 0);
    EXPECT_EQ(CountNear(CRect(5 + 3 * 9, 241 + 17, 5 + 4 * 9, 241 + 33), kBlue, 100), 0);
    CRect place;
    const std::pair<UINT, int> buttons[] = {{ID_GRID_LIST_M, 241}, {ID_GRID_LIST_T, 275}, {ID_GRID_LIST_H, 411}};
    for (auto [id, y] : buttons) {
        CWnd* button = m_view->GetDlgItem(id);
        ASSERT_TRUE(button->IsWindowVisible()) << id;
        button->GetWindowRect(&place);
        m_view->ScreenToClient(&place);
        EXPECT_EQ(place, CRect(165, y, 180, y + 14)) << id;
    }
    EXPECT_FALSE(m_view->GetDlgItem(ID_GRID_LIST_SPARE)->IsWindowVisible());
    CWnd* text = m_view->GetDlgItem(ID_GRID_TEXT_BUTTON);
    text->GetWindowRect(&place);
    m_view->ScreenToClient(&place);
    EXPECT_EQ(place, CRect(5, 511, 65, 531));

    m_view->m_bSimulating = TRUE;
    m_view->m_LegendText[kLegendRunningSet + kLegendM].SetAt(4, '*');
    PaintNow();
    EXPECT_GT(CountColour(CRect(5, 53, 150, 69), kMagenta), 0);
    EXPECT_EQ(CountColour(CRect(25, 479, 43, 495), kBlue), 0);

    m_view->m_bShowLegend = FALSE;
    PaintNow();
    EXPECT_FALSE(text->IsWindowVisible());
    EXPECT_FALSE(m_view->GetDlgItem(ID_GRID_LIST_M)->IsWindowVisible());
}

TEST_F(GridPaint, ScrollingLeavesHeaderLegendAndStripInPlace)
{
    OpenWide();
    PutContact(0, 0, "X01");
    PaintNow();
    // The header and strip above the grid, and the legend left of it.
    const CRect pinned[] = {{0, 0, 1200, 18}, {0, 18, 330, 540}};
    std::vector<COLORREF> before;
    for (const CRect& rect : pinned)
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                before.push_back(Pixel(x, y));
    m_view->ScrollToPosition(CPoint(0, 620));
    PaintNow();
    SavePicture("ladder-grid-scrolled.png");
    size_t i = 0;
    int differing = 0;
    for (const CRect& rect : pinned)
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                differing += before[i++] != Pixel(x, y);
    EXPECT_EQ(differing, 0);
    // The line numbers moved with the grid: line 11 now stands at the top.
    EXPECT_GT(InkIn(CRect(340, 50, 366, 66)), 10);
}

// A line count the line flags do not bear out (more display lines than
// rows and comment lines) paints the rows it has and reads nothing past them.
TEST_F(GridPaint, LinesPastTheProgramRowsShowNothing)
{
    OpenWide();
    m_view->m_nLineCount = 800;
    m_view->SetCursor(6, 799);
    m_view->OnInitialUpdate();
    m_view->ScrollToPosition(CPoint(0, 1 << 20));
    PaintNow();
    int textIndex = 0;
    EXPECT_EQ(m_view->CurrentOperandText(6, 799, &textIndex), "");
    EXPECT_EQ(textIndex, -1);
}

TEST_F(GridPaint, AWiderWindowMovesTheGridAndANarrowerOneKeepsIt)
{
    OpenWindow(900, 600);
    PaintNow();
    EXPECT_EQ(Pixel(300 - 20, 100), kBlack);
    Resize(1200, 600);
    PaintNow();
    EXPECT_EQ(m_view->m_rcWidestClient.Width(), 1200);
    EXPECT_EQ(Pixel(400 - 20, 100), kBlack);
    EXPECT_EQ(Pixel(300 - 20, 100), kWhite);
    Resize(900, 600);
    PaintNow();
    EXPECT_EQ(Pixel(400 - 20, 100), kBlack);
}

// In panel mode the panel paints instead of the grid: no rails, no rows.
TEST_F(GridPaint, PanelModeLeavesTheWindowToThePanel)
{
    OpenWide();
    PutContact(0, 0, "X01");
    m_view->m_bPanelMode = TRUE;
    PaintNow();
    EXPECT_EQ(Pixel(380, 100), kWhite);
    EXPECT_EQ(InkIn(CRect(400, 38, 420, 64)), 0);
}

TEST_F(GridPaint, APaintReachesTheWindowInOneTransfer)
{
    OpenWide();
    PutContact(0, 0, "X01");
    m_backend.CountDrawing(m_view);
    PaintNow();
    const CHeadlessBackend::DrawingCounts counts = m_backend.GetDrawingCounts(m_view);
    EXPECT_EQ(counts.paints + counts.fills, 1);
    EXPECT_EQ(counts.strokes, 0);
    EXPECT_EQ(counts.glyphs, 0);
}

// Not a pass/fail check: the time of a full repaint of a full program,
// printed beside its goal for a person to judge; then again with a label
// pinned on every rung in view.
TEST_F(GridPaint, DISABLED_FullRepaintTime)
{
    m_backend.SetScreenSize(1280, 1024);
    for (int rowFormat : {0, 1}) {
        OpenWindow(1280, 1024);
        if (rowFormat == 1)
            UseSixCells();
        const int rows = g_RowCount;
        const int cells = rowFormat == 1 ? 5 : 3;
        // 500 comment lines of four full texts among the rows.
        const int total = rows + 500;
        m_view->m_nLineCount = total;
        for (int line = 0; line < total; ++line) {
            if (line * 500 / total == (line + 1) * 500 / total)
                continue;
            m_view->m_LineFlags[line] = 1;
            for (int i = 0; i < 4; ++i)
                std::memset(m_view->m_CommentText[line][i], 'c', 51);
        }
        for (int row = 0; row < rows; ++row) {
            for (int cell = 0; cell < cells; ++cell) {
                PutContact(row, cell, cell % 2 ? "i0A" : "X01");
                m_view->m_Link[row * RowWidth() + cell * kCellWidth + 2] = kLinkToRowAbove;
                m_view->m_CellState[row][cell] = row % 2;
            }
            PutCoil(row, kNormal, "Q01");
        }
        m_view->m_bSimulating = TRUE;
        m_view->RebuildAddressUsage();
        m_view->OnInitialUpdate();
        for (int scroll : {0, 1 << 20}) {
            m_view->ScrollToPosition(CPoint(0, scroll));
            for (bool labels : {false, true}) {
                if (labels)
                    PinLabelsInView(rows);
                PaintNow();
                if (labels && rowFormat == 1 && scroll == 0)
                    SavePicture("ladder-grid-labels-benchmark.png");
                const auto start = std::chrono::steady_clock::now();
                const int rounds = 20;
                for (int round = 0; round < rounds; ++round)
                    PaintNow();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
                    / rounds;
                std::printf("full repaint, %d-cell, %d display lines, %s%s: %.2f ms (goal: under 16 ms optimised)\n",
                            rowFormat ? 6 : 4, m_view->m_nLineCount, scroll ? "bottom" : "top",
                            labels ? ", labels pinned on every rung in view" : "", ms);
            }
            std::memset(m_view->m_LabelPinned, 0, sizeof m_view->m_LabelPinned);
        }
        CloseWindow();
    }
}

} // namespace
