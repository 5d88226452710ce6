#include "CMessageBoxAnswer.h"

#include "CLaterAction.h"
#include "ScreenPictures.h"
#include "ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"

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

AnsweredBox g_answered;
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

// Fails when the open box came after the answered one unasked for; takes
// the expected follower as the walk's.
void CheckOpenBox()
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

BOOL CMessageBoxAnswer::Done()
{
    const long open = WxMessageBoxNumber();
    if (!m_nBox) {
        if (!open)
            return FALSE;
        CheckOpenBox();
        if (!WaitForProgram([] { return WxMessageBoxHasKeyboard() != FALSE; }))
            return FALSE;
        m_nBox = open;
        m_strText = WxMessageBoxText();
        std::fprintf(stderr, "smoke step: answering the message box \"%s\"\n", m_strText.c_str());
        if (m_picture)
            SaveScreen(m_picture, m_pictures);
        g_answered = {m_nBox, m_strText, m_nBox, m_strFollower};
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
    CheckOpenBox();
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
    g_walk = walk;
    g_step = step;
}

void LookForMessageBoxThatFollowed()
{
    if (!g_answered.number)
        return;
    if (WxMessageBoxNumber() == 0) {
        g_answered = AnsweredBox();
        return;
    }
    CheckOpenBox();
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
