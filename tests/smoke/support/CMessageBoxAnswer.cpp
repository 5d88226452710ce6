#include "CMessageBoxAnswer.h"

#include "CLaterAction.h"
#include "FocusedModalDialog.h"
#include "ScreenPictures.h"
#include "ShownWindowAction.h"

#include "dialogs/CMessageDlg.h"

#include "backend/wx/WxAutomation.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// A box still open this long after the key took none of it.
const std::chrono::milliseconds kKeyTakenWithin(1500);

// The walk's last answered box, while a box that follows it would be one
// too many: its number and text, the highest number the walk expects (the
// answered box's, or the follower's it named), and that follower's text.
struct AnsweredBox {
    long number = 0;
    CString text;
    long expectedUpTo = 0;
    CString follower;
};

// A message a step answered, kept until the step ends: the same message
// shown again in the step is one the user would see twice. `boxNumber` is
// the message box's number, 0 for the program's own message dialog (whose
// run had ended when it was noted).
struct StepMessage {
    CString text;
    long boxNumber;
    std::string walk;
    int step;
};

AnsweredBox g_answered;
std::vector<StepMessage> g_stepMessages;
const char* g_walk = "smoke";
int g_step = -1;

[[noreturn]] void FailOnFollower(const CString& text)
{
    if (g_answered.follower.IsEmpty())
        std::fprintf(stderr, "%s smoke test: step %d: the message box \"%s\" followed \"%s\", which was answered; "
                     "the step expects no other box\n", g_walk, g_step, text.c_str(), g_answered.text.c_str());
    else
        std::fprintf(stderr, "%s smoke test: step %d: the message box \"%s\" followed \"%s\", where the step "
                     "expects \"%s\"\n", g_walk, g_step, text.c_str(), g_answered.text.c_str(),
                     g_answered.follower.c_str());
    std::_Exit(2);
}

[[noreturn]] void FailOnShownAgain(const StepMessage& answered)
{
    std::fprintf(stderr, "%s smoke test: step %d: the message \"%s\" was shown again after the step answered it\n",
                 answered.walk.c_str(), answered.step, answered.text.c_str());
    std::_Exit(2);
}

// Fails when the open box came after the answered one unasked for; takes
// the expected follower as the walk's.
void CheckFollowingBox()
{
    const long open = WxMessageBoxNumber();
    if (!g_answered.number || open <= g_answered.expectedUpTo)
        return;
    const CString text = WxMessageBoxText();
    if (open == g_answered.number + 1 && !g_answered.follower.IsEmpty() && text == g_answered.follower) {
        g_answered.expectedUpTo = open;
        return;
    }
    FailOnFollower(text);
}

// Fails when the open message box, or the program's own message dialog
// that holds the focus and still runs, says what the step answered before.
void CheckShownAgain()
{
    const long box = WxMessageBoxNumber();
    const CString boxText = box ? WxMessageBoxText() : CString();
    auto* dialog = FocusedModalDialogOf<CMessageDlg>();
    const bool dialogRuns = dialog && dialog->ContinueModal();
    for (const StepMessage& answered : g_stepMessages) {
        if (box && boxText == answered.text && (!answered.boxNumber || box > answered.boxNumber))
            FailOnShownAgain(answered);
        if (dialogRuns && dialog->m_strText == answered.text)
            FailOnShownAgain(answered);
    }
}

void NoteStepMessage(const CString& text, long boxNumber)
{
    g_stepMessages.push_back({text, boxNumber, g_walk, g_step});
}

} // namespace

CMessageBoxAnswer::CMessageBoxAnswer(UINT key, const char* picture, std::vector<std::string>& pictures)
    : m_nKey(key), m_picture(picture), m_pictures(pictures)
{
}

CMessageBoxAnswer& CMessageBoxAnswer::FollowedBy(const char* text)
{
    m_strFollower = text;
    return *this;
}

CMessageBoxAnswer& CMessageBoxAnswer::Saying(const char* text)
{
    m_strExpected = text;
    return *this;
}

BOOL CMessageBoxAnswer::Done()
{
    const long open = WxMessageBoxNumber();
    if (!m_nBox) {
        if (!open)
            return FALSE;
        CheckFollowingBox();
        CheckShownAgain();
        if (!WaitForProgram([] { return WxMessageBoxHasKeyboard() != FALSE; }) || WxMessageBoxNumber() != open)
            return FALSE;
        m_nBox = open;
        m_strText = WxMessageBoxText();
        if (!m_strExpected.IsEmpty() && m_strText != m_strExpected) {
            std::fprintf(stderr, "%s smoke test: step %d: the message box \"%s\" came where the step expects \"%s\"\n",
                         g_walk, g_step, m_strText.c_str(), m_strExpected.c_str());
            std::_Exit(2);
        }
        std::fprintf(stderr, "smoke step: answering the message box \"%s\"\n", m_strText.c_str());
        if (m_picture)
            SaveScreen(m_picture, m_pictures);
        g_answered = {m_nBox, m_strText, m_nBox, m_strFollower};
        NoteStepMessage(m_strText, m_nBox);
        Press();
        return FALSE;
    }
    if (open == m_nBox) {
        if (Clock::now() - m_pressed < kKeyTakenWithin)
            return FALSE;
        std::fprintf(stderr, "smoke action: the message box \"%s\" stayed open %lld ms after the key; sent again\n",
                     m_strText.c_str(), static_cast<long long>(kKeyTakenWithin.count()));
        Press();
        return FALSE;
    }
    CheckFollowingBox();
    CheckShownAgain();
    return TRUE;
}

void CMessageBoxAnswer::Press()
{
    if (!WxPressKey(m_nKey))
        std::fprintf(stderr, "smoke action: the key for the message box \"%s\" could not be sent%s\n",
                     m_strText.c_str(), WxCanSimulateInput() ? "" : ": this display cannot simulate input");
    m_pressed = Clock::now();
}

void NoteWalkStep(const char* walk, int step)
{
    // The messages of the walk's step that ended are forgotten; another
    // walk's (one running inside this one) are kept.
    g_stepMessages.erase(std::remove_if(g_stepMessages.begin(), g_stepMessages.end(),
                                        [walk, step](const StepMessage& answered) {
                                            return answered.walk == walk && answered.step != step;
                                        }),
                         g_stepMessages.end());
    g_walk = walk;
    g_step = step;
}

void NoteMessageDialogAnswered(const CString& text)
{
    NoteStepMessage(text, 0);
}

void LookForUnexpectedMessage()
{
    // A box that comes after a tick with none open no longer follows the
    // answered one.
    if (g_answered.number && WxMessageBoxNumber() == 0)
        g_answered = AnsweredBox();
    CheckFollowingBox();
    CheckShownAgain();
}

void AnswerOnLaterTicks(CLaterAction& later, CMessageBoxAnswer& answer,
                        const std::function<void(const CString&)>& answered)
{
    later.Arm([&later, &answer, answered] {
        if (answer.Done())
            answered(answer.Text());
        else
            AnswerOnLaterTicks(later, answer, answered);
    });
}
