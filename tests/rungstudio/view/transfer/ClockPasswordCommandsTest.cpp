// Set RTC and Password from the view's commands against the test relay: one
// clock dialog however often it is opened, the relay's clock shown and
// written back, the password dialog the relay's state chooses, and the
// clock dialog a program file with a broken daylight-saving rule opens on
// the next paint.
#include "TransferFixture.h"

#include "document/CQM5LADDERDoc.h"

#include "dialogs/link/CNewPasswordDlg.h"
#include "dialogs/link/CPasswordChangeDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "ui/CCmdUI.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

class ClockPasswordCommands : public TransferFixture {
protected:
    void TearDown() override
    {
        for (CDialog* dialog : std::initializer_list<CDialog*>{&m_view->m_RtcDlg, &m_view->m_ChangePasswordDlg,
                                                               &m_view->m_NewPasswordDlg}) {
            if (dialog->m_hWnd)
                dialog->DestroyWindow();
        }
        TransferFixture::TearDown();
    }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
    static int Field(CDialog& dialog, int id) { return int(dialog.GetDlgItemInt(id)); }
    // The dialog's top-left corner relative to the view's.
    CPoint PlaceOverView(CDialog& dialog)
    {
        CRect view;
        m_view->GetWindowRect(&view);
        CRect rect;
        dialog.GetWindowRect(&rect);
        return CPoint(rect.left - view.left, rect.top - view.top);
    }
    static CPoint Expected(const CRect& view, const CRect& dialog)
    {
        return CPoint(view.Width() / 2 - dialog.Width() / 2, view.Height() / 2 - dialog.Height() / 3);
    }
    CRect ViewRect()
    {
        CRect rect;
        m_view->GetWindowRect(&rect);
        return rect;
    }
    CRect DialogRect(CDialog& dialog)
    {
        CRect rect;
        dialog.GetWindowRect(&rect);
        return rect;
    }
};

// A second Set RTC makes the dialog's window anew, on the PC's clock again;
// the simulation ends first.
TEST_F(ClockPasswordCommands, SetRtcTwiceLeavesOneClockDialogOverTheView)
{
    m_view->m_bLinked = FALSE;
    m_view->m_RtcDlg.m_pfnNow = [] { return CTime(2024, 12, 10, 13, 4, 5); };
    Command(ID_LADDER_SIMULATOR);
    ASSERT_TRUE(m_view->m_bSimulating);

    Command(ID_LADDER_SET_RTC);
    CSetRTCDlg& dialog = m_view->m_RtcDlg;
    ASSERT_NE(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(m_view->m_bSimulating);
    EXPECT_EQ(Field(dialog, IDC_SETRTC_HOUR), 13);
    dialog.SetDlgItemText(IDC_SETRTC_HOUR, "5");
    Command(ID_LADDER_SET_RTC);

    EXPECT_EQ(Field(dialog, IDC_SETRTC_HOUR), 13);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(PlaceOverView(dialog), Expected(ViewRect(), DialogRect(dialog)));
    EXPECT_TRUE(m_relay.Requests().empty());
}

// Linked, the dialog opens on the relay's clock and OK writes it back with
// the daylight-saving rule the view keeps.
TEST_F(ClockPasswordCommands, SetRtcShowsAndWritesTheLinkedRelaysClock)
{
    RelayIs(true, true, "31", "310");
    Command(ID_LADDER_SET_RTC);
    CSetRTCDlg& dialog = m_view->m_RtcDlg;
    EXPECT_EQ(Field(dialog, IDC_SETRTC_HOUR), 14);
    EXPECT_EQ(Field(dialog, IDC_SETRTC_MONTH), 12);
    EXPECT_EQ(Field(dialog, IDC_SETRTC_DAY), 31);
    dialog.SetDlgItemText(IDC_SETRTC_HOUR, "9");
    const size_t before = m_relay.Requests().size();

    CHeadlessBackend::ClickButton(&dialog, IDOK);

    EXPECT_EQ(Commands(before), std::vector<std::string>({"IR", "BW", "SWN"}));
    EXPECT_EQ(LastOf("BW", before).substr(0, 9), "BWR010309");
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(ClockPasswordCommands, PasswordOpensTheDialogTheRelaysStateChooses)
{
    struct Case {
        int relayPassword;   // -1: none
        UINT shown;          // the dialog that opens
    } const cases[] = {{0x1234, CPasswordChangeDlg::IDD}, {-1, CNewPasswordDlg::IDD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        RelayIs(true, true, "31", "310", c.relayPassword);
        m_doc->SetModifiedFlag(FALSE);
        m_view->m_ChangePasswordDlg.m_strNew = "stale";
        m_view->m_NewPasswordDlg.m_strPassword = "stale";

        Command(ID_LADDER_PASSWORD);

        const bool change = c.shown == CPasswordChangeDlg::IDD;
        CDialog& open = change ? static_cast<CDialog&>(m_view->m_ChangePasswordDlg) : m_view->m_NewPasswordDlg;
        CDialog& other = change ? static_cast<CDialog&>(m_view->m_NewPasswordDlg) : m_view->m_ChangePasswordDlg;
        ASSERT_NE(open.m_hWnd, nullptr);
        EXPECT_TRUE(open.IsWindowVisible());
        EXPECT_EQ(other.m_hWnd, nullptr);
        const int field = change ? IDC_PASSWORD_NEW : IDC_NEW_PASSWORD;
        EXPECT_EQ(open.GetDlgItem(field)->GetWindowText(), "");
        EXPECT_EQ(PlaceOverView(open), Expected(ViewRect(), DialogRect(open)));
        EXPECT_TRUE(m_doc->IsModified());
        open.DestroyWindow();
    }
}

// The new password goes to the relay and into the program's.
TEST_F(ClockPasswordCommands, ANewPasswordAcceptedByTheRelayIsTheProgramsPassword)
{
    RelayIs(true, true, "31", "310");
    Command(ID_LADDER_PASSWORD);
    CNewPasswordDlg& dialog = m_view->m_NewPasswordDlg;
    ASSERT_NE(dialog.m_hWnd, nullptr);
    CHeadlessBackend::TypeText(dialog.GetDlgItem(IDC_NEW_PASSWORD), "5a2c");

    CHeadlessBackend::ClickButton(&dialog, IDOK);

    EXPECT_EQ(LastOf("PA"), "PA5A2C");
    EXPECT_EQ(m_view->m_nPassword, 0x5A2C);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(ClockPasswordCommands, AFailedStatusReadOpensNoPasswordDialog)
{
    m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, -1);
    m_doc->SetModifiedFlag(FALSE);
    Command(ID_LADDER_PASSWORD);
    EXPECT_EQ(m_view->m_ChangePasswordDlg.m_hWnd, nullptr);
    EXPECT_EQ(m_view->m_NewPasswordDlg.m_hWnd, nullptr);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(ClockPasswordCommands, PasswordIsEnabledOnlyLinkedWithoutATransfer)
{
    struct Row {
        BOOL linked, reading, writing, enabled;
    } const rows[] = {
        {TRUE, FALSE, FALSE, TRUE},
        {FALSE, FALSE, FALSE, FALSE},
        {TRUE, TRUE, FALSE, FALSE},
        {TRUE, FALSE, TRUE, FALSE},
    };
    for (const Row& row : rows) {
        m_view->m_bLinked = row.linked;
        m_view->m_bReading = row.reading;
        m_view->m_bWriting = row.writing;
        CCmdUI state(ID_LADDER_PASSWORD);
        m_view->OnUpdatePassword(&state);
        EXPECT_EQ(state.m_bEnabled, row.enabled) << row.linked << row.reading << row.writing;
    }
    m_view->m_bReading = m_view->m_bWriting = FALSE;
}

// A program file whose daylight-saving rule was broken opens the clock
// dialog on the next paint, once.
TEST_F(ClockPasswordCommands, ABrokenDaylightSavingRuleOpensTheClockDialogOnce)
{
    m_view->m_bLinked = FALSE;
    m_doc->m_bBadDstData = TRUE;
    m_view->Invalidate(TRUE);
    m_backend.Paint(m_view);
    ASSERT_NE(m_view->m_RtcDlg.m_hWnd, nullptr);
    EXPECT_TRUE(m_view->m_RtcDlg.IsWindowVisible());
    EXPECT_FALSE(m_doc->m_bBadDstData);
    m_view->m_RtcDlg.SetDlgItemText(IDC_SETRTC_HOUR, "5");

    m_view->Invalidate(TRUE);
    m_backend.Paint(m_view);
    EXPECT_EQ(Field(m_view->m_RtcDlg, IDC_SETRTC_HOUR), 5);
}
