/*
 * Prepares and clears away the surroundings the link dialog tests share. SetUp loads the resource
 * library, answers message boxes with OK, collects the texts of message dialogs, and starts a
 * relay on a pseudo-terminal whose path OpenLink later opens. The link port and several settings
 * are globals, so TearDown resets the port's prompts and view for the next test. OpenLink and
 * StartNetDevice are called only by tests that need an open port or a network relay.
 */
#include "LinkDialogFixture.h"

#include "dialogs/CMessageDlg.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"

#include <cstdlib>

const CTestNetDevice::Bytes LinkDialogTest::kDeviceMac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

namespace {
const DWORD kReplyMs = 30;
// The search collects answers for the whole window: long enough for the
// test relay's thread to answer on a machine loaded by every core's tests.
const DWORD kAnswerWindowMs = 400;
} // namespace

void LinkDialogTest::SetUp()
{
    ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
    CResourceLibrary::SetCurrent(&m_library);
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
        m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText.str());
    });
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable
    // array.
    char pattern[] = "/tmp/link-dialog-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_strDir = pattern;
    g_nStationNumber = DOCUMENT_STATION;
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_bSearchIdOnFailure = 1;
    g_LinkPort.SetPrompts(&m_prompts);
    m_strPtyPath = m_relay.StartPty();
    ASSERT_FALSE(m_strPtyPath.empty());
}

void LinkDialogTest::TearDown()
{
    // The port is closed before the relay at its other end stops.
    g_LinkPort.Close();
    g_LinkPort.SetPrompts(nullptr);
    g_LinkPort.SetLinkedView(nullptr);
    g_bSearchIdOnFailure = 0;
    m_relay.Stop();
    CResourceLibrary::SetCurrent(nullptr);
    const std::string command = "rm -rf '" + m_strDir.str() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void LinkDialogTest::OpenLink()
{
    ASSERT_EQ(g_LinkPort.Open(m_strPtyPath.c_str(), 19200, 2048, 2048), CSerial::LINK_OK);
    g_LinkPort.SetupReadTimer(19200, kReplyMs);
}

void LinkDialogTest::StartNetDevice()
{
    ASSERT_TRUE(m_device.Start());
    m_device.SetMac(kDeviceMac);
    ASSERT_TRUE(m_device.AddAnswer(CTestNetDevice::SearchAnswer(kDeviceMac)));
    CDeviceSearch& search = g_LinkPort.GetDeviceSearch();
    ASSERT_TRUE(search.SetTarget("127.0.0.1", WORD(m_device.Port())));
    // Port 0 lets the system pick a free local port, so parallel tests do not collide.
    search.SetLocalPort(0);
    search.SetAnswerWindow(kAnswerWindowMs);
}

void LinkDialogTest::RunTimersUntilEnd(CHeadlessBackend& backend, CDialog& dialog, int ticks)
{
    // The modal state is checked before each tick, so no timer fires on an ended dialog. Timer 2
    // gets the tick only if timer 1 did not fire.
    for (int tick = 0; tick < ticks && dialog.ContinueModal(); ++tick) {
        if (!backend.FireTimer(&dialog, 1))
            backend.FireTimer(&dialog, 2);
    }
}

std::vector<std::string> LinkDialogTest::MessageBoxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& record : m_backend.GetMessageBoxes())
        texts.push_back(record.text.str());
    return texts;
}
