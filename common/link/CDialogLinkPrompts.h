#pragma once
// The link's messages and questions in the program's own message and
// confirmation dialogs. An editor installs one on its link at start-up, so a
// failed exchange never shows a toolkit message box.
#include "link/CLinkPrompts.h"

class CDialogLinkPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override;
    BOOL Confirm(const CString& text) override;
};
