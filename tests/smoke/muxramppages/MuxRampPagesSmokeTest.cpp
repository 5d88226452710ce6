// RungStudio's M coil, multiplexer and analog ramp pages and the analog
// output dialog on the real backend under a private X server: M01, MX01
// and AR01 placed with the Tools menu and a click on the coil column, each
// page then opened again by a double click on its coil; the M page's Set
// button clicked, the multiplexer's setting and first selector chosen, the
// ramp switched to mode 2 and a ramp time typed; then the analog output
// dialog from the Operation menu with a value typed and a mode chosen.
// Pictures of the screen land in the test-picture folder for a person to
// look at (the labels of each mode, nothing clipped).
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/analog/CAnalogOutputDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const UINT kClickCoil = WM_USER + 200;
const UINT kDoubleClickCoil = WM_USER + 201;
const UINT kClickAnalogOutputs = WM_USER + 202;
const int kLastModel = 7;

struct Observed : SmokeWalkNotes {
    int capacityMode = -1;
    int toolAfterRightClick = -1;
    std::string rows;
    BOOL pagesOpened[3] = {};
    int coilMode = -1;
    int muxSetting = -1;
    int muxSelector = 0;
    int muxSelectorNumber = 0;
    int rampMode = -1;
    CString rampTimeShown;
    BYTE rampTime[3] = {};
    BOOL outputDialogOpened = FALSE;
    int outputValue = -1;
    int outputMode = -1;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Each element: the Tools menu item that arms it, the line of its coil and
// the page's kind.
struct Placed {
    const char* tool;
    int line;
    int kind;
};
const Placed kPlaced[] = {{"M marker", 0, kKindMarker}, {"MX multiplexer", 1, kKindMux}, {"AR analog ramp", 2, kKindRamp}};

class CMuxRampPagesDriver : public CSmokeStepDriver {
public:
    CMuxRampPagesDriver() : CSmokeStepDriver("RungStudio M coil, multiplexer and analog ramp pages") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        m_pView = main->GetActiveLadderView();
        if (step == 0) {
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        }
        if (step == 1) {
            // A model of full capacity, once the Select Model dialog is open.
            if (!FocusedModalDialog())
                return StayOnStep();
            return PressDown(kLastModel);
        }
        if (step == 2) {
            if (!m_pView)
                return Finish(*main);
            Seen().capacityMode = m_pView->m_nCapacityMode;
            return TRUE;
        }
        // Three steps an element: the menu, its item, the click on the coil
        // column; a fourth confirms the element dialog.
        const int placeStep = step - 3;
        if (placeStep < 12)
            return PlaceStep(*main, kPlaced[placeStep / 4], placeStep % 4);
        return EditStep(*main, step - 15);
    }

private:
    BOOL PlaceStep(CMainFrame& main, const Placed& placed, int stage)
    {
        switch (stage) {
        case 0: Seen().Note(WxClickMenuTitle(&main, "Tools")); return TRUE;
        case 1: Seen().Note(WxClickMenuItem(&main, "Tools", placed.tool)); return TRUE;
        case 2: PostMessage(kClickCoil, placed.line); return TRUE;
        default: {
            // The click runs from a posted message, so the page may still
            // be on its way when this step comes.
            CElementPageDlg* page = FocusedWindowOf<CElementPageDlg>();
            if (!page)
                return StayOnStep();
            Seen().pagesOpened[&placed - kPlaced] = page && page->m_nKind == placed.kind;
            SaveScreen((std::string("placed-") + placed.tool[0] + placed.tool[1] + ".png").c_str(), Seen().pictures);
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        }
        }
    }

    BOOL EditStep(CMainFrame& main, int step)
    {
        CCoilParamDlg* dialog = FocusedWindowOf<CCoilParamDlg>();
        switch (step) {
        case 0:
            // The right button puts the armed tool down, so that the double
            // clicks open what the coils hold.
            Seen().rows = FirstRows(m_pView);
            Seen().Note(WxRightClickAt(m_pView, GridPoint(m_pView, 2, 5)));
            WxSettle();
            Seen().toolAfterRightClick = m_pView->m_nTool;
            PostMessage(kDoubleClickCoil, 0);
            return TRUE;
        case 1:
            if (!dialog || !dialog->m_pageM.IsWindowVisible())
                return StayOnStep();
            SaveScreen("mcoil-page.png", Seen().pictures);
            Seen().Note(ClickCenter(dialog->m_pageM.GetDlgItem(IDC_COIL_SET)));
            return TRUE;
        case 2:
            Seen().coilMode = dialog ? dialog->m_pageM.m_nCoilMode : -1;
            SaveScreen("mcoil-page-set.png", Seen().pictures);
            Seen().Note(WxPressKey(VK_ESCAPE));
            return TRUE;
        case 3:
            PostMessage(kDoubleClickCoil, 1);
            return TRUE;
        case 4:
            if (!dialog || !dialog->m_pageMX.IsWindowVisible())
                return StayOnStep();
            SaveScreen("mux-page.png", Seen().pictures);
            return ClickArrow(dialog->m_pageMX.GetDlgItem(IDC_SELECT_SETTING));
        case 5: return PressDown(2);
        case 6:
            if (!dialog)
                return Finish(main);
            return ClickArrow(dialog->m_pageMX.GetDlgItem(IDC_SELECT_1));
        case 7: return PressDown(1);
        case 8:
            if (!dialog)
                return Finish(main);
            Seen().muxSetting = dialog->m_pageMX.m_Block[2];
            Seen().muxSelector = dialog->m_pageMX.m_Block[15];
            Seen().muxSelectorNumber = dialog->m_pageMX.m_Block[16];
            SaveScreen("mux-page-setting2.png", Seen().pictures);
            Seen().Note(WxPressKey(VK_ESCAPE));
            return TRUE;
        case 9:
            PostMessage(kDoubleClickCoil, 2);
            return TRUE;
        case 10:
            if (!dialog || !dialog->m_pageAR.IsWindowVisible())
                return StayOnStep();
            SaveScreen("ramp-page-mode1.png", Seen().pictures);
            return ClickArrow(dialog->m_pageAR.GetDlgItem(IDC_PAGE_MODE));
        case 11: return PressDown(1);
        case 12:
            if (!dialog)
                return Finish(main);
            Seen().rampMode = dialog->m_pageAR.m_Block[2] >> 4;
            SaveScreen("ramp-page-mode2.png", Seen().pictures);
            Seen().Note(WxClickAt(dialog->m_pageAR.GetDlgItem(IDC_RAMP_TIME), CPoint(4, 4)));
            Seen().Note(WxPressKey(VK_END));
            for (int i = 0; i < 6; ++i)
                Seen().Note(WxPressKey(VK_BACK));
            Seen().Note(WxTypeText("12.5"));
            return TRUE;
        case 13:
            if (!dialog)
                return Finish(main);
            std::copy_n(&dialog->m_pageAR.m_Block[1 + 17], 3, Seen().rampTime);
            Seen().rampTimeShown = dialog->m_pageAR.GetDlgItem(IDC_RAMP_TIME)->GetWindowText();
            SaveScreen("ramp-page-time.png", Seen().pictures);
            Seen().Note(WxPressKey(VK_ESCAPE));
            return TRUE;
        case 14:
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 15:
            PostMessage(kClickAnalogOutputs);
            return TRUE;
        case 16: {
            CAnalogOutputDlg* outputs = FocusedWindowOf<CAnalogOutputDlg>();
            if (!outputs)
                return StayOnStep();
            Seen().outputDialogOpened = TRUE;
            SaveScreen("analog-output-dialog.png", Seen().pictures);
            Seen().Note(WxClickAt(outputs->GetDlgItem(IDC_AQ_VALUE_1), CPoint(4, 4)));
            Seen().Note(WxPressKey(VK_END));
            for (int i = 0; i < 4; ++i)
                Seen().Note(WxPressKey(VK_BACK));
            Seen().Note(WxTypeText("2047"));
            return TRUE;
        }
        case 17: {
            CAnalogOutputDlg* outputs = FocusedWindowOf<CAnalogOutputDlg>();
            return outputs ? ClickArrow(outputs->GetDlgItem(IDC_AQ_MODE_1 + 1)) : Finish(main);
        }
        case 18: return PressDown(1);
        case 19:
            SaveScreen("analog-output-typed.png", Seen().pictures);
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        case 20:
            Seen().outputValue = m_pView->m_DRValues[0xD4 - 1][0];
            Seen().outputMode = m_pView->m_DRValues[0xD1 - 1][0];
            return Finish(main);
        default:
            return Finish(main);
        }
    }

    BOOL Finish(CMainFrame& main)
    {
        if (m_pView)
            m_pView->GetDocument()->SetModifiedFlag(FALSE);
        DestroyWindow();
        main.PostMessage(WM_CLOSE);
        return FALSE;
    }

    static BOOL ClickCenter(CWnd* control)
    {
        CRect rect;
        control->GetClientRect(&rect);
        return WxClickAt(control, rect.CenterPoint());
    }

    // The clicks that open a modal dialog run from a message of their own,
    // so that the steps go on inside the dialog's loop; the step after one
    // waits for the dialog, which a loaded machine may bring up late.
    LRESULT OnClickCoil(WPARAM line, LPARAM)
    {
        Seen().Note(WxClickAt(m_pView, GridPoint(m_pView, 6, int(line))));
        return 0;
    }
    LRESULT OnDoubleClickCoil(WPARAM line, LPARAM)
    {
        Seen().Note(WxDoubleClickAt(m_pView, GridPoint(m_pView, 6, int(line))));
        return 0;
    }
    LRESULT OnClickAnalogOutputs(WPARAM, LPARAM)
    {
        Seen().Note(WxClickMenuItem(AfxGetMainWnd(), "Operation", "Analog Outputs..."));
        return 0;
    }

    CQM5LADDERView* m_pView = nullptr;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMuxRampPagesDriver, CSmokeStepDriver)
    ON_MESSAGE(kClickCoil, OnClickCoil)
    ON_MESSAGE(kDoubleClickCoil, OnDoubleClickCoil)
    ON_MESSAGE(kClickAnalogOutputs, OnClickAnalogOutputs)
END_MESSAGE_MAP()

using MuxRampPagesSmokeTest = XvfbSmokeTest;

TEST_F(MuxRampPagesSmokeTest, ThePagesAndTheAnalogOutputDialogTakeRealClicks)
{
    ExpectCleanDrivenRungStudioRun<CMuxRampPagesDriver>("mux-ramp-pages-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input);
    EXPECT_EQ(seen.capacityMode, 0) << "a model of full capacity";
    EXPECT_EQ(seen.toolAfterRightClick, 0);
    for (BOOL opened : seen.pagesOpened)
        EXPECT_TRUE(opened);
    EXPECT_NE(seen.rows.find("M01"), std::string::npos) << seen.rows;
    EXPECT_NE(seen.rows.find("X01"), std::string::npos) << seen.rows;
    EXPECT_NE(seen.rows.find("R01"), std::string::npos) << seen.rows;
    EXPECT_EQ(seen.coilMode, 1);
    EXPECT_EQ(seen.muxSetting, 0x12);
    EXPECT_TRUE(seen.muxSelector != 'L' && seen.muxSelectorNumber == 1) << "a contact chosen, number 1";
    EXPECT_EQ(seen.rampMode, 2);
    EXPECT_EQ(seen.rampTime[0], 0x00);
    EXPECT_EQ(seen.rampTime[1], 0x01) << seen.rampTimeShown;
    EXPECT_EQ(seen.rampTime[2], 0x25) << seen.rampTimeShown;
    EXPECT_TRUE(seen.outputDialogOpened);
    EXPECT_EQ(seen.outputValue, 2047);
    EXPECT_EQ(seen.outputMode, 1);
    EXPECT_EQ(seen.pictures.size(), 12u);
}

} // namespace
