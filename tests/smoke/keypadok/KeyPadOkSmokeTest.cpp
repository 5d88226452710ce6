// BlockStudio under a private X server, driven with the mouse on the
// emulated relay's keys: the menu's first line opens program editing at Q01,
// the parameters line the program's timer, the clock line the clock page
// (Escape returns to its line); on the password page Select, Up and OK set
// 0001, which then refuses the first line; the run/stop page starts the
// simulation; pictured for a person to judge.
#include "smoke/support/PanelKeyClick.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SimulatedProgramDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kClockLine = 8;
const int kPasswordLine = 10;

struct Observed : SmokeWalkNotes {
    int programEditing = 0;
    int timerPage = 0;
    int clockPage = 0;
    int clockLine = 0;
    int passwordSet = 0;
    int lockNotice = 0;
    int running = 0;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void ClickKey(CTamblePCView& view, int key)
{
    Seen().Note(ClickPanelKey(view, key));
}

class CKeyPadOkDriver : public CSimulatedProgramDriver {
public:
    CKeyPadOkDriver() : CSimulatedProgramDriver("key pad OK smoke test") {}

protected:
    // One key click a step: the keys a stage queued go first, then the
    // next stage runs.
    BOOL RunProgramStep(int, CMainFrame& main, CTamblePCView* view) override
    {
        if (!m_keys.empty()) {
            ClickKey(*view, m_keys.front());
            m_keys.erase(m_keys.begin());
            return TRUE;
        }
        return RunStage(++m_stage, main, view);
    }

private:
    void Press(std::vector<int> keys) { m_keys = std::move(keys); }

    BOOL RunStage(int stage, CMainFrame& main, CTamblePCView* view)
    {
        CPanelState& panel = view->Panel().m_Panel;
        switch (stage) {
        case 1:
            view->GetDocument()->m_nModuleCode = 0x00;
            PlaceBlock(*view, BlockType::Input, "I01", 120, 120);
            PlaceBlock(*view, BlockType::Output, "Q01", 420, 120);
            view->ConnectPins(PinIndexOf(*view, "I01", "0"), PinIndexOf(*view, "Q01", "1"));
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD));
            return TRUE;
        case 2:
            // The program's timer, fed by I01 (it joins while the panel shows).
            PlaceBlock(*view, BlockType::Timer, "B001", 260, 120);
            if (PinIndexOf(*view, "B001", "1") >= 0)
                view->ConnectPins(PinIndexOf(*view, "I01", "0"), PinIndexOf(*view, "B001", "1"));
            Press({kEscapeKey, kOkKey});   // the main menu; line 0: program editing
            return TRUE;
        case 3:
            if (panel.MenuState() == 1 && view->Panel().m_pPanelItem && view->Panel().m_pPanelItem->m_strName == "Q01")
                ++Seen().programEditing;
            SaveScreen("blockstudio-keypad-ok-program-editing.png", Seen().pictures);
            Press({kEscapeKey, kDownKey, kOkKey});   // line 1: the parameters of B001
            return TRUE;
        case 4:
            if (panel.MenuState() == 2 && view->Panel().m_pPanelItem && view->Panel().m_pPanelItem->m_strName == "B001")
                ++Seen().timerPage;
            SaveScreen("blockstudio-keypad-ok-timer-page.png", Seen().pictures);
            Press({kEscapeKey});
            return TRUE;
        case 5:
            Press(std::vector<int>(kClockLine - panel.LcdCursor() / 16, kDownKey));   // the menu's cursor counts whole lines
            m_keys.push_back(kOkKey);   // the clock page
            return TRUE;
        case 6:
            if (panel.MenuState() == 9 && panel.LcdCell(12) == 333)
                ++Seen().clockPage;
            SaveScreen("blockstudio-keypad-ok-clock.png", Seen().pictures);
            Press({kEscapeKey});
            return TRUE;
        case 7:
            if (panel.MenuState() == 0 && panel.LcdCursor() == 16 * kClockLine)
                ++Seen().clockLine;
            // The password page: Select starts editing, Up sets the last
            // digit, OK stores 0001.
            Press({kDownKey, kDownKey, kOkKey, kSelectKey, kUpKey, kOkKey});
            return TRUE;
        case 8:
            if (view->m_nProgramPassword == 1)
                ++Seen().passwordSet;
            SaveScreen("blockstudio-keypad-ok-password.png", Seen().pictures);
            Press({kEscapeKey});
            return TRUE;
        case 9:
            Press(std::vector<int>(kPasswordLine, kUpKey));
            m_keys.push_back(kOkKey);   // line 0, now locked
            return TRUE;
        case 10:
            // The notice goes at the next tick of its timer; the menu staying
            // is what shows the line was refused.
            if (panel.MenuState() == 0)
                ++Seen().lockNotice;
            SaveScreen("blockstudio-keypad-ok-locked.png", Seen().pictures);
            view->m_nProgramPassword = 0;   // the run/stop line is not refused
            Press({kDownKey, kDownKey, kOkKey});   // line 2: the run/stop page
            return TRUE;
        case 11:
            SaveScreen("blockstudio-keypad-ok-run-stop.png", Seen().pictures);
            Press({kOkKey});   // its first choice
            return TRUE;
        case 12:
            if (view->m_bSimulating && panel.MenuState() == 0)
                ++Seen().running;
            SaveScreen("blockstudio-keypad-ok-running.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

    std::vector<int> m_keys;
    int m_stage = 0;
};

}  // namespace

using KeyPadOkSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadOkSmokeTest, OkOpensTheMenusPagesAndStartsTheRun)
{
    ExpectCleanDrivenRun<CKeyPadOkDriver>("blockstudio-keypad-ok");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.programEditing, 1);
    EXPECT_EQ(seen.timerPage, 1);
    EXPECT_EQ(seen.clockPage, 1);
    EXPECT_EQ(seen.clockLine, 1);
    EXPECT_EQ(seen.passwordSet, 1) << "Select, Up and OK on the password page store 0001";
    EXPECT_EQ(seen.lockNotice, 1);
    EXPECT_EQ(seen.running, 1);
    EXPECT_EQ(seen.pictures.size(), 7u);
}
