// RungStudio's MODBUS and data link pages and the data register list on the
// real backend under a private X server: a new program, the element dialog
// opened on MU01, a constant typed, a station chosen in its list with the
// mouse and the keys and the data register radio clicked; then on L01, the
// receiving direction and a word block chosen the same way; then on DR01
// with a constant typed, and on H01; then the data register list, a value
// cell clicked, a value typed into the editor over it and Enter; another
// value typed into the next row's cell and Escape, which keeps that cell as
// it was and the list open. In three more rows' cells: a value typed, then
// Ctrl+Insert, Shift+Delete and Shift+Insert (see ClipboardKeys.h); a text
// of digits and characters no value has pasted by the editor's menu, which
// leaves the cell as it was; a number pasted by the menu, then by Ctrl+V
// after it, then a number of more digits than the cell holds pasted over it
// all by Ctrl+V, which leaves it as it was. Enter then ends the list with OK, and the program saved and read again holds what the cells
// took. Pictures of the screen land in the test-picture folder for a
// person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ClipboardKeys.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CDataRegListDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "edits/CLadderCellEdit.h"
#include "edits/CLadderGridListCtrl.h"
#include "grid/ModbusRecord.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"
#include "rungstudio_ids.h"

#include <array>
#include <string>
#include <vector>

namespace {

// The value cells of rows 5 to 7 (registers 6 to 8): the clipboard's keys
// in a typed value; the menu's paste of "1ą2€3" (in UTF-8); the menu's
// paste of a number, then Ctrl+V of it, then Ctrl+V of a number too long.
const int kKeysRow = 5;
const char kKeysTyped[] = "2468";
const char kKeysEdited[] = "4682";
const int kUnfitPasteRow = 6;
const char kUnfitPaste[] = "1\xC4\x85" "2\xE2\x82\xAC" "3";   // "1ą2€3" as another program copies it (UTF-8)
const int kNumberPasteRow = 7;
const char kNumberPaste[] = "32";
const char kNumberPastedTwice[] = "3232";
const char kTooLongPaste[] = "1234567";

struct Observed {
    BOOL programOpen = FALSE;
    int constant = -1;
    int station = -1;
    int stationShown = -2;
    int source = -1;
    BYTE dataByte = 0;
    int direction = -1;
    BYTE wordByte = 0;
    int blockShown = -1;
    std::string registerHex;
    INT_PTR listResult = 0;
    BOOL editorOpened = FALSE;
    BYTE storedValue[3] = {};
    BOOL editorOpenAfterEscape = TRUE;
    CString cellBeforeEscape = "?";
    CString cellAfterEscape;
    BOOL listOpenAfterEscape = FALSE;
    BYTE untouchedValue[3] = {0xFF, 0xFF, 0xFF};
    ClipboardKeysSight clipboard;
    CString menuPasteShown = "?";   // the value editor once the menu's paste was chosen
    BOOL saved = FALSE;
    std::string savedPath;   // in a folder of the test's, read again once the run ended
    BOOL input = TRUE;
    void Note(BOOL simulated) { input = input && simulated; }
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Types over the whole text of an edit, once its dialog is shown with the
// focus: keys typed before go nowhere.
BOOL TypeOver(CWnd* edit, const char* text)
{
    return ActOnShownWindow(WindowTarget(*edit, "the register page's field"), [edit, text] {
        edit->SetFocus();
        static_cast<CEdit*>(edit)->SetSel(0, -1);
        return WxTypeText(text);
    });
}

int SelectionOf(CWnd& page, int listId)
{
    return static_cast<CComboBox*>(page.GetDlgItem(listId))->GetCurSel();
}

const BYTE* ModbusRecordOf(CCoilParamDlg& dialog)
{
    return &dialog.m_pageMU.m_Block[1];
}

class CRegisterPagesDriver : public CElementDialogDriver {
public:
    CRegisterPagesDriver() : CElementDialogDriver("RungStudio register pages") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        CCoilParamDlg* dialog = m_pDialog;
        // The MODBUS steps end here, at their number, should the dialog be
        // gone before them.
        const BOOL modbusStep = step >= 2 && step <= 6;
        if (modbusStep && (!dialog || !dialog->m_pageMU.m_hWnd))
            return FALSE;
        switch (step) {
        case 1:
            Seen().programOpen = TRUE;
            OpenElementDialog(kKindModbus, 1);
            return TRUE;
        case 2:
            return TypeOver(dialog->m_pageMU.GetDlgItem(IDC_MU_VALUE), "FFFF");
        case 3:
            Seen().constant = ModbusConstant(ModbusRecordOf(*dialog));
            return ClickArrow(dialog->m_pageMU.GetDlgItem(IDC_MU_STATION));
        case 4:
            return PressDown(4);      // a station further down
        case 5:
            Seen().station = ModbusRecordOf(*dialog)[kModbusStationByte];
            Seen().stationShown = SelectionOf(dialog->m_pageMU, IDC_MU_STATION);
            SaveScreen("register-pages-modbus.png", Seen().pictures);
            return WxClickAt(dialog->m_pageMU.GetDlgItem(IDC_MU_REGISTER_RADIO), CPoint(6, 6));
        case 6:
            Seen().source = dialog->m_pageMU.m_nSource;
            Seen().dataByte = ModbusRecordOf(*dialog)[kModbusDataByte];
            SaveScreen("register-pages-modbus-register.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 7:
            OpenElementDialog(kKindDataLink, 1);
            return TRUE;
        case 8:
            if (!dialog || !dialog->m_pageL.m_hWnd)
                return FALSE;
            return ClickArrow(dialog->m_pageL.GetDlgItem(IDC_PAGE_MODE));
        case 9:
            return PressDown(1);      // direction 2
        case 10:
            Seen().direction = dialog->m_pageL.m_nDirection;
            return ClickArrow(dialog->m_pageL.GetDlgItem(IDC_LINK_FIRST_LIST));
        case 11:
            return PressDown(4);      // a block further down
        case 12:
            Seen().wordByte = dialog->m_pageL.m_Block[1 + 4];
            Seen().blockShown = SelectionOf(dialog->m_pageL, IDC_LINK_FIRST_LIST);
            SaveScreen("register-pages-data-link.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 13:
            OpenElementDialog(kKindDataReg, 1);
            return TRUE;
        case 14:
            if (!dialog || !dialog->m_pageDR.m_hWnd)
                return FALSE;
            return TypeOver(dialog->m_pageDR.GetDlgItem(IDC_DR_VALUE), "12345");
        case 15:
            Seen().registerHex = dialog->m_pageDR.GetDlgItem(IDC_DR_HEX)->GetWindowText().c_str();
            SaveScreen("register-pages-data-register.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 16:
            OpenElementDialog(kKindHmi, 1);
            return TRUE;
        case 17:
            if (dialog && dialog->m_pageH.m_hWnd)
                SaveScreen("register-pages-hmi.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 18:
            OpenRegisterList(main, *view);
            return TRUE;
        case 19:
            m_pList = FocusedWindowOf<CDataRegListDlg>();
            if (!m_pList)
                return FALSE;
            return ClickValueCell(2);
        case 20:
            Seen().editorOpened = CWnd::GetFocus() && CWnd::GetFocus()->GetParent() == &m_pList->m_listRegisters;
            WxPressKey('A', WX_KEY_CONTROL);
            return WxTypeText("4321");
        case 21:
            SaveScreen("register-pages-register-list-edit.png", Seen().pictures);
            return WxPressKey(VK_RETURN);
        case 22:
            SaveScreen("register-pages-register-list.png", Seen().pictures);
            return ClickValueCell(3);
        case 23:
            Seen().cellBeforeEscape = m_pList->m_listRegisters.GetItemText(3, 3);
            WxPressKey('A', WX_KEY_CONTROL);
            Seen().Note(WxTypeText("99"));
            return WxPressKey(VK_ESCAPE);
        case 24:
            // The list ends its modal run by itself when it took Escape.
            if (!m_pList) {
                Seen().listOpenAfterEscape = FALSE;
                return FALSE;
            }
            Seen().editorOpenAfterEscape = CWnd::GetFocus() && CWnd::GetFocus()->GetParent() == &m_pList->m_listRegisters;
            Seen().cellAfterEscape = m_pList->m_listRegisters.GetItemText(3, 3);
            Seen().listOpenAfterEscape = m_pList->IsWindowVisible();
            // An editor that kept Escape from reaching it would keep Enter
            // too: the list ends by its Cancel button then.
            if (Seen().editorOpenAfterEscape)
                return WxClickAt(m_pList->GetDlgItem(IDCANCEL), CPoint(10, 6));
            return ClickValueCell(kKeysRow);
        case 25:
            if (!ValueEditor())
                return FALSE;
            Seen().Note(WxPressKey('A', WX_KEY_CONTROL) && WxTypeText(kKeysTyped)
                        && PressClipboardKeys(Seen().clipboard));
            return WxPressKey(VK_RETURN);
        case 26:
            if (!m_pList)
                return FALSE;
            Seen().Note(WxPutClipboardText(kUnfitPaste));
            return ClickValueCell(kUnfitPasteRow);
        case 27: {
            CLadderCellEdit* editor = ValueEditor();
            if (!editor)
                return FALSE;
            Seen().Note(PasteOverByMenu(*editor));
            WxSettle();
            Seen().menuPasteShown = editor->GetWindowText();
            return WxPressKey(VK_RETURN);
        }
        case 28:
            if (!m_pList)
                return FALSE;
            Seen().Note(WxPutClipboardText(kNumberPaste));
            return ClickValueCell(kNumberPasteRow);
        case 29:
            if (!ValueEditor())
                return FALSE;
            Seen().Note(PasteOverByMenu(*ValueEditor()) && WxPressKey('V', WX_KEY_CONTROL));
            Seen().Note(WxPutClipboardText(kTooLongPaste) && WxPressKey('A', WX_KEY_CONTROL)
                        && WxPressKey('V', WX_KEY_CONTROL));
            return WxPressKey(VK_RETURN);
        case 30:
            if (!m_pList)
                return FALSE;
            SaveScreen("register-pages-register-list-pasted.png", Seen().pictures);
            // No editor is open now: Enter is the list's OK.
            return WxPressKey(VK_RETURN);
        case 31: {
            const BYTE* record = view->m_DataRegTable.Record(3);
            std::copy(record + 1, record + 4, Seen().storedValue);
            record = view->m_DataRegTable.Record(4);
            std::copy(record + 1, record + 4, Seen().untouchedValue);
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            return TRUE;
        }
        default:
            return FALSE;
        }
    }

private:
    // The editor open over a value cell of the list, else nullptr.
    CLadderCellEdit* ValueEditor() const { return m_pList ? m_pList->m_listRegisters.m_pCellEdit : nullptr; }

    // Selects the editor's whole text and pastes over it by the editor's
    // own menu.
    static BOOL PasteOverByMenu(CLadderCellEdit& editor)
    {
        CRect rect;
        editor.GetClientRect(&rect);
        return WxPressKey('A', WX_KEY_CONTROL) && WxClickFieldMenuItem(&editor, rect.CenterPoint(), "Paste");
    }

    BOOL ClickValueCell(int row)
    {
        CRect cell;
        m_pList->m_listRegisters.GetSubItemRect(row, 3, LVIR_BOUNDS, cell);
        return WxClickAt(&m_pList->m_listRegisters, cell.CenterPoint());
    }

    // The data register list, modal, from a timer of its own.
    void OpenRegisterList(CMainFrame& main, CQM5LADDERView& view)
    {
        m_openList.Arm([this, &main, &view] {
            Seen().listResult = EditDataRegisterTable(view, FALSE, &main);
            m_pList = nullptr;
        }, 1);
    }
    void FinishSteps() override
    {
        if (m_openList.GetSafeHwnd())
            m_openList.DestroyWindow();
        CElementDialogDriver::FinishSteps();
    }

    CLaterAction m_openList;
    CDataRegListDlg* m_pList = nullptr;
};

using RegisterPagesSmokeTest = XvfbSmokeTest;

// The value bytes (1 to 3) of a register's record.
using ValueBytes = std::array<int, 3>;

ValueBytes ValueOf(const BYTE* record)
{
    return {record[1], record[2], record[3]};
}

TEST_F(RegisterPagesSmokeTest, PagesAndTheRegisterListTakeClicksAndTypedValues)
{
    const CSmokeTempFolder folder("registerpages-smoke");
    Seen().savedPath = folder.PathOf("registers.rng");
    ExpectCleanDrivenRungStudioRun<CRegisterPagesDriver>("register-pages-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_EQ(seen.constant, 0xFFFF);
    // Where a long list's pop-up starts is the toolkit's: what counts is
    // that the record took the entry the list shows.
    EXPECT_GT(seen.station, 1);
    EXPECT_EQ(seen.station, seen.stationShown + 1);
    EXPECT_EQ(seen.source, 1);
    EXPECT_EQ(seen.dataByte, 0x80);
    EXPECT_EQ(seen.direction, 2);
    EXPECT_GT(seen.blockShown, 0);
    EXPECT_EQ(seen.wordByte, ((8 * seen.blockShown + 1) / 10) << 4 | (8 * seen.blockShown + 1) % 10);
    EXPECT_TRUE(seen.editorOpened);
    EXPECT_EQ(seen.listResult, IDOK);
    EXPECT_EQ(seen.storedValue[0], 0x00);
    EXPECT_EQ(seen.storedValue[1], 0x43);
    EXPECT_EQ(seen.storedValue[2], 0x21);
    EXPECT_EQ(seen.registerHex, "3039");
    EXPECT_TRUE(seen.input);
    EXPECT_FALSE(seen.editorOpenAfterEscape) << "Escape ends the value edit";
    EXPECT_EQ(seen.cellAfterEscape, seen.cellBeforeEscape) << "Escape keeps the value as it was";
    EXPECT_TRUE(seen.listOpenAfterEscape) << "Escape in the editor leaves the list open";
    EXPECT_EQ(seen.untouchedValue[0], 0x00);
    EXPECT_EQ(seen.untouchedValue[1], 0x00);
    EXPECT_EQ(seen.untouchedValue[2], 0x00);
    EXPECT_STREQ(seen.clipboard.afterCopy, "68") << "Ctrl+Insert of the last two digits of " << kKeysTyped;
    EXPECT_STREQ(seen.clipboard.afterCut, "2") << "Shift+Delete of the first digit";
    EXPECT_STREQ(seen.menuPasteShown, "00000") << "a paste typing could not give leaves the cell as it was";
    EXPECT_EQ(seen.pictures.size(), 8u);
    ASSERT_TRUE(seen.saved);
    std::vector<ValueBytes> values;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        for (const int row : {kKeysRow, kUnfitPasteRow, kNumberPasteRow})
            values.push_back(ValueOf(view->m_DataRegTable.Record(row + 1)));
    }));
    EXPECT_EQ(values, (std::vector<ValueBytes>{{0x00, 0x46, 0x82}, {0x00, 0x00, 0x00}, {0x00, 0x32, 0x32}}))
        << kKeysEdited << " after the clipboard's keys; the menu's paste refused; " << kNumberPastedTwice
        << " pasted by the menu, then by Ctrl+V; " << kTooLongPaste << " refused whole, not cut to fit";
}

} // namespace
