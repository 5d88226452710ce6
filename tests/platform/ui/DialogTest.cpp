// Dialogs from templates, driven by control id through DoModal.
#include "UiTestFixture.h"
#include "fixture_ids.h"

#include "ui/controls/CButton.h"
#include "ui/controls/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/controls/CEdit.h"
#include "ui/controls/CListCtrl.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/KeyState.h"
#include "ui/DDX.h"
#include "ui/KeyState.h"

#include <vector>

namespace {

// Id of the list that one test adds to the running dialog by code; the focus checks recognise the
// list by this number.
const UINT kListId = 990;

// The dialog most tests here run. The initial values of its members are what the controls must
// show on opening, and the tests compare the same members after closing to tell a save from a
// cancel.
class CSettingsDlg : public CDialog {
public:
    CSettingsDlg() : CDialog(IDD_SETTINGS) {}

    CString m_strName = "pump";
    int m_nCount = 5;
    double m_dRatio = 0.25;
    // Holds a button state rather than a BOOL, since DDX_Check exchanges the BST_ values.
    int m_bEnabled = BST_CHECKED;
    // Position within the radio group, counted from 0: 1 stands for IDC_SPEED_MEDIUM, and a click
    // on IDC_SPEED_FAST saves 2.
    int m_nSpeed = 1;
    // Position in the list of ports, counted from 0, so 2 is "COM3". It means something once
    // OnInitDialog has filled the list.
    int m_nPort = 2;
    // Bound to the OK button by DDX_Control while a window exists; its handle is null again after
    // DoModal returns.
    CButton m_btnOK;
    // Goes up by one for each window made from this object, so two DoModal calls on one dialog
    // leave it at 2.
    int m_nInitCount = 0;

    BOOL OnInitDialog() override
    {
        ++m_nInitCount;
        // The cast holds because the template makes a combo box for this id; nothing checks it at
        // run time.
        CComboBox* ports = static_cast<CComboBox*>(GetDlgItem(IDC_PORT));
        for (const char* port : {"COM1", "COM2", "COM3"})
            ports->AddString(port);
        // The base call loads the members into the controls through DoDataExchange, so the ports
        // have to be in the list first: selecting index 2 in an empty list would choose nothing.
        return CDialog::OnInitDialog();
    }

    // Serves both directions: members to controls on opening, controls to members on OK. Each DDV_
    // check follows the DDX_ line of its own field, because a failed check returns the focus to
    // the field exchanged last.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDOK, m_btnOK);
        DDX_Text(pDX, IDC_NAME, m_strName);
        // Besides checking on save, this limits the edit while the user types: "abcdefghij" typed
        // into the field leaves "abcdefgh".
        DDV_MaxChars(pDX, m_strName, 8);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        // Both bounds are allowed: 99 is saved, while 150 brings up the message and keeps the
        // dialog open.
        DDV_MinMaxInt(pDX, m_nCount, 0, 99);
        DDX_Text(pDX, IDC_RATIO, m_dRatio);
        DDX_Check(pDX, IDC_ENABLED, m_bEnabled);
        // Takes the id of the group's first button; the other buttons are found from it by their
        // order in the template.
        DDX_Radio(pDX, IDC_SPEED_SLOW, m_nSpeed);
        DDX_CBIndex(pDX, IDC_PORT, m_nPort);
    }
};

// An edit that lets only digits through to the normal typing.
class CDigitsEdit : public CEdit {
public:
    // Drops a character by not calling the base class, which does the actual insertion. Backspace
    // arrives here as a character too, so it has to be let through or the user could not delete.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        if ((nChar >= '0' && nChar <= '9') || nChar == VK_BACK)
            CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

// The ON_WM_CHAR entry routes WM_CHAR to OnChar above; messages without an entry go on to the map
// of CEdit.
BEGIN_MESSAGE_MAP(CDigitsEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

using DialogTest = UiTest;

// One round trip through DoDataExchange: the handler first checks what the defaults put into the
// controls, then edits each of them and presses OK, and the members are read after DoModal
// returns.
TEST_F(DialogTest, ControlsShowTheMembersAndOkSavesWhatTheUserChanged)
{
    CSettingsDlg dialog;
    // The handler plays the user and runs inside DoModal, so it has to be registered before that
    // call.
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        CString text;
        dlg.GetDlgItemText(IDC_NAME, text);
        EXPECT_EQ(text, "pump");
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_COUNT), 5u);
        dlg.GetDlgItemText(IDC_RATIO, text);
        EXPECT_EQ(text, "0.25");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_ENABLED), UINT(BST_CHECKED));
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_SPEED_SLOW, IDC_SPEED_FAST), IDC_SPEED_MEDIUM);
        EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_PORT))->GetCurSel(), 2);

        dlg.SetDlgItemText(IDC_NAME, "valve");
        dlg.SetDlgItemInt(IDC_COUNT, 42);
        // The blanks around the number are deliberate: the exchange accepts them and saves 1.5.
        dlg.SetDlgItemText(IDC_RATIO, " 1.5 ");
        // A click toggles the box, which opened checked, so BST_UNCHECKED is what gets saved.
        CHeadlessBackend::ClickButton(&dlg, IDC_ENABLED);
        CHeadlessBackend::ClickButton(&dlg, IDC_SPEED_FAST);
        static_cast<CComboBox*>(dlg.GetDlgItem(IDC_PORT))->SetCurSel(0);
        CHeadlessBackend::ClickButton(&dlg, IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "valve");
    EXPECT_EQ(dialog.m_nCount, 42);
    EXPECT_DOUBLE_EQ(dialog.m_dRatio, 1.5);
    EXPECT_EQ(dialog.m_bEnabled, BST_UNCHECKED);
    EXPECT_EQ(dialog.m_nSpeed, 2);
    EXPECT_EQ(dialog.m_nPort, 0);
    // The window is gone once DoModal returns, and both the dialog and its bound button have let
    // go of their handles, while the members keep the saved values.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_btnOK.m_hWnd, nullptr);
}

TEST_F(DialogTest, CancelEscapeAndAnUnansweredDialogKeepTheMembers)
{
    // Three ways to end without OK: the Cancel button, Escape in a field, and a handler that
    // returns without closing anything. In the last case DoModal still comes back, with IDCANCEL.
    const std::function<void(CDialog&)> endings[] = {
        [](CDialog& dlg) {
            dlg.SetDlgItemText(IDC_NAME, "changed");
            CHeadlessBackend::ClickButton(&dlg, IDCANCEL);
        },
        [](CDialog& dlg) {
            dlg.SetDlgItemText(IDC_NAME, "changed");
            CHeadlessBackend::PressKey(dlg.GetDlgItem(IDC_NAME), VK_ESCAPE);
        },
        [](CDialog& dlg) { dlg.SetDlgItemText(IDC_NAME, "changed"); },
    };
    for (const auto& ending : endings) {
        // A new dialog for each ending, so that "pump" afterwards is owed to that ending and not
        // to an earlier pass.
        CSettingsDlg dialog;
        m_backend.OnDialog(IDD_SETTINGS, ending);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_strName, "pump");
    }
}

TEST_F(DialogTest, FocusStartsOnTheFirstTabStopAndEnterPressesTheDefaultButton)
{
    CSettingsDlg dialog;
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_NAME));
        dlg.NextDlgCtrl();
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_COUNT));
        // A disabled control is no stop, so the next move goes from the count past the ratio to
        // the check box.
        dlg.GetDlgItem(IDC_RATIO)->EnableWindow(FALSE);
        dlg.NextDlgCtrl();
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_ENABLED));
        // Three steps back from the check box: the count (the ratio is still disabled), the name,
        // then round past the start to Cancel.
        dlg.PrevDlgCtrl();
        dlg.PrevDlgCtrl();
        dlg.PrevDlgCtrl();
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDCANCEL));
        dlg.SetDlgItemText(IDC_NAME, "enter");
        dlg.GetDlgItem(IDC_NAME)->SetFocus();
        // Enter in an entry field presses OK, so "enter" is saved without a click.
        CHeadlessBackend::PressKey(dlg.GetDlgItem(IDC_NAME), VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "enter");
}

// What the user types into a field of one line replaces the text it shows
// selected: the field the dialog opens on, and the one Tab reaches.
TEST_F(DialogTest, TypingReplacesTheTextOfTheFieldTheDialogOpensOnOrTabReaches)
{
    // The old values make a lost selection visible: typing beside "pump" or 5 would give a longer
    // name and 57 or 75. Those counts would pass the range check, so the comparisons at the end
    // have to catch them.
    CSettingsDlg dialog;
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        // The focus is asked for again before each key, because Tab moves it halfway: the letters
        // go to the name and the 7 to the count. Letter keys without Shift type small letters,
        // hence "tank".
        for (const UINT key : {UINT('T'), UINT('A'), UINT('N'), UINT('K'), UINT(VK_TAB), UINT('7')})
            CHeadlessBackend::PressKey(CWnd::GetFocus(), key);
        CHeadlessBackend::ClickButton(&dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "tank");
    EXPECT_EQ(dialog.m_nCount, 7);
}

// A modeless dialog closed with the focus elsewhere and shown again gives
// the focus to the field it opened on, its text selected: what the user
// types replaces the value it shows.
TEST_F(DialogTest, ADialogShownAgainGivesTheFocusToTheFieldItOpenedOnWithItsTextSelected)
{
    CSettingsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SETTINGS));
    dialog.ShowWindow(SW_SHOW);
    // End drops the selection, Tab moves the focus to the count, and Escape hides the modeless
    // dialog without destroying it. The second showing therefore has to restore both focus and
    // selection.
    for (const UINT key : {UINT(VK_END), UINT(VK_TAB), UINT(VK_ESCAPE)})
        CHeadlessBackend::PressKey(CWnd::GetFocus(), key);
    ASSERT_FALSE(dialog.IsWindowVisible());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_NAME));
    CHeadlessBackend::TypeText(CWnd::GetFocus(), "tank");
    EXPECT_EQ(dialog.GetDlgItem(IDC_NAME)->GetWindowText(), "tank");
    // No modal loop ends this dialog, so the test destroys the window itself.
    dialog.DestroyWindow();
}

// A dialog activated again, after its first activation as it was shown,
// has the text of its field of one line that gets the focus back selected;
// activated by a click, the click places the caret, which stays.
TEST_F(DialogTest, ADialogActivatedAgainHasItsFocusedFieldSelectedUnlessByAClick)
{
    // Here typed is the text expected in the field, not the keys sent, which are "tank" in both
    // cases. A plain activation selects "pump" and it is replaced; after a click the caret stays
    // at the end and the letters are appended.
    const struct {
        UINT activation;
        const char* typed;
    } cases[] = {{WA_ACTIVE, "tank"}, {WA_CLICKACTIVE, "pumptank"}};
    for (const auto& activated : cases) {
        CSettingsDlg dialog;
        ASSERT_TRUE(dialog.Create(IDD_SETTINGS));
        dialog.ShowWindow(SW_SHOW);
        // This is the activation that belongs to the first showing. It must come before the others
        // so that the one under test counts as a repeated activation.
        dialog.SendMessage(WM_ACTIVATE, WA_ACTIVE);
        // End clears the selection made on opening and puts the caret behind "pump"; otherwise
        // both cases would replace the text and look the same.
        CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_END);
        dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE);
        dialog.SendMessage(WM_ACTIVATE, activated.activation);
        CHeadlessBackend::TypeText(dialog.GetDlgItem(IDC_NAME), "tank");
        EXPECT_EQ(dialog.GetDlgItem(IDC_NAME)->GetWindowText(), activated.typed) << "activation " << activated.activation;
        dialog.DestroyWindow();
    }
}

// The id of the control that has the focus after Tab (Shift+Tab when
// `back`) is pressed where the focus is, as the event loop delivers keys.
int IdAfterTab(BOOL back = FALSE)
{
    // Shift is part of the key state and not of the key sent, so it is set before the press and
    // released after it, to leave later keys unshifted.
    AfxSetKeyState(VK_SHIFT, back);
    CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_TAB);
    AfxSetKeyState(VK_SHIFT, FALSE);
    // Gives 0 when no window has the focus.
    return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
}

// Each Tab starts where the last one ended, so the caller sets the focus first and the starting
// control is not in the result: two Tabs from IDC_NAME give IDC_COUNT and IDC_RATIO.
std::vector<int> IdsAfterTabs(size_t count, BOOL back = FALSE)
{
    std::vector<int> ids;
    while (ids.size() < count)
        ids.push_back(IdAfterTab(back));
    return ids;
}

TEST_F(DialogTest, TabWalksTheStopsOfTheDialogAndOfItsShownPageInTemplateOrderAndWraps)
{
    CSettingsDlg dialog;
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        CDialog page;
        // A failed ASSERT leaves this lambda but not the test around it; DoModal then still
        // returns and the failure stays recorded.
        ASSERT_TRUE(page.Create(IDD_PAGE, &dlg));
        page.ShowWindow(SW_SHOW);
        dlg.GetDlgItem(IDC_NAME)->SetFocus();
        // The group of speeds is one stop, on the speed chosen, whichever of
        // its buttons hold a stop.
        const std::vector<int> forward = {IDC_COUNT, IDC_RATIO,     IDC_ENABLED,   IDC_SPEED_MEDIUM, IDOK,
                                          IDCANCEL,  IDC_PAGE_TEXT, IDC_PAGE_LIST, IDC_PAGE_NOTES};
        EXPECT_EQ(IdsAfterTabs(forward.size()), forward) << "from the dialog's first stop into the page";
        // The nine Tabs before this one ended in the notes of the page, so this tenth press is
        // sent from the text of many lines.
        EXPECT_EQ(IdAfterTab(), IDC_NAME) << "a text of many lines types no tab: Tab wraps to the first stop";
        dlg.GetDlgItem(IDC_NAME)->SetFocus();
        EXPECT_EQ(IdAfterTab(TRUE), IDC_PAGE_NOTES) << "Shift+Tab wraps to the last stop";
        // Starting in the middle of the page shows the way back over the border: its text first,
        // then Cancel of the dialog, and on to the name.
        page.GetDlgItem(IDC_PAGE_LIST)->SetFocus();
        const std::vector<int> backward = {IDC_PAGE_TEXT, IDCANCEL,  IDOK,     IDC_SPEED_MEDIUM,
                                           IDC_ENABLED,   IDC_RATIO, IDC_COUNT, IDC_NAME};
        EXPECT_EQ(IdsAfterTabs(backward.size(), TRUE), backward) << "Shift+Tab out of the page and back";
        AfxSetKeyState(VK_CONTROL, TRUE);
        // The focus was left on the name by the backward walk and has to stay there.
        EXPECT_EQ(IdAfterTab(), IDC_NAME) << "Ctrl+Tab is not the dialog's";
        AfxSetKeyState(VK_CONTROL, FALSE);
        page.ShowWindow(SW_HIDE);
        dlg.GetDlgItem(IDCANCEL)->SetFocus();
        EXPECT_EQ(IdAfterTab(), IDC_NAME) << "a hidden page has no stops; the last stop wraps to the first";
        page.DestroyWindow();
        CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

namespace {
// A page of radio buttons inside a dialog, as under a row of tabs; it notes
// the buttons whose clicks it is told of.
class CRadioPage : public CDialog {
public:
    CRadioPage() : CDialog(IDD_RADIO_PAGE) {}
    std::vector<int> m_clicked;

protected:
    // The high word of wParam is the notification and the low word the button's id. The click is
    // noted and then handed to the base class, so the page behaves as it would without the record.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED)
            m_clicked.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

// Reads the focus without sending a key, unlike IdAfterTab; 0 means no window has it.
int FocusId()
{
    return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
}
}  // namespace

// The arrows choose within a group of radio buttons as a click would, never
// stopping on a hidden or disabled button; Tab leaves the group and comes
// back to the button chosen.
TEST_F(DialogTest, ArrowsChooseWithinARadioGroupOverHiddenAndDisabledButtonsAndWrap)
{
    CSettingsDlg dialog;
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        CRadioPage page;
        ASSERT_TRUE(page.Create(IDD_RADIO_PAGE, &dlg));
        page.ShowWindow(SW_SHOW);
        // With this button disabled and another hidden, the single and the pair button are the two
        // the arrows can reach.
        page.GetDlgItem(IDC_RADIO_OFF)->EnableWindow(FALSE);
        // Sets the starting choice without a click: the record checked below begins with the first
        // arrow's button.
        page.CheckRadioButton(IDC_RADIO_SINGLE, IDC_RADIO_OFF, IDC_RADIO_SINGLE);
        page.GetDlgItem(IDC_RADIO_SINGLE)->SetFocus();
        struct Step {
            UINT key;
            int reached;
            const char* what;
        };
        // Each step starts from the button the one before it reached, so the order of the rows
        // matters.
        const Step steps[] = {
            {VK_RIGHT, IDC_RADIO_PAIR, "Right passes the hidden button"},
            {VK_DOWN, IDC_RADIO_SINGLE, "Down passes the disabled one and wraps at the end"},
            {VK_LEFT, IDC_RADIO_PAIR, "Left wraps at the start"},
            {VK_UP, IDC_RADIO_SINGLE, "Up goes back"},
            {VK_DOWN, IDC_RADIO_PAIR, "Down goes on"},
        };
        for (const Step& step : steps) {
            CHeadlessBackend::PressKey(CWnd::GetFocus(), step.key);
            EXPECT_EQ(FocusId(), step.reached) << step.what;
            // Focus and choice have to move together, so both are compared with the same id.
            EXPECT_EQ(page.GetCheckedRadioButton(IDC_RADIO_SINGLE, IDC_RADIO_OFF), step.reached) << step.what;
        }
        EXPECT_EQ(page.m_clicked, (std::vector<int>{IDC_RADIO_PAIR, IDC_RADIO_SINGLE, IDC_RADIO_PAIR,
                                                    IDC_RADIO_SINGLE, IDC_RADIO_PAIR}))
            << "each button reached tells its click";
        AfxSetKeyState(VK_CONTROL, TRUE);
        CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_RIGHT);
        AfxSetKeyState(VK_CONTROL, FALSE);
        EXPECT_EQ(FocusId(), IDC_RADIO_PAIR) << "Ctrl+Right is no move within the group";
        EXPECT_EQ(IdAfterTab(), IDC_RADIO_VALUE) << "Tab leaves the group";
        EXPECT_EQ(IdAfterTab(TRUE), IDC_RADIO_PAIR) << "Shift+Tab comes back to the button chosen";

        // Now the group of the dialog itself: Right goes from medium to fast, and the choice on
        // the page must stay as it was.
        dlg.GetDlgItem(IDC_SPEED_MEDIUM)->SetFocus();
        CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_RIGHT);
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_SPEED_SLOW, IDC_SPEED_FAST), IDC_SPEED_FAST) << "the dialog's own";
        EXPECT_EQ(page.GetCheckedRadioButton(IDC_RADIO_SINGLE, IDC_RADIO_OFF), IDC_RADIO_PAIR) << "another group's";
        page.DestroyWindow();
        CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A list without rows shows no focus, so Tab and Shift+Tab pass it until
// it holds one.
TEST_F(DialogTest, TabPassesAListWhileItHasNoRows)
{
    CSettingsDlg dialog;
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        CListCtrl list;
        // Made after the controls of the template, the list comes last in the tab order, between
        // Cancel and the wrap to the name.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT, CRect(0, 0, 50, 50), &dlg, kListId));
        dlg.GetDlgItem(IDCANCEL)->SetFocus();
        EXPECT_EQ(IdAfterTab(), IDC_NAME) << "empty: Tab from the last stop wraps";
        EXPECT_EQ(IdAfterTab(TRUE), IDCANCEL) << "empty: Shift+Tab from the first stop wraps";
        list.InsertColumn(0, "Name");
        list.InsertItem(0, "first");
        // The focus is on Cancel from the Shift+Tab above, so the same Tab that wrapped before now
        // stops at the list.
        EXPECT_EQ(IdAfterTab(), kListId) << "with a row";
        EXPECT_EQ(IdAfterTab(), IDC_NAME);
        EXPECT_EQ(IdAfterTab(TRUE), kListId);
        list.DestroyWindow();
        CHeadlessBackend::PressKey(dlg.GetDlgItem(IDCANCEL), VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, EnterPressesThePushButtonWithTheFocusElseTheDefaultButton)
{
    struct Case {
        const char* focus;
        int id;
        INT_PTR result;
    };
    // A push button with the focus takes Enter for itself, so Cancel cancels. A check box is a
    // button too, but Enter passes it by and presses OK.
    const Case cases[] = {
        {"Cancel", IDCANCEL, IDCANCEL},
        {"OK", IDOK, IDOK},
        {"a check box", IDC_ENABLED, IDOK},
        {"an entry field", IDC_NAME, IDOK},
    };
    for (const Case& entered : cases) {
        CSettingsDlg dialog;
        m_backend.OnDialog(IDD_SETTINGS, [&entered](CDialog& dlg) {
            CHeadlessBackend::TypeText(dlg.GetDlgItem(IDC_NAME), "zzz");
            dlg.GetDlgItem(entered.id)->SetFocus();
            CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_RETURN);
        });
        EXPECT_EQ(dialog.DoModal(), entered.result) << "Enter on " << entered.focus;
        // The typed "zzz" reaches the member when Enter led to OK; the Cancel row must leave
        // "pump".
        EXPECT_EQ(dialog.m_strName, entered.result == IDOK ? "zzz" : "pump") << "Enter on " << entered.focus;
        EXPECT_EQ(dialog.m_bEnabled, BST_CHECKED) << "Enter on " << entered.focus << " toggles no check box";
    }
}

// A text of many lines that takes typing keeps Enter for a line break, and
// leaves Tab, Shift+Tab and Escape to the dialog; one only shown keeps none.
TEST_F(DialogTest, ATextOfManyLinesKeepsEnterOnlyWhileItTakesTypingAndNeverTabOrEscape)
{
    const int kNotes = 900;
    for (const BOOL readOnly : {FALSE, TRUE}) {
        CSettingsDlg dialog;
        m_backend.OnDialog(IDD_SETTINGS, [readOnly](CDialog& dlg) {
            CEdit notes;
            const DWORD shownOnly = readOnly ? DWORD(ES_READONLY) : 0;
            // Added after the template's controls, this edit is the last stop: Tab from it wraps
            // to the name and Shift+Tab goes to Cancel.
            ASSERT_TRUE(notes.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | shownOnly,
                                     CRect(10, 120, 200, 160), &dlg, kNotes));
            notes.SetFocus();
            EXPECT_EQ(IdAfterTab(), IDC_NAME) << "read-only " << readOnly;
            notes.SetFocus();
            EXPECT_EQ(IdAfterTab(TRUE), IDCANCEL) << "read-only " << readOnly;
            notes.SetFocus();
            CHeadlessBackend::TypeText(&notes, "a");
            // The key goes down, and its character follows while the
            // dialog is still there.
            CHeadlessBackend::PressKey(&notes, VK_RETURN);
            // In the read-only pass Enter has already pressed OK. In the other pass it became a
            // line break and the dialog still runs, so Escape has to end it, which makes the
            // result IDCANCEL.
            if (!readOnly) {
                EXPECT_EQ(notes.GetWindowText(), "a\r\n") << "Enter types a line break";
                EXPECT_TRUE(static_cast<CDialog&>(dlg).ContinueModal());
                CHeadlessBackend::PressKey(&notes, VK_ESCAPE);
            }
        });
        EXPECT_EQ(dialog.DoModal(), readOnly ? IDOK : IDCANCEL) << "read-only " << readOnly;
    }
}

TEST_F(DialogTest, AFailedCheckKeepsTheDialogOpenOnTheBadField)
{
    CSettingsDlg dialog;
    // Answers each message box with OK; the backend keeps their texts, which are compared at the
    // end.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        struct Case {
            int id;
            const char* text;
            const char* message;
        };
        // "150" is a number but breaks the range, while "12x" and "abc" fail before any range is
        // looked at, so each row brings a different message.
        const Case cases[] = {
            {IDC_COUNT, "150", "Please enter an integer between 0 and 99."},
            {IDC_COUNT, "12x", "Please enter an integer."},
            {IDC_RATIO, "abc", "Please enter a number."},
        };
        for (const Case& bad : cases) {
            // Both fields get good values before one is spoiled. The count is exchanged before the
            // ratio, so a leftover "12x" would be reported in the pass meant for "abc".
            dlg.SetDlgItemText(IDC_COUNT, "7");
            dlg.SetDlgItemText(IDC_RATIO, "2");
            dlg.SetDlgItemText(bad.id, bad.text);
            CHeadlessBackend::ClickButton(&dlg, IDOK);
            EXPECT_TRUE(static_cast<CDialog&>(dlg).ContinueModal()) << bad.text;
            EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(bad.id)) << bad.text;
        }
        // 99 is the upper bound itself and has to be accepted.
        dlg.SetDlgItemText(IDC_COUNT, "99");
        dlg.SetDlgItemText(IDC_RATIO, "2");
        CHeadlessBackend::ClickButton(&dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nCount, 99);
    const auto& shown = m_backend.GetMessageBoxes();
    // Three bad values, three boxes: the final OK adds none. An ASSERT, because the lines below
    // index the list.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Please enter an integer between 0 and 99.");
    EXPECT_EQ(shown[1].text, "Please enter an integer.");
    EXPECT_EQ(shown[2].text, "Please enter a number.");
}

TEST_F(DialogTest, ADialogObjectRunsAgainAndAMissingTemplateGivesMinusOne)
{
    CSettingsDlg dialog;
    // Registered once, this handler answers both runs.
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) { CHeadlessBackend::ClickButton(&dlg, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nInitCount, 2);
    EXPECT_EQ(m_backend.GetShownDialogs(), (std::vector<UINT>{IDD_SETTINGS, IDD_SETTINGS}));

    // No template has this id, so no window is made and DoModal returns -1, which a caller can
    // tell from IDOK and IDCANCEL.
    CDialog missing(999);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnits)
{
    CSettingsDlg dialog;
    m_backend.OnDialog(IDD_SETTINGS, [](CDialog& dlg) {
        // Base units 6 x 13: x * 6 / 4 across, y * 13 / 8 down.
        CRect name;
        // The rectangle comes in screen coordinates and is turned into those of the dialog, so the
        // result does not depend on where the dialog stands.
        dlg.GetDlgItem(IDC_NAME)->GetWindowRect(&name);
        dlg.ScreenToClient(&name);
        // The left edge is 10 units, 10 * 6 / 4 = 15; the top is 10 units as well, 10 * 13 / 8 =
        // 16.25, which gives 16.
        EXPECT_EQ(name, CRect(15, 16, 165, 39));
        CRect client;
        dlg.GetClientRect(&client);
        // 200 by 120 units: 200 * 6 / 4 = 300 and 120 * 13 / 8 = 195.
        EXPECT_EQ(client, CRect(0, 0, 300, 195));
        CRect window;
        dlg.GetWindowRect(&window);
        // The template's size is that of the client area; the frame and caption are added outside
        // it.
        EXPECT_EQ(window.Width() - client.Width(), 6);
        EXPECT_EQ(window.Height() - client.Height(), 26);
        EXPECT_EQ(dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(IDC_LEVEL)) != nullptr, true);
        // Ends the dialog directly with this result, without a click on OK.
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(DialogTest, TypedCharactersReachASubclassedEditFirst)
{
    CSettingsDlg dialog;
    // Declared outside the handler so that it outlives the window it is attached to, which goes
    // away inside DoModal.
    CDigitsEdit digits;
    m_backend.OnDialog(IDD_SETTINGS, [&digits](CDialog& dlg) {
        ASSERT_TRUE(digits.SubclassDlgItem(IDC_COUNT, &dlg));
        digits.SetWindowText("");
        CHeadlessBackend::TypeText(&digits, "a1b2c3");
        EXPECT_EQ(digits.GetWindowText(), "123");
        // Selects the "2" of "123", so the 9 replaces it. The caret then stands behind the 9, and
        // two backspaces remove the 9 and the 1, leaving "3".
        digits.SetSel(1, 2);
        CHeadlessBackend::TypeText(&digits, "9");
        EXPECT_EQ(digits.GetWindowText(), "193");
        CHeadlessBackend::TypeText(&digits, "\b\b");
        EXPECT_EQ(digits.GetWindowText(), "3");

        // The name field is limited to eight characters by its check.
        CEdit* name = static_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME));
        name->SetWindowText("");
        CHeadlessBackend::TypeText(name, "abcdefghij");
        EXPECT_EQ(name->GetWindowText(), "abcdefgh");
        CHeadlessBackend::ClickButton(&dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The exchange reads the control through its id, so subclassing it does not get in the way of
    // saving.
    EXPECT_EQ(dialog.m_nCount, 3);
    EXPECT_EQ(dialog.m_strName, "abcdefgh");
}

TEST_F(DialogTest, ModelessDialogLivesUntilDestroyed)
{
    CSettingsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SETTINGS));
    EXPECT_EQ(dialog.m_nInitCount, 1);
    EXPECT_EQ(dialog.GetDlgItem(IDC_NAME)->GetWindowText(), "pump");
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Cancel hides a modeless dialog and leaves its window alive, which is why DestroyWindow below
    // still succeeds.
    CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.DestroyWindow());
    // The backend's list records modal runs, so a dialog opened with Create does not appear in it.
    EXPECT_TRUE(m_backend.GetShownDialogs().empty());
}

// A dialog with a row of three tabs, counting the tab changes it is told of.
class CTabbedDlg : public CSettingsDlg {
public:
    // lParam points to the NMHDR that begins each notification, and its code tells a tab change
    // from the rest. The base class still gets the message after the count.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE)
            ++m_nChanges;
        return CSettingsDlg::OnNotify(wParam, lParam, pResult);
    }
    // Created by the test once the dialog has its window; the template knows nothing of it.
    CTabCtrl m_tabs;
    int m_nChanges = 0;
};

TEST_F(DialogTest, CtrlTabAndCtrlPageKeysChooseTabsFromAnywhereInTheDialog)
{
    CTabbedDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SETTINGS));
    dialog.ShowWindow(SW_SHOW);
    // Without WS_TABSTOP the row takes no focus, so the keys are pressed in the name field and the
    // dialog has to find the tabs.
    ASSERT_TRUE(dialog.m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &dialog, 900));
    for (const char* label : {"A", "B", "C"})
        dialog.m_tabs.InsertItem(dialog.m_tabs.GetItemCount(), label);
    CWnd* field = dialog.GetDlgItem(IDC_NAME);
    struct Case {
        UINT key;
        BOOL shift;
        BOOL alt;
        int tab;
    };
    // The rows build on each other, starting at tab 0: forward to 1 and 2, round to 0, back round
    // to 2, back to 1, and with Alt held it stays at 1.
    const Case cases[] = {
        {VK_NEXT, FALSE, FALSE, 1}, {VK_TAB, FALSE, FALSE, 2}, {VK_NEXT, FALSE, FALSE, 0},  // wraps
        {VK_TAB, TRUE, FALSE, 2},   {VK_PRIOR, FALSE, FALSE, 1},
        {VK_NEXT, FALSE, TRUE, 1},  // Ctrl+Alt is no tab key
    };
    int changes = 0;
    for (const Case& c : cases) {
        AfxSetKeyState(VK_CONTROL, TRUE);
        AfxSetKeyState(VK_SHIFT, c.shift);
        AfxSetKeyState(VK_MENU, c.alt);
        CHeadlessBackend::PressKey(field, c.key);
        // The row with Alt must report no change, so the expected count ends at 5 after six key
        // presses.
        changes += c.alt ? 0 : 1;
        EXPECT_EQ(dialog.m_tabs.GetCurSel(), c.tab) << "key " << c.key << (c.shift ? " with Shift" : "");
        EXPECT_EQ(dialog.m_nChanges, changes);
    }
    // Released before the last press, which is meant to be PageDown with no modifier held.
    for (int key : {VK_CONTROL, VK_SHIFT, VK_MENU})
        AfxSetKeyState(key, FALSE);
    CHeadlessBackend::PressKey(field, VK_NEXT);
    EXPECT_EQ(dialog.m_tabs.GetCurSel(), 1) << "PageDown alone";
    EXPECT_TRUE(dialog.DestroyWindow());
}

}  // namespace
