/*
 * Holds the editor's shared values; the model file paths start from g_strProgramDir.
 */
#include "document/LadderGlobals.h"

CString g_strProgramDir;
CString g_strBrandChar;
CFile* g_pFontFile = nullptr;

const char* const g_strOperandPrefix[13] = {"N", "V", "A", "T", "C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
