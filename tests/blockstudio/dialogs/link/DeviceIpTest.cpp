// The device IP address dialogs of the Link Com Port dialog against a
// network relay on 127.0.0.1.
#include "LinkDialogFixture.h"

#include "dialogs/link/CIPAddressDlg.h"
#include "dialogs/link/CLinkComPortDlg.h"
#include "dialogs/link/CSetDeviceIPDlg.h"

#include "fbd_link_dialog_ids.h"

#include <string>

namespace {

std::vector<DWORD> g_waits;

// Takes the place of the dialog's real wait: it returns at once and notes the length, so a test
// can tell whether and how long the dialog would have paused.
void RecordWait(DWORD milliseconds)
{
    g_waits.push_back(milliseconds);
}

// Runs the Link Com Port dialog against the network relay. Tests register a handler for the
// address dialog first, then press the button that opens it.
class DeviceIpTest : public LinkDialogTest {
protected:
    // Value of the byte at index 3 that marks a datagram as a request to set the address.
    static constexpr BYTE SET_ADDRESS_MARK = 0xF8;

    void SetUp() override
    {
        LinkDialogTest::SetUp();
        StartNetDevice();
        // The list is global and outlives a test, so waits left by an earlier one must go.
        g_waits.clear();
        m_dialog.m_strExtraPorts = "";
        m_dialog.m_strProgramDir = m_strDir;
        m_dialog.m_pfnWait = RecordWait;
    }
    // Opens Link Com Port on "TCPIP" and presses the button there.
    CString PressInLinkDialog(int button)
    {
        CString caption;
        OnDialog(CLinkComPortDlg::IDD, [&](CDialog& shown) {
            auto& dialog = static_cast<CLinkComPortDlg&>(shown);
            CComboBox* ports = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LINK_PORT));
            ports->SetCurSel(ports->FindStringExact(-1, "TCPIP"));
            // SetCurSel sends no CBN_SELCHANGE, so the dialog's handler is called directly.
            dialog.OnSelchangePort();
            CHeadlessBackend::ClickButton(&dialog, button);
            // Read while the dialog is still open, and after the click, which returns once the
            // address dialog has closed.
            caption = dialog.GetDlgItem(IDC_LINK_DEVICE_IP)->GetWindowText();
        });
        m_dialog.DoModal();
        return caption;
    }
    int SetAddressRequests() const
    {
        int count = 0;
        // The size is tested first so that shorter datagrams are not read past their end; each
        // match adds 1.
        for (const CTestNetDevice::Bytes& datagram : m_device.Received())
            count += datagram.size() > 3 && datagram[3] == SET_ADDRESS_MARK;
        return count;
    }

    CLinkComPortDlg m_dialog { nullptr };
};

TEST_F(DeviceIpTest, AnUnchangedAddressSendsNothingButKeepsTheName)
{
    // The address is left as the dialog shows it and only the name changes, so the caption gains
    // the name while no set request goes out.
    OnDialog(CIPAddressDlg::IDD, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItem(IDC_DEVICE_IP)->GetWindowText(), "127.0.0.1");
        dialog.SetDlgItemText(IDC_DEVICE_NAME, "Pump house");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });

    EXPECT_EQ(PressInLinkDialog(IDC_LINK_DEVICE_IP), "127.0.0.1(Pump house)");
    EXPECT_EQ(SetAddressRequests(), 0);
    EXPECT_EQ(m_dialog.m_Devices.at(0).m_strName, "Pump house");
}

TEST_F(DeviceIpTest, ANameOfTwentySevenCharactersIsRefused)
{
    BOOL stayedOpen = FALSE;
    OnDialog(CIPAddressDlg::IDD, [&](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_DEVICE_NAME, std::string(27, 'n').c_str());
        CHeadlessBackend::ClickButton(&dialog, IDOK);
        // Asked inside the handler: true means that OK did not end the dialog.
        stayedOpen = dialog.ContinueModal();
    });

    PressInLinkDialog(IDC_LINK_DEVICE_IP);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(m_dialog.m_Devices.at(0).m_strName.IsEmpty());
}

TEST_F(DeviceIpTest, EachDialogHasTheRelayTakeTheAddressTyped)
{
    OnDialog(CIPAddressDlg::IDD, [](CDialog& dialog) {
        dialog.GetDlgItem(IDC_DEVICE_IP)->SetWindowText("127.0.0.9");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    PressInLinkDialog(IDC_LINK_DEVICE_IP);
    EXPECT_EQ(m_device.TakenAddress(), "127.0.0.9");
    // Changing the address through this dialog causes no wait, unlike the one below.
    EXPECT_TRUE(g_waits.empty());

    OnDialog(CSetDeviceIPDlg::IDD, [](CDialog& dialog) {
        // This dialog picks the relay by its MAC address, and hex digits in upper case are
        // accepted.
        dialog.SetDlgItemText(IDC_DEVICE_MAC, "00-1A-2B-3C-4D-5E");
        dialog.GetDlgItem(IDC_DEVICE_IP)->SetWindowText("127.0.0.7");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    const CString caption = PressInLinkDialog(IDC_LINK_SET_DEVICE_IP);
    EXPECT_EQ(m_device.TakenAddress(), "127.0.0.7");
    // The search runs again only after the relay had its time to restart.
    EXPECT_EQ(g_waits, std::vector<DWORD> { CLinkComPortDlg::NEW_ADDRESS_SETTLE_MS });
    EXPECT_EQ(caption, "127.0.0.1()");
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(DeviceIpTest, ARefusedAddressIsReportedAndNothingIsSearched)
{
    OnDialog(CSetDeviceIPDlg::IDD, [](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_DEVICE_MAC, "00-1a-2b-3c-4d-00");   // no such relay
        dialog.GetDlgItem(IDC_DEVICE_IP)->SetWindowText("127.0.0.7");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    PressInLinkDialog(IDC_LINK_SET_DEVICE_IP);
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string> { "set IP address failed!" });
    // The wait comes before a new search, so an empty list shows that the failure stopped short of
    // both.
    EXPECT_TRUE(g_waits.empty());
}

TEST_F(DeviceIpTest, AMalformedAddressKeepsTheDialogOpen)
{
    // Each case spoils one field: a MAC address of three pairs instead of six, or an IP part of
    // 300, above the limit of 255.
    struct Case {
        const char* mac;
        const char* ip;
        const char* shown;
    } const cases[] = {
        { "00-1a-2b", "127.0.0.7", "Please enter the MAC address" },
        { "00-1a-2b-3c-4d-5e", "127.0.0.300", "Please enter an IP address" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ip);
        CSetDeviceIPDlg dialog;
        BOOL stayedOpen = FALSE;
        OnDialog(CSetDeviceIPDlg::IDD, [&](CDialog& shown) {
            shown.SetDlgItemText(IDC_DEVICE_MAC, c.mac);
            shown.GetDlgItem(IDC_DEVICE_IP)->SetWindowText(c.ip);
            CHeadlessBackend::ClickButton(&shown, IDOK);
            stayedOpen = shown.ContinueModal();
        });
        // Messages add up across the cases, so the count of one below needs an empty list.
        m_messages.clear();
        dialog.DoModal();
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(m_messages.size(), 1u);
        // rfind with position 0 can match only at the start, so this checks the beginning of the
        // message and leaves the rest open.
        EXPECT_EQ(m_messages[0].rfind(c.shown, 0), 0u) << m_messages[0];
    }
}

}  // namespace
