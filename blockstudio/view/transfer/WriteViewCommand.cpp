// The Write command on the program's view and the download its timer
// starts, for the linked relay's firmware.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"
#include "view/transfer/CDownloadViewHost.h"
#include "view/transfer/CNewProgramDownload.h"
#include "view/transfer/COldProgramDownload.h"
#include "view/transfer/CWriteCommand.h"
#include "view/transfer/CWriteViewHost.h"
#include "view/transfer/WriteDialogs.h"

#include "fbd_transfer_ids.h"

namespace {

// Relays up to this firmware take the older layouts.
constexpr float kOlderFirmwareUpTo = 2.5f;
// SWM setting f: preset registers go out with their digits.
constexpr int kSwmRegisterDigits = 5;

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

void CTamblePCView::OnWrite()
{
    CWriteViewHost host(*this);
    CWriteCommand command(m_Items, host);
    command.OnWrite();
    m_bStoppedForWrite = command.StoppedForWrite();
    host.StoreSettings();
}

void CTamblePCView::OnDownloadTick()
{
    KillTimer(CLinkedView::TIMER_DOWNLOAD_STEP);
    const BOOL written = m_fFirmwareVersion > kOlderFirmwareUpTo ? WriteProgramNew() : WriteProgramOld();
    m_bWriting = 0;
    if (written)
        return;
    // The relay's program was cleared before this tick. No progress stays
    // to read as a write still under way.
    m_LinkedView.HideProgress();
    ShowWriteMessage(LoadText(IDS_WRITE_INCOMPLETE));
}

DownloadRelay CTamblePCView::GetDownloadRelay() const
{
    DownloadRelay relay;
    relay.firmware = m_fFirmwareVersion;
    relay.firmwareText = m_strFirmware;
    relay.station = m_LinkedView.GetStationId();
    relay.swmDigits = m_SysSettings.m_nValues[kSwmRegisterDigits];
    relay.stoppedForWrite = m_bStoppedForWrite;
    return relay;
}

BOOL CTamblePCView::WriteProgramNew()
{
    CDownloadViewHost host(*this);
    return CNewProgramDownload(*this, host, GetDownloadRelay()).Run();
}

int CTamblePCView::WriteProgramOld()
{
    CDownloadViewHost host(*this);
    return COldProgramDownload(*this, *GetDocument(), host, GetDownloadRelay()).Run();
}
