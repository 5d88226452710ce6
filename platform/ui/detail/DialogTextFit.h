#pragma once
// A dialog made from a template in dialog units shows with the toolkit's
// fonts, whose texts can need more room than the template gave them. Each
// control that cannot show its whole text grows to the size that shows it,
// moving what it must so that nothing leaves its group, page or dialog and
// nothing lands on another control (see FitLayout.h); the dialog then grows
// to hold its controls. Nothing changes where the backend cannot measure
// texts.
#include "core/CSize.h"

class CWnd;

// How far the dialog's shown controls reached before and after its fit,
// and its client area before it.
struct DialogFit {
    BOOL grew = FALSE;  // the dialog grew to hold them
    CSize reachBefore;
    CSize reachAfter;
    CSize clientBefore;
};

// `templateTextLine`, the height in pixels of a line of text in the
// dialog's template, is given while its controls stand where the template
// put them: a group box's caption taller than that moves what lies under it
// down (see FitLayout.h); 0 leaves them where earlier fits put them.
DialogFit FitDialogToTexts(CWnd& dialog, int templateTextLine = 0);

// Fits a dialog fitted before once more (to the texts it gave its controls
// as it started): where they reach further than before it grows to hold
// them with `margin` beyond them, the margin its template kept, whatever
// size it was given since. A dialog that took a larger size of its own
// (the size it was last left with) does not grow by that room again.
DialogFit FitDialogToTextsAgain(CWnd& dialog, CSize margin);

// TRUE when the control's text, set once its dialog was fitted (a mode's
// description, the range of the element chosen), needs more room than the
// control has, or ends too close to the control beside it.
BOOL TextOutgrowsControl(CWnd& control);

// Fits the dialog's controls again to the texts they now show. A dialog
// that stands on its own grows to hold them with `margin` beyond them; a
// page keeps the place its dialog gave it (see GrowAroundPage).
DialogFit RefitDialogToTexts(CWnd& dialog, CSize margin);

// A page laid over a row of tabs or a frame of the dialog around it, that
// needs `growth` more room than it was given: the row of tabs (or frame)
// grows by as much, moving what lies beside and below it, the dialog grows
// to hold it, and the page grows with it, as do the other pages laid in the
// same place.
void GrowAroundPage(CWnd& page, CSize growth);
