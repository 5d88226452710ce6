// The Password command: the relay's password changed, or given to a relay
// without one, in a modeless dialog beside the program.
#include "view/CTamblePCView.h"

#include "dialogs/link/DeviceDialogCommands.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

namespace {
// The new password fields open on "0".
const char kFirstNewPassword[] = "0";
} // namespace

void CTamblePCView::OnPassword()
{
    OpenPasswordDialog(m_dlgPasswordChange, m_dlgNewPassword,
                       { GetDocument(), &m_nProgramPassword, kFirstNewPassword }, *this);
}

void CTamblePCView::OnUpdatePassword(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bReading && !m_bWriting);
}
