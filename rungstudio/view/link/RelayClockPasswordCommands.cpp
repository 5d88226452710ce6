// Set RTC and Password: the relay's clock and its password in the view's
// modeless dialogs, over the middle of the view.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"

#include "dialogs/link/DeviceDialogCommands.h"
#include "ui/CCmdUI.h"

namespace {
// The new password fields open empty.
const char kFirstNewPassword[] = "";
} // namespace

void CQM5LADDERView::OnSetRtc()
{
    if (m_bSimulating)
        OnSimulator();
    OpenClockDialog(m_RtcDlg, m_LinkedView, *this);
}

void CQM5LADDERView::OnPassword()
{
    OpenPasswordDialog(m_ChangePasswordDlg, m_NewPasswordDlg, { GetDocument(), &m_nPassword, kFirstNewPassword },
                       *this);
}

void CQM5LADDERView::OnUpdatePassword(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bReading && !m_bWriting);
}
