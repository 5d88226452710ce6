#include "DownloadFixture.h"

namespace {

// A reply takes milliseconds, but a loaded machine may hold the relay's
// thread far longer; every relay here answers, so the wait only runs out
// when a test fails.
constexpr DWORD kReplyMs = 3000;
constexpr size_t kPayloadAt = 5;
constexpr size_t kFrameTail = 3;

} // namespace

void DownloadFixture::SetUp()
{
    TransferDiagram::SetUp();
    const std::string path = m_relay.StartPty();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(g_LinkPort.Open(path.c_str(), 19200, 2048, 2048), CSerial::LINK_OK);
    g_LinkPort.Setup(19200, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
    g_LinkPort.SetupReadTimer(19200, kReplyMs);
    g_LinkPort.SetPrompts(&m_prompts);
    m_relay.UseMemory(CTestRelayMemory());
    m_relayInfo.firmware = 3.1f;
    m_relayInfo.firmwareText = "3.1";
    m_relayInfo.station = kStation;
}

void DownloadFixture::TearDown()
{
    g_LinkPort.Close();
    g_LinkPort.SetPrompts(nullptr);
    m_relay.Stop();
    TransferDiagram::TearDown();
}

BOOL DownloadFixture::Download()
{
    return CNewProgramDownload(m_view, m_host, m_relayInfo).Run();
}

std::vector<std::string> DownloadFixture::Payloads() const
{
    std::vector<std::string> payloads;
    for (const std::string& frame : m_relay.Requests()) {
        if (frame.size() >= kPayloadAt + kFrameTail)
            payloads.push_back(frame.substr(kPayloadAt, frame.size() - kPayloadAt - kFrameTail));
    }
    return payloads;
}

std::vector<std::string> DownloadFixture::PayloadsOf(const std::string& letters) const
{
    std::vector<std::string> found;
    for (const std::string& payload : Payloads()) {
        if (payload.compare(0, letters.size(), letters) == 0)
            found.push_back(payload);
    }
    return found;
}
