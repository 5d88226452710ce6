#pragma once
// Program-wide functions of the window layer.
#include "core/AfxMessageBox.h"
#include "core/CString.h"
#include "ui/WinDefs.h"

class CWinApp;
class CWnd;
class CResourceLibrary;

// A message box with a text of the program's (see also the id form in
// core/AfxMessageBox.h); returns the button chosen (IDOK, IDYES, ...).
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// The application object (nullptr before it is constructed).
CWinApp* AfxGetApp();
// The application's main window, or nullptr.
CWnd* AfxGetMainWnd();
// The resource library every lookup goes to (the program's own until it
// loads another one).
CResourceLibrary* AfxGetResourceHandle();
void AfxSetResourceHandle(CResourceLibrary* library);
// Start-up switches of the original platform that have nothing to do here.
inline void AfxEnableControlContainer() {}

// Opens a help book at a topic ("" for its start page); FALSE when the book
// cannot be opened.
BOOL AfxShowHelp(LPCTSTR lpszHelpFile, LPCTSTR lpszTopic = "");
