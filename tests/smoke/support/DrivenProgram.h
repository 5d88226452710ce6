#pragma once
// One of the suite's programs on the real backend, driven step by step by a
// smoke test's driver once the program is up, in a private runtime folder
// that is removed afterwards. The caller starts the X server.
#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

template <class App, class Driver>
class CDrivenProgram : public App {
public:
    BOOL InitInstance() override
    {
        if (!App::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }

    Driver m_driver;
};

// The program's exit code; -1 when no runtime folder could be made.
// `arguments` follow the program's name on its command line.
template <class App, class Driver>
int RunDrivenProgram(const char* programName, const char* runtimeName, std::vector<std::string> arguments = {})
{
    std::string pattern = std::string("/tmp/") + runtimeName + "-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        return -1;
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    std::string name = programName;
    std::vector<char*> argv{&name[0]};
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    int exitCode = -1;
    {
        CDrivenProgram<App, Driver> app;
        exitCode = RunWxApplication(int(argv.size()) - 1, argv.data());
    }
    std::system(("rm -rf '" + pattern + "'").c_str());
    return exitCode;
}

// The run, expected to end cleanly: exit code 0 and no toolkit assertion.
template <class App, class Driver>
void ExpectCleanProgramRun(const char* programName, const char* runtimeName,
                           std::vector<std::string> arguments = {})
{
    EXPECT_EQ((RunDrivenProgram<App, Driver>(programName, runtimeName, std::move(arguments))), 0);
    EXPECT_EQ(WxAssertionCount(), 0);
}
