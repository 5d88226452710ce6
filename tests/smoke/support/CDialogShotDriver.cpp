#include "smoke/support/CDialogShotDriver.h"

#include "smoke/support/ScreenPictures.h"

#include <cstdio>
#include <cstdlib>

namespace {
const UINT_PTR kShotTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kShotMs = 500;
const UINT kWatchdogMs = 30000;
} // namespace

BEGIN_MESSAGE_MAP(CDialogShotDriver, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CDialogShotDriver::Start()
{
    CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    SetTimer(kWatchdogTimer, kWatchdogMs);
}

INT_PTR CDialogShotDriver::Show(CDialog& dialog, const char* pictureName)
{
    m_pDialog = &dialog;
    m_pictureName = pictureName;
    SetTimer(kShotTimer, kShotMs);
    SetTimer(kWatchdogTimer, kWatchdogMs);
    const INT_PTR result = dialog.DoModal();
    m_pDialog = nullptr;
    return result;
}

void CDialogShotDriver::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer) {
        std::fprintf(stderr, "dialog smoke test: %s did not close\n", m_pictureName);
        std::_Exit(2);
    }
    KillTimer(kShotTimer);
    // A loaded machine may tick before the dialog is made.
    if (!m_pDialog || !m_pDialog->m_hWnd) {
        if (m_pDialog)
            SetTimer(kShotTimer, kShotMs);
        return;
    }
    SaveScreen(m_pictureName, m_pictures);
    m_pDialog->EndDialog(IDCANCEL);
}
