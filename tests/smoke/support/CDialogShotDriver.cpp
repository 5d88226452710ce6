/*
 * Drives a modal dialog from timer ticks that arrive inside the dialog's own message loop. Show
 * arms the timers and blocks in DoModal; OnTimer waits for the dialog to hold the focus, runs the
 * steps and has the closing key pressed, which lets DoModal return. Start must come first, since
 * it makes the window that owns the timers.
 */
#include "smoke/support/CDialogShotDriver.h"

#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"

#include "backend/wx/WxAutomation.h"

#include <cstdio>
#include <cstdlib>

namespace {
const UINT_PTR kLookTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
// How often the driver looks for the dialog it runs.
const UINT kLookMs = 100;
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

INT_PTR CDialogShotDriver::Show(CDialog& dialog, const char* pictureName, std::function<void(CDialog&)> steps,
                                UINT closingKey)
{
    m_pDialog = &dialog;
    m_pictureName = pictureName;
    m_steps = std::move(steps);
    m_closingKey = closingKey;
    SetTimer(kLookTimer, kLookMs);
    // Setting the same id again restarts its count, so each dialog gets the full 30 seconds.
    SetTimer(kWatchdogTimer, kWatchdogMs);
    const INT_PTR result = dialog.DoModal();
    KillTimer(kLookTimer);
    m_pDialog = nullptr;
    return result;
}

void CDialogShotDriver::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer) {
        std::fprintf(stderr, "%s smoke test: %s did not close\n", m_what, m_pictureName);
        std::_Exit(2);
    }
    // The dialog this runs, once it holds the focus: a loaded machine may
    // tick before it is made or shown.
    if (!m_pDialog || FocusedModalDialog() != m_pDialog)
        return;
    // Stopped before the steps, which may run message loops of their own: another tick there would
    // start them again.
    KillTimer(kLookTimer);
    if (m_steps)
        m_steps(*m_pDialog);
    const UINT key = m_closingKey;
    if (!EndModalDialogBy([key](CDialog&) { return WxPressKey(key); }, m_pictureName, m_pictures))
        std::fprintf(stderr, "%s smoke test: %s stayed open after its closing key\n", m_what, m_pictureName);
}
