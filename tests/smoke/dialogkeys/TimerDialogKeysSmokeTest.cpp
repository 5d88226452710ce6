// Keys in a block dialog of BlockStudio under a private X server: a double
// click on a timer opens its dialog; after a click into the label (not the
// dialog's first field) caret keys, Delete, Backspace, Shift with arrows and
// Ctrl with A, C, V and X act on the label, and the timer number above it
// keeps what it held; after a click into the preset, a masked field,
// Backspace inside its text removes nothing and at its end the last digit;
// Enter ends the dialog with OK and the timer takes both. Then the truth
// table of a BL block: an output cell clicked, 1 typed and Enter: the cell
// takes it and its editor stays; the next row's cell clicked, 1 typed and
// Escape: that cell stays as it was and the dialog stays open; Enter then
// ends the dialog with OK. Opened again, the keypad's Enter writes a cell
// as Enter does, Escape ends that edit, and Escape again, with no editor
// open, closes the dialog. Last a comment placed with the comment tool:
// "abc", Enter, "def" typed into its text; the caret keys, with Ctrl and
// Shift, Backspace and Delete take each line break as one character, and Up
// and Down keep their column through a shorter line; Tab to OK and Enter
// put it on the sheet, and the program saved holds the comment's lines with
// the breaks Enter typed. Then the selection a field shows is the one keys
// act on: an AND block labelled "Pump" has "Tank" typed as its dialog
// opens; another has its label selected by its menu's Select All and typed
// over, dragged over from its end back to its start and typed over after
// Shift+Right, selected by Shift+Home and cleared by its menu's Delete, and
// a text of three lines pasted into it, then the label's menu pastes at the
// caret and typing goes on there, as it does after the menu is left by
// Escape; the Title Block's first field is typed over as the dialog opens
// and the second after Tab, and the second typed after once Shift+Tab,
// Tab, Tab, Shift+Tab and a click past its end came to it; opened again
// while the main window holds the keyboard focus, typing goes on at the
// caret after a click and its remark's menu's Paste clicked; and with Caps
// Lock on, the HMI/Text editor types a capital for "a". The program saved
// and read again holds what was typed.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ViewClientPoint.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CTimer.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/hmi/CHmiTextDlg.h"
#include "fbd_app_ids.h"
#include "fbd_block_dialog_ids.h"
#include "fbd_print_ids.h"
#include "fbd_properties_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/detail/UiBackend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const UINT_PTR kStepTimer = 1;
const UINT kStepMs = 300;
const int kMaxKeys = 6;
const int kMaxWaits = 60;   // a loaded machine shows the dialog late

struct Key {
    UINT code;
    UINT modifiers;
};

// One step of the user's in a field of the dialog: a click into it first,
// or keys pressed where the focus already is; then what the field holds.
struct KeyStep {
    const char* what;
    int field;
    BOOL clickInto;
    Key keys[kMaxKeys];
    const char* expectedText;
};

// The timer's preset, in hundredths of a second ("##.##").
const float kOpeningPreset = 12.34f;
const KeyStep kSteps[] = {
    {"a click into the label, End and typing add to its end", IDC_BLOCK_LABEL, TRUE,
     {{VK_END, 0}, {'X', 0}, {'Y', 0}}, "Blinkxy"},
    {"Left then Delete remove the character after the caret", IDC_BLOCK_LABEL, FALSE,
     {{VK_LEFT, 0}, {VK_DELETE, 0}}, "Blinkx"},
    {"Home then Delete remove the first character", IDC_BLOCK_LABEL, FALSE, {{VK_HOME, 0}, {VK_DELETE, 0}}, "linkx"},
    {"End then Backspace remove the last character", IDC_BLOCK_LABEL, FALSE, {{VK_END, 0}, {VK_BACK, 0}}, "link"},
    {"Shift+Left selects what Delete removes", IDC_BLOCK_LABEL, FALSE,
     {{VK_LEFT, WX_KEY_SHIFT}, {VK_LEFT, WX_KEY_SHIFT}, {VK_DELETE, 0}}, "li"},
    {"Ctrl+A selects the whole label for a typed key", IDC_BLOCK_LABEL, FALSE, {{'A', WX_KEY_CONTROL}, {'Q', 0}}, "q"},
    {"Ctrl+A, Ctrl+C, End and Ctrl+V copy the label after itself", IDC_BLOCK_LABEL, FALSE,
     {{'A', WX_KEY_CONTROL}, {'C', WX_KEY_CONTROL}, {VK_END, 0}, {'V', WX_KEY_CONTROL}}, "qq"},
    {"Shift+Home and Ctrl+X cut the whole label", IDC_BLOCK_LABEL, FALSE,
     {{VK_HOME, WX_KEY_SHIFT}, {'X', WX_KEY_CONTROL}}, ""},
    {"Backspace inside the label removes the character before the caret", IDC_BLOCK_LABEL, FALSE,
     {{'A', 0}, {'B', 0}, {'C', 0}, {VK_LEFT, 0}, {VK_BACK, 0}}, "ac"},
    {"Backspace inside the preset's text removes nothing", IDC_TIMER_PRESET1, TRUE,
     {{VK_HOME, 0}, {VK_RIGHT, 0}, {VK_BACK, 0}}, "12.34"},
    {"End then Backspace remove the preset's last digit", IDC_TIMER_PRESET1, FALSE, {{VK_END, 0}, {VK_BACK, 0}}, "12.3"},
};

// Keys in a comment's text as it is placed on the sheet, from "abc",
// Enter, "def" on; then what the text holds.
struct CommentStep {
    const char* what;
    Key keys[kMaxKeys];
    const char* expectedText;
};

const CommentStep kCommentSteps[] = {
    {"Home, Left and a typed key land at the end of the line above", {{VK_HOME, 0}, {VK_LEFT, 0}, {'X', WX_KEY_SHIFT}},
     "abcX\r\ndef"},
    {"Right steps over the line break, and Backspace at a line's start joins it to the line above",
     {{VK_RIGHT, 0}, {VK_BACK, 0}}, "abcXdef"},
    {"Enter breaks the line again", {{VK_RETURN, 0}}, "abcX\r\ndef"},
    {"Ctrl+End and Enter start a third line",
     {{VK_END, WX_KEY_CONTROL}, {VK_RETURN, 0}, {'G', 0}, {'H', 0}, {'I', 0}, {'J', 0}}, "abcX\r\ndef\r\nghij"},
    {"Down and Down keep the column through the shorter line",
     {{VK_HOME, WX_KEY_CONTROL}, {VK_END, 0}, {VK_DOWN, 0}, {VK_DOWN, 0}, {'Z', 0}}, "abcX\r\ndef\r\nghijz"},
    {"Shift+Left at a line's start selects the whole break for Delete",
     {{VK_HOME, 0}, {VK_LEFT, WX_KEY_SHIFT}, {VK_DELETE, 0}, {VK_RETURN, 0}}, "abcX\r\ndef\r\nghijz"},
    {"Delete at a line's end joins the next line to it",
     {{VK_UP, 0}, {VK_END, 0}, {VK_DELETE, 0}, {VK_END, WX_KEY_SHIFT}, {VK_DELETE, 0}}, "abcX\r\ndef"},
};
// The comment as the saved program holds it: its length, then its bytes.
const char kSavedComment[] = "\x09" "abcX\r\ndef";

// What the truth table showed after each of the keys that end an edit.
struct TableSight {
    BOOL editorOpen = FALSE;
    BOOL dialogShown = FALSE;
    CString cells;   // the output column, row 0 first
};

struct Observed {
    BOOL clicked = TRUE;
    BOOL tableFound = TRUE;
    std::vector<TableSight> tables;
    int tableAfterOk = -1;
    int tableAfterEscape = -1;
    BOOL allSimulated = TRUE;
    BOOL dialogFound = TRUE;
    std::vector<CString> fieldTexts;   // of the field each key step acted on
    CString timerLabel;                // the timer's, after the dialog's OK
    float timerPreset = 0;
    std::vector<CString> numbers;
    BOOL commentDialogFound = TRUE;
    std::vector<CString> commentTexts;
    CString placedComment;
    BOOL labelDialogsFound = TRUE;
    std::vector<CString> labelTexts;   // after each of the label steps
    BOOL titleDialogFound = TRUE;
    std::vector<CString> titleTexts;   // the field typed into, after each title step
    CString remarkTyped;               // the title block's remark after its menu's Paste clicked and "w"
    BOOL hmiEditorFound = TRUE;
    BOOL saved = FALSE;
    std::string savedPath;             // in a folder of the test's, read again once the run ended
    std::string savedBytes;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

BOOL PressKeys(const Key (&keys)[kMaxKeys])
{
    BOOL simulated = TRUE;
    for (const Key& key : keys) {
        if (key.code != 0)
            simulated = WxPressKey(key.code, key.modifiers) && simulated;
    }
    WxSettle();
    return simulated;
}

// Acts inside the modal dialog a click opened, from inside its loop, one
// step a tick; until the dialog shows, the ticks only wait for it, a
// bounded number of them.
class CModalDialogTicks : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        NextTick();
    }

protected:
    // Whether the dialog is there to act on; while it is not, the next tick
    // comes, and once one wait's ticks are over `found` is cleared. Each
    // wait has its ticks: a loaded machine may make several steps wait.
    BOOL DialogThere(BOOL there, BOOL& found)
    {
        if (there) {
            m_nWaits = 0;
            return TRUE;
        }
        if (++m_nWaits < kMaxWaits)
            NextTick();
        else
            found = FALSE;
        return FALSE;
    }
    void NextTick() { SetTimer(kStepTimer, kStepMs); }

    int m_nStep = 0;

private:
    int m_nWaits = 0;
};

// Runs the key steps in the dialog the double click opened and ends it
// with Enter.
class CDialogKeys : public CModalDialogTicks {
public:
    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        CWnd* focus = GetFocus();
        CWnd* dialog = focus ? focus->GetParent() : nullptr;
        CWnd* label = dialog ? dialog->GetDlgItem(IDC_BLOCK_LABEL) : nullptr;
        CWnd* number = dialog ? dialog->GetDlgItem(IDC_BLOCK_NUMBER) : nullptr;
        if (!DialogThere(label && number, Seen().dialogFound))
            return;
        if (m_nStep >= int(std::size(kSteps))) {
            PressInModalDialog(VK_RETURN);
            return;
        }
        const KeyStep& step = kSteps[m_nStep];
        CWnd* field = dialog->GetDlgItem(step.field);
        if (step.clickInto && !WxHasToolkitFocus(field) && m_nClicks++ < kMaxWaits) {
            // A loaded machine may lose the click while the dialog settles
            // where it shows: it goes again, a tick later, until the field
            // has the focus.
            Seen().allSimulated = WxClickAndType(field, "") && Seen().allSimulated;
            NextTick();
            return;
        }
        m_nClicks = 0;
        ++m_nStep;
        Seen().allSimulated = PressKeys(step.keys) && Seen().allSimulated;
        Seen().fieldTexts.push_back(field->GetWindowText());
        Seen().numbers.push_back(number->GetWindowText());
        if (m_nStep == 1)
            SaveScreen("blockstudio-timer-dialog-keys.png", Seen().pictures);
        NextTick();
    }

    DECLARE_MESSAGE_MAP()

private:
    int m_nClicks = 0;
};

BEGIN_MESSAGE_MAP(CDialogKeys, CModalDialogTicks)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Types a comment's first two lines into the entry dialog the click with
// the comment tool opened, then runs the comment steps, and ends the
// dialog by Tab to OK and Enter.
class CCommentKeys : public CModalDialogTicks {
public:
    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        CWnd* focus = GetFocus();
        CWnd* dialog = focus ? focus->GetParent() : nullptr;
        CWnd* text = dialog ? dialog->GetDlgItem(IDC_POPUP_TEXT) : nullptr;
        if (!DialogThere(text && focus == text, Seen().commentDialogFound))
            return;
        if (m_nStep == 0) {
            Seen().allSimulated = WxTypeText("abc") && WxPressKey(VK_RETURN) && WxTypeText("def")
                                  && Seen().allSimulated;
        } else if (m_nStep <= int(std::size(kCommentSteps))) {
            Seen().allSimulated = PressKeys(kCommentSteps[m_nStep - 1].keys) && Seen().allSimulated;
            Seen().commentTexts.push_back(text->GetWindowText());
            if (m_nStep == 1)
                SaveScreen("blockstudio-comment-keys.png", Seen().pictures);
        } else {
            Seen().allSimulated = WxPressKey(VK_TAB) && WxPressKey(VK_RETURN) && Seen().allSimulated;
            return;
        }
        ++m_nStep;
        NextTick();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommentKeys, CModalDialogTicks)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// One step of the user's in the truth table: a click on an output cell
// (acted again, a bounded number of times, until its editor is open), or
// text typed and a key pressed, after which what the table shows is noted.
// The last step of a pass gives the dialog its closing key.
enum : UINT { KEYPAD_ENTER = 0x100 };
struct TableStep {
    int clickRow;       // -1: no click
    const char* text;
    UINT key;           // a virtual key, or KEYPAD_ENTER
};
const TableStep kFirstPass[] = {
    {1, "", 0}, {-1, "1", VK_RETURN}, {2, "", 0}, {-1, "1", VK_ESCAPE}, {-1, "", VK_RETURN}};
const TableStep kSecondPass[] = {{3, "", 0}, {-1, "1", KEYPAD_ENTER}, {-1, "", VK_ESCAPE}, {-1, "", VK_ESCAPE}};

// Keys in the BL dialog the double click opened, one step a tick from
// inside its modal loop. Until the dialog shows, the ticks only wait for it.
class CTruthTableKeys : public CWnd {
public:
    // `firstPass`: Enter and Escape in the editor, then Enter on the
    // dialog; else the keypad's Enter and Escape in the editor, then
    // Escape on the dialog.
    void Arm(BOOL firstPass)
    {
        m_pSteps = firstPass ? kFirstPass : kSecondPass;
        m_nSteps = firstPass ? int(std::size(kFirstPass)) : int(std::size(kSecondPass));
        m_pDialog = nullptr;
        m_hDialog = nullptr;
        m_nStep = 0;
        m_nWaits = 0;
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kStepTimer, kStepMs);
    }

    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        if (m_pDialog && !IsWindow(m_hDialog)) {
            // The dialog ended before its closing key: what the user sees
            // is the diagram again.
            Seen().tables.push_back(TableSight());
            m_pDialog = nullptr;
            return;
        }
        if (!m_pDialog) {
            m_pDialog = ShownTruthTable();
            m_hDialog = m_pDialog ? m_pDialog->m_hWnd : nullptr;
        }
        if (!m_pDialog && ++m_nWaits < kMaxWaits) {
            SetTimer(kStepTimer, kStepMs);
            return;
        }
        if (!m_pDialog) {
            Seen().tableFound = FALSE;
            return;
        }
        if (m_nStep > 0 && m_pSteps[m_nStep - 1].clickRow >= 0 && !EditorOpen() && ++m_nWaits < kMaxWaits)
            --m_nStep;   // the click was lost on a loaded machine: again
        else if (m_nStep > 0 && m_pSteps[m_nStep - 1].key)
            NoteTable();
        const int step = m_nStep++;
        RunStep(m_pSteps[step], m_nStep == m_nSteps);
    }

    DECLARE_MESSAGE_MAP()

private:
    static CBLDlg* ShownTruthTable()
    {
        CWnd* focus = GetFocus();
        for (CWnd* window = focus; window; window = window->GetParent()) {
            if (auto* dialog = dynamic_cast<CBLDlg*>(window))
                return dialog->IsWindowVisible() ? dialog : nullptr;
        }
        return nullptr;
    }
    BOOL EditorOpen() const
    {
        CWnd* focus = GetFocus();
        return focus && focus->GetParent() == &m_pDialog->m_listTable;
    }
    // The next pass may start while the closing key is being handled, so
    // this pass lets go of its dialog first.
    void RunStep(const TableStep& step, BOOL closing)
    {
        if (closing)
            m_pDialog = nullptr;
        BOOL simulated = TRUE;
        if (step.clickRow >= 0) {
            CRect cell;
            m_pDialog->m_listTable.GetSubItemRect(step.clickRow, CBLDlg::kOutputColumn, LVIR_BOUNDS, cell);
            simulated = WxClickAt(&m_pDialog->m_listTable, cell.CenterPoint());
        }
        if (*step.text)
            simulated = WxTypeText(step.text) && simulated;
        if (step.key == VK_ESCAPE && step.clickRow < 0 && *step.text)
            SaveScreen("blockstudio-truth-table-keys.png", Seen().pictures);
        if (step.key)
            simulated = (step.key == KEYPAD_ENTER ? WxPressKeypadEnter() : WxPressKey(step.key)) && simulated;
        Seen().allSimulated = simulated && Seen().allSimulated;
        if (!closing)
            SetTimer(kStepTimer, kStepMs);
    }
    void NoteTable()
    {
        TableSight sight;
        sight.editorOpen = EditorOpen();
        sight.dialogShown = m_pDialog->IsWindowVisible();
        for (int row = 0; row < CBLDlg::kRows; ++row)
            sight.cells += m_pDialog->m_listTable.GetItemText(row, CBLDlg::kOutputColumn);
        Seen().tables.push_back(sight);
    }

    const TableStep* m_pSteps = kFirstPass;
    int m_nSteps = 0;
    CBLDlg* m_pDialog = nullptr;
    HWND m_hDialog = nullptr;
    int m_nStep = 0;
    int m_nWaits = 0;
};

BEGIN_MESSAGE_MAP(CTruthTableKeys, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// What the user does in a block's label while its dialog is open: types,
// presses a key, clicks at the label's end, chooses an item of the label's
// own menu (a right click opens it), drags from the label's end back to its
// start, pastes a text put on the clipboard (by Ctrl+V or the label's menu),
// or leaves the label's menu by Escape; then what the label holds.
enum class LabelAct { Type, Key, ClickEnd, FieldMenu, DragBack, Paste, MenuPaste, MenuEscape };
struct LabelStep {
    const char* what;
    LabelAct act;
    const char* text;   // typed, the menu's item, or the clipboard's text
    Key key;
    const char* expectedText;
};

// An AND block labelled "Pump" whose dialog has just opened.
const LabelStep kTypedAsOpened[] = {
    {"typing as the dialog opens replaces the label it shows selected", LabelAct::Type, "Tank", {}, "Tank"},
};
const LabelStep kSelectedByHand[] = {
    {"a click at the label's end", LabelAct::ClickEnd, nullptr, {}, "Pump"},
    {"the label's menu selects all of it", LabelAct::FieldMenu, "Select All", {}, "Pump"},
    {"typing replaces what Select All selected", LabelAct::Type, "Lamp", {}, "Lamp"},
    {"a drag from the end back to the start selects the label", LabelAct::DragBack, nullptr, {}, "Lamp"},
    {"Shift+Right moves the end the drag ended at", LabelAct::Key, nullptr, {VK_RIGHT, WX_KEY_SHIFT}, "Lamp"},
    {"typing replaces all but the first letter", LabelAct::Type, "ink", {}, "Link"},
    {"Shift+Home selects the label", LabelAct::Key, nullptr, {VK_HOME, WX_KEY_SHIFT}, "Link"},
    {"the label's menu deletes what is selected", LabelAct::FieldMenu, "Delete", {}, ""},
    {"End after Delete", LabelAct::Key, nullptr, {VK_END, 0}, ""},
    {"typing writes a new label", LabelAct::Type, "Lid", {}, "Lid"},
    {"a pasted text of three lines goes in up to its first line break", LabelAct::Paste, "Z\r\ndefc1d\r\nQWM", {},
     "LidZ"},
    {"Left before the last letter", LabelAct::Key, nullptr, {VK_LEFT, 0}, "LidZ"},
    {"the label's menu pastes at the caret", LabelAct::MenuPaste, "Q", {}, "LidQZ"},
    {"typing after the menu's Paste goes on at the caret", LabelAct::Type, "W", {}, "LidQWZ"},
    {"the label's menu left by Escape", LabelAct::MenuEscape, nullptr, {}, "LidQWZ"},
    {"typing after the menu's Escape goes on at the caret", LabelAct::Type, "V", {}, "LidQWVZ"},
};

// The title block's texts before and after the user typed over the first
// as the dialog opened and over the second after Tab; then, from the first
// again by Shift+Tab, Tab and Tab to the third and Shift+Tab back to the
// second, what is typed after a click past its end goes on after its text.
// Each field visited selects its text, and the next one that does takes
// the toolkit's primary selection, which clears the field before it.
const char* const kOpeningTitles[] = {"Comment lines", "Plant 4", "Ann"};
const char* const kTypedTitles[] = {"New", "B7"};
const char kTitleAppended[] = "Z";
const char* const kSavedTitles[] = {"New", "B7Z", "Ann"};

// Runs label steps in the dialog of a block, from once its label has the
// focus as the dialog opens, and ends it with Enter.
class CLabelKeys : public CModalDialogTicks {
public:
    template <size_t N>
    void Arm(const LabelStep (&steps)[N])
    {
        m_pSteps = steps;
        m_nSteps = int(N);
        CModalDialogTicks::Arm();
    }

    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        CWnd* focus = GetFocus();
        CWnd* dialog = focus ? focus->GetParent() : nullptr;
        CWnd* label = dialog ? dialog->GetDlgItem(IDC_BLOCK_LABEL) : nullptr;
        if (!DialogThere(label && focus == label && WxHasToolkitFocus(label), Seen().labelDialogsFound))
            return;
        if (m_nStep >= m_nSteps) {
            PressInModalDialog(VK_RETURN);
            return;
        }
        Seen().allSimulated = Act(*label, m_pSteps[m_nStep++]) && Seen().allSimulated;
        Seen().labelTexts.push_back(label->GetWindowText());
        NextTick();
    }

    DECLARE_MESSAGE_MAP()

private:
    static BOOL Act(CWnd& label, const LabelStep& step)
    {
        CRect field;
        label.GetClientRect(&field);
        const CPoint end(field.right - 3, field.CenterPoint().y);
        const CPoint start(1, field.CenterPoint().y);
        BOOL simulated = TRUE;
        switch (step.act) {
        case LabelAct::Type: simulated = WxTypeText(step.text); break;
        case LabelAct::Key: simulated = WxPressKey(step.key.code, step.key.modifiers); break;
        case LabelAct::ClickEnd: simulated = WxClickAt(&label, end); break;
        case LabelAct::FieldMenu: simulated = WxChooseFieldMenuItem(&label, field.CenterPoint(), step.text); break;
        case LabelAct::DragBack: simulated = WxDragTo(&label, end, start); break;
        case LabelAct::Paste:
            AfxGetBackend()->SetClipboardText(step.text);
            simulated = WxPressKey('V', WX_KEY_CONTROL);
            break;
        case LabelAct::MenuPaste:
            AfxGetBackend()->SetClipboardText(step.text);
            simulated = WxChooseFieldMenuItem(&label, field.CenterPoint(), "Paste");
            break;
        case LabelAct::MenuEscape: simulated = WxEscapeFieldMenu(&label, field.CenterPoint()); break;
        }
        WxSettle();
        return simulated;
    }

    const LabelStep* m_pSteps = nullptr;
    int m_nSteps = 0;
};

BEGIN_MESSAGE_MAP(CLabelKeys, CModalDialogTicks)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// The Title Block's steps, one a tick: the first once the dialog shows with
// its title field holding the keys, then each while the dialog stays; after
// the last, Enter again while the dialog stays (a loaded machine may lose a
// key).
class CTitleBlockTicks : public CModalDialogTicks {
public:
    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        if (Ended())
            return;
        CWnd* focus = GetFocus();
        CWnd* dialog = focus ? focus->GetParent() : nullptr;
        CWnd* title = dialog ? dialog->GetDlgItem(IDC_TITLE_TEXT) : nullptr;
        const BOOL opened = title && (m_nStep > 0 || (focus == title && WxHasToolkitFocus(title)));
        if (!DialogThere(opened, Seen().titleDialogFound))
            return;
        m_hDialog = dialog->m_hWnd;
        if (!Step(*dialog))
            PressInModalDialog(VK_RETURN);
        ++m_nStep;
        NextTick();
    }

    // The dialog came and went, or never came.
    BOOL Ended() const { return (m_hDialog && !IsWindow(m_hDialog)) || !Seen().titleDialogFound; }

    DECLARE_MESSAGE_MAP()

protected:
    // Acts step m_nStep in the dialog; FALSE once the steps are done.
    virtual BOOL Step(CWnd& dialog) = 0;

private:
    HWND m_hDialog = nullptr;
};

BEGIN_MESSAGE_MAP(CTitleBlockTicks, CModalDialogTicks)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Types over the title block's first text as its dialog opens, Tab, over
// the second, types after the second's text once Shift+Tab, Tab, Tab,
// Shift+Tab and a click past its end came to it, and ends the dialog with
// Enter.
class CTitleKeys : public CTitleBlockTicks {
protected:
    BOOL Step(CWnd& dialog) override
    {
        CWnd* title = dialog.GetDlgItem(IDC_TITLE_TEXT);
        CWnd* company = dialog.GetDlgItem(IDC_TITLE_COMPANY);
        if (m_nStep == 0) {
            Seen().allSimulated = WxTypeText(kTypedTitles[0]) && Seen().allSimulated;
            WxSettle();
            Seen().titleTexts.push_back(title->GetWindowText());
        } else if (m_nStep == 1) {
            Seen().allSimulated = WxPressKey(VK_TAB) && WxTypeText(kTypedTitles[1]) && Seen().allSimulated;
            WxSettle();
            Seen().titleTexts.push_back(company->GetWindowText());
        } else if (m_nStep == 2) {
            CRect field;
            company->GetClientRect(&field);
            Seen().allSimulated = WxPressKey(VK_TAB, WX_KEY_SHIFT) && WxPressKey(VK_TAB) && WxPressKey(VK_TAB)
                                  && WxPressKey(VK_TAB, WX_KEY_SHIFT) && Seen().allSimulated;
            WxSettle();
            Seen().allSimulated = WxClickAt(company, CPoint(field.right - 3, field.CenterPoint().y))
                                  && WxTypeText(kTitleAppended) && Seen().allSimulated;
            WxSettle();
            Seen().titleTexts.push_back(company->GetWindowText());
        } else {
            return FALSE;
        }
        return TRUE;
    }
};

// The Title Block opened again with the main window holding the X
// server's keyboard focus, as it does with no window manager when the
// program started on a program file (the dialog never holds it, and gets
// the keys the main window passes on): a click in the remark "abc" just
// before its "c", the remark's menu's Paste clicked with "Q" on the
// clipboard, and "w" typed go on at the caret; Enter ends the dialog.
const char kRemarkOpening[] = "abc";
const char kRemarkSaved[] = "abQwc";
const int kRemarkText = 3;

class CTitleMenuKeys : public CTitleBlockTicks {
protected:
    BOOL Step(CWnd& dialog) override
    {
        if (m_nStep > 0)
            return FALSE;
        CWnd* remark = dialog.GetDlgItem(IDC_TITLE_REMARK);
        CPoint caret;
        AfxGetBackend()->SetClipboardText("Q");
        Seen().allSimulated = WxFieldTextPoint(remark, 2, &caret) && WxClickAt(remark, caret)
                              && WxClickFieldMenuItem(remark, caret, "Paste") && WxTypeText("w")
                              && Seen().allSimulated;
        WxSettle();
        Seen().remarkTyped = remark->GetWindowText();
        return TRUE;
    }
};

// With Caps Lock on, "a", Shift+"a" and "1" in the HMI/Text editor; with
// it off again, "a"; then OK.
class CHmiCapsLockKeys : public CModalDialogTicks {
public:
    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        if (Ended())
            return;
        CHmiTextDlg* editor = nullptr;
        for (CWnd* window = GetFocus(); window && !editor; window = window->GetParent())
            editor = dynamic_cast<CHmiTextDlg*>(window);
        if (!DialogThere(editor && WxHasKeyboard(editor), Seen().hmiEditorFound))
            return;
        m_hDialog = editor->m_hWnd;
        if (m_nStep++ == 0) {
            Seen().allSimulated = WxToggleCapsLock() && WxPressKey('A') && WxPressKey('A', WX_KEY_SHIFT)
                                  && WxPressKey('1') && WxToggleCapsLock() && WxPressKey('A') && Seen().allSimulated;
        } else {
            // Again while the editor stays: a loaded machine may lose a click.
            CWnd* ok = editor->GetDlgItem(IDOK);
            CRect button;
            ok->GetClientRect(&button);
            Seen().allSimulated = WxClickAt(ok, button.CenterPoint()) && Seen().allSimulated;
        }
        NextTick();
    }

    // The editor came and went, or never came.
    BOOL Ended() const { return (m_hDialog && !IsWindow(m_hDialog)) || !Seen().hmiEditorFound; }

    DECLARE_MESSAGE_MAP()

private:
    HWND m_hDialog = nullptr;
};

BEGIN_MESSAGE_MAP(CHmiCapsLockKeys, CModalDialogTicks)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("timer dialog keys smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                auto& timer = static_cast<CTimer&>(AddUnwiredBlock(*view, BlockType::Timer, "B001", 100, 100));
                timer.m_strLabel = "Blink";
                timer.m_nNumber = 1;
                timer.m_fPreset1 = kOpeningPreset;
                m_pTimer = &timer;
                view->Redraw(TRUE);
            }
            return TRUE;
        case 2:
            if (view) {
                m_keys.Arm();
                Seen().clicked = WxDoubleClickAt(view, ViewClientPoint(*view, CPoint(130, 130)));
            }
            return TRUE;
        case 3:
            if (m_pTimer) {
                Seen().timerLabel = m_pTimer->m_strLabel;
                Seen().timerPreset = m_pTimer->m_fPreset1;
            }
            if (view) {
                m_pTable = static_cast<CBL*>(&AddUnwiredBlock(*view, BlockType::TruthTable, "B002", 300, 100));
                m_pTable->m_nTable = 0x8001;
                view->Redraw(TRUE);
                OpenTruthTable(*view, TRUE);
            }
            return TRUE;
        case 4:
            if (m_pTable) {
                Seen().tableAfterOk = m_pTable->m_nTable;
                OpenTruthTable(*view, FALSE);
            }
            return TRUE;
        case 5:
            if (m_pTable)
                Seen().tableAfterEscape = m_pTable->m_nTable;
            if (view)
                EditLabel(*view, "B003", 500, m_typedAsOpened, kTypedAsOpened);
            return TRUE;
        case 6:
            if (view)
                EditLabel(*view, "B004", 700, m_selectedByHand, kSelectedByHand);
            return TRUE;
        case 7:
            if (view) {
                for (size_t i = 0; i < std::size(kOpeningTitles); ++i)
                    view->m_strTitle[i] = kOpeningTitles[i];
                m_title.Arm();
                view->PostMessage(WM_COMMAND, ID_TITLE_BLOCK);
                AwaitBeforeNextStep([this] { return m_title.Ended(); });
            }
            return TRUE;
        case 8:
            if (view) {
                view->m_strTitle[kRemarkText] = kRemarkOpening;
                m_titleMenu.Arm();
                main.BringWindowToTop();
                WxSettle();
                view->PostMessage(WM_COMMAND, ID_TITLE_BLOCK);
                AwaitBeforeNextStep([this] { return m_titleMenu.Ended(); });
            }
            return TRUE;
        case 9:
            if (view) {
                AddUnwiredBlock(*view, BlockType::Hmi, "H01", 100, 500);
                m_hmi.Arm();
                view->PostMessage(WM_COMMAND, ID_HMI_TEXT);
                AwaitBeforeNextStep([this] { return m_hmi.Ended(); });
            }
            return TRUE;
        case 10:
            if (view)
                view->SendMessage(WM_COMMAND, ID_COMMENT_TOOL);
            return TRUE;
        case 11:
            if (view)
                PlaceComment(*view);
            return TRUE;
        case 12:
            if (view && !view->m_Comments.m_comments.empty())
                Seen().placedComment = view->m_Comments.m_comments.back().m_strText;
            if (view)
                SaveProgram(*view);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    // An AND block labelled "Pump" at (x, 100), its dialog opened by a
    // double click and the label steps run in it.
    template <size_t N>
    void EditLabel(CTamblePCView& view, const char* name, int x, CLabelKeys& keys, const LabelStep (&steps)[N])
    {
        AddUnwiredBlock(view, BlockType::And, name, x, 100).m_strLabel = "Pump";
        view.Redraw(TRUE);
        keys.Arm(steps);
        Seen().clicked = WxDoubleClickAt(&view, ViewClientPoint(view, CPoint(x + 30, 130))) && Seen().clicked;
    }

    void SaveProgram(CTamblePCView& view)
    {
        const std::string& path = Seen().savedPath;
        Seen().saved = view.GetDocument()->OnSaveDocument(path.c_str());
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        Seen().savedBytes = bytes.str();
    }

    // The click with the comment tool opens the comment's entry dialog,
    // whose keys run from inside its modal loop; the click goes again while
    // no comment came of it, as a loaded machine may lose it.
    void PlaceComment(CTamblePCView& view)
    {
        const size_t before = view.m_Comments.m_comments.size();
        m_comment.Arm();
        Seen().clicked = ActOnShownWindow(WindowTarget(view, "the diagram"),
                                          [&view] { return WxClickAt(&view, ViewClientPoint(view, CPoint(130, 300))); },
                                          [&view, before] { return view.m_Comments.m_comments.size() > before; })
                         && Seen().clicked;
    }

    void OpenTruthTable(CTamblePCView& view, BOOL firstPass)
    {
        m_table.Arm(firstPass);
        Seen().clicked = WxDoubleClickAt(&view, ViewClientPoint(view, CPoint(330, 130))) && Seen().clicked;
    }

    CDialogKeys m_keys;
    CTruthTableKeys m_table;
    CCommentKeys m_comment;
    CLabelKeys m_typedAsOpened;
    CLabelKeys m_selectedByHand;
    CTitleKeys m_title;
    CTitleMenuKeys m_titleMenu;
    CHmiCapsLockKeys m_hmi;
    CTimer* m_pTimer = nullptr;
    CBL* m_pTable = nullptr;
};

} // namespace

using TimerDialogKeysSmokeTest = XvfbSmokeTest;

TEST_F(TimerDialogKeysSmokeTest, KeysActOnTheLabelThatHasTheFocus)
{
    const CSmokeTempFolder folder("dialog-keys-smoke");
    Seen().savedPath = folder.PathOf("comment.tbk");
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-timer-dialog-keys");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_TRUE(seen.allSimulated);
    EXPECT_TRUE(seen.dialogFound);
    ASSERT_EQ(seen.fieldTexts.size(), std::size(kSteps));
    const CString number = seen.numbers.front();
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        EXPECT_STREQ(seen.fieldTexts[i], kSteps[i].expectedText) << kSteps[i].what;
        EXPECT_STREQ(seen.numbers[i], number) << kSteps[i].what;
    }
    EXPECT_STREQ(seen.timerLabel, "ac") << "Enter ends the dialog with OK: the timer takes the label";
    EXPECT_FLOAT_EQ(seen.timerPreset, 12.3f) << "and the preset";
    EXPECT_TRUE(seen.tableFound);
    // Rows 0 and 15 are on from the start.
    ASSERT_EQ(seen.tables.size(), 4u);
    const TableSight& afterEnter = seen.tables[0];
    EXPECT_STREQ(afterEnter.cells, "1100000000000001") << "Enter writes the cell";
    EXPECT_TRUE(afterEnter.editorOpen) << "and its editor stays on the cell";
    EXPECT_TRUE(afterEnter.dialogShown);
    const TableSight& afterEscape = seen.tables[1];
    EXPECT_STREQ(afterEscape.cells, "1100000000000001") << "Escape keeps the cell as it was";
    EXPECT_FALSE(afterEscape.editorOpen) << "Escape ends the edit";
    EXPECT_TRUE(afterEscape.dialogShown) << "Escape in the editor leaves the dialog open";
    EXPECT_EQ(seen.tableAfterOk, 0x8003) << "Enter with no editor open is the dialog's OK";
    const TableSight& afterKeypadEnter = seen.tables[2];
    EXPECT_STREQ(afterKeypadEnter.cells, "1101000000000001") << "the keypad's Enter writes the cell too";
    EXPECT_TRUE(afterKeypadEnter.editorOpen);
    EXPECT_TRUE(afterKeypadEnter.dialogShown);
    EXPECT_FALSE(seen.tables[3].editorOpen) << "Escape ends the edit";
    EXPECT_TRUE(seen.tables[3].dialogShown);
    EXPECT_EQ(seen.tableAfterEscape, 0x8003) << "Escape with no editor open cancels the dialog";
    EXPECT_TRUE(seen.commentDialogFound);
    ASSERT_EQ(seen.commentTexts.size(), std::size(kCommentSteps));
    for (size_t i = 0; i < std::size(kCommentSteps); ++i)
        EXPECT_STREQ(seen.commentTexts[i], kCommentSteps[i].expectedText) << kCommentSteps[i].what;
    EXPECT_STREQ(seen.placedComment, kCommentSteps[std::size(kCommentSteps) - 1].expectedText)
        << "Tab to OK and Enter put the comment on the sheet";
    EXPECT_TRUE(seen.saved);
    EXPECT_NE(seen.savedBytes.find(std::string(kSavedComment, sizeof kSavedComment - 1)), std::string::npos)
        << "the saved program holds the comment's two lines with the break Enter typed";
    EXPECT_EQ(seen.pictures.size(), 3u);

    EXPECT_TRUE(seen.labelDialogsFound);
    std::vector<const LabelStep*> labelSteps;
    for (const LabelStep& step : kTypedAsOpened)
        labelSteps.push_back(&step);
    for (const LabelStep& step : kSelectedByHand)
        labelSteps.push_back(&step);
    ASSERT_EQ(seen.labelTexts.size(), labelSteps.size());
    for (size_t i = 0; i < labelSteps.size(); ++i)
        EXPECT_STREQ(seen.labelTexts[i], labelSteps[i]->expectedText) << labelSteps[i]->what;
    EXPECT_TRUE(seen.titleDialogFound);
    ASSERT_EQ(seen.titleTexts.size(), std::size(kTypedTitles) + 1);
    for (size_t i = 0; i < std::size(kTypedTitles); ++i)
        EXPECT_STREQ(seen.titleTexts[i], kTypedTitles[i]) << "title field " << i;
    EXPECT_STREQ(seen.titleTexts.back(), kSavedTitles[1])
        << "after Tab, Tab and Shift+Tab, a click past the field's end and typing go on after its text";
    EXPECT_TRUE(seen.hmiEditorFound);

    std::map<std::string, CString> labels;
    CString titles[std::size(kSavedTitles)];
    CString remark;
    std::string screen;
    ASSERT_TRUE(ReadBlockProgramFile(seen.savedPath, [&](CTamblePCView& view) {
        for (const CItemBase* item : view.m_Items.m_items) {
            labels[item->m_strName.c_str()] = item->m_strLabel;
            if (item->m_nType == BlockType::Hmi)
                screen.assign(static_cast<const CHMI*>(item)->m_chText, 4);
        }
        std::copy(view.m_strTitle, view.m_strTitle + std::size(titles), titles);
        remark = view.m_strTitle[kRemarkText];
    }));
    EXPECT_STREQ(labels["B003"], "Tank") << "typed over the label as its dialog opened";
    EXPECT_STREQ(labels["B004"], "LidQWVZ")
        << "typed over the selections made by the mouse and the label's menu, and at the caret after the menu";
    for (size_t i = 0; i < std::size(kSavedTitles); ++i)
        EXPECT_STREQ(titles[i], kSavedTitles[i])
            << "title text " << i;
    EXPECT_STREQ(seen.remarkTyped, kRemarkSaved) << "typed after the remark's menu's Paste clicked";
    EXPECT_STREQ(remark, kRemarkSaved) << "typed after the remark's menu's Paste clicked, in a later opening";
    EXPECT_EQ(screen, "Aa1a") << "Caps Lock chooses the case of a letter, Shift with it the other; digits keep theirs";
}
