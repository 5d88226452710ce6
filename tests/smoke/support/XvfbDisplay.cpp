#include "XvfbDisplay.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Every program that starts the private X server runs GTK, and GTK and
// fontconfig keep memory until the process ends, by design. The program
// links this file for its X server, which brings this setting along.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {
const int kNotFound = 127;

std::string ReadLine(int fd)
{
    std::string line;
    char ch = 0;
    while (read(fd, &ch, 1) == 1 && ch != '\n')
        line += ch;
    return line;
}
}

bool XvfbDisplay::Start(const char* screen)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    m_pid = fork();
    if (m_pid == 0) {
        // The server ends with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        // No key repeat: a key a test holds down while a slow repaint runs
        // would otherwise repeat faster than the program can paint.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               "-noreset", "-r", static_cast<char*>(nullptr));
        _exit(kNotFound);
    }
    close(pipeFds[1]);
    const std::string number = m_pid > 0 ? ReadLine(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // No animated widgets: a picture taken once the program has nothing
    // left to do shows a check box or a radio button as it ends up.
    setenv("XDG_CONFIG_DIRS", SUITE_SOURCE_DIR "/tests/smoke/support/xdg", 1);
    return true;
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
}
