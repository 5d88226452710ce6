#pragma once
// A user's steps, one a tick of a timer that keeps running, for walks whose
// clicks run a command's modal dialogs and exchanges inside them: the later
// steps come on the ticks inside those loops. A step that waits for the
// program comes again on the next tick, a bounded number of times over the
// whole walk; a click that starts such a command runs on a timer of its
// own, as a tick does not come again while it is being handled.
#include "FocusedModalDialog.h"
#include "ModalAnswers.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CWnd.h"

#include <functional>
#include <string>
#include <vector>

class CTickingUserSteps : public CWnd {
public:
    // `walk` names the walk in the message of a wait in vain.
    explicit CTickingUserSteps(const char* walk) : m_walk(walk) {}

    void Start();
    BOOL IsDone() const { return m_bDone; }
    void OnTimer(UINT_PTR nIDEvent);

protected:
    // Step `step`, from 0; FALSE when there is nothing more to do.
    virtual BOOL Act(int step) = 0;
    // Called once before a wait in vain ends the test program.
    virtual void BeforeGivingUp() {}

    // The step comes again on the next tick; the program not coming to what
    // the step waits for ends the test program.
    BOOL Wait();
    void ClickOnItsOwnTimer(std::function<void()> click);

    // The expected message, a `MessageDialog` saying `expected`, once it
    // holds the focus: pictured, answered with Return and its text added to
    // `messages`; TRUE once answered. A message of another text is added
    // and answered on a timer of its own (what follows it may open inside
    // that answer), and the expected one is waited for further.
    template <class MessageDialog>
    BOOL AnswerMessageOf(const std::string& expected, const char* picture, std::vector<std::string>& messages,
                         std::vector<std::string>& pictures)
    {
        auto* message = FocusedModalDialogOf<MessageDialog>();
        if (!message)
            return FALSE;
        const std::string text = message->m_strText.str();
        if (text != expected) {
            if (messages.empty() || messages.back() != text) {
                messages.push_back(text);
                ClickOnItsOwnTimer([] { PressInModalDialog(VK_RETURN); });
            }
            return FALSE;
        }
        if (!EndModalDialogBy([](CDialog&) { return WxPressKey(VK_RETURN); }, picture, pictures))
            return FALSE;
        messages.push_back(text);
        return TRUE;
    }

private:
    static constexpr int kMostWaits = 60;   // half a minute of ticks

    const char* m_walk;
    std::function<void()> m_click;
    int m_nStep = 0;
    int m_nWaits = 0;
    BOOL m_bDone = FALSE;

    DECLARE_MESSAGE_MAP()
};
