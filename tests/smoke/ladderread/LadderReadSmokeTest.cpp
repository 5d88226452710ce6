// RungStudio reads a program from the test relay on a pseudo-terminal and
// compares it with the relay under a private X server, as a user does:
// Relay > Read from Relay clicked on the menu bar, the grid then showing
// the relay's program; two places of the relay's program changed, Relay >
// Compare with Relay clicked, the hit list listing them, and a click on a
// listed line putting the grid's cursor on its cell. Pictures of every
// stage land in the test-picture folder for a person to look at.
#include "rungstudio/support/LadderRelayFrames.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/find/CHitListDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelayMemory.h"

#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kFirmware = 3.21f;

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL linked = FALSE;
    std::string rowsRead;
    int listed = -1;
    std::pair<int, int> afterClick { -1, -1 };
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Put(CLadderGrid& grid, int row, int cell, const char* text)
{
    std::memcpy(grid.m_Text + row * 16 + cell * 4, text, std::strlen(text));
}

// The relay holds a program of four rungs: two contacts joined by a
// vertical link into an output, a timer, a counter and a comparator.
void FillRelay(int modelCode)
{
    auto program = std::make_unique<CLadderGrid>();
    program->m_byModelCode = BYTE(modelCode);
    program->InitElementTables();
    Put(*program, 0, 0, "I01-");
    Put(*program, 0, 1, "I02-");
    Put(*program, 0, 3, "\x07" "Q01");
    Put(*program, 1, 0, "M01-");
    program->m_Link[1 * 16 + 2] = 3;
    program->m_Text[0 * 16 + 3] = 0x03;   // the link leaves row 0 downwards
    program->m_Text[1 * 16 + 3] = 0x0D;   // and ends in row 1
    Put(*program, 1, 3, "\x07" "T01");
    Put(*program, 2, 0, "X03-");
    Put(*program, 2, 3, "\x07" "C02");
    Put(*program, 3, 0, "I04-");
    Put(*program, 3, 1, "T01-");
    Put(*program, 3, 3, "\x07" "G03");
    program->m_TimerTable.Record(1)[2] = 0x25;
    CTestRelayMemory memory = SmokeTestRelay().Memory();
    memory.m_nModel = modelCode;
    memory.m_Settings["SW"] = "SW401000";
    memory.m_Settings["SWM"] = "SWM0000000";
    memory.m_Ladder.m_Program = LadderRelayFrames(*program, kFirmware);
    SmokeTestRelay().UseMemory(memory);
}

// Two places of the relay's program change: row 2's contact and the
// timer's preset.
void ChangeRelay()
{
    CTestRelayMemory memory = SmokeTestRelay().Memory();
    std::string& rows = memory.m_Ladder.m_Program.at("LW01");
    rows.replace(rows.find("X03"), 3, "X07");
    std::string& timer = memory.m_Ladder.m_Program.at("FWT01");
    timer[12] = timer[12] == '9' ? '8' : '9';
    SmokeTestRelay().UseMemory(memory);
}

BOOL LinkView(CQM5LADDERView& view)
{
    FillRelay(view.GetDocument()->m_nModelCode);
    return LinkLadderViewToPort(view, SmokeTestRelayPort(), kFirmware, "3.2");
}

std::string RowsOf(const CQM5LADDERView& view, int rows)
{
    std::string text;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < 16; ++i) {
            const char ch = view.m_Text[row * 16 + i];
            text += ch >= ' ' && ch < 0x7F ? ch : '.';
        }
        text += '\n';
    }
    return text;
}

std::pair<int, int> CursorOf(const CQM5LADDERView* view)
{
    int column = -1;
    int line = -1;
    view->FindCursor(&column, &line);
    return { column, line };
}

class CReadDriver : public CSmokeStepDriver {
public:
    CReadDriver() : CSmokeStepDriver("RungStudio read and compare") {}

protected:
    // The steps go by a phase of their own, so a step can wait for a later
    // tick.
    BOOL RunStep(int) override { return Act(m_nPhase++); }

private:
    BOOL Act(int step)
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            // The Select Model dialog's first model, once the dialog is open.
            return PressInModalDialog(VK_RETURN) ? TRUE : Wait(step);
        case 2:
            Seen().newProgram = view != nullptr;
            if (!view)
                return FALSE;
            Seen().linked = LinkView(*view);
            if (!Seen().linked)
                return FALSE;
            Seen().Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 3:
            SaveScreen("ladderread-menu.png", Seen().pictures);
            Seen().Note(WxClickMenuItem(main, "Relay", "Read from Relay..."));
            return TRUE;
        case 4:
            // The read runs on timer 11 after the command.
            if (view->m_bReading || SmokeTestRelay().RequestCount("ER") == 0)
                return Wait(step);
            Seen().rowsRead = RowsOf(*view, 4);
            Seen().Stage("ladderread-read.png");
            ChangeRelay();
            Seen().Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 5:
            Seen().Note(WxClickMenuItem(main, "Relay", "Compare with Relay"));
            return TRUE;
        case 6: {
            CHitListDlg& list = *view->m_pHitListDlg;
            if (!list.GetSafeHwnd() || !list.IsWindowVisible())
                return Wait(step);
            Seen().listed = int(list.m_Hits.size());
            Seen().Stage("ladderread-compare.png");
            CRect row;
            if (!list.m_List.GetItemRect(0, &row, LVIR_BOUNDS))
                return FALSE;
            Seen().Note(WxClickAt(&list.m_List, CPoint(row.left + 20, row.CenterPoint().y)));
            return TRUE;
        }
        case 7:
            Seen().afterClick = CursorOf(view);
            Seen().Stage("ladderread-compare-marked.png");
            return TRUE;
        default:
            g_LinkPort.Close();
            view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

    // Stays on the step for a later tick, a bounded number of times.
    BOOL Wait(int step)
    {
        if (++m_nWaits > kMostWaits)
            return FALSE;
        m_nPhase = step;
        return TRUE;
    }

    static constexpr int kMostWaits = 60;
    int m_nWaits = 0;
    int m_nPhase = 0;
};

} // namespace

using LadderReadSmokeTest = XvfbSmokeTest;

TEST_F(LadderReadSmokeTest, ReadAndCompareFromTheMenu)
{
    ASSERT_TRUE(StartSmokeTestRelay(LadderRelayMemory("32", "321")));
    ExpectCleanDrivenRungStudioRun<CReadDriver>("ladderread-smoke");
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    ASSERT_TRUE(seen.linked);
    EXPECT_EQ(seen.rowsRead, "I01.I02-   ..Q01\n"
                             "M01.   .   ..T01\n"
                             "X03-   .   ..C02\n"
                             "I04-T01-   ..G03\n");
    // The timer's parameters (row 1) and row 2's contact; the first line
    // clicked marks the timer's coil.
    EXPECT_EQ(seen.listed, 2);
    EXPECT_EQ(seen.afterClick, std::make_pair(6, 1));
    EXPECT_EQ(seen.pictures.size(), 4u);
}
