// BlockStudio under a private X server: a large relay's panel in Key Pad
// mode, simulated, its first analog input stepped up by three real clicks
// on its up button. The read-out's digits are pictured for a person to
// judge that they read as the value.
#include "view/panel/CBlockRelayPanel.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SimulatedProgramDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const BYTE kLargeUnitCode = 0x14;   // TR-12D: four analog inputs
const int kUpButton = 2;            // step, down, up

struct Observed : SmokeWalkNotes {
    BOOL keyPad = FALSE;
    BOOL simulating = FALSE;
    std::vector<float> values;   // Ai01 after each click
    std::string readOut;         // the characters the read-out shows
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// A real click on Ai01's up button; it took effect once the value rose.
BOOL ClickAnalogUp(CTamblePCView& view)
{
    const CRect& button = view.Panel().m_PanelLayout.m_arcAnalogButton[0][kUpButton];
    const CPoint client = button.CenterPoint() - view.GetScrollPosition();
    const float before = view.m_fAnalogIn[0];
    return ActOnShownWindow(WindowTarget(view, "the view of the analog buttons"),
                            [&view, client] { return WxMoveMouseTo(&view, client) && WxClickAt(&view, client); },
                            [&view, before] { return view.m_fAnalogIn[0] > before; });
}

class CKeyPadAnalogDriver : public CSimulatedProgramDriver {
public:
    CKeyPadAnalogDriver() : CSimulatedProgramDriver("key pad analog smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            view->GetDocument()->m_nModuleCode = kLargeUnitCode;
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD));
            return TRUE;
        case 2:
            Seen().keyPad = view->m_bKeyPadMode;
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_SIMULATOR));
            return TRUE;
        case 3:
        case 4:
        case 5:
            Seen().simulating = view->m_bSimulating;
            Seen().Note(ClickAnalogUp(*view));
            Seen().values.push_back(view->m_fAnalogIn[0]);
            return TRUE;
        case 6:
            view->Invalidate(FALSE);
            Seen().Stage("blockstudio-keypad-analog-readout.png");
            for (int d = 0; d < CPanelLayout::kAnalogDigits; ++d)
                Seen().readOut += GlyphToChar(view->Panel().m_Panel.AnalogDigitGlyph(0, d));
            return TRUE;
        default:
            return FALSE;
        }
    }
};

}  // namespace

using KeyPadAnalogSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadAnalogSmokeTest, ThreeClicksOnAnAnalogUpButtonShowTheValueInTheReadOut)
{
    ExpectCleanDrivenRun<CKeyPadAnalogDriver>("blockstudio-keypad-analog");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_TRUE(seen.keyPad);
    EXPECT_TRUE(seen.simulating);
    ASSERT_EQ(seen.values.size(), 3u);
    EXPECT_LT(seen.values[0], seen.values[1]);
    EXPECT_LT(seen.values[1], seen.values[2]);
    EXPECT_EQ(seen.pictures.size(), 1u);
    EXPECT_EQ(seen.readOut, FormatFixedDigits(seen.values[2], 1, 2).str()) << "the read-out shows the value";
}
