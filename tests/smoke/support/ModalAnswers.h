#pragma once
// A modal dialog answered as a user answers it, through the one way of
// acting on a window (ShownWindowAction.h): once it is shown with the focus
// it is pictured, then answered, again while it stays open and took none of
// the answer. A message box is answered by its text: CMessageBoxAnswer.h.
#include "CLaterAction.h"
#include "FocusedModalDialog.h"

#include "backend/wx/WxAutomation.h"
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

// The modal dialog of class Dialog that holds the focus and `fits` (says
// the text the step means, say); nullptr while there is none.
template <class Dialog, class Fits>
Dialog* FocusedModalDialogWhere(Fits fits)
{
    auto* dialog = dynamic_cast<Dialog*>(FocusedModalDialog());
    return dialog && dialog->ContinueModal() && fits(*dialog) ? dialog : nullptr;
}

// Answers, from `later`'s timer, the modal dialog of class Dialog that
// `fits` once it holds the focus (see ActOnceShown): `seen` looks at it
// first, then the key `key` answers it, pictured to `picture` when one is
// named; `answered` hears whether it ended.
template <class Dialog, class Fits>
void AnswerModalDialogOnceShown(CLaterAction& later, Fits fits, std::function<void(Dialog&)> seen, UINT key,
                                const char* picture, std::vector<std::string>& pictures,
                                std::function<void(BOOL)> answered)
{
    ActOnceShown(later, [fits] { return FocusedModalDialogWhere<Dialog>(fits) != nullptr; },
                 [fits, seen, key, picture, &pictures, answered] {
                     if (seen)
                         seen(*FocusedModalDialogWhere<Dialog>(fits));
                     answered(EndModalDialogBy([key](CDialog&) { return WxPressKey(key); }, picture, pictures));
                 });
}
