#pragma once
// A modal dialog answered as a user answers it, through the one way of
// acting on a window (ShownWindowAction.h): once it is shown with the focus
// it is pictured, then answered, again while it stays open and took none of
// the answer. A message box is answered by its text: CMessageBoxAnswer.h.
#include "ui/CDialog.h"

#include <functional>
#include <string>
#include <vector>

// The focused modal dialog answered by `answer` (a click or a key; FALSE
// when it cannot be simulated); its picture goes to `picture` when one is
// named. TRUE once the dialog ended.
BOOL EndModalDialogBy(const std::function<BOOL(CDialog&)>& answer, const char* picture,
                      std::vector<std::string>& pictures);
// The focused modal dialog answered with the key `key`, unpictured; FALSE
// while no modal dialog has the focus yet (one a posted command opens, say),
// so the caller's step comes again.
BOOL PressInModalDialog(UINT key);
// The same with a click on the dialog's button `button`.
BOOL ClickModalDialogButton(UINT button, const char* picture, std::vector<std::string>& pictures);
