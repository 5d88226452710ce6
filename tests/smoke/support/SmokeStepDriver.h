#pragma once
// Walks a program under the private X server through a user's steps, one
// step per tick of a timer, with a watchdog per step: a step that never
// comes back (a dialog nobody answers, say) ends the test program at once
// instead of hanging the run. A step whose program goes on taking the input
// it is given is only slow, and gets a few more watchdog periods.
#include "ui/CWnd.h"

#include <functional>

struct SmokeWalkNotes;

class CSmokeStepDriver : public CWnd {
public:
    // `program` names the program in the watchdog's message.
    explicit CSmokeStepDriver(const char* program) : m_program(program) {}

    void Start();
    void OnTimer(UINT_PTR nIDEvent);

protected:
    // Runs step `step`; FALSE when it was the last.
    virtual BOOL RunStep(int step) = 0;
    // The step runs again on the next tick, while what it waits for (a
    // window the program opens from a posted command, say) has not come;
    // a bounded number of times, then the test program ends. TRUE.
    BOOL StayOnStep();
    // The next step comes once `ready` holds (a window that an action of
    // this step brings up later, say), within the same bound as a stay.
    void AwaitBeforeNextStep(std::function<BOOL()> ready) { m_awaited = std::move(ready); }
    // Presses Enter, and again while `ended` does not hold (the window it
    // ends still stands): a loaded machine may lose a key. The next step
    // comes once it holds; every press is noted. TRUE.
    BOOL EndByEnter(SmokeWalkNotes& notes, std::function<BOOL()> ended);

private:
    void ArmWatchdog();
    void OnWatchdog();

    const char* m_program;
    int m_nStep = 0;
    int m_nStays = 0;
    int m_nSettles = 0;
    int m_nExtensions = 0;
    long m_nInputAtArm = 0;
    BOOL m_bStay = FALSE;
    std::function<BOOL()> m_awaited;

    DECLARE_MESSAGE_MAP()
};
