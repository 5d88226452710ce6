/*
 * Runs a download against a test relay, whose port is opened after the base set-up and closed
 * before the base tear-down, and cuts the received requests down to payloads that can be picked by
 * their leading letters.
 */
#include "DownloadFixture.h"

#include "RelayPort.h"

namespace {

constexpr size_t kPayloadAt = 5;
constexpr size_t kFrameTail = 3;

} // namespace

void DownloadFixture::SetUp()
{
    TransferDiagram::SetUp();
    OpenRelayPort(m_relay, m_prompts);
    // A fatal failure in OpenRelayPort only returns from that function, so the set-up has to stop
    // itself here.
    if (HasFatalFailure())
        return;
    g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
    // The view is linked to the relay, as the Write command requires.
    m_view.m_bLinked = 1;
    m_relay.UseMemory(CTestRelayMemory());
    m_relayInfo.firmware = 3.1f;
    m_relayInfo.firmwareText = "3.1";
    m_relayInfo.station = kStation;
}

void DownloadFixture::TearDown()
{
    CloseRelayPort(m_relay);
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
        // An eight-byte frame gives an empty payload; a shorter one is skipped, as the subtraction
        // below would wrap around.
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
