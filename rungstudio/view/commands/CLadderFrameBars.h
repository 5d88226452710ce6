#pragma once
// The main frame's three lower tool bars (the tools and the run modes), as
// the view's commands show and hide them; the main frame provides them.
#include "core/Types.h"

class CLadderFrameBars {
public:
    virtual ~CLadderFrameBars() = default;
    // Whether the user wants the lower bars (the flag command 32810 toggles).
    virtual BOOL LowerBarsWanted() const = 0;
    // Shows or hides the bars and lays the frame out again; `remember`
    // makes the choice the user's.
    virtual void ShowLowerBars(BOOL show, BOOL remember) = 0;
};

// The main frame's bars; null while there is no main frame.
CLadderFrameBars* GetLadderFrameBars();
