// The suite's real programs started where there is no graphical display:
// none named at all, or a Wayland display asked for whose socket is not
// there. Each ends at once, with a failure status and one line on the
// standard error that says it needs a display, rather than silently.
#include "smoke/support/CSmokeTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A program that does not end by then is taken to wait for a display.
const std::chrono::seconds kEndLimit(20);

// A variable of the environment set to a value, or removed where it has
// none.
using Setting = std::pair<const char*, const char*>;

struct NoDisplayCase {
    const char* what;
    std::vector<Setting> settings;
};

// Each case also gets a private, empty XDG_RUNTIME_DIR: the toolkit looks
// there for a Wayland socket, also one it was not told of.
const NoDisplayCase kCases[] = {
    {"no display named", {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"GDK_BACKEND", nullptr}}},
    {"Wayland asked for, its socket missing",
     {{"DISPLAY", nullptr}, {"GDK_BACKEND", "wayland"}, {"WAYLAND_DISPLAY", "wayland-missing"}}},
};

const char* const kPrograms[] = {"BlockStudio", "RungStudio", "SuiteLauncher"};

bool IsEntryOf(const std::string& entry, const char* name)
{
    const size_t length = std::strlen(name);
    return entry.compare(0, length, name) == 0 && entry.size() > length && entry[length] == '=';
}

// This process's environment with the settings applied.
std::vector<std::string> EnvironmentWith(const std::vector<Setting>& settings)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        for (const Setting& setting : settings)
            replaced = replaced || IsEntryOf(*entry, setting.first);
        if (!replaced)
            environment.emplace_back(*entry);
    }
    for (const Setting& setting : settings)
        if (setting.second)
            environment.push_back(std::string(setting.first) + "=" + setting.second);
    return environment;
}

struct Ending {
    bool inTime = false;
    int status = 0;
    std::string errors;
};

// A descriptor that polls readable once the process has ended.
int ProcessEndDescriptor(pid_t pid)
{
    return int(syscall(SYS_pidfd_open, pid, 0));
}

// Reads `output` to its end and awaits the process's end together, until
// both came or the time is up.
bool ReadUntilEnded(int output, int process, std::string& errors)
{
    const Clock::time_point end = Clock::now() + kEndLimit;
    pollfd watched[2] = {{output, POLLIN, 0}, {process, POLLIN, 0}};
    while (watched[0].fd >= 0 || watched[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0 || poll(watched, 2, int(left)) < 0)
            return false;
        if (watched[0].revents) {
            char buffer[512];
            const ssize_t count = read(output, buffer, sizeof buffer);
            if (count > 0)
                errors.append(buffer, size_t(count));
            else
                watched[0].fd = -1;
        }
        if (watched[1].revents)
            watched[1].fd = -1;
    }
    return true;
}

// Runs the program with `environment`, its standard error read; killed
// when it has not ended in time.
Ending RunProgram(const std::string& path, std::vector<std::string> environment)
{
    Ending ending;
    int errorPipe[2];
    if (pipe(errorPipe) != 0)
        return ending;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errorPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errorPipe[1]);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = path;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(errorPipe[1]);
    if (started) {
        const int process = ProcessEndDescriptor(pid);
        ending.inTime = process >= 0 && ReadUntilEnded(errorPipe[0], process, ending.errors);
        if (process >= 0)
            close(process);
        if (!ending.inTime)
            kill(pid, SIGKILL);
        waitpid(pid, &ending.status, 0);
    }
    close(errorPipe[0]);
    return ending;
}

// What a program that found no display must have done.
void ExpectSaidItNeedsADisplay(const char* program, const Ending& ending)
{
    if (!ending.inTime) {
        ADD_FAILURE() << "the program did not end within " << kEndLimit.count() << " s";
        return;
    }
    if (!WIFEXITED(ending.status)) {
        ADD_FAILURE() << "the program was ended by signal " << WTERMSIG(ending.status);
        return;
    }
    EXPECT_NE(WEXITSTATUS(ending.status), 0) << "a failure status";
    const std::string& line = ending.errors;
    EXPECT_TRUE(!line.empty() && line.find('\n') == line.size() - 1)
        << "one line on the standard error, not:\n" << line;
    EXPECT_NE(line.find("display"), std::string::npos) << line;
    EXPECT_NE(line.find(program), std::string::npos) << "the line names the program: " << line;
}

} // namespace

TEST(NoDisplaySmokeTest, EachProgramSaysItNeedsADisplayAndFails)
{
    const CSmokeTempFolder runtime("nodisplay-runtime");
    ASSERT_TRUE(runtime.IsMade());
    for (const NoDisplayCase& noDisplay : kCases) {
        std::vector<Setting> settings = noDisplay.settings;
        settings.emplace_back("XDG_RUNTIME_DIR", runtime.Path().c_str());
        for (const char* program : kPrograms) {
            SCOPED_TRACE(std::string(program) + ", " + noDisplay.what);
            const std::string path = std::string(SUITE_BIN_DIR "/") + program;
            ExpectSaidItNeedsADisplay(program, RunProgram(path, EnvironmentWith(settings)));
        }
    }
}
