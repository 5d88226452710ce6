#pragma once
// The class library's standard message box, for the few fixed texts the
// programs show with it. The text is the string of the current resource
// library with that id. Showing it is left to a handler: the user-interface
// backend installs one that opens a real message box, and tests install one
// that records what would have been shown. Without a handler the text goes
// to standard error and the answer is IDOK.
#include "core/CString.h"

// Returns the button the user chose (IDOK, IDCANCEL, ...).
using AfxMessageBoxHandler = int (*)(UINT nIDPrompt, const CString& text, UINT nType);

// Installs a handler (nullptr restores the default); returns the previous one.
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);

int AfxMessageBox(UINT nIDPrompt, UINT nType = 0);
