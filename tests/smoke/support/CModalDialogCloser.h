#pragma once
// Closes the modal dialog that a click opens, from inside the dialog's own
// loop: once a modal dialog has the focus, its template is noted, and once
// the X server shows it its picture is taken and Escape (or the key asked for) pressed, again while
// it stays open and took none of it (see ModalAnswers.h). A loaded machine
// may open the dialog after the first tick, so the closer waits for it (the
// step driver's watchdog bounds the wait).
#include "ui/CWnd.h"

#include <string>
#include <vector>

class CModalDialogCloser : public CWnd {
public:
    // Waits for the next modal dialog; its picture goes to `pictureName`,
    // then the key (a virtual key code) answers it.
    void Arm(const char* pictureName, int key = VK_ESCAPE);
    void OnTimer(UINT_PTR nIDEvent);

    std::vector<UINT> m_closedTemplates;   // the dialogs closed, in order
    std::vector<std::string> m_pictures;   // paths of the pictures kept

private:
    std::string m_pictureName;
    int m_key = VK_ESCAPE;

    DECLARE_MESSAGE_MAP()
};
