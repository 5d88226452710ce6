#pragma once
// A tool window of the run that the ladder view toggles: the I/O status
// tool, the simulation analog tool, the analog input window and the
// temperature window. The view hands it itself before the window is made
// and asks it to show the view's values once the window is there, and
// again when the grid comes back from the panel. Until a window's own class
// is given to the view, its object stays empty and its command does nothing.
#include "ui/CDialog.h"

class CQM5LADDERView;

class CLadderToolDlg : public CDialog {
public:
    explicit CLadderToolDlg(UINT nIDTemplate) : CDialog(nIDTemplate) {}

    // Shows the view's run values and states in the window.
    virtual void RefreshFromView() = 0;

    CQM5LADDERView* m_pView = nullptr;   // set before the window is made
};
