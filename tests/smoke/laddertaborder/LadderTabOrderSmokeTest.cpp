// Tab and Shift+Tab in RungStudio's dialogs that hold lists, under a
// private X server: the element dialog on a timer (its row of tabs, OK and
// Cancel, then the timer page's controls), Link Com Port and System
// Settings from their menu commands, each looked at for every control whole
// and in its place, walked from its first control to its last and round
// again, typed into on the way, walked back, and cancelled with Escape; the
// HMI text editor only looked at; some pictured.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/TabOrderWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "link/CLinkPort.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_element_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using LadderCase = TabOrderCase<CQM5LADDERView>;

// A port no relay answers on, should the network search ever run.
constexpr WORD kNoDevicePort = 9;

std::function<void(CQM5LADDERView&, CLaterAction&)> MenuCommand(UINT command)
{
    return [command](CQM5LADDERView& view, CLaterAction&) {
        g_LinkPort.GetDeviceSearch().SetTarget("127.0.0.1", kNoDevicePort);
        view.PostMessage(WM_COMMAND, command);
    };
}

void OpenTimerElement(CQM5LADDERView&, CLaterAction& later)
{
    later.Arm([] {
        CCoilParamDlg* dialog = nullptr;
        RunElementDialogOnNewCell(kKindTimer, 1, dialog);
    }, 1);
}

const std::vector<LadderCase>& Cases()
{
    static const std::vector<LadderCase> cases = {
        // A single timer: the pair's fields hidden, its own reset off.
        {"element dialog, timer page", OpenTimerElement,
         {IDC_ELEMENT_TABS, IDOK, IDCANCEL, IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_ELEMENT_SYMBOL, IDC_TIMER_SINGLE,
          IDC_TIMER_BASE, IDC_TIMER_SOURCE, IDC_TIMER_PRESET, IDC_TIMER_VALUE}, {}},
        // A serial port without the station search: the network's controls
        // and the search range off.
        {"Link Com Port", MenuCommand(ID_LADDER_LINK_COM_PORT),
         {IDC_LINK_PORT, IDC_LINK_TRANSPORT_SERIAL, IDC_LINK_SEARCH_OFF, IDOK, IDCANCEL}, {},
         "rungstudio-fit-link-com-port.png"},
        // As BlockStudio's Set ID, and the unsigned registers chosen.
        {"System Settings", MenuCommand(ID_LADDER_SYSTEM_SETTINGS),
         {IDC_LSETID_STATION_SHOWN, IDC_LSETID_STATION, IDC_LSETID_XW_OPTION0, IDC_LSETID_SW_CHOICE3,
          IDC_LSETID_KEEP_MARKERS, IDC_LSETID_SW_OPTION4, IDC_LSETID_SW_OPTION5, IDC_LSETID_XW_SELECTOR,
          IDC_LSETID_XW_OPTION1, IDC_LSETID_SWM_CHOICE1, IDC_LSETID_SWM_CHOICE2, IDC_LSETID_SWM_CHOICE3,
          IDC_LSETID_SWM_OPTION, IDC_LSETID_SWM_VALUE_OFF, IDC_LSETID_UNSIGNED, IDC_LSETID_MARKERS_NONE, IDOK,
          IDCANCEL}, {}, "rungstudio-fit-system-settings.png"},
        // Only looked at: it once grew and left OK and Cancel inside it.
        {"HMI Text Screens", MenuCommand(ID_LADDER_HMI_TEXT), {}, {}, "rungstudio-fit-hmi-text.png"},
    };
    return cases;
}

std::vector<TabWalkSight>& Sights()
{
    static std::vector<TabWalkSight> sights;
    return sights;
}

class CLadderTabOrderDriver : public CTabOrderDriver<CNewLadderProgramDriver, CMainFrame, CQM5LADDERView> {
public:
    CLadderTabOrderDriver() : CTabOrderDriver("RungStudio tab order smoke test", Cases(), Sights()) {}
};

}  // namespace

using LadderTabOrderSmokeTest = XvfbSmokeTest;

TEST_F(LadderTabOrderSmokeTest, TabVisitsEveryControlOfEachDialogInTurnAndShiftTabComesBack)
{
    ExpectCleanDrivenRungStudioRun<CLadderTabOrderDriver>("rungstudio-tab-order");
    ASSERT_EQ(Sights().size(), Cases().size()) << WhyInputFailed();
    ExpectTabWalks(Cases(), Sights());
}
