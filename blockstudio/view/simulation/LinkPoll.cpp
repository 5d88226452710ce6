// The link's poll, on the ticks of timer 6: the relay's clock for the clock
// blocks, its status and firmware, and for the active program the relay's
// model once it differs from the program's.
#include "view/CTamblePCView.h"

#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "models/CModelType.h"

#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

namespace {

const double kVersionReadAbove = 3.0;   // relays above it give hundredths with "SRV"
const int kModelPane = 4;

// The firmware to hundredths; the float stays when the relay gives none.
BOOL ReadFirmwareHundredths(float& version)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemReadArg(request, 'V');
    if (!CRelayProtocol::SendAndCheck(request, RELAY_CMD_SYSTEM_READ_VERSION, reply))
        return FALSE;
    CRelayFirmwareVersion hundredths;
    if (CRelayReply::DecodeFirmwareVersion(reply, RELAY_FRAME_BUFFER_SIZE, hundredths))
        version = hundredths.ToFloat();
    return TRUE;
}

} // namespace

BOOL CTamblePCView::PollLink()
{
    if (!m_bLinked)
        return FALSE;
    if (m_bReading || m_bWriting)
        return TRUE;
    CRelayProtocol::ReadClock();
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayStatus status;
    if (!ReadRelayStatus(reply, status)) {
        // The relay is gone: the view must not stay linked to a closed link.
        m_LinkedView.DropLink(g_LinkPort);
        return FALSE;
    }
    m_strFirmware.Format("%d.%d", status.m_Firmware.GetHundredths() / 100,
                         status.m_Firmware.GetHundredths() / 10 % 10);
    CMainFrame* main = GetMainFrame();
    if (!main || main->GetActiveProgramView() != this)
        return TRUE;
    TakeRelayStatus(status);
    if (CRelayFirmwareVersion::Above(m_fFirmwareVersion, kVersionReadAbove)
        && !ReadFirmwareHundredths(m_fFirmwareVersion))
        return FALSE;
    if (!m_bUploadHoldsModel)
        AdoptRelayModel(*main, status.m_byModelCode);
    return TRUE;
}

// The model, its operand table and the panel are made again only when the
// relay's model is another than the program's.
void CTamblePCView::AdoptRelayModel(CMainFrame& main, unsigned modelCode)
{
    MatchModuleModel(modelCode, 1);
    CTamblePCDoc* document = GetDocument();
    if (document->m_pModel && m_nModuleModel == document->m_nModelIndex)
        return;
    ApplyModuleModel(m_nModuleModel, document->m_nStationId);
    if (document->m_pModel)
        main.SetStatusText(kModelPane, document->m_pModel->m_strName);
    main.RecalcLayout();
    AssignDataLinkStation();
}
