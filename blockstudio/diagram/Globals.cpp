/*
 * Defines the shared values with their starting state: a limit of 260 blocks and no view.
 */
#include "diagram/Globals.h"

int g_nBlockLimit = 260;

int BlockLimitOfFamily(int family)
{
    return family == 1 ? 99 : 260;
}
CString g_strProgramDir;
CString g_strResourceDll;
const char kResourceLibraryFull[] = "FBDsrc";
const char kResourceLibrarySimplified[] = "FBDsrc_Simplified";
CTamblePCView* g_pView = nullptr;
