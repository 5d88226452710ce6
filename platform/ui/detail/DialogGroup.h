#pragma once
// A dialog's controls fall into groups by their order among their
// siblings: a group runs from a control that starts one (WS_GROUP) up to
// the next control that starts another. Radio buttons are chosen within
// their group, and the keys move within it.
#include "ui/WinDefs.h"

#include <vector>

class CWnd;

// The siblings of the group `control` belongs to, in their order; the
// control alone when it has no parent.
std::vector<CWnd*> ControlsOfGroup(CWnd& control);

BOOL IsRadioButton(const CWnd& control);

// Whether the control is shown and enabled: the keys may bring the focus
// to it, or to the controls of a page.
BOOL IsShownAndEnabled(const CWnd& control);
