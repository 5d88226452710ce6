// Compare with relay (32871): the relay's mode, status, password and row
// layout checked, its whole program read into an image of its own, laid
// beside the program here and the differences handed to the hit list
// window. The program here is never changed; a read that stops early lists
// nothing, as half an image would report every element it did not reach.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "frames/CLadderRelayImage.h"
#include "view/transfer/CRelayImageRead.h"
#include "view/transfer/OnlineDialogs.h"
#include "view/transfer/RelayImageCompare.h"

#include "core/AfxMessageBox.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include "rungstudio_transfer_ids.h"

namespace {

const int kEditModePos = 8;      // "SR": '0' in ladder edit mode
const int kPasswordSetPos = 12;  // "MR": '1' when the relay has a password
const int kRowFormatPos = 11;    // "SRM"

} // namespace

void CQM5LADDERView::CompareWithRelay()
{
    if (!m_bLinked || !CheckRelayForCompare())
        return;
    CLadderRelayImage image(GetDocument()->m_nModelCode, m_nRowFormat);
    CRelayImageRead read(*this, image);
    if (!read.ReadForCompare()) {
        ShowOnlineMessage(IDS_COMPARE_INCOMPLETE);
        return;
    }
    std::deque<CHitRecord> hits = CompareRelayImage(image, *this);
    MapHitsToDisplayLines(hits, m_LineFlags);
    Invalidate(TRUE);
    ShowHitList(hits);
}

// The relay in ladder edit mode, its firmware and brand taken, its password
// given, and its rows in the layout of the program here.
BOOL CQM5LADDERView::CheckRelayForCompare()
{
    g_nStationNumber = GetDocument()->m_nStationNo;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemRead(request);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_READ, reply))
        return FALSE;
    if (reply[kEditModePos] != '0') {
        ShowOnlineMessage(IDS_LADDER_NOT_LADDER_MODE);
        return FALSE;
    }
    CRelayProtocol::BuildReadMode(request);
    if (!CRelayProtocol::Exchange(request, LADDER_CMD_READ_MODE, reply))
        return FALSE;
    // The status bar keeps the firmware text the link found.
    const CString firmware = m_strFirmware;
    TakeRelayStatus(reply);
    m_strFirmware = firmware;
    if (reply[kPasswordSetPos] == '1' && !PresentPassword(TRUE))
        return FALSE;
    // The refined version only: the program's capacity stays as it is.
    const int capacity = m_nCapacityMode;
    const BOOL refined = ReadFirmwareRefinement();
    m_nCapacityMode = capacity;
    if (!refined)
        return FALSE;
    // A relay that does not tell its layout is read in the program's.
    CRelayProtocol::BuildSystemReadM(request);
    if (CRelayProtocol::Exchange(request, LADDER_CMD_SYSTEM_READ_M, reply)
        && reply[kRowFormatPos] - '0' != m_nRowFormat) {
        AfxMessageBox(IDS_LADDER_ROW_LAYOUT, MB_OK);
        return FALSE;
    }
    return TRUE;
}
