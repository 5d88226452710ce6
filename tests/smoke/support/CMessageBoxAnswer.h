#pragma once
// A message box answered as a user answers the box he reads: the first box
// the answer sees is the one answered, and its text is said on the standard
// error. A box that the program shows right after it fails the walk, naming
// its text, unless the step said it expects that box next, and with which
// text. A message the step answered and the program shows again, later in
// the same step, fails the walk too: a user would read it twice. The
// program's own message dialogs answered through ModalAnswers.h count as
// well.
//
//     CMessageBoxAnswer m_linked{VK_RETURN, "linked.png", Seen().pictures};
//     ...
//     case 5:                       // called on every tick of the step
//         if (!m_linked.Done())
//             return StayOnStep();
//         Seen().message = m_linked.Text();
//
// The step's tick presses the key; the box closes only once that tick has
// returned, so Done() is called again on later ticks (the step driver's, or
// a timer's of the caller's inside a modal loop) until the box closed. A box
// still open a while after the key took none of it: the key goes again,
// said on the standard error. Once the answered box closed, the step
// drivers look on every tick for a box that followed it, until a tick finds
// no box open, and for a message shown again until the step ends.
#include "core/CString.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class CMessageBoxAnswer {
public:
    // `key` answers the box (VK_RETURN: its default button); the screen is
    // pictured to `picture` before the answer, when a picture is named.
    CMessageBoxAnswer(UINT key, const char* picture, std::vector<std::string>& pictures);

    // The program shows a box saying `text` right after the answered one,
    // by design: that box is left open for another answer.
    CMessageBoxAnswer& FollowedBy(const char* text);
    // The box the step means says `text`: a box of another text fails the
    // walk, naming both, and is not answered.
    CMessageBoxAnswer& Saying(const char* text);

    // One look at the program: answers the box first seen. FALSE while no
    // box was seen yet or the answered one is still open; TRUE once it
    // closed. Ends the test program (code 2) when another box followed that
    // the answer does not expect.
    BOOL Done();

    // The text of the box answered ("" before one was seen).
    const CString& Text() const { return m_strText; }

private:
    void Press();

    UINT m_nKey;
    const char* m_picture;
    std::vector<std::string>& m_pictures;
    CString m_strFollower;
    CString m_strExpected;
    CString m_strText;
    long m_nBox = 0;
    std::chrono::steady_clock::time_point m_pressed;
};

// For the step drivers: the walk and the step that run now, named when a
// message fails the walk (a step that ends forgets the messages it
// answered; a step that stays keeps them); and the look on every tick,
// which ends the test program when a box followed an answered one that did
// not expect it, or a message the step answered is shown again.
void NoteWalkStep(const char* walk, int step);
void LookForUnexpectedMessage();
// The program's own message dialog saying `text` was answered and its run
// ended: the same message shown again in the step fails the walk.
void NoteMessageDialogAnswered(const CString& text);

class CLaterAction;

// Answers the box from `later`'s timer, on each of its ticks until the box
// is answered, then hands its text to `answered`: for a box a command opens
// inside a click that returns only once the box is gone.
void AnswerOnLaterTicks(CLaterAction& later, CMessageBoxAnswer& answer,
                        const std::function<void(const CString&)>& answered);
