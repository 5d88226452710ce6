// Tab and Shift+Tab in BlockStudio's dialogs that hold lists, under a
// private X server: each dialog is opened as the user opens it (a block's
// dialog as its double click does, a menu command), looked at for every
// control whole and in its place, walked from its first control to its
// last and round again, typed into on the way, walked back, and cancelled
// with Escape; Select Model, which File New opens, is walked round its
// lists and its description and ended by Enter in the description; the
// HMI/Text editor is walked without and with blocks to list; a few are
// only looked at, and some pictured, as they open or with a stop focused.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ProgramSteps.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/TabOrderWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "view/CTamblePCView.h"

#include "fbd_analog_dialog_ids.h"
#include "fbd_app_ids.h"
#include "fbd_block_dialog_ids.h"
#include "fbd_document_ids.h"
#include "fbd_hmi_dialog_ids.h"
#include "fbd_link_dialog_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BlockCase = TabOrderCase<CTamblePCView>;

// A new block's dialog, as a double click on it opens it (which returns
// only once the dialog has ended, so it comes a moment after the step).
std::function<void(CTamblePCView&, CLaterAction&)> OpenNewBlock(int type, const char* name)
{
    return [type, name](CTamblePCView& view, CLaterAction& later) {
        AddUnwiredBlock(view, type, name, 100, 100);
        const int item = int(view.m_Items.m_items.size()) - 1;
        CTamblePCView* shown = &view;
        later.Arm([shown, item] { shown->EditBlockProperties(item); }, 1);
    };
}

std::function<void(CTamblePCView&, CLaterAction&)> MenuCommand(UINT command)
{
    return [command](CTamblePCView& view, CLaterAction&) { view.PostMessage(WM_COMMAND, command); };
}

// A command of the main window's menu, which the program's window does not
// route (File New).
std::function<void(CTamblePCView&, CLaterAction&)> MainMenuCommand(UINT command)
{
    return [command](CTamblePCView&, CLaterAction&) { AfxGetMainWnd()->PostMessage(WM_COMMAND, command); };
}

// The HMI/Text editor's stops: the short text button is off on a screen
// that is not a short-text screen and the user glyph button hidden; a list
// is a stop while it holds rows (the block list once the program has a
// block a screen can show, the list of its values once one is chosen).
std::vector<int> HmiEditorStops(BOOL blocksListed)
{
    std::vector<int> stops = {IDC_HMI_SCREEN, IDC_HMI_EDIT_DISPLAY, IDC_HMI_SHORT_SCREEN, IDC_HMI_SHORT_TEXT};
    if (blocksListed)
        stops.push_back(IDC_HMI_BLOCK_LIST);
    stops.insert(stops.end(), {IDC_HMI_PALETTE_CHARS, IDC_HMI_CLEAR_SCREEN, IDC_HMI_SET_ANALOG, IDOK, IDC_HMI_EXIT});
    return stops;
}

const std::vector<BlockCase>& Cases()
{
    static const std::vector<BlockCase> cases = {
        // The description is shown, not typed into; Enter there takes the
        // model shown, and the walks below go on in the new program.
        {"Select Model", MainMenuCommand(ID_FILE_NEW_FBD),
         {IDC_MODEL_LIST, IDC_MODEL_FAMILY, IDC_MODEL_DESCRIPTION, IDOK, IDCANCEL}, {},
         {{{VK_TAB}, {VK_TAB}, {VK_RETURN}}, IDOK}},
        // A new program offers no block to show: Tab passes both lists.
        {"HMI/Text, no blocks", MenuCommand(ID_HMI_TEXT), HmiEditorStops(FALSE), {}, {}, nullptr,
         {IDC_HMI_PALETTE_CHARS, "blockstudio-hmi-text-tab-palette.png"}},
        // The data's two radio buttons are one stop, on the one chosen; a
        // model without data links offers no MODBUS number to type, so the
        // number field keeps its text.
        {"MODBUS", OpenNewBlock(BlockType::Modbus, "B001"),
         {IDC_BLOCK_NUMBER, IDC_MU_FUNCTION, IDC_MU_STATION, IDC_MU_DATA_CONSTANT_RADIO, IDC_MU_DATA,
          IDC_MU_REGISTER, IDC_MU_KEY_LIST, IDC_BLOCK_LABEL, IDOK, IDCANCEL},
         {IDC_BLOCK_NUMBER}, {}, "blockstudio-fit-modbus.png"},
        // Its "Current" heading once stayed behind its field.
        {"Timer", OpenNewBlock(BlockType::Timer, "B002"),
         {IDC_BLOCK_NUMBER, IDC_TIMER_MODE, IDC_TIMER_BASE1, IDC_TIMER_PRESET1, IDC_TIMER_CURRENT1, IDC_BLOCK_LABEL,
          IDOK, IDCANCEL}, {}, {}, "blockstudio-fit-timer.png"},
        {"Counter", OpenNewBlock(BlockType::Counter, "B003"),
         {IDC_BLOCK_NUMBER, IDC_COUNTER_MODE, IDC_COUNTER_PRESET, IDC_COUNTER_CURRENT, IDC_BLOCK_LABEL, IDOK,
          IDCANCEL}, {}},
        {"Analog Ramp", OpenNewBlock(BlockType::Ramp, "B004"),
         {IDC_BLOCK_NUMBER, IDC_AR_MODE, IDC_FB_OPTION, IDC_AR_PARAM1, IDC_AR_PARAM2, IDC_AR_PARAM3, IDC_AR_PARAM4,
          IDC_AR_PARAM5, IDC_AR_FACTOR, IDC_AR_PARAM7, IDC_FB_CURRENT, IDC_FB_LABEL, IDOK, IDCANCEL}, {}},
        // The unused button, the extension settings of a model without
        // extension units, the delay while it is off and the marker group
        // while no markers are scanned are off, so no stops.
        {"Set ID", MenuCommand(ID_SET_ID),
         {IDC_SETID_STATION_SHOWN, IDC_SETID_STATION, IDC_SETID_FLAG9, IDC_SETID_FLAG10, IDC_SETID_FLAG11,
          IDC_SETID_COUNTER_RETAIN, IDC_SETID_KEYS_AS_INPUTS, IDC_SETID_SWM1, IDC_SETID_SWM2, IDC_SETID_SWM3,
          IDC_SETID_SWM4, IDC_SETID_SCAN_DELAY_OFF, IDC_SETID_SWM6, IDC_SETID_MARKERS_NONE, IDOK, IDCANCEL}, {},
         {}, "blockstudio-fit-set-id.png"},
        // Only looked at: their texts once ran into their neighbours.
        {"Real-time clock", OpenNewBlock(BlockType::Rtc, "B005"), {}, {}},
        // The timer, the counter and the clock above are listed.
        {"HMI text screens", MenuCommand(ID_HMI_TEXT), HmiEditorStops(TRUE), {}, {}, "blockstudio-fit-hmi-text.png",
         {IDC_HMI_BLOCK_LIST, "blockstudio-hmi-text-tab-blocks.png"}},
    };
    return cases;
}

std::vector<TabWalkSight>& Sights()
{
    static std::vector<TabWalkSight> sights;
    return sights;
}

class CBlockTabOrderDriver : public CTabOrderDriver<CNewProgramDriver, CMainFrame, CTamblePCView> {
public:
    CBlockTabOrderDriver() : CTabOrderDriver("BlockStudio tab order smoke test", Cases(), Sights()) {}
};

}  // namespace

using BlockTabOrderSmokeTest = XvfbSmokeTest;

TEST_F(BlockTabOrderSmokeTest, TabVisitsEveryControlOfEachDialogInTurnAndShiftTabComesBack)
{
    ExpectCleanDrivenRun<CBlockTabOrderDriver>("blockstudio-tab-order");
    ASSERT_EQ(Sights().size(), Cases().size()) << WhyInputFailed();
    ExpectTabWalks(Cases(), Sights());
}
