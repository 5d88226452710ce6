/*
 * Turns typed password text into a number, sends it to the relay in one exchange and keeps the
 * reply in the object, so that Refused can look at the verdict afterwards.
 */
#include "dialogs/link/PasswordExchange.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

#include "dialogs/CMessageDlg.h"
#include "edits/CHexMaskedEdit.h"

#include "common_link_dialog_ids.h"

namespace {
const int kVerdictPos = 7;
const BYTE kRefused = '1';
const int kNoPassword = 0xFFFF;
} // namespace

int PasswordTextValue(const CString& text)
{
    return HexTextValue(text);
}

int NewPasswordTextValue(const CString& text)
{
    const int password = PasswordTextValue(text);
    return password == kNoPassword ? 0 : password;
}

void ShowPasswordRefused(CWnd* parent)
{
    CMessageDlg message(parent);
    message.m_strText.LoadString(IDS_PASSWORD_ERROR);
    message.DoModal();
}

BOOL CPasswordExchange::Send(int password)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildPassword(request, password);
    return CRelayProtocol::Exchange(request, RELAY_CMD_PASSWORD, m_reply);
}

BOOL CPasswordExchange::Refused() const
{
    // Compares with the character '1', not the number 1. Before the first Send the buffer is all
    // zero, which reads as not refused.
    return m_reply[kVerdictPos] == kRefused;
}
