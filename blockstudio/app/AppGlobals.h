#pragma once
// Program-wide values of BlockStudio's application: what start-up sets up
// for the rest of the program and what exit releases.
#include "dialogs/CAboutDlg.h"
#include "core/CString.h"
#include "core/Types.h"

class CFile;
class CMultiDocTemplate;

// File name of the resource library in use, in the program directory.
// The one document template of FBD programs.
extern CMultiDocTemplate* g_pDocTemplate;
// The LCD font file CHS16.FON, open from start-up to exit; nullptr when not open.
extern CFile* g_pFontFile;
// The next new document takes its model without the Select Model dialog.
extern BOOL g_bDirectNew;
// The one About box (modeless; choosing About again replaces it).
extern CAboutDlg g_AboutDlg;
// Copy buffer of the view's user characters; zeroed at start-up.
extern BYTE g_CopyBuffer[1920];
