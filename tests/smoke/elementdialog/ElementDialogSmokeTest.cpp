// RungStudio's element dialog on the real backend under a private X server:
// a new program, then the dialog opened for Q01 as the grid's element editor
// will open it. The toggle radio is clicked, then the "Y" and the "N" tabs,
// and "1", "2" typed into the N page's number list. Then the dialog opens
// on T03, whose pair radio is clicked, on the shift element, on R01 to R05
// in the clock's five modes and on C01 in its high-speed mode; the clock and
// counter pages are looked at as the user sees them, every control whole,
// in its place and under its heading (see DialogFitFaults.h). Pictures of
// the screen land in the test-picture folder for a person to look at.
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "grid/ElementParamArea.h"
#include "grid/TimerRecord.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/controls/CComboBox.h"
#include "rungstudio_ids.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {


// Where the tabs lie in the tab control's client area.
const CPoint kTabY(110, 12);
const CPoint kTabN(215, 12);

struct Observed {
    BOOL programOpen = FALSE;
    INT_PTR result = 0;
    int coilModeAfterClick = -1;
    int kindAfterY = -1;
    int kindAfterN = -1;
    int indexAfterKeys = -1;
    int timerModeAfterPair = -1;
    int shiftFamily = 0;
    BOOL clockYearsShown = FALSE;
    BOOL pageInsideTabs = FALSE;
    int clockModesSeen = 0;
    std::vector<std::string> fitFaults;
    std::vector<std::string> pictures;
};

// The clock's modes, each on its own element (R01 to R05), and the counter's
// high-speed mode.
const int kClockModes = 5;
const int kClockDateMode = 3;
const BYTE kCounterHighSpeedMode = 8;

Observed& Seen()
{
    static Observed observed;
    return observed;
}

BOOL Contains(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

class CCoilPagesDriver : public CElementDialogDriver {
public:
    CCoilPagesDriver() : CElementDialogDriver("RungStudio element dialog") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        if (step >= kFirstClockStep && step < kFirstClockStep + 2 * kClockModes)
            return ClockStep(step - kFirstClockStep, *view);
        switch (step) {
        case 1:
            Seen().programOpen = TRUE;
            // The stand-in for the grid's element editor: Q01 of a new cell.
            OpenElementDialog(kKindOutput, 1, &Seen().result);
            return TRUE;
        case 2:
            SaveScreen("element-dialog-q.png", Seen().pictures);
            Seen().pageInsideTabs = PageInsideTabs(m_pDialog->m_pageQ);
            WxClickAt(m_pDialog->m_pageQ.GetDlgItem(IDC_COIL_TOGGLE), CPoint(6, 6));
            return TRUE;
        case 3:
            Seen().coilModeAfterClick = m_pDialog->m_pageQ.m_nCoilMode;
            SaveScreen("element-dialog-q-toggle.png", Seen().pictures);
            WxClickAt(&m_pDialog->m_tabCtrl, kTabY);
            return TRUE;
        case 4:
            Seen().kindAfterY = m_pDialog->m_nKind;
            SaveScreen("element-dialog-y.png", Seen().pictures);
            WxClickAt(&m_pDialog->m_tabCtrl, kTabN);
            return TRUE;
        case 5:
            Seen().kindAfterN = m_pDialog->m_nKind;
            Seen().pageInsideTabs = Seen().pageInsideTabs && PageInsideTabs(m_pDialog->m_pageN);
            if (!m_pDialog->m_pageN.m_hWnd)
                return TRUE;
            m_pDialog->m_pageN.GetDlgItem(IDC_ELEMENT_NUMBER)->SetFocus();
            WxPressKey('1');
            WxPressKey('2');
            return TRUE;
        case 6:
            Seen().indexAfterKeys = m_pDialog->m_pageN.m_nIndex;
            SaveScreen("element-dialog-n12.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 7:
            OpenElementDialog(kKindTimer, 3);
            return TRUE;
        case 8:
            WxClickAt(m_pDialog->m_pageT.GetDlgItem(IDC_TIMER_PAIR), CPoint(6, 6));
            return TRUE;
        case 9:
            Seen().timerModeAfterPair = TimerMode(TimerRecordOf(m_pDialog->m_pageT.m_Block, 4));
            SaveScreen("element-dialog-timer-pair.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 10:
            OpenElementDialog(kKindShift, 1);
            return TRUE;
        case 11:
            Seen().shiftFamily = m_pDialog->m_pageShift.m_Block[3];
            SaveScreen("element-dialog-shift.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 22:
            view->m_CounterTable.Record(1)[1] = BYTE(kCounterHighSpeedMode << 4);
            OpenElementDialog(kKindCounter, 1);
            return TRUE;
        case 23:
            LookAtFit("counter page, mode 8");
            SaveScreen("element-dialog-counter-mode-8.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    static const int kFirstClockStep = 12;

    // R01 to R05, each in one of the clock's modes: the dialog opened on it,
    // then the page looked at and the dialog closed.
    BOOL ClockStep(int step, CQM5LADDERView& view)
    {
        const int mode = step / 2;
        if (step % 2 == 0) {
            BYTE* record = view.m_RtcTable.Record(mode + 1);
            record[1] = BYTE(mode << 4);
            if (mode == kClockDateMode) {
                // From 3 March to 31 October 2026.
                const BYTE dates[] = {0x26, 0x26, 0x03, 0x01, 0x10, 0x31};
                std::copy(dates, dates + 6, record + 2);
            }
            OpenElementDialog(kKindClock, mode + 1);
            return TRUE;
        }
        ++Seen().clockModesSeen;
        if (mode == kClockDateMode) {
            Seen().clockYearsShown = m_pDialog->m_pageR.GetDlgItem(IDC_RTC_ON_YEAR)->IsWindowVisible();
            SaveScreen("element-dialog-clock-dates.png", Seen().pictures);
        }
        LookAtFit("clock page, mode " + std::to_string(mode));
        WxPressKey(VK_ESCAPE);
        return TRUE;
    }

    void LookAtFit(const std::string& name)
    {
        const std::vector<std::string> faults = DialogFitFaults(*m_pDialog, "element dialog, " + name);
        Seen().fitFaults.insert(Seen().fitFaults.end(), faults.begin(), faults.end());
    }

    BOOL PageInsideTabs(CWnd& page) const
    {
        CRect tabs, area;
        m_pDialog->m_tabCtrl.GetWindowRect(&tabs);
        page.GetWindowRect(&area);
        return page.IsWindowVisible() && Contains(tabs, area);
    }
};

using ElementDialogSmokeTest = XvfbSmokeTest;

TEST_F(ElementDialogSmokeTest, CoilPagesAndTabsRespondToTheMouseAndKeys)
{
    ExpectCleanDrivenRungStudioRun<CCoilPagesDriver>("element-dialog-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_EQ(seen.result, IDCANCEL);
    EXPECT_TRUE(seen.pageInsideTabs);
    EXPECT_EQ(seen.coilModeAfterClick, 3);
    EXPECT_EQ(seen.kindAfterY, kKindExtOutput);
    EXPECT_EQ(seen.kindAfterN, kKindMarker2);
    EXPECT_EQ(seen.indexAfterKeys, 0x11);
    EXPECT_EQ(seen.timerModeAfterPair, kTimerPairMode);
    EXPECT_EQ(seen.shiftFamily, 'Q');
    EXPECT_TRUE(seen.clockYearsShown);
    EXPECT_EQ(seen.clockModesSeen, kClockModes);
    EXPECT_TRUE(seen.fitFaults.empty()) << FaultLines(seen.fitFaults);
    EXPECT_EQ(seen.pictures.size(), 8u);
}

} // namespace
