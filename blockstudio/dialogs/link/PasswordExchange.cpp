/*
 * Sends a password frame and keeps the reply in m_reply, where Refused looks for the character '1'
 * at index 7, so Refused is meaningful only after a Send that returned TRUE.
 */
#include "dialogs/link/PasswordExchange.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

#include "edits/CHexMaskedEdit.h"

namespace {
const int kVerdictPos = 7;
const BYTE kRefused = '1';
} // namespace

int PasswordTextValue(const CString& text)
{
    return HexTextValue(text);
}

BOOL CPasswordExchange::Send(int password)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildPassword(request, password);
    return CRelayProtocol::Exchange(request, RELAY_CMD_PASSWORD, m_reply);
}

BOOL CPasswordExchange::Refused() const
{
    return m_reply[kVerdictPos] == kRefused;
}
