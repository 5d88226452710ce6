// Tab and Shift+Tab in RungStudio's dialogs that hold lists, under a
// private X server: Select Model as File New opens it (round its lists and
// its description and back, then ended by Enter in the description), the
// element dialog on a timer (its row of tabs, OK and Cancel, then the timer
// page's controls; Enter on its focused "Symbol..." opens the symbol
// dialog), Program Information (text typed, Shift+Tab to Cancel and Enter
// keep the program's information as it was), Link Com Port and System
// Settings from their menu commands, each looked at for every control whole
// and in its place, walked from its first control to its last and round
// again, typed into on the way, walked back, and cancelled with Escape
// unless said otherwise; the HMI text editor only looked at; some pictured.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/TabOrderWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CSymbolTableDlg.h"
#include "link/CLinkPort.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_element_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"
#include "rungstudio_print_ids.h"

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

struct Observed {
    BOOL symbolDialogShown = FALSE;    // Enter on "Symbol..." opened its dialog
    std::vector<CString> programInfo;  // the program's information once the walks ended
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

const WalkKey kTab{VK_TAB};
const WalkKey kEnter{VK_RETURN};

// The symbol dialog that Enter on "Symbol..." opens, seen and closed.
void AnswerSymbolDialog(CLaterAction& later)
{
    ActOnceShown(later, [] { return FocusedModalDialogOf<CSymbolTableDlg>() != nullptr; }, [] {
        Seen().symbolDialogShown = TRUE;
        PressInModalDialog(VK_ESCAPE);
    });
}

const std::vector<LadderCase>& Cases()
{
    static const std::vector<LadderCase> cases = {
        // A single timer: the pair's fields hidden, its own reset off. Enter
        // on the focused "Symbol..." presses it, not OK; Escape then cancels.
        {"element dialog, timer page", OpenTimerElement,
         {IDC_ELEMENT_TABS, IDOK, IDCANCEL, IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_ELEMENT_SYMBOL, IDC_TIMER_SINGLE,
          IDC_TIMER_BASE, IDC_TIMER_SOURCE, IDC_TIMER_PRESET, IDC_TIMER_VALUE}, {},
         {{kTab, kTab, kTab, kTab, kTab, kEnter, {VK_ESCAPE}}, IDCANCEL, AnswerSymbolDialog}},
        // Text typed into the first field, then Enter on Cancel, reached by
        // Shift+Tab: the dialog ends as Cancel does.
        {"Program Information", MenuCommand(ID_LADDER_PROGRAM_INFO),
         {IDC_INFO_FIRST, IDC_INFO_FIRST + 1, IDC_INFO_FIRST + 2, IDC_INFO_FIRST + 3, IDC_INFO_FIRST + 4,
          IDC_INFO_DATE, IDC_INFO_SIXTH, IDC_INFO_SIXTH + 1, IDC_INFO_SIXTH + 2, IDOK, IDCANCEL}, {},
         {{{'Z', WX_KEY_SHIFT}, {'Z', WX_KEY_SHIFT}, {'Z', WX_KEY_SHIFT}, {VK_TAB, WX_KEY_SHIFT}, kEnter}, IDCANCEL}},
        // A serial port without the station search: the network's controls
        // and the search range off.
        {"Link Com Port", MenuCommand(ID_LADDER_LINK_COM_PORT),
         {IDC_LINK_PORT, IDC_LINK_TRANSPORT_SERIAL, IDC_LINK_SEARCH_OFF, IDOK, IDCANCEL}, {},
         {}, "rungstudio-fit-link-com-port.png"},
        // As BlockStudio's Set ID, and the unsigned registers chosen.
        {"System Settings", MenuCommand(ID_LADDER_SYSTEM_SETTINGS),
         {IDC_LSETID_STATION_SHOWN, IDC_LSETID_STATION, IDC_LSETID_XW_OPTION0, IDC_LSETID_SW_CHOICE3,
          IDC_LSETID_KEEP_MARKERS, IDC_LSETID_SW_OPTION4, IDC_LSETID_SW_OPTION5, IDC_LSETID_XW_SELECTOR,
          IDC_LSETID_XW_OPTION1, IDC_LSETID_SWM_CHOICE1, IDC_LSETID_SWM_CHOICE2, IDC_LSETID_SWM_CHOICE3,
          IDC_LSETID_SWM_OPTION, IDC_LSETID_SWM_VALUE_OFF, IDC_LSETID_UNSIGNED, IDC_LSETID_MARKERS_NONE, IDOK,
          IDCANCEL}, {}, {}, "rungstudio-fit-system-settings.png"},
        // Only looked at: it once grew and left OK and Cancel inside it, and
        // its "Analog" ran into its list.
        {"HMI Text Screens", MenuCommand(ID_LADDER_HMI_TEXT), {}, {}, {}, "rungstudio-fit-hmi-text.png"},
        // Only looked at: its column headings once stayed behind their fields.
        {"Analog Outputs", MenuCommand(ID_LADDER_ANALOG_OUTPUT), {}, {}, {}, "rungstudio-fit-analog-outputs.png"},
    };
    return cases;
}

std::vector<TabWalkSight>& Sights()
{
    static std::vector<TabWalkSight> sights;
    return sights;
}

// File New's Select Model: its lists, its description (shown, not typed
// into) and its buttons; Enter in the description takes the model shown.
const std::vector<int> kSelectModelStops = {IDC_LSM_MODEL_LIST, IDC_LSM_CAPACITY, IDC_LSM_EXPANSION,
                                            IDC_LSM_DESCRIPTION, IDOK, IDCANCEL};
const TabWalkEnding kSelectModelEnding{{kTab, kTab, kTab, kEnter}, IDOK};

TabWalkSight& SelectModelSight()
{
    static TabWalkSight sight;
    return sight;
}

class CLadderTabOrderDriver : public CTabOrderDriver<CNewLadderProgramDriver, CMainFrame, CQM5LADDERView> {
public:
    CLadderTabOrderDriver() : CTabOrderDriver("RungStudio tab order smoke test", Cases(), Sights()) {}

protected:
    void ChooseModel() override
    {
        SelectModelSight() = WalkTabStops(*FocusedModalDialog(), kSelectModelStops, kSelectModelEnding, m_later);
    }

    void WalksDone(CQM5LADDERView& view) override
    {
        for (const auto& text : view.m_ProgramInfo)
            Seen().programInfo.push_back(text);
    }
};

}  // namespace

using LadderTabOrderSmokeTest = XvfbSmokeTest;

TEST_F(LadderTabOrderSmokeTest, TabVisitsEveryControlOfEachDialogInTurnAndShiftTabComesBack)
{
    ExpectCleanDrivenRungStudioRun<CLadderTabOrderDriver>("rungstudio-tab-order");
    ExpectTabWalk("Select Model", kSelectModelStops, {}, kSelectModelEnding, SelectModelSight());
    ASSERT_EQ(Sights().size(), Cases().size()) << WhyInputFailed();
    ExpectTabWalks(Cases(), Sights());
    EXPECT_TRUE(Seen().symbolDialogShown) << "Enter on the focused \"Symbol...\" opens its dialog";
    EXPECT_EQ(Seen().programInfo, std::vector<CString>(CQM5LADDERView::kProgramInfoCount))
        << "Program Information ended by Cancel keeps the program's information";
}
