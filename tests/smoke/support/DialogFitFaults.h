#pragma once
// How a shown dialog's controls lie on the real toolkit, against the
// dialog's template: each shown control inside the dialog's client area,
// with the room it needs for its whole text (an edit: its whole value and
// room for the caret, as its pixels show it), inside the group box it lay in
// in the template, on no other control it lay apart from in the template,
// and still under the text that headed it in the template. A page the
// dialog shows lies inside the row of tabs or frame it is laid over, and its
// own controls pass the same checks inside the page.
// The dialog's template must be in the current resource library.
#include "core/CSize.h"

#include "core/Types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CDialog;

// One line for each fault; empty when the dialog shows every control whole
// and in its place. No text runs into another text or a control, and the
// rows of a headed field's column stay under its heading. The edits of
// `scrolling` (by id, in the dialog or its pages) were given a free text
// longer than they are, which they scroll.
std::vector<std::string> DialogFitFaults(CDialog& dialog, const std::string& name,
                                         const std::set<UINT>& scrolling = {});

// The dialog at a larger text size: whole on a screen of `screen`, each of
// its push buttons inside it with its whole text, each edit but those of
// `scrolling` holding its whole value; one line for each fault.
std::vector<std::string> DialogOnScreenFaults(CDialog& dialog, const std::string& name, CSize screen,
                                              const std::set<UINT>& scrolling = {});

// The dialog checked as fits the desktop's text size (GDK_DPI_SCALE): below
// the largest size tried every control as DialogFitFaults checks it; from
// it on, as DialogOnScreenFaults checks it on a 1280x1024 screen.
std::vector<std::string> DialogFaultsAtTextSize(CDialog& dialog, const std::string& name,
                                                const std::set<UINT>& scrolling = {});
// A template made plainly, with no form given to any field: the size of
// its window and the widths of its edits by id. Made while no other dialog
// is open, as making a window takes the focus from one.
struct PlainTemplate {
    CSize window;
    std::map<int, int> editWidths;
};
PlainTemplate MadePlainly(UINT id);

// A dialog of the program's own against its template made plainly: whole
// on the screen's work area, each edit without a form of its own as wide
// as in the plain template (a limit is only a cap on what may be typed, and
// a value never widens a field), and with `wholeSize` the dialog itself at
// the plain template's size. One line for each fault.
std::vector<std::string> TemplateSizeFaults(CDialog& dialog, const std::string& name, const PlainTemplate& plain,
                                            BOOL wholeSize);
// TRUE from the largest text size tried on.
BOOL LargestTextSize();

// The faults one per line, for a test's message.
std::string FaultLines(const std::vector<std::string>& faults);
