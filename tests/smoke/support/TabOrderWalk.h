#pragma once
// Tab and Shift+Tab through a dialog as a person walks it: from its first
// tab stop, Tab as many times as the dialog has stops, typing into each entry
// field and list the focus reaches and reading what the control stored, then
// Shift+Tab as many times back, then Escape. A table of dialogs (how each
// is opened, its stops in template order) drives a program's walk.
#include "CLaterAction.h"
#include "DialogFitFaults.h"
#include "FocusedModalDialog.h"
#include "ScreenPictures.h"

#include "ui/CDialog.h"

#include <functional>
#include <string>
#include <vector>

// What the walk saw in one dialog.
struct TabWalkSight {
    std::vector<int> forward;   // the id with the focus after each Tab
    std::vector<int> backward;  // after each Shift+Tab
    std::vector<int> untyped;   // stops that kept nothing of what was typed into them
    BOOL escaped = FALSE;       // Escape ended the dialog from the last stop
    std::vector<std::string> fitFaults;  // as it opened (see DialogFitFaults.h)
    std::vector<std::string> pictures;
};

// Walks the focused modal dialog; `stops` are the ids of its tab stops in
// template order, a page's controls in its page's place.
TabWalkSight WalkTabStops(CDialog& dialog, const std::vector<int>& stops);

// Each Tab reaches the next stop and the last wraps to the first; each
// Shift+Tab the one before; what was typed was stored, but in the fields
// `refusing` (a number field with no other number to take); Escape
// cancelled; the dialog opened with every control whole and in its place.
void ExpectTabWalk(const char* dialog, const std::vector<int>& stops, const std::vector<int>& refusing,
                   const TabWalkSight& sight);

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
    const char* picture = nullptr;  // the file its picture goes to, as it opened
};

// Every case's walk as ExpectTabWalk sees it, the cases walked in turn.
template <class View>
void ExpectTabWalks(const std::vector<TabOrderCase<View>>& cases, const std::vector<TabWalkSight>& sights)
{
    for (size_t i = 0; i < cases.size() && i < sights.size(); ++i) {
        ExpectTabWalk(cases[i].dialog, cases[i].stops, cases[i].refusing, sights[i]);
        EXPECT_EQ(sights[i].pictures.size(), cases[i].picture ? 1u : 0u) << cases[i].dialog << ": picture";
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
            sight = WalkTabStops(*dialog, walked.stops);
            sight.fitFaults = faults;
            sight.pictures = pictures;
        }
        m_sights.push_back(sight);
        this->AwaitBeforeNextStep([] { return FocusedModalDialog() == nullptr; });
        return TRUE;
    }

private:
    std::vector<TabOrderCase<View>> m_cases;
    std::vector<TabWalkSight>& m_sights;
    CLaterAction m_later;
};
