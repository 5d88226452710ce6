#pragma once
// Makes the plain control object for a window class name, for windows the
// layer creates itself (the controls of a dialog template) and that no
// program object has taken over yet.
#include "core/CString.h"

#include <memory>

class CWnd;

std::unique_ptr<CWnd> MakeControlObject(const CString& className);
