// Typing in BlockStudio on the keyboard layouts of US, German and French
// users under a private X server, and pasting text the program's character
// set holds only in part. In the Title Block: on a German layout "x",
// AltGr+Q, "y", AltGr+E and "z" typed past the title's end give "x@y€z";
// on a French layout "r", AltGr+0, AltGr+5, AltGr+E and "w" past the
// remark's end give "r@[€w"; "Xąłó€Y" pasted by Ctrl+V past the company's
// end gives "Xó€Y", what Windows-1252 has no byte for left out; past the
// programmer's end Ctrl+Insert, Shift+Delete and Shift+Insert copy, cut
// and paste (see ClipboardKeys.h). In the MU block's dialog, opened by a
// double click on the block: a click on the data register button, its
// list opened by a click and closed by Escape, then Shift+é and Shift+(
// typed on the French main row choose data register 25, as the number
// pad's 2 and 5 do. In the HMI/Text editor, opened by its command: the
// character palette chosen and the LCD's first cell clicked, the keys of
// DisplayCharacterKeys on US, French, German and Czech layouts type the
// display's characters their layouts give and nothing else. The program
// saved and read again holds all of it.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ClipboardKeys.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DisplayCharacterKeys.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/KeyboardLayout.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/TitleBlockField.h"
#include "smoke/support/ViewClientPoint.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CMU.h"
#include "dialogs/hmi/CHmiTextDlg.h"
#include "dialogs/modbus/CMUDlg.h"
#include "fbd_app_ids.h"
#include "fbd_hmi_dialog_ids.h"
#include "fbd_print_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kTitleText = 0;
const int kCompanyText = 1;
const int kProgrammerText = 2;
const int kRemarkText = 3;
const char kTitleOpening[] = "Pump";
const char kCompanyOpening[] = "Co";
const char kRemarkOpening[] = "R";
const char kProgrammerOpening[] = "abcd";
const char kProgrammerEdited[] = "bcda";
// In the program's character set the euro sign is 0x80 and ó 0xF3; it has
// no ą or ł.
const char kTitleTyped[] = "Pumpx@y\x80z";
const char kRemarkTyped[] = "Rr@[\x80w";
const char kPasted[] = "Xąłó€Y";
const char kCompanyPasted[] = "CoX\xF3\x80Y";

// The MU block, at the diagram's (100, 100), is double-clicked in the
// middle of its symbol.
const char kModbusName[] = "B001";
const CPoint kModbusAt(100, 100);
const CPoint kModbusSymbolMiddle(kModbusAt.x + 30, kModbusAt.y + 30);
const LayoutKeys kDataRegisterKeys = {"fr", {{0xE9, WX_KEY_SHIFT}, {'(', WX_KEY_SHIFT}}};
// What the number pad's 2 and 5 choose in the data register list: two
// keys make one hexadecimal number.
const int kDataRegisterOfNumberPad = 0x25;

const char kHmiName[] = "H01";

struct Observed : SmokeWalkNotes {
    BOOL layoutsSet = TRUE;
    BOOL titleShown = FALSE;
    ClipboardKeysSight clipboard;
    BOOL modbusShown = FALSE;
    BOOL hmiShown = FALSE;
    BOOL saved = FALSE;
    std::string savedPath;   // in a folder of the test's, read again once the run ended
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string HmiTextOf(CTamblePCView& view)
{
    const auto* hmi = dynamic_cast<const CHMI*>(view.m_Items.FindByName(kHmiName));
    return hmi ? std::string(hmi->m_chText, kDisplayCharactersLength) : std::string();
}

int DataRegisterOf(CTamblePCView& view)
{
    const auto* modbus = dynamic_cast<const CMU*>(view.m_Items.FindByName(kModbusName));
    return modbus ? modbus->m_nOperandReg : -1;
}

class CTypingDriver : public CNewProgramDriver {
public:
    CTypingDriver() : CNewProgramDriver("BlockStudio typing on other keyboard layouts") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        if (!view)
            return step == 1 ? StayOnStep() : FALSE;
        switch (step) {
        case 1:
            Seen().layoutsSet = SetKeyboardLayout("de");
            view->m_strTitle[kTitleText] = kTitleOpening;
            view->m_strTitle[kCompanyText] = kCompanyOpening;
            view->m_strTitle[kRemarkText] = kRemarkOpening;
            view->m_strTitle[kProgrammerText] = kProgrammerOpening;
            view->PostMessage(WM_COMMAND, ID_TITLE_BLOCK);
            return TRUE;
        case 2:
            return TypeInTitleBlock();
        case 3:
            OpenModbusDialog(*view);
            return TRUE;
        case 4:
            return ChooseDataRegisterByKeys();
        case 5:
            AddUnwiredBlock(*view, BlockType::Hmi, kHmiName, 300, 100);
            view->PostMessage(WM_COMMAND, ID_HMI_TEXT);
            return TRUE;
        case 6:
            return TypeInHmiEditor();
        case 7:
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps(CTamblePCView*) override { m_later.DestroyWindow(); }

private:
    BOOL TypeInTitleBlock()
    {
        CWnd* title = TitleBlockFieldOnceOpened(IDC_TITLE_TEXT);
        if (!title)
            return StayOnStep();
        Seen().titleShown = TRUE;
        CWnd* dialog = title->GetParent();
        Seen().Note(ClickPastFieldEnd(title) && WxTypeText("x") && WxPressKey('Q', WX_KEY_ALTGR) && WxTypeText("y")
                    && WxPressKey('E', WX_KEY_ALTGR) && WxTypeText("z"));
        Seen().layoutsSet = SetKeyboardLayout("fr") && Seen().layoutsSet;
        Seen().Note(ClickPastFieldEnd(dialog->GetDlgItem(IDC_TITLE_REMARK)) && WxTypeText("r")
                    && WxPressKey('0', WX_KEY_ALTGR) && WxPressKey('5', WX_KEY_ALTGR)
                    && WxPressKey('E', WX_KEY_ALTGR) && WxTypeText("w"));
        Seen().Note(WxPutClipboardText(kPasted));
        Seen().Note(ClickPastFieldEnd(dialog->GetDlgItem(IDC_TITLE_COMPANY)) && WxPressKey('V', WX_KEY_CONTROL));
        Seen().Note(ClickPastFieldEnd(dialog->GetDlgItem(IDC_TITLE_PROGRAMMER))
                    && PressClipboardKeys(Seen().clipboard));
        return EndByEnter(Seen(), [] { return !FocusedModalDialog(); });
    }

    // The double click comes from a later timer: it returns only once the
    // dialog it opens has ended.
    void OpenModbusDialog(CTamblePCView& view)
    {
        AddUnwiredBlock(view, BlockType::Modbus, kModbusName, kModbusAt.x, kModbusAt.y);
        view.Redraw(TRUE);
        CTamblePCView* shown = &view;
        const CPoint point = ViewClientPoint(view, kModbusSymbolMiddle);
        m_later.Arm([shown, point] { Seen().Note(WxDoubleClickAt(shown, point)); });
    }

    // The data register radio button lets the list be chosen from; its
    // list opened by a click and closed by Escape keeps the focus, and its
    // two-key choice takes the digits.
    BOOL ChooseDataRegisterByKeys()
    {
        auto* modbus = ShownModalDialogOf<CMUDlg>();
        if (!modbus)
            return StayOnStep();
        Seen().modbusShown = TRUE;
        Seen().Note(ClickControlBox(modbus->GetDlgItem(IDC_MU_DATA_REGISTER_RADIO))
                    && ClickArrow(modbus->GetDlgItem(IDC_MU_DATA_REGISTER)) && WxPressKey(VK_ESCAPE)
                    && PressLayoutKeys(kDataRegisterKeys, Seen().layoutsSet));
        CloseByOk(*modbus);
        return TRUE;
    }

    BOOL TypeInHmiEditor()
    {
        auto* editor = ShownModalDialogOf<CHmiTextDlg>();
        if (!editor)
            return StayOnStep();
        Seen().hmiShown = TRUE;
        Seen().Note(ClickControlBox(editor->GetDlgItem(IDC_HMI_PALETTE_CHARS))
                    && WxClickAt(editor, editor->m_LcdCells.front().CenterPoint()));
        for (const LayoutKeys& typing : DisplayCharacterKeys())
            Seen().Note(PressLayoutKeys(typing, Seen().layoutsSet));
        CloseByOk(*editor);
        return TRUE;
    }

    void CloseByOk(CDialog& dialog)
    {
        Seen().Note(ClickDialogControl(dialog, IDOK));
        AwaitBeforeNextStep([] { return FocusedModalDialog() == nullptr; });
    }

    CLaterAction m_later;
};

} // namespace

using BlockTypingSmokeTest = XvfbSmokeTest;

TEST_F(BlockTypingSmokeTest, TypingAndPastingGiveWhatTheKeyboardLayoutAndTheCharacterSetGive)
{
    const CSmokeTempFolder folder("blocktyping-smoke");
    Seen().savedPath = folder.PathOf("typed.tbk");
    ExpectCleanDrivenRun<CTypingDriver>("blocktyping-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.layoutsSet) << "a keyboard layout could not be set";
    ASSERT_TRUE(seen.titleShown);
    ASSERT_TRUE(seen.modbusShown);
    ASSERT_TRUE(seen.hmiShown);
    ASSERT_TRUE(seen.saved);
    std::string title;
    std::string company;
    std::string remark;
    std::string programmer;
    int dataRegister = -1;
    std::string hmiText;
    ASSERT_TRUE(ReadBlockProgramFile(seen.savedPath, [&](CTamblePCView& view) {
        title = view.m_strTitle[kTitleText].c_str();
        company = view.m_strTitle[kCompanyText].c_str();
        remark = view.m_strTitle[kRemarkText].c_str();
        programmer = view.m_strTitle[kProgrammerText].c_str();
        dataRegister = DataRegisterOf(view);
        hmiText = HmiTextOf(view);
    }));
    EXPECT_EQ(title, kTitleTyped) << "x, AltGr+Q, y, AltGr+E, z on a German layout";
    EXPECT_EQ(remark, kRemarkTyped) << "r, AltGr+0, AltGr+5, AltGr+E, w on a French layout";
    EXPECT_EQ(company, kCompanyPasted) << "\"" << kPasted << "\" pasted: only what Windows-1252 holds, in its bytes";
    EXPECT_EQ(programmer, kProgrammerEdited) << "Ctrl+Insert, Shift+Delete and Shift+Insert in \"abcd\"";
    EXPECT_STREQ(seen.clipboard.afterCopy, "cd") << "Ctrl+Insert of the last two characters";
    EXPECT_STREQ(seen.clipboard.afterCut, "a") << "Shift+Delete of the first character";
    EXPECT_EQ(dataRegister, kDataRegisterOfNumberPad) << "Shift+é, Shift+( on a French layout choose as the pad's 2, 5";
    EXPECT_EQ(hmiText, kDisplayCharactersTyped) << "the HMI screen's first cells after the keys of four layouts";
}
