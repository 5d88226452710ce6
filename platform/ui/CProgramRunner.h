#pragma once
// Starting another program of the suite and waiting until it ends. The
// program is named by an absolute path and started as it is: no shell, no
// arguments, this program's environment and current directory.
//
// The operating system's runner is used unless a test installs its own.
#include "core/CString.h"

class CProgramRunner {
public:
    virtual ~CProgramRunner() = default;

    // FALSE when the program cannot be started (a relative path, a missing
    // or not executable file).
    virtual BOOL Start(const CString& programPath) = 0;
    // Returns once the program last started has ended. The windows are kept
    // drawn meanwhile; no input and no posted message is handled.
    virtual void WaitForEnd() = 0;
};

CProgramRunner* AfxGetProgramRunner();
// nullptr puts the operating system's runner back.
void AfxSetProgramRunner(CProgramRunner* runner);
