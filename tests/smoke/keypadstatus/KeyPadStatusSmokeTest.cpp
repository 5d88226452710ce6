// BlockStudio under a private X server shows what the emulated relay
// shows when Run is clicked in Key Pad mode: the message of an HMI block
// fed by a High block, and in a program without one, status page 0 with
// its clock, stopped and running; pictured for a person to judge.
#include "blockstudio/support/PlacedBlocks.h"
#include "view/panel/CBlockRelayPanel.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SimulatedProgramDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL clicked = TRUE;
    int messageShown = 0;     // the LCD showed H01's text while running
    int statusShown = 0;      // the LCD showed status page 0, stopped and running
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Click(CMainFrame& main, UINT command)
{
    Seen().clicked = Seen().clicked && ClickToolBarButton(main.m_wndToolBar131, command);
}

void Join(CTamblePCView& view, const char* from, const char* to)
{
    view.ConnectPins(PinIndexOf(view, from, "0"), PinIndexOf(view, to, "1"));
}

// The characters of LCD line `line`.
std::string LcdLine(CTamblePCView& view, int line)
{
    std::string text;
    for (int c = 0; c < 16; ++c)
        text += GlyphToChar(view.Panel().m_Panel.LcdCell(16 * line + c));
    return text;
}

// Two programs, one after the other: H01, always on, shows a message of
// two lines; then I01 drives Q01 and no HMI block is there, so the status
// page shows.
class CStatusDriver : public CSimulatedProgramDriver {
public:
    CStatusDriver() : CSimulatedProgramDriver("key pad status smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1: {
            view->GetDocument()->m_nModuleCode = 0x00;
            PlaceBlock(*view, BlockType::High, "B001", 120, 120);
            auto& hmi = dynamic_cast<CHMI&>(PlaceBlock(*view, BlockType::Hmi, "H01", 400, 120));
            const char text[] = "  PUMP RUNNING    TANK FULL";
            std::memset(hmi.m_chText, ' ', sizeof hmi.m_chText);
            std::memcpy(hmi.m_chText, text, sizeof text - 1);
            Join(*view, "B001", "H01");
            Click(main, ID_KEY_PAD);
            return TRUE;
        }
        case 2:
            Click(main, ID_RUN);
            return TRUE;
        case 3:
            return TRUE;   // a scan or two
        case 4:
            if (view->m_bSimulating && LcdLine(*view, 0) == "  PUMP RUNNING  ")
                ++Seen().messageShown;
            SaveScreen("blockstudio-keypad-hmi-message.png", Seen().pictures);
            Click(main, ID_STOP);
            return TRUE;
        case 5:
            view->GetDocument()->SetModifiedFlag(FALSE);
            OpenNewProgram();
            return TRUE;
        case 6:
            view->GetDocument()->m_nModuleCode = 0x00;
            PlaceBlock(*view, BlockType::Input, "I01", 120, 120);
            PlaceBlock(*view, BlockType::Output, "Q01", 400, 120);
            Join(*view, "I01", "Q01");
            Click(main, ID_KEY_PAD);
            return TRUE;
        case 7:
            if (LcdLine(*view, 3).compare(0, 4, "STOP") == 0)
                ++Seen().statusShown;
            SaveScreen("blockstudio-keypad-status-stopped.png", Seen().pictures);
            Click(main, ID_RUN);
            return TRUE;
        case 8:
            view->m_anInputState[0] = 1;   // as a click on the first terminal leaves it
            return TRUE;
        case 9:
            if (view->m_bSimulating && LcdLine(*view, 3).compare(0, 3, "RUN") == 0)
                ++Seen().statusShown;
            SaveScreen("blockstudio-keypad-status-running.png", Seen().pictures);
            Click(main, ID_STOP);
            return TRUE;
        default:
            return FALSE;
        }
    }
};

}  // namespace

using KeyPadStatusSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadStatusSmokeTest, RunShowsTheActiveMessageOrTheStatusPageWithItsClock)
{
    ExpectCleanDrivenRun<CStatusDriver>("blockstudio-keypad-status");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.messageShown, 1);
    EXPECT_EQ(seen.statusShown, 2);
    EXPECT_EQ(seen.pictures.size(), 3u);
}
