#pragma once
// Program-wide values of BlockStudio that the diagram, the view and the
// document share.
#include "core/CString.h"

class CTamblePCView;

// Function blocks the relay model of the active program can hold; set from
// the program's model family whenever a program is opened, made, given
// another model or becomes the active one.
extern int g_nBlockLimit;
// The block limit of a model family: 99 for family 1, else 260.
int BlockLimitOfFamily(int family);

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
