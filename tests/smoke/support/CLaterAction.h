#pragma once
// Does an action a moment later from a timer of its own: a click that opens
// a modal dialog returns only when the dialog ends, so the step that
// arranges it returns first and the next steps run inside the dialog.
#include "ui/CWnd.h"

#include <functional>

class CLaterAction : public CWnd {
public:
    void Arm(std::function<void()> action);
    // The same after `delayMs` instead of the usual moment; 1 runs it as
    // soon as the messages waiting now are handled.
    void Arm(std::function<void()> action, UINT delayMs);
    void OnTimer(UINT_PTR nIDEvent);

private:
    std::function<void()> m_action;

    DECLARE_MESSAGE_MAP()
};

// Acts from `later`'s timer once `shown` holds, looking again on each of
// its ticks until then: for a window that opens inside a click or a key
// and is answered from inside its own loop, once it is there. `shown`
// names the window the step means (by its class, title or text), so the
// action never goes to another that holds the focus meanwhile.
void ActOnceShown(CLaterAction& later, std::function<bool()> shown, std::function<void()> act);
