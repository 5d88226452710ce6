// RungStudio's relay panel under a private X server, linked to the test
// relay on a pseudo-terminal that the suite's extra-port setting names, on a
// saved program whose screen H01 (always on) holds an ON/OFF field of M05
// and T01's preset; M05 switches Q01. Relay > Simulator runs it with the
// panel shown, and the relay's keys are clicked with the mouse: key 1 picks
// the M05 field and takes it for editing, Up turns it on, OK commits it (Q01
// follows); Down goes to the preset, key 1 takes it, Right and Up make 12.33
// into 12.34, OK commits it and the linked relay gets the timer's write.
// Stopped again, the main menu's clock page is edited with Select, Right,
// Up and OK, and the clock write arrives at the relay. Every wait is on a
// condition, bounded. Pictures of each stage land in the test-picture
// folder for a person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "link/CLinkPort.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL input = TRUE;
    BOOL opened = FALSE;
    BOOL linked = FALSE;
    int stalledStage = -1;
    std::string stalledOn;
    std::string h01;
    std::string markerOn;
    int markerState = -1;
    int q01 = -1;
    std::string presetShown;
    std::string presetEdited;
    std::vector<int> timerBytes;
    std::vector<std::string> presetFrames;
    std::string clockPage;
    std::string clockEdited;
    std::vector<std::string> clockFrames;
    int monthEdited = -1;
    int monthWritten = -1;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The letters and data of each request from `first` on.
std::vector<std::string> PayloadsFrom(size_t first)
{
    std::vector<std::string> payloads;
    const std::vector<std::string> requests = SmokeTestRelay().Requests();
    for (size_t k = first; k < requests.size(); ++k)
        payloads.push_back(requests[k].size() > 8 ? requests[k].substr(5, requests[k].size() - 8) : "");
    return payloads;
}

bool AnyBegins(const std::vector<std::string>& payloads, const char* letters)
{
    for (const std::string& payload : payloads)
        if (payload.compare(0, std::strlen(letters), letters) == 0)
            return true;
    return false;
}

// The LCD's text from the cell on, the blinking cursor's cell showing the
// glyph it stands on.
std::string Lcd(const CQM5LADDERView& view, int first, int count)
{
    std::string text = LadderLcdText(view, first, count);
    const int cursor = view.m_nLcdCursor - first;
    if (cursor >= 0 && cursor < count)
        text[size_t(cursor)] = GlyphToChar(view.m_nCursorGlyph);
    return text;
}

// What the panel shows and where, for a stage that never ended.
std::string StateOf(const CQM5LADDERView& view)
{
    char state[160];
    std::snprintf(state, sizeof state, "simulating %d, mode %d, page %d, edit %d, screen %d, cursor %d: ",
                  int(view.m_bSimulating), view.m_nPanelMode, view.m_nPanelPage, view.m_nPanelEdit,
                  view.m_nHmiScreen, view.m_nLcdCursor);
    return state + LadderLcdText(view, 0, 64);
}

// Each stage acts, then names what must hold before the next one: the
// driver's ticks wait for it, a bounded number of times.
using Condition = std::function<bool(const CQM5LADDERView&)>;

const int kMaxWaits = 40;
const int kCursorOnMarker = 21;
const int kPresetCell = 37;
const int kClockMenuLine = 9;
const int kClockPage = 10;
const int kDigitEditing = 10;
const int kYearOnesCell = 21;
const int kMonthCell = 24;

class CHmiFieldsDriver : public CSmokeStepDriver {
public:
    CHmiFieldsDriver() : CSmokeStepDriver("RungStudio HMI fields") {}

protected:
    BOOL RunStep(int) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main ? main->GetActiveLadderView() : nullptr;
        if (!view)
            return Finish(main, view);
        if (m_until) {
            if (!m_until(*view)) {
                if (++m_nWaits < kMaxWaits)
                    return TRUE;
                Seen().stalledStage = m_nStage - 1;
                Seen().stalledOn = StateOf(*view);
                Look("ladderhmifields-stalled.png");
                return Finish(main, view);
            }
            m_until = nullptr;
            m_nWaits = 0;
        }
        return Stage(main, *view, m_nStage++);
    }

private:
    BOOL Stage(CMainFrame* main, CQM5LADDERView& view, int stage)
    {
        switch (stage) {
        case 0:
            Seen().opened = std::memcmp(view.m_HmiScreens[0], "MIXER", 5) == 0;
            Seen().linked = Seen().opened && LinkToRelay(main, view);
            if (!Seen().linked)
                return Finish(main, &view);
            view.PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            m_until = [](const CQM5LADDERView& v) { return v.m_bPanelMode != 0; };
            return TRUE;
        case 1:
            Look("ladderhmifields-panel.png");
            ClickSimulatorItem(main);
            return TRUE;
        case 2:
            m_until = [](const CQM5LADDERView& v) {
                return v.m_bSimulating && v.m_nHmiScreen == 1 && Lcd(v, 17, 3) == "M05" && Lcd(v, 21, 3) == "OFF";
            };
            return TRUE;
        case 3:
            Seen().h01 = LadderLcdText(view, 0, 64);
            Look("ladderhmifields-h01.png");
            Press(view, kSelectKey, [](const CQM5LADDERView& v) {
                return v.m_bHmiCursor && v.m_nLcdCursor == kCursorOnMarker;
            });
            return TRUE;
        case 4:
            Look("ladderhmifields-m05-picked.png");
            Press(view, kSelectKey, [](const CQM5LADDERView& v) { return v.m_bHmiValueEdit != 0; });
            return TRUE;
        case 5:
            Press(view, kUpKey, [](const CQM5LADDERView& v) { return Lcd(v, 21, 3) == "ON "; });
            return TRUE;
        case 6:
            Seen().markerOn = Lcd(view, 21, 3);
            Look("ladderhmifields-m05-on.png");
            Press(view, kOkKey, [](const CQM5LADDERView& v) {
                return !v.m_bHmiValueEdit && v.m_MState[4] == 1 && v.m_QState[0] == 1;
            });
            return TRUE;
        case 7:
            Seen().markerState = view.m_MState[4];
            Seen().q01 = view.m_QState[0];
            Look("ladderhmifields-m05-committed.png");
            Press(view, kDownKey, [](const CQM5LADDERView& v) { return v.m_nLcdCursor == kPresetCell; });
            return TRUE;
        case 8:
            Press(view, kSelectKey, [](const CQM5LADDERView& v) {
                return v.m_bHmiValueEdit && Lcd(v, kPresetCell, 5) == "12.33";
            });
            return TRUE;
        case 9:
            Seen().presetShown = Lcd(view, kPresetCell, 8);
            Look("ladderhmifields-t01-picked.png");
            PressRight(view, kPresetCell + 1);
            return TRUE;
        case 10:
            PressRight(view, kPresetCell + 3);   // past the point
            return TRUE;
        case 11:
            PressRight(view, kPresetCell + 4);
            return TRUE;
        case 12:
            Press(view, kUpKey, [](const CQM5LADDERView& v) { return Lcd(v, kPresetCell, 5) == "12.34"; });
            return TRUE;
        case 13:
            Seen().presetEdited = Lcd(view, kPresetCell, 8);
            Look("ladderhmifields-t01-edited.png");
            m_nRequestsBefore = SmokeTestRelay().Requests().size();
            Press(view, kOkKey, [this](const CQM5LADDERView& v) {
                return !v.m_bHmiValueEdit && AnyBegins(PayloadsFrom(m_nRequestsBefore), "PWT01");
            });
            return TRUE;
        case 14: {
            const BYTE* timer = view.m_TimerTable.Record(1);
            Seen().timerBytes = {timer[2], timer[3], timer[6]};
            Seen().presetFrames = PayloadsFrom(m_nRequestsBefore);
            Look("ladderhmifields-t01-committed.png");
            ClickSimulatorItem(main);
            return TRUE;
        }
        case 15:
            m_until = [](const CQM5LADDERView& v) { return !v.m_bSimulating; };
            return TRUE;
        case 16:
            ShowMainMenuAtLine(view, kClockMenuLine);
            Look("ladderhmifields-menu.png");
            Press(view, kOkKey, [](const CQM5LADDERView& v) {
                return v.m_nPanelPage == kClockPage && Lcd(v, 0, 3) == "RTC";
            });
            return TRUE;
        case 17:
            Seen().clockPage = Lcd(view, 0, 48);
            Look("ladderhmifields-clock.png");
            Press(view, kSelectKey, [](const CQM5LADDERView& v) {
                return v.m_nPanelEdit == kDigitEditing && v.m_nLcdCursor == kYearOnesCell;
            });
            return TRUE;
        case 18:
            PressRight(view, kMonthCell);
            return TRUE;
        case 19: {
            const int next = view.m_nEditMonth % 12 + 1;
            Seen().monthEdited = next;
            Press(view, kUpKey, [next](const CQM5LADDERView& v) { return v.m_nEditMonth == next; });
            return TRUE;
        }
        case 20:
            Seen().clockEdited = Lcd(view, 0, 48);
            Look("ladderhmifields-clock-edited.png");
            m_nRequestsBefore = SmokeTestRelay().Requests().size();
            Press(view, kOkKey, [this](const CQM5LADDERView& v) {
                return v.m_nPanelEdit == 0 && AnyBegins(PayloadsFrom(m_nRequestsBefore), "BW");
            });
            return TRUE;
        case 21:
            Seen().clockFrames = PayloadsFrom(m_nRequestsBefore);
            Seen().monthWritten = g_nRtcMonth;
            Look("ladderhmifields-clock-written.png");
            return Finish(main, &view);
        default:
            return Finish(main, &view);
        }
    }

    // Relay > Simulator on the menu bar: the title now, the item once the
    // menu is on the screen.
    void ClickSimulatorItem(CMainFrame* main)
    {
        Note(WxClickMenuTitle(main, "Relay"));
        m_until = [main](const CQM5LADDERView&) { return WxClickMenuItem(main, "Relay", "Simulator") != FALSE; };
    }
    // A real click on the relay's key, then the condition waited for.
    void Press(CQM5LADDERView& view, int key, Condition until)
    {
        Note(ClickLadderPanelKey(view, key));
        m_until = std::move(until);
    }
    void PressRight(CQM5LADDERView& view, int cell)
    {
        Press(view, kRightKey, [cell](const CQM5LADDERView& v) { return v.m_nLcdCursor == cell; });
    }
    // The link as the Link command leaves it, on the port the suite's
    // extra-port setting names.
    static BOOL LinkToRelay(CMainFrame* main, CQM5LADDERView& view)
    {
        AfxGetApp()->WriteProfileString("Link", "ExtraPorts", SmokeTestRelayPort().c_str());
        const CString port = AfxGetApp()->GetProfileString("Link", "ExtraPorts", "");
        if (port.IsEmpty() || !LinkLadderViewToPort(view, port.str(), 3.1f, "3.1"))
            return FALSE;
        CString linked;
        linked.LoadString(IDS_LADDER_LINKED);
        main->SetStatusText(CLadderStatusPanes::kPaneLink, linked);
        return TRUE;
    }
    static void Look(const char* picture) { SaveScreen(picture, Seen().pictures); }
    BOOL Finish(CMainFrame* main, CQM5LADDERView* view)
    {
        g_LinkPort.Close();
        DestroyWindow();
        if (view) {
            if (view->m_bSimulating)
                view->SendMessage(WM_COMMAND, ID_LADDER_SIMULATOR);
            view->m_bLinked = FALSE;
            view->GetDocument()->SetModifiedFlag(FALSE);
        }
        if (main)
            main->PostMessage(WM_CLOSE);
        return FALSE;
    }
    static void Note(BOOL done) { Seen().input = Seen().input && done; }

    int m_nStage = 0;
    int m_nWaits = 0;
    Condition m_until;
    size_t m_nRequestsBefore = 0;
};

// H01 is always on and shows a title, M05 as ON/OFF and T01's preset;
// M05 switches Q01; I01 starts T01 (on-delay, 0.01 s steps, 12.33 s).
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelCode = 8;
        PutRung(view, 0, "----", "\x07H01");
        PutRung(view, 1, "M05-", "\x07Q01");
        PutRung(view, 2, "I01-", "\x07T01");
        const BYTE timer[] = {0x81, 0x11, 0x12, 0x33, 'L', 'o', 0};
        std::memcpy(view->m_TimerTable.Record(1), timer, sizeof timer);
        BYTE* screen = view->m_HmiScreens[0];
        std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        std::memcpy(screen, "MIXER", 5);
        std::memcpy(screen + 16, "\xF1M05", 4);
        std::memcpy(screen + 32, "\xF0T01 1", 6);
    });
}

} // namespace

using LadderHmiFieldsSmokeTest = XvfbSmokeTest;

TEST_F(LadderHmiFieldsSmokeTest, HmiFieldsAndTheClockAreEditedWithTheRelaysKeys)
{
    CSmokeTempFolder folder("ladderhmifields-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("fields.rng");
    ASSERT_TRUE(WriteProgram(program));
    ASSERT_TRUE(StartSmokeTestRelay(LadderRelayMemory("31", "310")));
    ExpectCleanDrivenRungStudioRunOn<CHmiFieldsDriver>("ladderhmifields-smoke", program);
    const std::string keptClock = SmokeTestRelay().Memory().m_Ladder.m_strClock;
    SmokeTestRelay().Stop();

    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.opened);
    ASSERT_TRUE(seen.linked);
    EXPECT_EQ(seen.stalledStage, -1) << "a stage's result never came; " << seen.stalledOn;
    EXPECT_EQ(seen.h01.substr(0, 5), "MIXER") << seen.h01;
    EXPECT_EQ(seen.markerOn, "ON ");
    EXPECT_EQ(seen.markerState, 1);
    EXPECT_EQ(seen.q01, 1) << "the program follows the committed marker";
    EXPECT_EQ(seen.presetShown, "12.33Sec");
    EXPECT_EQ(seen.presetEdited, "12.34Sec");
    EXPECT_EQ(seen.timerBytes, (std::vector<int>{0x12, 0x34, 0x00}));
    EXPECT_EQ(seen.presetFrames, (std::vector<std::string>{"PWT0101234"}));
    EXPECT_EQ(seen.clockPage.substr(0, 3), "RTC");
    EXPECT_TRUE(AnyBegins(seen.clockFrames, "BW"));
    EXPECT_NE(seen.monthEdited, -1);
    EXPECT_EQ(seen.monthWritten, seen.monthEdited);
    char month[3];
    std::snprintf(month, sizeof month, "%.2d", seen.monthEdited);
    EXPECT_EQ(seen.clockEdited.substr(23, 2), month) << seen.clockEdited;
    // The relay keeps weekday, time, year, month and day as it got them.
    EXPECT_EQ(keptClock.substr(9, 2), month) << keptClock;
    EXPECT_EQ(seen.pictures.size(), 12u);
}
