/*
 * Reads the relay's station and password state when the dialog opens, then on OK sends the old
 * password, if the relay has one, followed by the new one. Both go through the same exchange
 * object and SendAccepted, which also handles a refusal. The program's copy changes only after the
 * new password was accepted.
 */
#include "dialogs/link/CPasswordChangeDlg.h"

#include "dialogs/CMessageDlg.h"
#include "dialogs/link/PasswordExchange.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

#include "ui/DDX.h"

#include "common_link_dialog_ids.h"

CPasswordChangeDlg::CPasswordChangeDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
}

void CPasswordChangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PASSWORD_OLD, m_editOld);
    DDX_Control(pDX, IDC_PASSWORD_NEW, m_editNew);
    DDX_Text(pDX, IDC_PASSWORD_OLD, m_strOld);
    DDX_Text(pDX, IDC_PASSWORD_NEW, m_strNew);
}

BOOL CPasswordChangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The edits are attached by the base call's DoDataExchange, so the limits must follow it.
    m_editOld.LimitText(CHexDigitsEdit::MAX_DIGITS);
    m_editNew.LimitText(CHexDigitsEdit::MAX_DIGITS);
    ReadStation();
    ReadPasswordState();
    return TRUE;
}

void CPasswordChangeDlg::ReadStation()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadId(request);
    int station = 0;
    // The shared station number changes only when the exchange and the decoding both succeed;
    // otherwise the earlier number stays.
    if (CRelayProtocol::Exchange(request, RELAY_CMD_READ_ID, reply)
        && CRelayReply::DecodeStationId(reply, RELAY_FRAME_BUFFER_SIZE, station))
        g_nStationNumber = station;
}

void CPasswordChangeDlg::ReadPasswordState()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    CRelayStatus status;
    // On failure m_bHasPassword keeps its earlier value, which OnOK uses to decide whether the old
    // password is sent.
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply)
        || !CRelayReply::DecodeStatus(reply, RELAY_FRAME_BUFFER_SIZE, status))
        return;
    m_bHasPassword = status.m_bPasswordSet;
    m_editOld.EnableWindow(m_bHasPassword);
}

void CPasswordChangeDlg::TakePassword(int password)
{
    if (m_pProgramPassword)
        *m_pProgramPassword = password;
}

void CPasswordChangeDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CPasswordExchange exchange;
    // The new password is not sent unless the old one was accepted. SendAccepted has already
    // reported or closed where needed, so OnOK just returns.
    if (m_bHasPassword && !SendAccepted(exchange, PasswordTextValue(m_strOld)))
        return;
    const int newPassword = NewPasswordTextValue(m_strNew);
    if (!SendAccepted(exchange, newPassword))
        return;
    TakePassword(newPassword);
    EndDialog(IDOK);
}

// FALSE when the exchange failed (the dialog stays open) or the relay
// refused the password (reported; the dialog closes).
BOOL CPasswordChangeDlg::SendAccepted(CPasswordExchange& exchange, int password)
{
    if (!exchange.Send(password))
        return FALSE;
    if (!exchange.Refused())
        return TRUE;
    ShowPasswordRefused(this);
    EndDialog(IDCANCEL);
    return FALSE;
}
