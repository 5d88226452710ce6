// RungStudio's analog element pages under a private X server: the element
// dialog opened on G01, AQ chosen for Ax in its kind list with the mouse
// and the keys, which opens the register picker beside the list, on top of
// the dialog; the mouse chooses the picker's data registers of the analog
// outputs and its entry D6. Then the dialog on MD01, where DR is chosen
// for value 2. Pictures of the screen land in the test-picture folder for
// a person to look at (picture 967 beside the values, nothing clipped).
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const UINT kOpenElementDialog = WM_USER + 200;
const UINT kOpenMulDiv = WM_USER + 201;

struct Observed {
    BOOL programOpen = FALSE;
    INT_PTR result = 0;
    BYTE axKindAfterList = 0;
    BOOL pickerShown = FALSE;
    BOOL pickerBesideList = FALSE;
    int pickerChoice = -1;
    BYTE axKind = 0;
    BYTE axNumber = 0;
    CString axNumberShown;
    INT_PTR mulDivResult = 0;
    BYTE value2[3] = {};
    CString value2Constant;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CAnalogPagesDriver : public CSmokeStepDriver {
public:
    CAnalogPagesDriver() : CSmokeStepDriver("RungStudio analog element pages") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CAnalogCompPageDlg* page = m_pDialog ? &m_pDialog->m_pageG : nullptr;
        CMulDivPageDlg* mulDiv = m_pDialog ? &m_pDialog->m_pageMD : nullptr;
        switch (step) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            WxPressKey(VK_RETURN);    // the model offered
            return TRUE;
        case 2:
            Seen().programOpen = main->GetActiveLadderView() != nullptr;
            if (!Seen().programOpen)
                return Finish(*main);
            PostMessage(kOpenElementDialog);
            return TRUE;
        case 3:
            if (!page || !page->m_hWnd)
                return Finish(*main);
            SaveScreen("compare-page-g01.png", Seen().pictures);
            return ClickArrow(page->GetDlgItem(IDC_COMPARE_AX_KIND));
        case 4:
            return PressDown(4);      // A to AQ
        case 5:
            Seen().axKindAfterList = Record(*page)[6];
            NotePicker(*page);
            SaveScreen("compare-page-picker.png", Seen().pictures);
            return ClickPicker(*page);
        case 6:
            Seen().pickerChoice = Picker(*page).m_nMode;
            return ClickArrow(Picker(*page).GetDlgItem(IDC_PICKER_CODES));
        case 7:
            return PressDown(2);      // D4 to D6
        case 8:
            if (!page)
                return Finish(*main);
            Seen().axKind = Record(*page)[6];
            Seen().axNumber = Record(*page)[4];
            page->GetDlgItem(IDC_COMPARE_AX_NUMBER)->GetWindowText(Seen().axNumberShown);
            SaveScreen("compare-page-d6.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 9:
            if (m_pDialog)
                WxPressKey(VK_ESCAPE);
            return TRUE;
        case 10:
            PostMessage(kOpenMulDiv);
            return TRUE;
        case 11:
            if (!mulDiv || !mulDiv->m_hWnd)
                return Finish(*main);
            SaveScreen("muldiv-page-md01.png", Seen().pictures);
            return ClickArrow(mulDiv->GetDlgItem(IDC_ARITH_KIND_2));
        case 12:
            return PressDown(7);      // the constant to DR
        case 13:
            if (!mulDiv)
                return Finish(*main);
            std::copy_n(&mulDiv->m_Block[5], 3, Seen().value2);
            mulDiv->GetDlgItem(IDC_ARITH_VALUE_2)->GetWindowText(Seen().value2Constant);
            SaveScreen("muldiv-page-dr.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 14:
            if (m_pDialog)
                WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            return Finish(*main);
        }
    }

private:
    BOOL Finish(CMainFrame& main)
    {
        DestroyWindow();
        main.PostMessage(WM_CLOSE);
        return FALSE;
    }

    static BYTE* Record(CAnalogCompPageDlg& page) { return &page.m_Block[1]; }
    static CAnalogRegPickerDlg& Picker(CAnalogCompPageDlg& page) { return *page.m_fieldAx.m_listKind.m_pRegPicker; }

    // A click where the picker's second radio button (the data registers) is
    // on the screen: it reaches the picker only when nothing covers it.
    static BOOL ClickPicker(CAnalogCompPageDlg& page)
    {
        CWnd* radio = Picker(page).m_hWnd ? Picker(page).GetDlgItem(IDC_PICKER_SECOND) : nullptr;
        return radio && WxClickAt(radio, CPoint(6, 6));
    }

    void NotePicker(CAnalogCompPageDlg& page)
    {
        CAnalogRegPickerDlg& picker = Picker(page);
        Seen().pickerShown = picker.m_hWnd && picker.m_bVisible && picker.IsWindowVisible();
        if (!Seen().pickerShown)
            return;
        CRect list, beside;
        page.GetDlgItem(IDC_COMPARE_AX_KIND)->GetWindowRect(&list);
        picker.GetWindowRect(&beside);
        Seen().pickerBesideList = beside.left > list.left && beside.top == list.top;
    }

    // The stand-in for the grid's element editor: G01 of a new cell.
    LRESULT OnOpenElementDialog(WPARAM, LPARAM)
    {
        Seen().result = RunElementDialogOnNewCell(kKindCompare, 1, m_pDialog);
        return 0;
    }

    LRESULT OnOpenMulDiv(WPARAM, LPARAM)
    {
        Seen().mulDivResult = RunElementDialogOnNewCell(kKindMulDiv, 1, m_pDialog);
        return 0;
    }

    CCoilParamDlg* m_pDialog = nullptr;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnalogPagesDriver, CSmokeStepDriver)
    ON_MESSAGE(kOpenElementDialog, OnOpenElementDialog)
    ON_MESSAGE(kOpenMulDiv, OnOpenMulDiv)
END_MESSAGE_MAP()

using AnalogPagesSmokeTest = XvfbSmokeTest;

TEST_F(AnalogPagesSmokeTest, ClicksChooseTheComparatorsAxThroughThePickerAndAMulDivRegister)
{
    ExpectCleanDrivenRungStudioRun<CAnalogPagesDriver>("analog-pages-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_EQ(seen.result, IDCANCEL);
    EXPECT_EQ(seen.axKindAfterList, 0xF7) << "AQ chosen in the kind list";
    EXPECT_TRUE(seen.pickerShown);
    EXPECT_TRUE(seen.pickerBesideList);
    EXPECT_EQ(seen.pickerChoice, 2) << "the data registers clicked in the picker";
    EXPECT_EQ(seen.axKind, 0xF8) << "a data register";
    EXPECT_EQ(seen.axNumber, 0xD6) << "D6 chosen in the picker's list";
    EXPECT_EQ(seen.axNumberShown, "D6");
    EXPECT_EQ(seen.mulDivResult, IDCANCEL);
    EXPECT_EQ(seen.value2[0], 0x80) << "DR chosen for value 2";
    EXPECT_EQ(seen.value2[1], 0x01);
    EXPECT_EQ(seen.value2[2], 0x00);
    EXPECT_EQ(seen.value2Constant, "00001");
    EXPECT_EQ(seen.pictures.size(), 5u);
}

} // namespace
