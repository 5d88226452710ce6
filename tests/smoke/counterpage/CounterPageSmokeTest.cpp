// RungStudio's counter page on the real backend under a private X server: a
// new program, the element dialog opened on C01, then "1" and "F" typed into
// the number list, mode 8 chosen in the mode list with the mouse and the
// keys, and "A" chosen in the preset's kind list, which opens the analog
// input picker beside it, on top of the dialog: the mouse chooses its
// registers and then the input itself. Pictures of the screen land in the test-picture
// folder for a person to look at.
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/PickerBesideList.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "grid/ElementParamArea.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <string>
#include <vector>

namespace {


struct Observed {
    BOOL programOpen = FALSE;
    INT_PTR result = 0;
    int indexAfterKeys = -1;
    int modeAfterClicks = -1;
    BYTE modeByte = 0;
    BOOL pickerShown = FALSE;
    BOOL pickerBesideList = FALSE;
    int pickerModeAfterClicks[2] = {-1, -1};
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CCounterPageDriver : public CElementDialogDriver {
public:
    CCounterPageDriver() : CElementDialogDriver("RungStudio counter page") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView*) override
    {
        CCounterPageDlg* page = m_pDialog ? &m_pDialog->m_pageC : nullptr;
        switch (step) {
        case 1:
            Seen().programOpen = TRUE;
            // The stand-in for the grid's element editor: C01 of a new cell.
            OpenElementDialog(kKindCounter, 1, &Seen().result);
            return TRUE;
        case 2:
            if (!page || !page->m_hWnd)
                return FALSE;
            SaveScreen("counter-page-c01.png", Seen().pictures);
            page->GetDlgItem(IDC_ELEMENT_NUMBER)->SetFocus();
            WxPressKey('1');
            WxPressKey('F');
            return TRUE;
        case 3:
            Seen().indexAfterKeys = page->m_nIndex;
            return ClickArrow(page->GetDlgItem(IDC_COUNTER_MODE));
        case 4:
            return PressDown(7);      // mode 1 to mode 8
        case 5:
            Seen().modeAfterClicks = page->m_nMode;
            Seen().modeByte = page->m_Block[10 * 0x1F - 9 + 1];
            SaveScreen("counter-page-mode8.png", Seen().pictures);
            return ClickArrow(page->GetDlgItem(IDC_COUNTER_PRESET_KIND));
        case 6:
            return PressDown(2);      // N to A
        case 7:
            NotePicker(*page);
            return TRUE;
        case 8:
            SaveScreen("counter-page-picker.png", Seen().pictures);
            return ClickPicker(*page, IDC_PICKER_SECOND);
        case 9:
            Seen().pickerModeAfterClicks[0] = page->m_fieldPreset.m_listKind.m_pInPicker->m_nMode;
            SaveScreen("counter-page-picker-registers.png", Seen().pictures);
            return ClickPicker(*page, IDC_PICKER_FIRST);
        case 10:
            Seen().pickerModeAfterClicks[1] = page->m_fieldPreset.m_listKind.m_pInPicker->m_nMode;
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 11:
            if (m_pDialog)
                WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    // A click where the picker's radio button is on the screen: it reaches
    // the picker only when nothing covers it.
    static BOOL ClickPicker(CCounterPageDlg& page, int radioId)
    {
        CWnd* radio = page.m_fieldPreset.m_listKind.m_pInPicker->GetDlgItem(radioId);
        return radio && WxClickAt(radio, CPoint(6, 6));
    }

    static void NotePicker(CCounterPageDlg& page)
    {
        CAnalogInPickerDlg& picker = *page.m_fieldPreset.m_listKind.m_pInPicker;
        const PickerPlace place = PlaceOfPicker(picker, *page.GetDlgItem(IDC_COUNTER_PRESET_KIND));
        Seen().pickerShown = place.shown;
        Seen().pickerBesideList = place.besideList;
    }
};

using CounterPageSmokeTest = XvfbSmokeTest;

TEST_F(CounterPageSmokeTest, KeysChooseTheNumberAndClicksTheModeAndTheKind)
{
    ExpectCleanDrivenRungStudioRun<CCounterPageDriver>("counter-page-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_EQ(seen.result, IDCANCEL);
    EXPECT_EQ(seen.indexAfterKeys, 0x1E) << "C1F";
    EXPECT_EQ(seen.modeAfterClicks, 8);
    EXPECT_EQ(seen.modeByte, 0x81);
    EXPECT_TRUE(seen.pickerShown);
    EXPECT_TRUE(seen.pickerBesideList);
    EXPECT_EQ(seen.pickerModeAfterClicks[0], 2) << "the A01-A08 registers clicked in the picker";
    EXPECT_EQ(seen.pickerModeAfterClicks[1], 1) << "the input clicked in the picker";
    EXPECT_EQ(seen.pictures.size(), 4u);
}

} // namespace
