// BlockStudio under a private X server, driven with the mouse on the
// emulated relay while simulating: H01 shows timer T01's preset as a field;
// clicks on Select put the field cursor on it and start editing it, Right
// and Left move along its digits, Up raises one and Escape leaves it;
// pictured for a person to judge.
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
#include "blocks/CHMI.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The driver fills this in while the application runs, and the test body reads it once the run is
// over; the driver itself asserts nothing.
struct Observed : SmokeWalkNotes {
    std::vector<int> cursors;   // after Select, Select, Right, Left
    int fieldEdited = 0;        // the second Select started editing
    int digitBeforeUp = 0;      // the glyph of the digit under the cursor
    int digitAfterUp = 0;
    int fieldLeft = 0;          // Escape left the field
};

// The function-local static gives the driver and the test body the same object, created on first
// use. Nothing resets it, so the exact counts the test expects hold for one run per process.
Observed& Seen()
{
    static Observed observed;
    return observed;
}

void ClickKey(CTamblePCView& view, int key)
{
    Seen().Note(ClickPanelKey(view, key));
}

// Links the output pin labelled "0" of one block to the input pin labelled "1" of the other. Both
// blocks must already be placed, since the pins are looked up by block name.
void Join(CTamblePCView& view, const char* from, const char* to)
{
    view.ConnectPins(PinIndexOf(view, from, "0"), PinIndexOf(view, to, "1"));
}

// A click's effect is read in the step after it: each key step first records what the previous
// click did, then clicks the next key. The order of the cases is therefore the order of the key
// presses, and moving one changes what the recorded values mean.
class CFieldKeysDriver : public CSimulatedProgramDriver {
public:
    CFieldKeysDriver() : CSimulatedProgramDriver("key pad field keys smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1: {
            view->GetDocument()->m_nModuleCode = 0x00;
            PlaceBlock(*view, BlockType::High, "B001", 120, 80);
            PlaceBlock(*view, BlockType::High, "B003", 120, 240);
            // The block is named B002, but the message refers to the timer by its number, so the
            // number 1 set here has to match the T01 in the text below. The cast to a reference
            // throws if the placed block is of another type.
            auto& timer = dynamic_cast<CTimer&>(PlaceBlock(*view, BlockType::Timer, "B002", 260, 240));
            timer.m_nNumber = 1;
            timer.m_fPreset1 = 15;
            PlaceBlock(*view, BlockType::Output, "Q01", 420, 240);
            auto& hmi = dynamic_cast<CHMI&>(PlaceBlock(*view, BlockType::Hmi, "H01", 420, 80));
            // The first 16 characters fill one display line, so the field's text starts at index
            // 16, the beginning of the second line. The hex escape ends at the T because T is not
            // a hex digit; a digit or a letter from A to F there would be read as part of it.
            const char rows[] = "  TIMER PRESET  \xF0T01 1          ";
            std::memset(hmi.m_chText, ' ', sizeof hmi.m_chText);
            // The array's size counts the terminating null, which is left out so that only spaces
            // follow the 32 copied characters.
            std::memcpy(hmi.m_chText, rows, sizeof rows - 1);
            Join(*view, "B001", "H01");
            Join(*view, "B003", "B002");
            Join(*view, "B002", "Q01");
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD));
            return TRUE;
        }
        case 2:
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_RUN));
            return TRUE;
        case 3:
            return TRUE;   // a scan shows the message
        case 4:
            SaveScreen("blockstudio-keypad-field-message.png", Seen().pictures);
            ClickKey(*view, kSelectKey);
            return TRUE;
        case 5:
            Seen().cursors.push_back(view->Panel().m_Panel.LcdCursor());
            SaveScreen("blockstudio-keypad-field-cursor.png", Seen().pictures);
            ClickKey(*view, kSelectKey);
            return TRUE;
        case 6:
            Seen().cursors.push_back(view->Panel().m_Panel.LcdCursor());
            if (view->Panel().m_Panel.HmiValueEditing())
                ++Seen().fieldEdited;
            ClickKey(*view, kRightKey);
            return TRUE;
        case 7:
            Seen().cursors.push_back(view->Panel().m_Panel.LcdCursor());
            SaveScreen("blockstudio-keypad-field-right.png", Seen().pictures);
            ClickKey(*view, kLeftKey);
            return TRUE;
        case 8:
            Seen().cursors.push_back(view->Panel().m_Panel.LcdCursor());
            // The cursor covers the digit's cell, so the digit is read from the glyph saved
            // beneath it. The value is taken before the click on Up to give the comparison its
            // starting point.
            Seen().digitBeforeUp = view->Panel().m_Panel.m_nCursorSavedGlyph;
            ClickKey(*view, kUpKey);
            return TRUE;
        case 9:
            Seen().digitAfterUp = view->Panel().m_Panel.m_nCursorSavedGlyph;
            SaveScreen("blockstudio-keypad-field-up.png", Seen().pictures);
            ClickKey(*view, kEscapeKey);
            return TRUE;
        case 10:
            if (!view->Panel().m_Panel.HmiValueEditing())
                ++Seen().fieldLeft;
            SaveScreen("blockstudio-keypad-field-left.png", Seen().pictures);
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_STOP));
            return TRUE;
        default:
            return FALSE;
        }
    }
};

}  // namespace

using KeyPadFieldKeysSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadFieldKeysSmokeTest, SelectRightLeftUpAndEscapeWorkOnAnHmiField)
{
    ExpectCleanDrivenRun<CFieldKeysDriver>("blockstudio-keypad-field-keys");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    // Must stop the test on a mismatch, because the lines below index the vector.
    ASSERT_EQ(seen.cursors.size(), 4u);
    // If the second Select leaves the cursor on cell 20, Right must give 21 and Left 20 again. The
    // position after the first Select is recorded but not compared.
    EXPECT_EQ(seen.cursors[2], seen.cursors[1] + 1) << "Right moves one digit";
    EXPECT_EQ(seen.cursors[3], seen.cursors[1]) << "Left comes back";
    EXPECT_EQ(seen.fieldEdited, 1);
    // Digit glyphs have consecutive codes, so a step from 5 to 6 gives a difference of 1, while a
    // wrap from 9 to 0 would give -9 and fail.
    EXPECT_EQ(seen.digitAfterUp - seen.digitBeforeUp, 1) << "Up raises the digit under the cursor";
    EXPECT_EQ(seen.fieldLeft, 1);
    EXPECT_EQ(seen.pictures.size(), 5u);
}
