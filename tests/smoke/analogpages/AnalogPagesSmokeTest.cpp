// RungStudio's analog element pages under a private X server: the element
// dialog opened on G01, AQ chosen for Ax in its kind list with the mouse
// and the keys, which opens the register picker beside the list, on top of
// the dialog; the mouse chooses the picker's data registers of the analog
// outputs and its entry D6. Then the dialog on MD01, where DR is chosen
// for value 2. Pictures of the screen land in the test-picture folder for
// a person to look at (picture 967 beside the values, nothing clipped).
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/PickerBesideList.h"
#include "smoke/support/ScreenPictures.h"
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

class CAnalogPagesDriver : public CElementDialogDriver {
public:
    CAnalogPagesDriver() : CElementDialogDriver("RungStudio analog element pages") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView*) override
    {
        CAnalogCompPageDlg* page = m_pDialog ? &m_pDialog->m_pageG : nullptr;
        CMulDivPageDlg* mulDiv = m_pDialog ? &m_pDialog->m_pageMD : nullptr;
        switch (step) {
        case 1:
            Seen().programOpen = TRUE;
            // The stand-in for the grid's element editor: G01 of a new cell.
            OpenElementDialog(kKindCompare, 1, &Seen().result);
            return TRUE;
        case 2:
            if (!page || !page->m_hWnd)
                return FALSE;
            SaveScreen("compare-page-g01.png", Seen().pictures);
            return ClickArrow(page->GetDlgItem(IDC_COMPARE_AX_KIND));
        case 3:
            return PressDown(4);      // A to AQ
        case 4:
            Seen().axKindAfterList = Record(*page)[6];
            NotePicker(*page);
            SaveScreen("compare-page-picker.png", Seen().pictures);
            return ClickPicker(*page);
        case 5:
            Seen().pickerChoice = Picker(*page).m_nMode;
            return ClickArrow(Picker(*page).GetDlgItem(IDC_PICKER_CODES));
        case 6:
            return PressDown(2);      // D4 to D6
        case 7:
            if (!page)
                return FALSE;
            Seen().axKind = Record(*page)[6];
            Seen().axNumber = Record(*page)[4];
            page->GetDlgItem(IDC_COMPARE_AX_NUMBER)->GetWindowText(Seen().axNumberShown);
            SaveScreen("compare-page-d6.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 8:
            if (m_pDialog)
                WxPressKey(VK_ESCAPE);
            return TRUE;
        case 9:
            OpenElementDialog(kKindMulDiv, 1, &Seen().mulDivResult);
            return TRUE;
        case 10:
            if (!mulDiv || !mulDiv->m_hWnd)
                return FALSE;
            SaveScreen("muldiv-page-md01.png", Seen().pictures);
            return ClickArrow(mulDiv->GetDlgItem(IDC_ARITH_KIND_2));
        case 11:
            return PressDown(7);      // the constant to DR
        case 12:
            if (!mulDiv)
                return FALSE;
            std::copy_n(&mulDiv->m_Block[5], 3, Seen().value2);
            mulDiv->GetDlgItem(IDC_ARITH_VALUE_2)->GetWindowText(Seen().value2Constant);
            SaveScreen("muldiv-page-dr.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 13:
            if (m_pDialog)
                WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    static BYTE* Record(CAnalogCompPageDlg& page) { return &page.m_Block[1]; }
    static CAnalogRegPickerDlg& Picker(CAnalogCompPageDlg& page) { return *page.m_fieldAx.m_listKind.m_pRegPicker; }

    // A click where the picker's second radio button (the data registers) is
    // on the screen: it reaches the picker only when nothing covers it.
    static BOOL ClickPicker(CAnalogCompPageDlg& page)
    {
        CWnd* radio = Picker(page).m_hWnd ? Picker(page).GetDlgItem(IDC_PICKER_SECOND) : nullptr;
        return radio && WxClickAt(radio, CPoint(6, 6));
    }

    static void NotePicker(CAnalogCompPageDlg& page)
    {
        const PickerPlace place = PlaceOfPicker(Picker(page), *page.GetDlgItem(IDC_COMPARE_AX_KIND));
        Seen().pickerShown = place.shown;
        Seen().pickerBesideList = place.besideList;
    }
};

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
