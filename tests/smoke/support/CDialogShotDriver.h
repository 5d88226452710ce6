#pragma once
// Runs dialogs modally on the real backend; once a dialog is shown with the
// focus its picture is taken and Escape (or the key named) closes it, as a
// user closes it (see ModalAnswers.h). A watchdog ends the process when a dialog does not close.
#include "ui/CDialog.h"

#include <functional>
#include <string>
#include <vector>

class CDialogShotDriver : public CWnd {
public:
    // `what` names the test in the watchdog's message.
    explicit CDialogShotDriver(const char* what = "dialog") : m_what(what) {}

    void Start();
    // Runs the dialog until its picture is taken and it is closed by
    // `closingKey`; its result. `steps` act on the shown dialog before its
    // picture.
    INT_PTR Show(CDialog& dialog, const char* pictureName, std::function<void(CDialog&)> steps = {},
                 UINT closingKey = VK_ESCAPE);
    void OnTimer(UINT_PTR nIDEvent);

    std::vector<std::string> m_pictures;   // paths of the pictures kept

private:
    const char* m_what;
    CDialog* m_pDialog = nullptr;
    const char* m_pictureName = "";
    std::function<void(CDialog&)> m_steps;
    UINT m_closingKey = VK_ESCAPE;

    DECLARE_MESSAGE_MAP()
};
