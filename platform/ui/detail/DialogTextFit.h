#pragma once
// A dialog made from a template in dialog units shows with the toolkit's
// fonts, whose texts can need more room than the template gave them. Each
// control that cannot show its whole text grows to the size that shows it:
// into the free room to its right, else pushing the controls beside it to
// the right (and widening a group box around it); the dialog then grows by
// as much as its controls now reach further, keeping its margin beyond
// them. Nothing changes where the backend cannot measure texts. TRUE when
// the dialog grew.
#include "core/Types.h"

class CWnd;

BOOL FitDialogToTexts(CWnd& dialog);
