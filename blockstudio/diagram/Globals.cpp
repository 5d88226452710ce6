#include "Globals.h"

int g_nPageCellWidth = 1090;
int g_nPageCellHeight = 680;
int g_nBlockLimit = 260;
CString g_strProgramDir;
CTamblePCView* g_pView = nullptr;
