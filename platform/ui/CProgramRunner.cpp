/*
 * Starts a program with posix_spawn and waits for it with waitpid, polling through the backend
 * when there is one and blocking otherwise. m_pid links the two steps: Start stores it, WaitForEnd
 * uses and clears it.
 */
#include "ui/CProgramRunner.h"
#include "ui/detail/UiBackend.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

class CSystemProgramRunner : public CProgramRunner {
public:
    BOOL Start(const CString& programPath) override
    {
        if (programPath.IsEmpty() || programPath[0] != '/')
            return FALSE;
        std::string path(programPath);
        char* argv[] = {path.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            return FALSE;
        m_pid = pid;
        return TRUE;
    }

    void WaitForEnd() override
    {
        if (m_pid <= 0)
            return;
        if (CUiBackend* backend = AfxGetBackend())
            backend->WaitUntil([this] { return HasEnded(FALSE); });
        else
            HasEnded(TRUE);
        // The child has been collected, so its id may be reused; clearing it makes another
        // WaitForEnd return at once.
        m_pid = 0;
    }

private:
    BOOL HasEnded(BOOL block)
    {
        int status = 0;
        pid_t result;
        do
            result = waitpid(m_pid, &status, block ? 0 : WNOHANG);
        while (result < 0 && errno == EINTR);
        // 0 means the child still runs; an error counts as ended, or the wait would never finish.
        return result != 0;
    }

    pid_t m_pid = 0;
};

CSystemProgramRunner& SystemRunner()
{
    static CSystemProgramRunner runner;
    return runner;
}

CProgramRunner* g_runner = nullptr;

} // namespace

CProgramRunner* AfxGetProgramRunner()
{
    return g_runner ? g_runner : &SystemRunner();
}

void AfxSetProgramRunner(CProgramRunner* runner)
{
    g_runner = runner;
}
