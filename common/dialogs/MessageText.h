#pragma once
// The text of the program's own message dialogs: always the same fixed-pitch
// font, measured without word wrap (only "\n" starts a line) so the dialog
// can grow to fit it, and painted on the dialog's face colour. A message is
// window text, whose file names keep the file system's characters, unless
// it is said to be a program's text (`programText`), which shows as the
// program's fields show it.
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"

class CWnd;

// Width and height the text takes in the dialog's client area.
CSize MeasureMessageText(CWnd* dialog, const CString& text, BOOL programText = FALSE);

// Paints the text into `textRect` of the dialog's client area (the body of
// a WM_PAINT handler).
void PaintMessageText(CWnd* dialog, const CString& text, const RECT& textRect, BOOL programText = FALSE);

// Gives a dialog the size it grew to; one that opens centred is centred
// again on its owner at that size, and kept on the screen.
void ResizeGrownDialog(CWnd* dialog, const CRect& window);

// Grows a dialog with a row of buttons along its lower edge so the text fits
// above them, and moves the buttons with it: the dialog widens to W + 20
// (shifting the row right by half the growth) and lowers its bottom edge by
// the height missing above the last button; every button keeps the first
// button's gap to the lower edge. Returns where the text is drawn.
CRect FitButtonRowDialog(CWnd* dialog, CWnd* const* buttons, int count, const CString& text);
