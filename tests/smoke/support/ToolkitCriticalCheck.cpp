#include "ToolkitCriticalCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The toolkit's lines that tell of a fault of ours: a critical warning, or
// a warning about one of our windows (a size it cannot draw, a widget used
// in a way it does not take); the text layout's critical warnings too (a
// caret put where no character starts, say).
const char* const kFaultMarks[] = {"Gtk-CRITICAL", "Gtk-WARNING", "Pango-CRITICAL"};
// Written to the stream at the end: the passing process answers it with
// kReportEnd once it passed on everything before it.
const char kEndMark[] = "\n--toolkit-critical-check-end--\n";
const char kReportEnd[] = "--end--";
const int kReportWaitMs = 10000;

void WriteAll(int fd, const char* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t part = write(fd, bytes, count);
        if (part <= 0)
            return;
        bytes += part;
        count -= size_t(part);
    }
}

bool TellsOfFault(const char* line, size_t length)
{
    for (const char* mark : kFaultMarks)
        if (memmem(line, length, mark, std::strlen(mark)))
            return true;
    return false;
}

// The passing process: every line from `in` goes on to `out`; those that
// tell of a fault of ours are also written to `report`, and the end mark is
// answered there.
// Only fixed buffers and system calls: it is a fork of a threaded program.
[[noreturn]] void PassLines(int in, int out, int report)
{
    char line[8192];
    size_t length = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(in, buffer, sizeof buffer);
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count; ++i) {
            if (length < sizeof line)
                line[length++] = buffer[i];
            if (buffer[i] != '\n' && length < sizeof line)
                continue;
            const bool end = length == sizeof kEndMark - 2 && std::memcmp(line, kEndMark + 1, length) == 0;
            if (end) {
                WriteAll(report, kReportEnd, sizeof kReportEnd - 1);
                WriteAll(report, "\n", 1);
            } else {
                WriteAll(out, line, length);
                if (TellsOfFault(line, length))
                    WriteAll(report, line, length);
            }
            length = 0;
        }
    }
    WriteAll(out, line, length);
    _exit(0);
}
} // namespace

CToolkitCriticalCheck::CToolkitCriticalCheck()
{
    int stream[2], report[2];
    fflush(stderr);
    if (pipe2(stream, O_CLOEXEC) != 0)
        return;
    if (pipe2(report, O_CLOEXEC) != 0) {
        close(stream[0]);
        close(stream[1]);
        return;
    }
    m_nOriginal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    m_passer = m_nOriginal < 0 ? -1 : fork();
    if (m_passer == 0) {
        close(stream[1]);
        close(report[0]);
        PassLines(stream[0], m_nOriginal, report[1]);
    }
    close(stream[0]);
    close(report[1]);
    if (m_passer < 0 || dup2(stream[1], STDERR_FILENO) < 0) {
        close(stream[1]);
        close(report[0]);
        m_passer = -1;
        return;
    }
    close(stream[1]);
    m_nReport = report[0];
}

CToolkitCriticalCheck::~CToolkitCriticalCheck()
{
    if (m_passer < 0)
        return;
    fflush(stderr);
    WriteAll(STDERR_FILENO, kEndMark, sizeof kEndMark - 1);
    const std::vector<std::string> faults = ReadReport();
    dup2(m_nOriginal, STDERR_FILENO);
    close(m_nOriginal);
    close(m_nReport);
    // The passing process ends once every program holding the stream has
    // let it go; one that still holds it keeps it, harmlessly.
    waitpid(m_passer, nullptr, WNOHANG);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The lines that tell of a fault, up to the answer to the end mark (a
// bounded wait).
std::vector<std::string> CToolkitCriticalCheck::ReadReport()
{
    std::vector<std::string> lines;
    std::string line;
    char ch = 0;
    for (;;) {
        pollfd readable{m_nReport, POLLIN, 0};
        if (poll(&readable, 1, kReportWaitMs) <= 0 || read(m_nReport, &ch, 1) != 1) {
            lines.push_back("the check of the standard error stream got no answer");
            return lines;
        }
        if (ch != '\n') {
            line += ch;
            continue;
        }
        if (line == kReportEnd)
            return lines;
        lines.push_back(line);
        line.clear();
    }
}
