#pragma once
// Program-wide values of BlockStudio that the diagram, the view and the
// document share.
#include "core/CString.h"

class CTamblePCView;

// Size of one print page of the sheet, in diagram units. Every new view sets
// 1090 x 680; the title block's page size option changes it.
extern int g_nPageCellWidth;
extern int g_nPageCellHeight;

// Function blocks the chosen relay model can hold.
extern int g_nBlockLimit;

// Directory of the running program, without a trailing separator.
extern CString g_strProgramDir;

// The resource library the program runs with, one of the two interface
// choices.
extern CString g_strResourceDll;
extern const char kResourceLibraryFull[];
extern const char kResourceLibrarySimplified[];

// The view that document-level code works on; cleared by the view's
// destructor.
extern CTamblePCView* g_pView;
