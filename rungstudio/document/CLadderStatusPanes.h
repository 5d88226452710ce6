#pragma once
// The panes of the ladder editor's status bar, as the document and the
// view write them (the main frame provides them).
#include "core/CString.h"

class CLadderStatusPanes {
public:
    enum Pane : int {
        kPaneFile = 0,
        kPaneFirmware = 1,
        kPaneRunState = 2,
        kPaneLink = 3,
        kPaneModel = 4,
        kPaneStation = 5,
    };

    virtual ~CLadderStatusPanes() = default;
    // Sets a pane's text behind its label.
    virtual void SetStatusText(int pane, CString value) = 0;
    // Sets a pane's text as it stands, without a label.
    virtual void SetPaneTextDirect(int pane, const CString& value) = 0;
};

// The main frame's panes; null while there is no main frame.
CLadderStatusPanes* GetLadderStatusPanes();
