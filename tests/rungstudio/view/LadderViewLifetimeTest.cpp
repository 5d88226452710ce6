// The ladder view's life: what a new view starts from on different
// screens, the LCD glyph table by firmware and file version, the reset of
// File New, the legend's buttons and scroll sizes, the scroll that brings a
// line into view, and the link a linked view closes when it ends.
#include "LadderWindowFixture.h"

#include "relay/CTestRelay.h"
#include "view/LadderProgramWide.h"

#include "link/CLinkPort.h"
#include "rungstudio_view_ids.h"

#include <cstring>

namespace {

using LadderViewLifetime = LadderWindowFixture;

// The size a view takes is not simply the screen's: 1024 x 768 gives 1020 x 612 and 800 x 600
// gives 795 x 445, while 1280 x 1024 is taken unchanged. Of the three cases, the one at 120 dpi
// sets the large fonts flag.
TEST_F(LadderViewLifetime, ANewViewTakesItsScreenAndStartsFromItsDefaults)
{
    const struct {
        int width, height, dpi;
        CSize screen;
        BOOL largeFonts;
    } cases[] = {{1024, 768, 96, {1020, 612}, FALSE}, {800, 600, 120, {795, 445}, TRUE},
                 {1280, 1024, 96, {1280, 1024}, FALSE}};
    // The screen is set before the view is constructed, because its size is already expected when
    // the constructor returns.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        m_backend.SetScreenSize(c.width, c.height, c.dpi);
        CQM5LADDERView view;
        EXPECT_EQ(view.m_ScreenSize, c.screen);
        EXPECT_EQ(view.m_bLargeFonts, c.largeFonts);
        EXPECT_FLOAT_EQ(view.m_fFirmwareVersion, 3.0f);
        EXPECT_EQ(g_pMonitorView, &view);
        EXPECT_EQ(view.m_nCellCount, 1200);
        ASSERT_TRUE(view.m_pProgressDlg->GetSafeHwnd());
        EXPECT_FALSE(view.m_pProgressDlg->IsWindowVisible());
        // The legend texts start as runs of blanks whose lengths repeat from set to set. The table
        // has 13 lengths and must grow with kLegendLinesPerSet.
        const int blanks[] = {14, 6, 14, 15, 14, 18, 18, 18, 18, 18, 18, 11, 4};
        for (int i = 0; i < kLegendStringCount; ++i)
            EXPECT_EQ(view.m_LegendText[i], CString(' ', blanks[i % kLegendLinesPerSet])) << i;
        const std::pair<int, int> codes[] = {{0, 0x20}, {196, 0xE4}, {197, 0xE8}, {204, 0x10}, {214, 0xF6}};
        for (auto [index, code] : codes)
            EXPECT_EQ(view.m_CharCodeList[index], code) << index;
    }
    // The first view's lock starts free.
    EXPECT_TRUE(g_IoStateLock.Lock(0));
    // The lock is a global that outlives the view; left held, it would carry over into later
    // tests.
    g_IoStateLock.Unlock();
}

TEST_F(LadderViewLifetime, GlyphTableFollowsTheFirmwareOrTheFileVersion)
{
    CQM5LADDERView view;
    // Sets all the inputs that the cases vary before it rebuilds the table, so no case depends on
    // the one before it.
    const auto glyphOf = [&](int code, const char* version, BOOL linked, float firmware, int glyphSet) {
        view.m_Header[12] = version[0];
        view.m_Header[13] = version[1];
        view.m_bLinked = linked;
        view.m_fFirmwareVersion = firmware;
        view.m_nPanelGlyphSet = glyphSet;
        view.BuildGlyphTable();
        return view.m_GlyphTable[code];
    };
    const struct {
        int code;
        const char* version;
        BOOL linked;
        float firmware;
        int glyphSet;
        int glyph;
    } cases[] = {
        {'A', "28", FALSE, 3.0f, 0, 312}, {123, "28", FALSE, 3.0f, 0, 507}, {160, "28", FALSE, 3.0f, 0, 423},
        {161, "27", FALSE, 3.0f, 0, 414}, {161, "28", FALSE, 3.0f, 0, 646}, {200, "27", FALSE, 3.0f, 0, 453},
        {200, "28", FALSE, 3.0f, 0, 685}, {200, "28", FALSE, 3.0f, 1, 723}, {200, "28", TRUE, 3.099f, 0, 453},
        {200, "27", TRUE, 3.1f, 0, 685},  {217, "28", FALSE, 3.0f, 0, 487}, {241, "28", FALSE, 3.0f, 0, 937},
        {244, "28", FALSE, 3.0f, 0, 471}, {245, "28", FALSE, 3.0f, 0, 470}, {246, "28", FALSE, 3.0f, 0, 475},
        {247, "28", FALSE, 3.0f, 0, 483}, {248, "28", FALSE, 3.0f, 0, 800}, {253, "28", FALSE, 3.0f, 0, 473},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glyphOf(c.code, c.version, c.linked, c.firmware, c.glyphSet), c.glyph)
            << c.code << " " << c.version << " linked " << c.linked;
    // Codes at both ends and in the gaps between the mapped ones share glyph 279.
    for (int code : {0, 15, 229, 230, 231, 240, 242, 243, 254, 255})
        EXPECT_EQ(glyphOf(code, "28", FALSE, 3.0f, 0), 279) << code;
}

// A File New on a 6-cell program with comment lines and a shown status
// panel: the panel's window goes with its objects, and the new program has
// the 4-cell layout and all its cells free.
TEST_F(LadderViewLifetime, ResetGivesANewFourCellProgramAndDestroysTheOldToolWindows)
{
    OpenWindow(1000, 700);
    UseSixCells();
    // Comes after UseSixCells, which sets the line count to g_RowCount and would undo the
    // increment made here.
    PutCommentLine(3, "old comment");
    CStatusPanelDlg* panel = m_view->m_pStatusPanelDlg.get();
    panel->view = m_view;
    ASSERT_TRUE(panel->Create(CStatusPanelDlg::IDD, nullptr));
    panel->ShowWindow(SW_SHOW);
    // The bare handles are kept because the dialog objects do not survive the reset, while
    // IsWindow can still be asked about a handle.
    const HWND panelWindow = panel->m_hWnd;
    CProgressDlg* progress = m_view->m_pProgressDlg.get();
    const HWND progressWindow = progress->m_hWnd;
    m_view->m_bLinked = TRUE;
    m_view->m_nCellCount = 7;

    m_view->ResetForNewDocument();

    EXPECT_FALSE(::IsWindow(panelWindow));
    EXPECT_FALSE(::IsWindow(progressWindow));
    EXPECT_EQ(m_view->m_nRowFormat, 0);
    EXPECT_EQ(g_RowCount, 300);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_LineFlags[3], 0);
    EXPECT_EQ(m_view->m_nCellCount, 1200);
    EXPECT_FALSE(m_view->m_bLinked);
    EXPECT_EQ(g_pMonitorView, m_view);
    // The progress dialog has a new hidden window at once; the status panel has none until it is
    // created again.
    ASSERT_TRUE(m_view->m_pProgressDlg->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());
    EXPECT_FALSE(m_view->m_pStatusPanelDlg->GetSafeHwnd());
}

TEST_F(LadderViewLifetime, TheLegendButtonsAreMadeOnceHidden)
{
    OpenWindow(1000, 700);
    // OpenWindow has already run OnInitialUpdate, so this is a second call on the same window.
    m_view->OnInitialUpdate();
    int buttons = 0;
    for (UINT id = ID_GRID_LIST_M; id <= ID_GRID_TEXT_BUTTON; ++id) {
        if (CWnd* button = m_view->GetDlgItem(id)) {
            ++buttons;
            EXPECT_FALSE(button->IsWindowVisible()) << id;
        }
    }
    EXPECT_EQ(buttons, 8);
    CString caption;
    m_view->GetDlgItem(ID_GRID_TEXT_BUTTON)->GetWindowText(caption);
    EXPECT_EQ(caption, "Text");
}

TEST_F(LadderViewLifetime, ScrollSizesFollowTheWidestWindowAndTheLineCount)
{
    // The height is 62 per line plus 20: 300 * 62 + 20 = 18620 and 302 * 62 + 20 = 18744. The
    // width is 1290 for a client 1300 wide, but 1150 for one 1000 wide.
    const struct {
        int width;
        int lines;
        CSize total;
    } cases[] = {{1000, 300, {1150, 18620}}, {1300, 300, {1290, 18620}}, {1000, 302, {1150, 18744}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        OpenWindow(c.width, 700);
        m_view->m_nLineCount = c.lines;
        // OpenWindow worked out the sizes before the line count was changed, so they must be
        // worked out again.
        m_view->OnInitialUpdate();
        EXPECT_EQ(m_view->GetTotalSize(), c.total);
        EXPECT_EQ(m_view->GetPageSize(), CSize(966, 62));
        EXPECT_EQ(m_view->GetLineSize(), CSize(966, 62));
        CloseWindow();
    }
}

TEST_F(LadderViewLifetime, ScrollLineIntoViewMovesOnlyAsFarAsNeeded)
{
    OpenWindow(1000, 620);
    const struct {
        int from, line, to;
    } cases[] = {{0, 9, 62}, {0, 8, 0}, {620, 5, 310}, {620, 12, 620}};
    for (const auto& c : cases) {
        m_view->ScrollToPosition(CPoint(0, c.from));
        m_view->ScrollLineIntoView(c.line);
        EXPECT_EQ(m_view->GetScrollPosition().y, c.to) << "from " << c.from << " line " << c.line;
    }
    // The refresh after an edit keeps the position.
    m_view->ScrollToPosition(CPoint(0, 620));
    m_view->RefreshScrollSizes();
    EXPECT_EQ(m_view->GetScrollPosition().y, 620);
}

TEST_F(LadderViewLifetime, ALinkedViewClosesTheLinkWhenItEnds)
{
    CTestRelay relay;
    const std::string port = relay.StartPty();
    ASSERT_FALSE(port.empty());
    for (BOOL linked : {FALSE, TRUE}) {
        ASSERT_EQ(g_LinkPort.Open(port.c_str()), 0);
        auto view = std::make_unique<CQM5LADDERView>();
        view->m_bLinked = linked;
        view.reset();
        EXPECT_EQ(g_LinkPort.IsOpen(), !linked) << "linked " << linked;
        // After the unlinked pass the port is still open and must be closed before the loop opens
        // it again.
        g_LinkPort.Close();
    }
}

} // namespace
