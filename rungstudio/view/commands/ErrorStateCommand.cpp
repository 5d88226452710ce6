// The relay's error state (32885): one "ER" exchange with the linked relay,
// whose reply carries the state as a digit after the echoed letters and a
// leading zero. A failed exchange has reported itself.
#include "view/CQM5LADDERView.h"

#include "protocol/LadderCommandTable.h"

#include "protocol/RelayFrame.h"
#include "rungstudio_edit_ids.h"
#include "ui/Afx.h"
#include "ui/CCmdUI.h"

namespace {

// The digit's place: after the header, the two letters and the zero.
const int kErrorDigitPos = RELAY_HEADER_LENGTH + 3;

} // namespace

void CQM5LADDERView::OnReadErrorState()
{
    if (!m_bLinked)
        return;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    m_Protocol.BuildErrorRead(request);
    if (!m_Protocol.SendAndCheck(request, LADDER_CMD_ERROR_READ, reply))
        return;
    const BYTE digit = reply[kErrorDigitPos];
    const UINT text = digit >= '0' && digit <= '9' ? UINT(IDS_LADDER_RELAY_ERROR_0 + (digit - '0'))
                                                   : UINT(IDS_LADDER_RELAY_ERROR_ANY);
    AfxMessageBox(text, MB_OK);
}

void CQM5LADDERView::OnUpdateReadErrorState(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked);
}
