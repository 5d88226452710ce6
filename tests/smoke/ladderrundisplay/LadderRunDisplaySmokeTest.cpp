// RungStudio under a private X server with the relay on screen while a
// program runs on the PC: I01 switches the HMI coil H01, whose screen holds
// a line of text and the current value of T01 that I01 starts. A real click
// on input terminal 1 brings screen H01 with the running timer's value, a
// second click the status pages back, where page 0 shows I01 plain. Stopped, the relay's
// clock page shows the PC's time. Pictures of each stage land in the
// test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"

#include "backend/wx/WxAutomation.h"
#include "core/CTime.h"
#include "hmi/LcdGlyphConversions.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL simulating = FALSE;
    int screenShown = 0;
    int pageAfterScreen = -1;
    std::string hmiLines;
    std::string statusLine;
    int input1Cell = 0;
    std::string clockLines;
    std::string pcDate;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CPoint Centre(const RECT& rect)
{
    return CRect(rect).CenterPoint();
}

class CRunDisplayDriver : public CNewLadderProgramDriver {
public:
    CRunDisplayDriver() : CNewLadderProgramDriver("RungStudio run display") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            WriteProgram(view);
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            view->GetDocument()->m_nModelCode = 8;
            view->OnSimulator();
            Seen().simulating = view->m_bSimulating;
            return TRUE;
        case 3:
            Seen().Stage("ladderrundisplay-status.png");
            Seen().Note(WxClickAt(view, Centre(view->m_InputRects.at(0))));
            return TRUE;
        case 4:
            // Scans switch H01 and T01 on; the timer advances.
            for (int tick = 0; tick < 3; ++tick) {
                view->SendMessage(WM_TIMER, 1, 0);
                view->SendMessage(WM_TIMER, 2, 0);
            }
            view->SendMessage(WM_TIMER, 1, 0);
            Seen().screenShown = view->m_nHmiScreen;
            Seen().hmiLines = LadderLcdText(*view, 0, 32);
            Seen().Stage("ladderrundisplay-hmi-h01.png");
            Seen().Note(WxClickAt(view, Centre(view->m_InputRects.at(0))));
            return TRUE;
        case 5:
            view->SendMessage(WM_TIMER, 1, 0);
            view->SendMessage(WM_TIMER, 1, 0);
            Seen().pageAfterScreen = view->m_nStatusPage;
            // The Up key's step from the last page to the first.
            view->m_nStatusPage = 0;
            view->m_nHmiScreen = 45;
            view->Invalidate();
            WxSettle();
            Seen().statusLine = LadderLcdText(*view, 0, 16);
            Seen().input1Cell = view->m_anLcdGlyph[2];
            Seen().Stage("ladderrundisplay-status-again.png");
            view->OnSimulator();
            return TRUE;
        case 6: {
            // The clock page of the menu, as its key leads there.
            CLadderRelayPanel panel(*view);
            view->m_nPanelMode = 2;
            view->m_nPanelPage = 10;
            panel.ShowClockScreen();
            view->m_nLcdCursor = 64;
            Seen().clockLines = LadderLcdText(*view, 0, 48);
            const CTime now = CTime::GetCurrentTime();
            char date[16];
            std::snprintf(date, sizeof date, "%.4d.%.2d.%.2d", now.GetYear(), now.GetMonth(), now.GetDay());
            Seen().pcDate = date;
            view->Invalidate();
            Seen().Stage("ladderrundisplay-clock-stopped.png");
            return TRUE;
        }
        default:
            return FALSE;
        }
    }

private:
    // Row 1: I01 to H01; row 2: I01 to T01 (on-delay, hundredths, 99.99 s).
    static void WriteProgram(CQM5LADDERView* view)
    {
        WriteLadderRow(view, 0, {"I01-", "----", "----", "\x07H01"});
        WriteLadderRow(view, 1, {"I01-", "----", "----", "\x07T01"});
        BYTE* timer = view->m_TimerTable.Record(1);
        timer[2] = 0x99;
        timer[3] = 0x99;
        BYTE* screen = view->m_HmiScreens[0];
        std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        std::memcpy(screen, "PUMP RUNNING", 12);
        std::memcpy(screen + 16, "\xF1T01", 4);
        view->RebuildAddressUsage();
        view->RebuildUsageTables();
    }
};

} // namespace

using LadderRunDisplaySmokeTest = XvfbSmokeTest;

TEST_F(LadderRunDisplaySmokeTest, AnHmiCoilShowsItsScreenWithTheTimerRunning)
{
    ExpectCleanDrivenRungStudioRun<CRunDisplayDriver>("ladderrundisplay-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    EXPECT_EQ(seen.screenShown, 1);
    EXPECT_EQ(seen.hmiLines.substr(0, 12), "PUMP RUNNING");
    EXPECT_EQ(seen.hmiLines.substr(16, 5), " T01 ");
    // The timer's value in seconds and hundredths, running.
    const std::string value = seen.hmiLines.substr(21, 5);
    EXPECT_EQ(value[2], '.') << value;
    EXPECT_NE(value, "00.00");
    // The last screen gone, the run display returns to the last status page.
    EXPECT_EQ(seen.pageAfterScreen, 13);
    EXPECT_EQ(seen.statusLine.substr(0, 4), "I.12");
    EXPECT_EQ(seen.input1Cell, 296) << "I01 plain again";
    EXPECT_EQ(seen.clockLines.substr(0, 3), "RTC");
    EXPECT_EQ(seen.clockLines.substr(18, 10), seen.pcDate);
    EXPECT_EQ(seen.pictures.size(), 4u);
}
