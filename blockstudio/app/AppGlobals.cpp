/*
 * Defines the application's shared objects; the pointers stay null until start-up.
 */
#include "app/AppGlobals.h"
#include "dialogs/CAboutDlg.h"

CMultiDocTemplate* g_pDocTemplate = nullptr;
CFile* g_pFontFile = nullptr;
BOOL g_bDirectNew = FALSE;
CAboutDlg g_AboutDlg;
BYTE g_CopyBuffer[1920];
