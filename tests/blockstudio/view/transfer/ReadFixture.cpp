#include "ReadFixture.h"

#include "view/transfer/CNewProgramDownload.h"
#include "view/transfer/COldProgramDownload.h"

namespace {

// Every relay here answers: the wait only runs out when a test fails.
constexpr DWORD kReplyMs = 3000;

} // namespace

void ReadFixture::SetUp()
{
    AppFixture::SetUp();
    ASSERT_TRUE(Start());
    m_view = NewProgram();
    ASSERT_NE(m_view, nullptr);
    g_nStationNumber = kReadStation;
    g_strBrandCode = "T";
    m_view->GetDocument()->m_nStationId = kReadStation;
    m_view->m_fFirmwareVersion = 3.1f;
    m_view->m_strFirmware = "3.1";
    const std::string path = m_relay.StartPty();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(g_LinkPort.Open(path.c_str(), 19200, 2048, 2048), CSerial::LINK_OK);
    g_LinkPort.Setup(19200, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupReadTimer(19200, kReplyMs);
    g_LinkPort.SetPrompts(&m_prompts);
    g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
    m_relay.UseMemory(CTestRelayMemory());
}

void ReadFixture::TearDown()
{
    g_LinkPort.Close();
    g_LinkPort.SetPrompts(nullptr);
    g_LinkPort.SetLinkedView(nullptr);
    m_relay.Stop();
    g_nStationNumber = 0;
    AppFixture::TearDown();
}

// The relay as the view knows it.
DownloadRelay ReadFixture::RelayInfo() const
{
    DownloadRelay relay;
    relay.firmware = m_view->m_fFirmwareVersion;
    relay.firmwareText = m_view->m_strFirmware;
    relay.station = kReadStation;
    return relay;
}

BOOL ReadFixture::OldDownload()
{
    return COldProgramDownload(*m_view, *m_view->GetDocument(), m_host, RelayInfo()).Run();
}

BOOL ReadFixture::Download()
{
    return CNewProgramDownload(*m_view, m_host, RelayInfo()).Run();
}
