// The password dialogs against the test relay: the frames they send, what
// the program keeps, and the hexadecimal filter of their fields.
#include "LinkDialogFixture.h"

#include "dialogs/link/CNewPasswordDlg.h"
#include "dialogs/link/CPasswordChangeDlg.h"
#include "dialogs/link/CPasswordDlg.h"
#include "diagram/CProgramDiagram.h"

#include "ui/docview/CDocument.h"

#include "fbd_link_dialog_ids.h"

namespace {

const std::string kPasswordError = "Password error!!!";

// Each test starts with an open link to a relay that has a password and accepts whatever is sent.
// Tests for other situations override single replies afterwards, since a later SetReply for the
// same command replaces the earlier one.
class PasswordTest : public LinkDialogTest {
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        OpenLink();
        m_relay.SetReply("IR", "0300");
        // For "PA", an answer of 0 means the password was accepted and 1 that it was refused.
        m_relay.SetReply("PA", "0");
        HasPassword(true);
    }
    // The last digit of the reply tells the dialogs whether the relay has a password, which
    // decides if the old one is asked for.
    void HasPassword(bool set) { m_relay.SetReply("MR", set ? "030001" : "030000"); }
    // Types into the field, then presses OK; whether the dialog stayed open.
    template <class Dialog>
    BOOL TypeAndOk(Dialog& dialog, std::vector<std::pair<int, const char*>> typed)
    {
        BOOL stayedOpen = FALSE;
        // Capturing by reference is sound here because DoModal runs the handler before this
        // function returns.
        OnDialog(Dialog::IDD, [&](CDialog& shown) {
            for (const auto& [nID, text] : typed) {
                // TypeText adds to the text already in the field, so the field is emptied first.
                shown.GetDlgItem(nID)->SetWindowText("");
                CHeadlessBackend::TypeText(shown.GetDlgItem(nID), text);
            }
            CHeadlessBackend::ClickButton(&shown, IDOK);
            // This is read straight after OK: FALSE means that OK ended the dialog, TRUE that it
            // waits for another try.
            stayedOpen = shown.ContinueModal();
        });
        dialog.DoModal();
        return stayedOpen;
    }
    // The "PA" requests the relay received, as their four digits.
    std::vector<std::string> PasswordsSent() const
    {
        std::vector<std::string> sent;
        for (const std::string& frame : m_relay.Requests()) {
            // The command is at positions 5 and 6 of a frame and the password digits at 7 to 10,
            // so a frame with "PA12AB" from position 5 on yields "12AB". Requests with other
            // commands are skipped.
            if (frame.compare(5, 2, "PA") == 0)
                sent.push_back(frame.substr(7, 4));
        }
        return sent;
    }

    // The dialogs write into this program's password through a pointer, so it must outlive them.
    // Its password starts at 0.
    CProgramDiagram m_program;
};

TEST_F(PasswordTest, AFieldTakesOnlyHexadecimalDigits)
{
    CPasswordDlg dialog;
    CString shown;
    OnDialog(CPasswordDlg::IDD, [&](CDialog& open) {
        // The three calls build up one text: "g" is dropped without disturbing the digits around
        // it, and the letters keep their case. Upper case is applied only when sending.
        CHeadlessBackend::TypeText(open.GetDlgItem(IDC_PASSWORD), "1a");
        CHeadlessBackend::TypeText(open.GetDlgItem(IDC_PASSWORD), "g");
        CHeadlessBackend::TypeText(open.GetDlgItem(IDC_PASSWORD), "F");
        shown = open.GetDlgItem(IDC_PASSWORD)->GetWindowText();
    });
    dialog.DoModal();
    EXPECT_EQ(shown, "1aF");
}

TEST_F(PasswordTest, TheNewPasswordIsSentAndKeptWithFfffMeaningNone)
{
    // The frame carries upper-case digits while the program keeps the number, so "12ab" becomes
    // "12AB" and 0x12AB. Both "ffff" and an empty field are sent as "0000" and kept as 0, meaning
    // no password.
    struct Case {
        const char* typed;
        const char* sent;
        int kept;
    } const cases[] = { { "12ab", "12AB", 0x12AB }, { "ffff", "0000", 0 }, { "", "0000", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CDocument document;
        CNewPasswordDlg dialog;
        dialog.m_pProgramPassword = &m_program.m_nProgramPassword;
        dialog.m_pDocument = &document;
        // The relay's record grows over all cases, so only the difference shows what this dialog
        // sent.
        const size_t before = PasswordsSent().size();

        EXPECT_FALSE(TypeAndOk(dialog, { { IDC_NEW_PASSWORD, c.typed } }));

        // This has to be an ASSERT: back() on the next line needs at least one entry.
        ASSERT_EQ(PasswordsSent().size(), before + 1);
        EXPECT_EQ(PasswordsSent().back(), c.sent);
        EXPECT_EQ(m_program.m_nProgramPassword, c.kept);
        EXPECT_TRUE(document.IsModified());
    }
}

TEST_F(PasswordTest, AChangeSendsTheOldThenTheNewPasswordWhichTheProgramKeeps)
{
    CPasswordChangeDlg dialog;
    dialog.m_pProgramPassword = &m_program.m_nProgramPassword;

    EXPECT_FALSE(TypeAndOk(dialog, { { IDC_PASSWORD_OLD, "1234" }, { IDC_PASSWORD_NEW, "ffff" } }));

    // The order matters: the relay must accept the old password before it is given the new one,
    // and "ffff" is turned into "0000" here too.
    EXPECT_EQ(PasswordsSent(), (std::vector<std::string> { "1234", "0000" }));
    EXPECT_EQ(m_program.m_nProgramPassword, 0);
    EXPECT_TRUE(m_messages.empty());
}

// The program keeps its password until the relay accepted the new one.
TEST_F(PasswordTest, ARefusedNewPasswordLeavesTheProgramsPasswordInBothDialogs)
{
    // This value differs from every password typed below, so a write made too early would show.
    m_program.m_nProgramPassword = 0x1111;
    m_relay.SetReply("PA", "1");
    // Without a password in the relay the change dialog sends only the new one, so the refusal in
    // the second part meets that one.
    HasPassword(false);
    CDocument document;
    CNewPasswordDlg created;
    created.m_pProgramPassword = &m_program.m_nProgramPassword;
    created.m_pDocument = &document;
    EXPECT_FALSE(TypeAndOk(created, { { IDC_NEW_PASSWORD, "2222" } }));
    EXPECT_EQ(m_program.m_nProgramPassword, 0x1111);
    EXPECT_FALSE(document.IsModified());

    CPasswordChangeDlg changed;
    changed.m_pProgramPassword = &m_program.m_nProgramPassword;
    EXPECT_FALSE(TypeAndOk(changed, { { IDC_PASSWORD_NEW, "3333" } }));
    EXPECT_EQ(m_program.m_nProgramPassword, 0x1111);

    // The relay took the old password and refused the new one.
    HasPassword(true);
    // The longer key wins over plain "PA": 1234 is accepted while 4444 still gets the refusal set
    // above.
    m_relay.SetReply("PA1234", "0");
    CPasswordChangeDlg again;
    again.m_pProgramPassword = &m_program.m_nProgramPassword;
    EXPECT_FALSE(TypeAndOk(again, { { IDC_PASSWORD_OLD, "1234" }, { IDC_PASSWORD_NEW, "4444" } }));
    EXPECT_EQ(m_program.m_nProgramPassword, 0x1111);
    // Three dialogs ran and each reported its refusal once.
    EXPECT_EQ(m_messages, std::vector<std::string>(3, kPasswordError));
}

TEST_F(PasswordTest, ARefusedOldPasswordIsReportedAndTheDialogCloses)
{
    m_relay.SetReply("PA", "1");
    m_program.m_nProgramPassword = 0x1111;
    CPasswordChangeDlg dialog;
    dialog.m_pProgramPassword = &m_program.m_nProgramPassword;

    EXPECT_FALSE(TypeAndOk(dialog, { { IDC_PASSWORD_OLD, "9999" }, { IDC_PASSWORD_NEW, "2222" } }));

    // After the refusal the new password is never sent, so the relay sees one request only.
    EXPECT_EQ(PasswordsSent(), std::vector<std::string> { "9999" });
    EXPECT_EQ(m_messages, std::vector<std::string> { kPasswordError });
    EXPECT_EQ(m_program.m_nProgramPassword, 0x1111);
}

TEST_F(PasswordTest, AFailedExchangeKeepsTheChangeDialogOpen)
{
    // Silence is neither acceptance nor refusal. A refusal closes the dialog with a message, but a
    // missing answer leaves it open so the user can press OK again.
    m_relay.InjectFault("PA", CTestRelay::Fault::Silence, -1);
    CPasswordChangeDlg dialog;
    dialog.m_pProgramPassword = &m_program.m_nProgramPassword;

    EXPECT_TRUE(TypeAndOk(dialog, { { IDC_PASSWORD_OLD, "1234" }, { IDC_PASSWORD_NEW, "2222" } }));
    EXPECT_EQ(m_program.m_nProgramPassword, 0);
}

TEST_F(PasswordTest, ARelayWithoutPasswordDisablesTheOldPasswordAndTakesTheNewOne)
{
    HasPassword(false);
    CPasswordChangeDlg dialog;
    dialog.m_pProgramPassword = &m_program.m_nProgramPassword;
    BOOL oldEnabled = TRUE;
    // TypeAndOk is not used because the state of the old field must be read before OK is pressed.
    OnDialog(CPasswordChangeDlg::IDD, [&](CDialog& shown) {
        oldEnabled = shown.GetDlgItem(IDC_PASSWORD_OLD)->IsWindowEnabled();
        shown.SetDlgItemText(IDC_PASSWORD_NEW, "");
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    dialog.DoModal();

    EXPECT_FALSE(oldEnabled);
    // One request only: the disabled field sends nothing, and the empty new password goes out as
    // "0000".
    EXPECT_EQ(PasswordsSent(), std::vector<std::string> { "0000" });
    EXPECT_EQ(m_program.m_nProgramPassword, 0);
}

TEST_F(PasswordTest, TheEntryDialogReportsWhatTheRelaySaid)
{
    // The mode selects which flag holds the result: m_bReadAccepted in read mode, m_bAccepted in
    // write mode. With the box ticked the write mode accepts without asking, so the verdict "1" in
    // the first row has no effect.
    struct Case {
        int readMode;
        bool tick;
        const char* verdict;    // the relay's answer
        int accepted;           // the result flag of the mode
        size_t frames;
    } const cases[] = {
        { 0, true, "1", 1, 0 },   // write mode, box ticked: no frame
        { 0, false, "0", 1, 1 },
        { 0, false, "1", 0, 1 },
        { 1, false, "0", 1, 1 },
        { 1, false, "1", 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.readMode << c.tick << c.verdict);
        m_relay.SetReply("PA", c.verdict);
        CPasswordDlg dialog;
        dialog.m_bReadMode = c.readMode;
        BOOL boxEnabled = FALSE;
        OnDialog(CPasswordDlg::IDD, [&](CDialog& shown) {
            boxEnabled = shown.GetDlgItem(IDC_PASSWORD_SKIP)->IsWindowEnabled();
            shown.SetDlgItemText(IDC_PASSWORD, "4d2");
            if (c.tick)
                CHeadlessBackend::ClickButton(&shown, IDC_PASSWORD_SKIP);
            CHeadlessBackend::ClickButton(&shown, IDOK);
        });
        const size_t before = PasswordsSent().size();

        // The dialog ends with IDOK even when the relay refused, so callers have to look at the
        // flag.
        EXPECT_EQ(dialog.DoModal(), IDOK);

        // The box that skips the password is available in write mode only.
        EXPECT_EQ(boxEnabled, !c.readMode);
        EXPECT_EQ(c.readMode ? dialog.m_bReadAccepted : dialog.m_bAccepted, c.accepted);
        EXPECT_EQ(PasswordsSent().size() - before, c.frames);
        // The password is kept only if it was sent and accepted: "4d2" gives 0x4D2 in the second
        // and fourth rows. In the ticked row it stays 0 although the flag is set.
        EXPECT_EQ(dialog.m_nPassword, c.accepted && c.frames ? 0x4D2 : 0);
    }
}

}  // namespace
