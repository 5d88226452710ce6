/*
 * Starts the application, opens the relay port and then gives the relay a default memory, undoing
 * this in reverse order; both downloads run to their end within the call, so a test can read back
 * at once.
 */
#include "ReadFixture.h"
#include "RelayPort.h"

#include "view/transfer/CNewProgramDownload.h"
#include "view/transfer/COldProgramDownload.h"

void ReadFixture::SetUp()
{
    NewProgramFixture::SetUp();
    // A fatal failure in the base class returns only from that function, so it is checked here
    // before m_view is used.
    if (HasFatalFailure())
        return;
    g_nStationNumber = kReadStation;
    g_strBrandCode = "T";
    m_view->GetDocument()->m_nStationId = kReadStation;
    m_view->m_fFirmwareVersion = 3.1f;
    m_view->m_strFirmware = "3.1";
    OpenRelayPort(m_relay, m_prompts);
    if (HasFatalFailure())
        return;
    g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
    m_relay.UseMemory(CTestRelayMemory());
}

void ReadFixture::TearDown()
{
    CloseRelayPort(m_relay);
    g_nStationNumber = 0;
    NewProgramFixture::TearDown();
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
