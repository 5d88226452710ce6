// BlockStudio under a private X server, a new program built on the emulated
// relay with real clicks on its keys: Q01 takes I01 from the "Nop" it shows,
// an AND goes in front of Q01 and its second input takes I02, and a timer
// offered by "Fn" keeps I01 through two mode steps and is numbered when OK
// puts it into the diagram. Leaving Key Pad keeps every block and wire.
// Each stage is pictured for a person to judge.
#include "smoke/support/CModalDialogCloser.h"
#include "view/panel/CBlockRelayPanel.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/PanelKeyClick.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SimulatedProgramDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "fbd_app_ids.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    int inputCursor = -1;          // where Left from Q01's name put the cursor
    std::string q01Source;         // after OK on the operand I01
    std::string gate;              // the block "Nr" inserted
    std::string gateSecondSource;  // after the keys chose I02
    std::string offeredShows;      // line 1 of the offered timer after its mode steps
    int offeredMode = -1;
    std::string timer;             // the timer OK put into the diagram
    int timerNumber = 0;
    BOOL keyPadLeft = FALSE;
    std::vector<std::string> missing;   // blocks gone after leaving Key Pad
    std::vector<std::string> sources;   // owner:label=source of every input
    int unwiredInputs = -1;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string Shown(CTamblePCView& view, int first, int count)
{
    std::string text;
    for (int c = first; c < first + count; ++c)
        text += GlyphToChar(view.Panel().m_Panel.LcdCell(c));
    return text;
}

std::string SourceOf(CTamblePCView& view, const char* owner, const char* label)
{
    const int index = FirstPinIndexOf(view.m_Pins, owner, label, 0);
    return index < 0 ? std::string("(no pin)") : view.m_Pins.m_pins[size_t(index)].m_strSource.str();
}

// The diagram draws a wire from the input's source into it.
bool HasWireInto(const CTamblePCView& view, const CPin& input)
{
    for (const CWire& wire : view.m_Wires.m_wires)
        if (wire.m_nTargetPin == input.m_nNumber && wire.m_strSource == input.m_strSource)
            return true;
    return false;
}

class CKeyPadProgramDriver : public CSimulatedProgramDriver {
public:
    CKeyPadProgramDriver() : CSimulatedProgramDriver("key pad program smoke test") {}

protected:
    // One key click a step: the keys a stage queued go first, then the
    // next stage runs.
    BOOL RunProgramStep(int, CMainFrame& main, CTamblePCView* view) override
    {
        if (!m_keys.empty()) {
            Seen().Note(ClickPanelKey(*view, m_keys.front()));
            m_keys.erase(m_keys.begin());
            return TRUE;
        }
        return RunStage(++m_stage, main, *view);
    }

private:
    void Press(std::vector<int> keys) { m_keys = std::move(keys); }

    void Picture(const char* name)
    {
        Seen().Stage((std::string("blockstudio-keypad-program-") + name + ".png").c_str());
    }

    BOOL RunStage(int stage, CMainFrame& main, CTamblePCView& view)
    {
        switch (stage) {
        case 1:
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD));
            return TRUE;
        case 2:
            Press({kEscapeKey, kOkKey, kLeftKey});   // program editing at Q01, Left to its input
            return TRUE;
        case 3:
            Seen().inputCursor = view.Panel().m_Panel.LcdCursor();
            Picture("q01-input");
            Press({kOkKey, kOkKey, kUpKey, kOkKey});   // "Co", "Nop", Up to I01, OK
            return TRUE;
        case 4:
            Seen().q01Source = SourceOf(view, "Q01", "1");
            Picture("q01-fed");
            Press({kOkKey, kUpKey, kOkKey});   // "Co", Up to "Nr", OK: a new AND
            return TRUE;
        case 5:
            Seen().gate = view.Panel().m_pPanelItem ? view.Panel().m_pPanelItem->m_strName.str() : std::string();
            Picture("gate-inserted");
            // Up to Q01, down to the gate's name, its first input, Down to
            // its second ("Nop"), OK, OK, Up to I01, Right to the number, Up
            // to I02, OK.
            Press({kRightKey, kLeftKey, kLeftKey, kLeftKey, kDownKey, kOkKey, kOkKey, kUpKey, kRightKey,
                   kUpKey, kOkKey});
            return TRUE;
        case 6:
            Seen().gateSecondSource = SourceOf(view, Seen().gate.c_str(), "2");
            Picture("gate-wired");
            Press({kUpKey, kOkKey, kUpKey, kUpKey, kOkKey, kUpKey, kUpKey});   // "Fn" at input 1, two mode steps
            return TRUE;
        case 7:
            Seen().offeredShows = Shown(view, 16, 4);
            if (const auto* timer = dynamic_cast<const CTimer*>(view.Panel().m_pPanelItem))
                Seen().offeredMode = timer->m_nMode;
            Picture("timer-offered");
            Press({kOkKey});
            return TRUE;
        case 8:
            if (const auto* timer = dynamic_cast<const CTimer*>(view.Panel().m_pPanelItem)) {
                Seen().timer = timer->m_strName.str();
                Seen().timerNumber = view.m_Items.FindByName(timer->m_strName) == timer ? timer->m_nNumber : -1;
            }
            Picture("timer-confirmed");
            // Leaving Key Pad asks whether to lay the diagram out again: yes,
            // the blocks made on the panel have no place of their own.
            m_closer.Arm("blockstudio-keypad-program-leave-question.png", VK_RETURN);
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_FBD_VIEW));
            return TRUE;
        case 9: {
            Seen().keyPadLeft = view.m_bKeyPadMode == 0;
            for (const std::string& name : {std::string("Q01"), std::string("I01"), std::string("I02"), Seen().gate,
                                            Seen().timer})
                if (name.empty() || !view.m_Items.FindByName(name.c_str()))
                    Seen().missing.push_back(name);
            Seen().unwiredInputs = 0;
            for (const CPin& pin : view.m_Pins.m_pins) {
                if (pin.m_nDirection != 0 || pin.m_strSource.IsEmpty())
                    continue;
                Seen().sources.push_back(pin.m_strOwner.str() + ":" + pin.m_strLabel.str() + "=" + pin.m_strSource.str());
                Seen().unwiredInputs += HasWireInto(view, pin) ? 0 : 1;
            }
            view.Redraw(TRUE);
            Picture("diagram");
            return TRUE;
        }
        default:
            for (const std::string& picture : m_closer.m_pictures)
                Seen().pictures.push_back(picture);
            return FALSE;
        }
    }

    std::vector<int> m_keys;
    int m_stage = 0;
    CModalDialogCloser m_closer;
};

}  // namespace

using KeyPadProgramSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadProgramSmokeTest, ANewProgramIsBuiltOnThePanelAndKeptWhenKeyPadIsLeft)
{
    ExpectCleanDrivenRun<CKeyPadProgramDriver>("blockstudio-keypad-program");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.inputCursor, 33) << "Left from Q01's name lands beside \"Nop\"";
    EXPECT_EQ(seen.q01Source, "I01");
    EXPECT_EQ(seen.gate, "B001");
    EXPECT_EQ(seen.gateSecondSource, "I02");
    EXPECT_EQ(seen.offeredMode, 2);
    EXPECT_EQ(seen.offeredShows, " I01") << "the offered timer keeps its source through the mode steps";
    EXPECT_FALSE(seen.timer.empty());
    EXPECT_EQ(seen.timerNumber, 1);
    EXPECT_TRUE(seen.keyPadLeft);
    EXPECT_TRUE(seen.missing.empty()) << testing::PrintToString(seen.missing);
    const std::vector<std::string> sources = {"Q01:1=" + seen.gate, seen.gate + ":1=" + seen.timer,
                                              seen.gate + ":2=I02", seen.timer + ":1=I01"};
    for (const std::string& source : sources)
        EXPECT_NE(std::find(seen.sources.begin(), seen.sources.end(), source), seen.sources.end())
            << source << " in " << testing::PrintToString(seen.sources);
    EXPECT_EQ(seen.unwiredInputs, 0);
    EXPECT_EQ(seen.pictures.size(), 8u);
}
