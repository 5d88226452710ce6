// The relay's keys clicked on its picture while the program runs, the
// panel painted after every click as the window does: the parameter list
// keeps the cursor where the keys put it and lets another element's
// setting be edited, the clock page's colon blinks wherever the menus
// opened it, and every status page follows the values of the repaint.
#include "rungstudio/view/panel/RelayPanelFixture.h"

#include "view/LadderViewTimers.h"

#include "gdi/CImageDC.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <memory>
#include <string>

namespace {

enum Key { kDelete, kSelect, kEscape, kOk, kUp, kDown, kLeft, kRight };

const int kBlockCursor = 506;

class RunningPanelKeys : public RelayPanelFixture {
protected:
    void SetUp() override
    {
        RelayPanelFixture::SetUp();
        m_view->SetPanel(std::make_unique<CLadderRelayPanel>(*m_view));
        m_panel = nullptr;
        m_view->BuildGlyphTable();
        m_view->InitElementTables();
        m_view->m_bKeysAsInputs = 0;
        // T02: on-delay in hundredths, 20.00 s.
        BYTE* timer = m_view->m_TimerTable.Record(2);
        timer[1] = 0x11, timer[2] = 0x20, timer[3] = 0x00, timer[6] = 0;
    }
    // The status screen of a program that runs (or not), painted.
    void StartOnStatusScreen(bool running)
    {
        LayOut(0, running);
        m_view->m_nPanelMode = 1;
        m_view->m_nStatusPage = 0;
        m_view->m_nPanelEdit = -1;
        Paint();
    }
    void Paint()
    {
        m_image.FillSolidRect(0, 0, 1000, 700, RGB(255, 255, 255));
        m_view->DrawPanelScreen(&m_image);
    }
    void Click(int key)
    {
        m_view->PanelLButtonDown(MK_LBUTTON, KeyPoint(key));
        m_view->PanelLButtonUp(0, KeyPoint(key));
        Paint();
    }
    void Clicks(int key, int times)
    {
        for (int i = 0; i < times; ++i)
            Click(key);
    }
    std::string Cells(int first, int count) const
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += GlyphToChar(m_view->m_anLcdGlyph[first + i]);
        return text;
    }
    // The cursor's cell as it shows between blinks.
    std::string CursorCell() const
    {
        return std::string(1, GlyphToChar(m_view->m_nCursorGlyph));
    }

    CImageDC m_image{1000, 700};
};

TEST_F(RunningPanelKeys, TheParameterListEditsAnotherElementsSettingWhileRunning)
{
    StartOnStatusScreen(true);
    Click(kEscape);
    Click(kDown);
    Click(kOk);
    ASSERT_EQ(m_view->m_nPanelPage, 2);
    EXPECT_EQ(Cells(44, 4), " T01");
    EXPECT_EQ(m_view->m_nLcdCursor, 45) << "the repaint keeps the cursor on the name";

    // The second function steps the element; the name keeps the cursor.
    m_view->OnRButtonDown(0, CPoint(10, 10));
    Click(kUp);
    m_view->OnRButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(Cells(44, 4), " T02");
    EXPECT_EQ(m_view->m_nLcdCursor, 45);

    // Up to the preset above the name; it shows the running preset.
    Click(kUp);
    EXPECT_EQ(m_view->m_nLcdCursor, 36);
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    EXPECT_EQ(Cells(36, 5), "00.00");

    // Select edits the setting; the repaint leaves the stepped digit.
    Click(kSelect);
    EXPECT_EQ(m_view->m_nPanelEdit, 4);
    EXPECT_EQ(Cells(36, 5), "20.00");
    Click(kUp);
    EXPECT_EQ(Cells(36, 5), "30.00");
    EXPECT_EQ(m_view->m_nLcdCursor, 36);

    Click(kOk);
    const BYTE* timer = m_view->m_TimerTable.Record(2);
    EXPECT_EQ(timer[2], 0x30);
    EXPECT_EQ(timer[3], 0x00);
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    EXPECT_EQ(m_view->m_nLcdCursor, 36);
    EXPECT_EQ(CursorCell(), "0") << "the running preset under the cursor";
    // Escape leaves the page for the main menu's line.
    Click(kEscape);
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 16);
}

TEST_F(RunningPanelKeys, OnTheRunningPageTheKeysMoveTheCursorAndChooseTheKind)
{
    StartOnStatusScreen(true);
    Click(kEscape);
    Click(kDown);
    Click(kOk);
    // Down moves over the page's fields and stays there at the next
    // repaints.
    Click(kDown);
    const int field = m_view->m_nLcdCursor;
    EXPECT_NE(field, 45);
    Paint();
    EXPECT_EQ(m_view->m_nLcdCursor, field);
    Click(kUp);
    EXPECT_EQ(m_view->m_nLcdCursor, 45);
    // Select on the name chooses the kind; Up steps it to the counter.
    Click(kSelect);
    EXPECT_EQ(m_view->m_nPanelEdit, 5);
    Click(kUp);
    EXPECT_EQ(Cells(44, 4), " C01");
    EXPECT_EQ(m_view->m_nLcdCursor, 45);
    Click(kOk);
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    EXPECT_EQ(Cells(44, 4), " C01");
}

// The stop-mode menu's line 9 and the run-mode menu's line 6 open the
// clock page with the cursor out of sight.
TEST_F(RunningPanelKeys, TheClockPageOpenedFromEitherMenuBlinksItsColon)
{
    const struct {
        bool running;
        int line;
    } cases[] = {{false, 9}, {true, 6}};
    for (const auto& c : cases) {
        StartOnStatusScreen(c.running);
        m_view->m_bRunMenu = c.running;
        Click(kEscape);
        Clicks(kDown, c.line);
        Click(kOk);
        ASSERT_EQ(GlyphToChar(m_view->m_anLcdGlyph[0]), 'R') << c.line;
        for (BOOL phase : {TRUE, FALSE}) {
            m_view->m_bBlinkPhase = phase;
            Paint();
            EXPECT_EQ(m_view->m_anLcdGlyph[41], phase ? LcdGlyph::Colon : LcdGlyph::Blank) << c.line;
            EXPECT_NE(m_view->m_anLcdGlyph[0], kBlockCursor);
        }
        Click(kEscape);
        Click(kEscape);
    }
    m_view->m_bRunMenu = 0;
}

// Holding OK on the status screen asks for the HMI screens; with none to
// show, the status page stays on the LCD and keeps following the run.
TEST_F(RunningPanelKeys, EveryStatusPageShowsTheValuesOfTheRepaint)
{
    const struct {
        int downs;
        int page;
        int cell;
        const char* shown;
    } cases[] = {{1, 13, 6, "03.50"}, {4, 10, 5, "02.25"}, {3, 11, 5, "02.25"}};
    for (const auto& c : cases) {
        StartOnStatusScreen(true);
        m_view->m_fAnalogIn[0] = m_view->m_fAnalogIn[4] = 1.5f;
        Clicks(kDown, c.downs);
        ASSERT_EQ(m_view->m_nStatusPage, c.page);
        m_view->PanelLButtonDown(MK_LBUTTON, KeyPoint(kOk));
        m_view->SendMessage(WM_TIMER, kLadderPanelKeyTimer, 0);
        m_view->PanelLButtonUp(0, KeyPoint(kOk));
        ASSERT_EQ(m_view->m_bHmiShown, 1);
        m_view->m_fAnalogIn[0] = m_view->m_fAnalogIn[4] = 2.25f;
        m_view->m_fAqShown[0] = 3.5f;
        Paint();
        EXPECT_EQ(m_view->m_nStatusPage, c.page);
        EXPECT_EQ(Cells(c.cell, 5), c.shown) << c.page;
        Click(kEscape);
    }
}

} // namespace
