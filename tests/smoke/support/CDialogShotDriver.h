#pragma once
// Runs dialogs modally on the real backend, takes a picture of each once it
// has settled and closes it with Cancel. A watchdog ends the process when a
// dialog does not close.
#include "ui/CDialog.h"

#include <string>
#include <vector>

class CDialogShotDriver : public CWnd {
public:
    void Start();
    // Runs the dialog until its picture is taken; its result.
    INT_PTR Show(CDialog& dialog, const char* pictureName);
    void OnTimer(UINT_PTR nIDEvent);

    std::vector<std::string> m_pictures;   // paths of the pictures kept

private:
    CDialog* m_pDialog = nullptr;
    const char* m_pictureName = "";

    DECLARE_MESSAGE_MAP()
};
