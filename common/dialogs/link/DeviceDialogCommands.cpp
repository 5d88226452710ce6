/*
 * Opens the modeless clock and password dialogs. Both commands fill the dialog's members first,
 * then recreate its window, then place and show it over the view. The password command first asks
 * the relay for its status, and that answer decides which of two dialogs opens.
 */
#include "dialogs/link/DeviceDialogCommands.h"

#include "dialogs/link/CNewPasswordDlg.h"
#include "dialogs/link/CPasswordChangeDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

#include "ui/docview/CDocument.h"

namespace {

// A new window for the dialog, the previous one closed first.
void Recreate(CDialog& dialog, UINT templateId)
{
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
    dialog.Create(templateId);
}

void ShowOverView(CDialog& dialog, CWnd& view)
{
    CRect viewRect;
    view.GetWindowRect(&viewRect);
    CRect rect;
    dialog.GetWindowRect(&rect);
    // Centred across, with a third of the dialog above the view's middle: a view at top 100, 600
    // high, and a dialog 300 high give 100 + 300 - 100 = 300.
    dialog.SetWindowPos(nullptr, viewRect.left + viewRect.Width() / 2 - rect.Width() / 2,
                        viewRect.top + viewRect.Height() / 2 - rect.Height() / 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOW);
}

BOOL ReadPasswordSet(BOOL& passwordSet)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    CRelayStatus status;
    // The reply is decoded only after the exchange succeeded; on either failure passwordSet keeps
    // its value.
    if (!CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply)
        || !CRelayReply::DecodeStatus(reply, RELAY_FRAME_BUFFER_SIZE, status))
        return FALSE;
    passwordSet = status.m_bPasswordSet;
    return TRUE;
}

} // namespace

void OpenClockDialog(CSetRTCDlg& dialog, CLinkedView& linkedView, CWnd& view)
{
    dialog.m_pView = &linkedView;
    Recreate(dialog, CSetRTCDlg::IDD);
    ShowOverView(dialog, view);
}

BOOL OpenPasswordDialog(CPasswordChangeDlg& change, CNewPasswordDlg& created, const PasswordDialogTarget& target,
                        CWnd& view)
{
    BOOL passwordSet = FALSE;
    if (!ReadPasswordSet(passwordSet))
        return FALSE;
    // Reached only once the relay has answered, so a failed exchange leaves the document unmarked.
    if (target.pDocument)
        target.pDocument->SetModifiedFlag();
    if (passwordSet) {
        change.m_strOld.Empty();
        change.m_strNew = target.szFirstNewText;
        change.m_pProgramPassword = target.pProgramPassword;
        Recreate(change, CPasswordChangeDlg::IDD);
        // Copies the members into the controls, which exist only after Recreate.
        change.UpdateData(FALSE);
        ShowOverView(change, view);
        return TRUE;
    }
    created.m_strPassword = target.szFirstNewText;
    created.m_pDocument = target.pDocument;
    created.m_pProgramPassword = target.pProgramPassword;
    Recreate(created, CNewPasswordDlg::IDD);
    created.UpdateData(FALSE);
    ShowOverView(created, view);
    return TRUE;
}
