// BlockStudio under a private X server: an input and an AND gate placed,
// joined with the Connect tool and the gate dragged away, all by real mouse
// input on the program's window; the picture shows the wire following the
// gate, for a person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/CMainFrame.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL driven = TRUE;
    int wires = 0;
    CPoint gate;
    CPoint gateInput;
    CPoint wireEnd;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Note(BOOL done)
{
    Seen().driven = Seen().driven && done;
}

void ClickButton(CToolBar& bar, UINT command)
{
    Note(ClickToolBarButton(bar, command));
}

const CPin* PinOf(CTamblePCView& view, int item, int direction)
{
    const CString owner = view.m_Items.m_items[size_t(item)]->m_strName;
    for (const CPin& pin : view.m_Pins.m_pins) {
        if (pin.m_strOwner == owner && pin.m_nDirection == direction)
            return &pin;
    }
    return nullptr;
}

// Hovers the connection point, then presses on it.
void PressPin(CTamblePCView* view, int item, int direction)
{
    const CPin* pin = view && view->m_Items.m_nCount > item ? PinOf(*view, item, direction) : nullptr;
    if (!pin) {
        Note(FALSE);
        return;
    }
    const CPoint client = ViewClientPoint(*view, CPoint(pin->m_nX, pin->m_nY));
    Note(WxMoveMouseTo(view, client) && WxClickAt(view, client));
}

void Record(CTamblePCView& view)
{
    Observed& seen = Seen();
    seen.wires = view.m_Wires.m_nCount;
    if (view.m_Items.m_nCount < 2 || seen.wires < 1)
        return;
    const CItemBase& gate = *view.m_Items.m_items[1];
    seen.gate = CPoint(gate.m_nX, gate.m_nY);
    if (const CPin* input = PinOf(view, 1, 0))
        seen.gateInput = CPoint(input->m_nX, input->m_nY);
    const CWire& wire = view.m_Wires.m_wires[0];
    if (!wire.m_points.empty())
        seen.wireEnd = wire.m_points.back();
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("connect smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            ClickButton(main.m_wndToolBar133, ID_BAR_CONSTANTS);   // arms the input
            return TRUE;
        case 2:
            Note(view && WxClickAt(view, ViewClientPoint(*view, CPoint(100, 100))));
            return TRUE;
        case 3:
            ClickButton(main.m_wndToolBar133, ID_BAR_LOGIC);       // arms the AND gate
            return TRUE;
        case 4:
            Note(view && WxClickAt(view, ViewClientPoint(*view, CPoint(300, 120))));
            return TRUE;
        case 5:
            main.SendMessage(WM_COMMAND, ID_CONNECT_TOOL);
            return TRUE;
        case 6:
            PressPin(view, 0, 1);
            return TRUE;
        case 7:
            PressPin(view, 1, 0);
            return TRUE;
        case 8:
            main.SendMessage(WM_COMMAND, ID_SELECT_TOOL);
            return TRUE;
        case 9:
            // The gate is taken by its middle and carried down and right.
            Note(view && WxDragTo(view, ViewClientPoint(*view, CPoint(330, 150)),
                                  ViewClientPoint(*view, CPoint(480, 330))));
            return TRUE;
        case 10:
            if (view)
                Record(*view);
            SaveScreen("blockstudio-connected-and-dragged.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }
};

}  // namespace

using ConnectSmokeTest = XvfbSmokeTest;

TEST_F(ConnectSmokeTest, TwoBlocksAreJoinedAndTheWireFollowsTheDraggedGate)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-connect");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.driven) << WhyInputFailed();
    EXPECT_EQ(seen.wires, 1);
    // Carried by the drag (150, 180), nearly, as the pointer lands on pixels.
    EXPECT_NEAR(seen.gate.x, 450, 3);
    EXPECT_NEAR(seen.gate.y, 300, 3);
    // The wire's last bend leads straight into the moved input.
    EXPECT_EQ(seen.wireEnd.y, seen.gateInput.y);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
