#include "CDesktopInputMethod.h"
#include "ChildProcesses.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {
const int kNotFound = 127;
// The daemon listens within this time, or never will; an engine it starts
// (a Chinese one reads its dictionaries) answers within the daemon's own
// wait for it.
const int kDaemonWaitMs = 20000;
const int kEngineAttempts = 3;
const char kDaemonSocket[] = "daemon-socket";
const char kMemorySettings[] = "/usr/libexec/ibus-memconf";

using Environment = std::vector<std::pair<std::string, std::string>>;

// The daemon and its engines keep what they write in the walk's folder,
// not in the user's home, and their settings in memory.
Environment PrivateHome(const std::string& folder)
{
    return {{"HOME", folder},           {"XDG_CONFIG_HOME", folder}, {"XDG_CACHE_HOME", folder},
            {"XDG_DATA_HOME", folder},  {"GSETTINGS_BACKEND", "memory"}};
}

// The test's environment with `changes` made: built before the child starts,
// which only replaces itself by the program (the test runs threads).
std::vector<std::string> EnvironmentWith(const Environment& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes)
            changed = changed || change.first == name;
        if (!changed)
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes)
        entries.push_back(name + "=" + value);
    return entries;
}

// Runs a program with the arguments and the environment changes in a child
// that ends with the test, keeping the descriptor `keep` open for it, or
// making it the program's standard output where `keepAsOutput` says so; the
// child's pid, -1 when it could not start.
int StartChild(const std::vector<std::string>& arguments, const Environment& changes, int keep = -1,
               bool keepAsOutput = false)
{
    std::vector<std::string> environment = EnvironmentWith(changes);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const int pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (keepAsOutput)
        dup2(keep, STDOUT_FILENO);
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keep)
            close(fd);
    }
    execvpe(argv[0], argv.data(), envp.data());
    _exit(kNotFound);
}
} // namespace

CDesktopInputMethod::CDesktopInputMethod(bool syncMode)
{
    m_bRunning = m_folder.IsMade() && StartBus() && StartDaemon() && AwaitDaemonSocket();
    if (!m_bRunning)
        return;
    setenv("IBUS_ADDRESS", m_strDaemonAddress.c_str(), 1);
    setenv("GTK_IM_MODULE", "ibus", 1);
    if (syncMode)
        setenv("IBUS_ENABLE_SYNC_MODE", "1", 1);
}

CDesktopInputMethod::~CDesktopInputMethod()
{
    unsetenv("IBUS_ADDRESS");
    unsetenv("IBUS_ENABLE_SYNC_MODE");
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    StopChild(m_daemonPid);
    StopChild(m_busPid);
}

bool CDesktopInputMethod::StartBus()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    m_busPid = StartChild({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + m_folder.PathOf("bus"),
                           "--print-address=" + std::to_string(pipeFds[1])},
                          {}, pipeFds[1]);
    close(pipeFds[1]);
    m_strBusAddress = m_busPid > 0 ? ReadLineOf(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    return !m_strBusAddress.empty();
}

bool CDesktopInputMethod::StartDaemon()
{
    m_strDaemonAddress = "unix:path=" + m_folder.PathOf(kDaemonSocket);
    Environment environment = PrivateHome(m_folder.Path());
    environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", m_strBusAddress);
    m_daemonPid = StartChild({"ibus-daemon", "--panel=disable", "--emoji-extension=disable",
                              std::string("--config=") + kMemorySettings, "--address=" + m_strDaemonAddress},
                             environment);
    return m_daemonPid > 0;
}

// The daemon takes keys once its socket stands in the folder.
bool CDesktopInputMethod::AwaitDaemonSocket()
{
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0)
        return false;
    inotify_add_watch(watch, m_folder.Path().c_str(), IN_CREATE);
    const std::string socket = m_folder.PathOf(kDaemonSocket);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDaemonWaitMs);
    struct stat status;
    bool listening = stat(socket.c_str(), &status) == 0;
    while (!listening && waitpid(m_daemonPid, nullptr, WNOHANG) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd created{watch, POLLIN, 0};
        poll(&created, 1, int(left.count()));
        char events[4096];
        while (read(watch, events, sizeof events) > 0) {
        }
        listening = stat(socket.c_str(), &status) == 0;
    }
    close(watch);
    return listening;
}

std::string CDesktopInputMethod::RunIbus(const std::vector<std::string>& arguments) const
{
    Environment environment = PrivateHome(m_folder.Path());
    environment.emplace_back("IBUS_ADDRESS", m_strDaemonAddress);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::string();
    std::vector<std::string> command = {"ibus"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const int pid = StartChild(command, environment, pipeFds[1], true);
    close(pipeFds[1]);
    const std::string said = pid > 0 ? ReadLineOf(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return said;
}

// The command that switches tells failure also where only its setting of
// the engine's keyboard layout failed: the daemon is asked which engine it
// has. It may give up waiting for an engine that starts slowly on a loaded
// machine, and have it the next time.
bool CDesktopInputMethod::UseEngine(const char* engine)
{
    if (!m_bRunning)
        return false;
    for (int attempt = 0; attempt < kEngineAttempts; ++attempt) {
        RunIbus({"engine", engine});
        if (RunIbus({"engine"}) == engine)
            return true;
    }
    return false;
}
