// RungStudio's element dialog on the real backend under a private X server:
// a new program, then the dialog opened for Q01 as the grid's element editor
// will open it. The toggle radio is clicked, then the "Y" and the "N" tabs,
// and "1", "2" typed into the N page's number list. Then the dialog opens
// on T03, whose pair radio is clicked, on the shift element and on R01 in
// its date mode. Pictures of the screen land in the test-picture folder for
// a person to look at.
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
    std::vector<std::string> pictures;
};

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
        case 12: {
            // R01 from 3 March to 31 October 2026.
            const BYTE dates[] = {0x30, 0x26, 0x26, 0x03, 0x01, 0x10, 0x31};
            std::copy(dates, dates + 7, view->m_RtcTable.Record(1) + 1);
            OpenElementDialog(kKindClock, 1);
            return TRUE;
        }
        case 13:
            Seen().clockYearsShown = m_pDialog->m_pageR.GetDlgItem(IDC_RTC_ON_YEAR)->IsWindowVisible();
            SaveScreen("element-dialog-clock-dates.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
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
    EXPECT_EQ(seen.pictures.size(), 7u);
}

} // namespace
