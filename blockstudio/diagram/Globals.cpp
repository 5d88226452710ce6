#include "diagram/Globals.h"

int g_nPageCellWidth = 1090;
int g_nPageCellHeight = 680;
int g_nBlockLimit = 260;
CString g_strProgramDir;
CString g_strResourceDll;
const char kResourceLibraryFull[] = "FBDsrc";
const char kResourceLibrarySimplified[] = "FBDsrc_Simplified";
CTamblePCView* g_pView = nullptr;
