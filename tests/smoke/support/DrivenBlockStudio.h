#pragma once
// BlockStudio's own application on the real backend, driven step by step
// by a smoke test's driver once the program is up, in a private runtime
// folder that is removed afterwards. The caller starts the X server.
#include "app/CTamblePCApp.h"

#include "backend/wx/WxApplication.h"

#include <cstdlib>
#include <string>

template <class Driver>
class CDrivenBlockStudio : public CTamblePCApp {
public:
    BOOL InitInstance() override
    {
        if (!CTamblePCApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }

    Driver m_driver;
};

// The program's exit code; -1 when no runtime folder could be made.
template <class Driver>
int RunDrivenBlockStudio(const char* runtimeName)
{
    std::string pattern = std::string("/tmp/") + runtimeName + "-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        return -1;
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    char name[] = "BlockStudio";
    char* argv[] = {name, nullptr};
    int exitCode = -1;
    {
        CDrivenBlockStudio<Driver> app;
        exitCode = RunWxApplication(1, argv);
    }
    std::system(("rm -rf '" + pattern + "'").c_str());
    return exitCode;
}
