#pragma once
// Runs a smoke test's own application object on the real backend, under
// the name `programName`: its exit code. The caller starts the X server.
#include "backend/wx/WxApplication.h"

#include <string>
#include <utility>

template <class App, class... Args>
int RunSmokeApp(const char* programName, Args&&... appArguments)
{
    std::string name = programName;
    char* argv[] = {&name[0], nullptr};
    App app(std::forward<Args>(appArguments)...);
    return RunWxApplication(1, argv);
}
