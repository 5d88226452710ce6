#pragma once
// Tab and Shift+Tab through a dialog as a person walks it: from its first
// tab stop, Tab as many times as the dialog has stops, typing into each entry
// field and list the focus reaches and reading what the control stored, then
// Shift+Tab as many times back, then the keys that end it (Escape unless a
// dialog says otherwise). A table of dialogs (how each is opened, its stops
// in template order, how it ends) drives a program's walk.
#include "CLaterAction.h"
#include "DialogFitFaults.h"
#include "FocusedModalDialog.h"
#include "ScreenPictures.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"

#include <functional>
#include <string>
#include <vector>

// A key of the walk's ending, with the modifier keys held for it.
struct WalkKey {
    UINT key;
    UINT modifiers = WX_KEY_PLAIN;
};

// How a walk ends, from the dialog's first stop: the keys pressed one by one
// and the button whose result they must end the dialog with. A dialog the
// keys left open is ended by a click on that button, so the walk goes on.
// `answer` arms, before the keys, the answer to a dialog one of them opens.
struct TabWalkEnding {
    std::vector<WalkKey> keys{{VK_ESCAPE}};
    int button = IDCANCEL;
    std::function<void(CLaterAction&)> answer = {};
};

// A picture taken on the way, once a Tab has brought the focus to `stop`
// (the control shows the focus there as the user sees it).
struct TabWalkPicture {
    int stop = 0;
    const char* file = nullptr;
};

// What the walk saw in one dialog.
struct TabWalkSight {
    std::vector<int> forward;   // the id with the focus after each Tab
    std::vector<int> backward;  // after each Shift+Tab
    std::vector<int> untyped;   // stops that kept nothing of what was typed into them
    int ended = -1;             // the result the ending's keys ended the dialog with; -1 while it stayed
    std::vector<std::string> fitFaults;  // as it opened (see DialogFitFaults.h)
    std::vector<std::string> pictures;
};

// Walks the focused modal dialog; `stops` are the ids of its tab stops in
// template order, a page's controls in its page's place; `later` is free for
// the ending's answer.
TabWalkSight WalkTabStops(CDialog& dialog, const std::vector<int>& stops, const TabWalkEnding& ending,
                          CLaterAction& later, const TabWalkPicture& onTheWay = {});

// Each Tab reaches the next stop and the last wraps to the first; each
// Shift+Tab the one before; what was typed was stored, but in the fields
// `refusing` (a number field with no other number to take); the ending's
// keys ended the dialog as its button does; the dialog opened with every
// control whole and in its place.
void ExpectTabWalk(const char* dialog, const std::vector<int>& stops, const std::vector<int>& refusing,
                   const TabWalkEnding& ending, const TabWalkSight& sight);

// One dialog of a program's walk: `open` brings it up as the user does (a
// double click, a menu command), modally, a moment after the step returned;
// the later action is there for what must run from a timer of its own. A
// dialog without stops is only looked at and closed with Escape.
template <class View>
struct TabOrderCase {
    const char* dialog;
    std::function<void(View&, CLaterAction&)> open;
    std::vector<int> stops;
    std::vector<int> refusing;  // entry fields that keep their text, whatever is typed
    TabWalkEnding ending = {};
    const char* picture = nullptr;  // the file its picture goes to, as it opened
    TabWalkPicture onTheWay = {};
};

// Every case's walk as ExpectTabWalk sees it, the cases walked in turn.
template <class View>
void ExpectTabWalks(const std::vector<TabOrderCase<View>>& cases, const std::vector<TabWalkSight>& sights)
{
    for (size_t i = 0; i < cases.size() && i < sights.size(); ++i) {
        ExpectTabWalk(cases[i].dialog, cases[i].stops, cases[i].refusing, cases[i].ending, sights[i]);
        EXPECT_EQ(sights[i].pictures.size(), (cases[i].picture ? 1u : 0u) + (cases[i].onTheWay.file ? 1u : 0u))
            << cases[i].dialog << ": pictures";
    }
}

// A driver over a program's new program (Base: the editor's new-program
// driver) that opens each case's dialog in turn and walks it.
template <class Base, class MainFrame, class View>
class CTabOrderDriver : public Base {
public:
    CTabOrderDriver(const char* program, std::vector<TabOrderCase<View>> cases, std::vector<TabWalkSight>& sights)
        : Base(program), m_cases(std::move(cases)), m_sights(sights)
    {
    }

protected:
    BOOL RunProgramStep(int step, MainFrame&, View* view) override
    {
        const size_t index = size_t(step - 1) / 2;
        if (!view || index >= m_cases.size()) {
            if (view)
                WalksDone(*view);
            if (m_later.GetSafeHwnd())
                m_later.DestroyWindow();
            return FALSE;
        }
        const TabOrderCase<View>& walked = m_cases[index];
        if (step % 2 == 1) {
            walked.open(*view, m_later);
            this->AwaitBeforeNextStep([] { return FocusedModalDialog() != nullptr; });
            return TRUE;
        }
        CDialog* dialog = FocusedModalDialog();
        TabWalkSight sight;
        if (dialog) {
            const std::vector<std::string> faults = DialogFitFaults(*dialog, walked.dialog);
            std::vector<std::string> pictures;
            if (walked.picture)
                SaveScreen(walked.picture, pictures);
            sight = WalkTabStops(*dialog, walked.stops, walked.ending, m_later, walked.onTheWay);
            sight.fitFaults = faults;
            sight.pictures.insert(sight.pictures.begin(), pictures.begin(), pictures.end());
        }
        m_sights.push_back(sight);
        this->AwaitBeforeNextStep([] { return FocusedModalDialog() == nullptr; });
        return TRUE;
    }

    // What the walks left in the program, read once the last dialog ended.
    virtual void WalksDone(View&) {}

    CLaterAction m_later;

private:
    std::vector<TabOrderCase<View>> m_cases;
    std::vector<TabWalkSight>& m_sights;
};
