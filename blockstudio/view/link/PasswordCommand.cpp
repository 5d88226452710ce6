// The Password command: the relay's password changed, or given to a relay
// without one, in a modeless dialog beside the program.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"

#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

#include "ui/CCmdUI.h"

namespace {

// Places the dialog over the middle of the view, a third of its height from
// the top, and shows it.
void ShowOverView(CDialog& dialog, CWnd& view)
{
    CRect viewRect;
    view.GetWindowRect(&viewRect);
    CRect rect;
    dialog.GetWindowRect(&rect);
    dialog.SetWindowPos(nullptr, viewRect.left + viewRect.Width() / 2 - rect.Width() / 2,
                        viewRect.top + viewRect.Height() / 2 - rect.Height() / 3, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOW);
}

// A new window for the dialog, the previous one closed first.
void Recreate(CDialog& dialog, UINT templateId)
{
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
    dialog.Create(templateId);
}

} // namespace

void CTamblePCView::OnPassword()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    CRelayStatus status;
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply)
        || !CRelayReply::DecodeStatus(reply, RELAY_FRAME_BUFFER_SIZE, status))
        return;
    GetDocument()->SetModifiedFlag();
    if (status.m_bPasswordSet) {
        m_dlgPasswordChange.m_strOld.Empty();
        m_dlgPasswordChange.m_strNew = "0";
        m_dlgPasswordChange.m_pProgram = this;
        Recreate(m_dlgPasswordChange, CPasswordChangeDlg::IDD);
        m_dlgPasswordChange.UpdateData(FALSE);
        ShowOverView(m_dlgPasswordChange, *this);
        return;
    }
    m_dlgNewPassword.m_strPassword = "0";
    m_dlgNewPassword.m_pDocument = GetDocument();
    m_dlgNewPassword.m_pProgram = this;
    Recreate(m_dlgNewPassword, CNewPasswordDlg::IDD);
    m_dlgNewPassword.UpdateData(FALSE);
    ShowOverView(m_dlgNewPassword, *this);
}

void CTamblePCView::OnUpdatePassword(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bReading && !m_bWriting);
}
