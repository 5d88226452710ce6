/*
 * Arm starts a repeating timer on a tiny window, and the first tick that finds a focused modal
 * dialog stops it and has that dialog answered.
 */
#include "CModalDialogCloser.h"

#include "FocusedModalDialog.h"
#include "ModalAnswers.h"

#include "backend/wx/WxAutomation.h"

namespace {

const UINT_PTR kCloseTimer = 1;
// How often the closer looks for the dialog.
const UINT kCloseMs = 100;

} // namespace

BEGIN_MESSAGE_MAP(CModalDialogCloser, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CModalDialogCloser::Arm(const char* pictureName, int key)
{
    m_key = key;
    if (!m_hWnd)
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    m_pictureName = pictureName;
    SetTimer(kCloseTimer, kCloseMs);
}

void CModalDialogCloser::OnTimer(UINT_PTR)
{
    CDialog* dialog = FocusedModalDialog();
    if (!dialog)
        return;
    // Stopped before the answer, so a later tick cannot note and answer the same dialog twice.
    KillTimer(kCloseTimer);
    m_closedTemplates.push_back(dialog->GetTemplateID());
    const int key = m_key;
    EndModalDialogBy([key](CDialog&) { return WxPressKey(key); }, m_pictureName.c_str(), m_pictures);
}
