// The Link Com Port dialog: the port list, opening the link, the station
// search range and the network relay chosen.
#include "LinkDialogFixture.h"

#include "dialogs/link/CLinkComPortDlg.h"

#include "ui/controls/CComboBox.h"

#include "fbd_link_dialog_ids.h"

#include <fstream>

#include <termios.h>

namespace {

// The dialog under test is a member, so its result fields can be read once DoModal has returned
// and its window is gone.
class LinkComPortTest : public LinkDialogTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: it creates the pseudo-terminal and the directory that
        // the next two lines pass to the dialog.
        LinkDialogTest::SetUp();
        m_dialog.m_strExtraPorts = CString(m_strPtyPath) + ";";
        m_dialog.m_strProgramDir = m_strDir;
    }
    // Runs the dialog; drive acts on it after it opened.
    INT_PTR Run(std::function<void(CLinkComPortDlg&)> drive)
    {
        // The handler must be registered before DoModal, which runs it. It holds drive by value,
        // because the backend keeps the handler beyond this statement. The downcast holds because
        // this template is only shown here by a CLinkComPortDlg.
        OnDialog(CLinkComPortDlg::IDD, [drive](CDialog& shown) { drive(static_cast<CLinkComPortDlg&>(shown)); });
        return m_dialog.DoModal();
    }
    static void SelectPort(CLinkComPortDlg& dialog, const CString& port)
    {
        CComboBox* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LINK_PORT));
        // As in Win32, a start index of -1 searches the list from its first entry, and SetCurSel
        // does not notify the dialog, so the selection handler is called by hand afterwards.
        combo->SetCurSel(combo->FindStringExact(-1, port));
        dialog.OnSelchangePort();
    }
    static CString SettingsPort(const CString& dir)
    {
        // A new CCommSettingsFile is built for each call, so the tests check what a later reader
        // of that directory would get.
        return CCommSettingsFile(dir).ReadPort();
    }

    CLinkComPortDlg m_dialog { nullptr };
};

TEST(PortList, PortsAreSortedByKindAndNumberEachOnce)
{
    // Numbers are compared as numbers: COM2 comes before COM10, although a text comparison would
    // put COM10 first. The second COM2 is dropped. Letter case does not affect the order, yet com1
    // keeps its spelling, and the by-id name follows the numbered tty names.
    struct Case {
        std::vector<const char*> inserted;
        std::vector<const char*> listed;
    } const cases[] = {
        {{"COM10", "COM2", "COM1", "COM2"}, {"COM1", "COM2", "COM10"}},
        {{"COM3", "com1", "COM10", "COM3"}, {"com1", "COM3", "COM10"}},
        {{"/dev/ttyUSB2", "/dev/ttyUSB0", "/dev/ttyS0", "/dev/serial/by-id/usb-relay"},
         {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB2", "/dev/serial/by-id/usb-relay"}},
    };
    for (const Case& c : cases) {
        std::vector<CString> ports;
        for (const char* name : c.inserted)
            CLinkComPortDlg::InsertPortSorted(ports, name);
        EXPECT_EQ(ports, std::vector<CString>(c.listed.begin(), c.listed.end()));
    }
}

TEST_F(LinkComPortTest, OkOpensTheChosenPortAt19200EightNoneOneAndSavesIt)
{
    std::vector<CString> listed;
    const INT_PTR result = Run([&](CLinkComPortDlg& dialog) {
        // The list is copied while the dialog is open; it is judged after DoModal has returned.
        listed = dialog.m_ports;
        SelectPort(dialog, m_strPtyPath.c_str());
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });

    EXPECT_EQ(result, IDOK);
    ASSERT_FALSE(listed.empty());
    // The network entry closes the list, behind the serial ports.
    EXPECT_EQ(listed.back(), "TCPIP");
    EXPECT_EQ(m_dialog.m_bPortOpened, 1);
    ASSERT_TRUE(g_LinkPort.IsOpen());
    termios line {};
    // The settings are read back from the open descriptor, so this checks what the terminal driver
    // holds and not what the dialog asked for.
    ASSERT_EQ(tcgetattr(g_LinkPort.m_hPort, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), speed_t(B19200));
    // CSIZE is a mask over the character size bits, so it has to be applied before comparing with
    // CS8. The next check wants both the parity and the second stop bit clear.
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
    EXPECT_EQ(SettingsPort(m_strDir), m_strPtyPath.c_str());

    // The saved port is chosen when the dialog opens again.
    g_LinkPort.Close();
    CLinkComPortDlg again(nullptr);
    // The extra ports work without the closing semicolon that SetUp adds.
    again.m_strExtraPorts = m_strPtyPath.c_str();
    again.m_strProgramDir = m_strDir;
    OnDialog(CLinkComPortDlg::IDD, [&](CDialog& shown) {
        EXPECT_EQ(shown.GetDlgItem(IDC_LINK_PORT)->GetWindowText(), m_strPtyPath.c_str());
    });
    // The handler presses no button, so the dialog ends as cancelled and opens nothing, even
    // though a saved port is selected.
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_EQ(again.m_bPortOpened, 0);
}

// No port saved yet: OK alone opens the entry the combo shows, or says why
// it could not.
TEST_F(LinkComPortTest, OkOnAFreshSettingsDirectoryOpensTheEntryShown)
{
    CString shown;
    // SelectPort is left out on purpose: the entry under test is the one the dialog chose by
    // itself.
    Run([&](CLinkComPortDlg& dialog) {
        shown = dialog.GetDlgItem(IDC_LINK_PORT)->GetWindowText();
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });

    ASSERT_FALSE(shown.IsEmpty());
    // Which entry comes first depends on the machine, and a port of its own may fail to open. Both
    // outcomes are accepted, but each must be consistent: an open port is also saved, a failed one
    // gives exactly one prompt naming it.
    if (m_dialog.m_bPortOpened) {
        EXPECT_TRUE(g_LinkPort.IsOpen());
        EXPECT_EQ(SettingsPort(m_strDir), shown);
    } else {
        EXPECT_EQ(m_prompts.m_Shown, std::vector<std::string> { "The port " + shown.str() + " could not be opened." });
    }
    // On a machine without serial ports of its own the test relay's comes first.
    if (m_dialog.m_ports.front() == m_strPtyPath.c_str()) {
        EXPECT_EQ(m_dialog.m_bPortOpened, 1);
    }
}

TEST_F(LinkComPortTest, APortThatDoesNotOpenIsReported)
{
    // This replaces the pseudo-terminal set in SetUp. The path lies in the test's new directory,
    // so no such file can exist.
    m_dialog.m_strExtraPorts = CString(m_strDir) + "/no-such-port;";
    Run([&](CLinkComPortDlg& dialog) {
        SelectPort(dialog, CString(m_strDir) + "/no-such-port");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    EXPECT_EQ(m_dialog.m_bPortOpened, 0);
    EXPECT_EQ(m_prompts.m_Shown,
              std::vector<std::string> { "The port " + std::string(m_strDir.str()) + "/no-such-port could not be opened." });
}

TEST_F(LinkComPortTest, APortAlreadyOpenIsReported)
{
    // The link is open before the dialog starts. Choosing the very same port must still end in the
    // prompt, with m_bPortOpened left at 0.
    OpenLink();
    Run([&](CLinkComPortDlg& dialog) {
        SelectPort(dialog, m_strPtyPath.c_str());
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    EXPECT_EQ(m_dialog.m_bPortOpened, 0);
    EXPECT_EQ(m_prompts.m_Shown, std::vector<std::string> { "the port opened already!" });
}

TEST_F(LinkComPortTest, TheRangeEditsRefuseWhatIsNoStationNumber)
{
    // The cases run in order within one open dialog, so each starts from the range the last one
    // left. 150 is refused and keeps 12, then -3 becomes 0. For the end, -5 leaves 99, 40 is
    // taken, and 100 leaves 40. Reordering the rows changes the expected values.
    struct Case {
        int nID;
        const char* typed;
        int from;
        int to;
    } const cases[] = {
        {IDC_LINK_RANGE_FROM, "12", 12, 99},
        {IDC_LINK_RANGE_FROM, "150", 12, 99},   // keeps the previous start
        {IDC_LINK_RANGE_FROM, "-3", 0, 99},
        {IDC_LINK_RANGE_TO, "-5", 0, 99},
        {IDC_LINK_RANGE_TO, "40", 0, 40},
        {IDC_LINK_RANGE_TO, "100", 0, 40},
    };
    Run([&](CLinkComPortDlg& dialog) {
        // The range edits can be used only while the search is switched on; switching it off at
        // the end disables them again.
        CHeadlessBackend::ClickButton(&dialog, IDC_LINK_SEARCH_ON);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_LINK_RANGE_FROM)->IsWindowEnabled());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            dialog.SetDlgItemText(c.nID, c.typed);
            if (c.nID == IDC_LINK_RANGE_FROM)
                dialog.OnChangeSearchFrom();
            else
                dialog.OnChangeSearchTo();
            EXPECT_EQ(dialog.m_nSearchFirst, c.from);
            EXPECT_EQ(dialog.m_nSearchLast, c.to);
        }
        CHeadlessBackend::ClickButton(&dialog, IDC_LINK_SEARCH_OFF);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_LINK_RANGE_TO)->IsWindowEnabled());
    });
}

TEST_F(LinkComPortTest, TheNetworkRelayFoundIsShownWithItsSavedName)
{
    StartNetDevice();
    // The lines are the port, the saved address, the number of named relays, then address and name
    // for each. The address must equal the one the test device answers with, or the name is not
    // matched. The temporary stream closes at the end of the statement, so the file is complete
    // before the dialog reads it.
    std::ofstream((m_strDir + "/qm5comfile.ini").c_str())
        << "TCPIP\n" << kDeviceMacText << "\n1\n" << kDeviceMacText << "\nPump house\n";
    CString caption;
    CString tip;
    Run([&](CLinkComPortDlg& dialog) {
        caption = dialog.GetDlgItem(IDC_LINK_DEVICE_IP)->GetWindowText();
        // The tip is made when the mouse moves over the address field, so a move message for that
        // window is passed in by hand.
        MSG message {};
        message.hwnd = dialog.GetDlgItem(IDC_LINK_DEVICE_IP)->m_hWnd;
        message.message = WM_MOUSEMOVE;
        dialog.PreTranslateMessage(&message);
        // A failed ASSERT leaves only this lambda. That is enough to keep the index on the next
        // line off an empty list.
        ASSERT_EQ(dialog.m_toolTip.GetTools().size(), 1u);
        tip = dialog.m_toolTip.GetTools()[0].text;
        EXPECT_TRUE(dialog.GetDlgItem(IDC_LINK_DEVICE)->IsWindowVisible());
        EXPECT_EQ(dialog.m_nLinkKind, 1);
    });
    EXPECT_EQ(caption, "127.0.0.1(Pump house)");
    EXPECT_EQ(tip, caption);
    // The tip window went with the dialog's (the toolkit's window of a tip
    // outliving its dialog could not be destroyed safely).
    EXPECT_EQ(m_dialog.m_toolTip.m_hWnd, nullptr);
}

}  // namespace
