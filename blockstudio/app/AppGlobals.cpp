#include "AppGlobals.h"
#include "CAboutDlg.h"

CString g_strResourceDll;
CMultiDocTemplate* g_pDocTemplate = nullptr;
CFile* g_pFontFile = nullptr;
BOOL g_bDirectNew = FALSE;
CAboutDlg g_AboutDlg;
BYTE g_CopyBuffer[1920];
