/*
 * Ends a child with SIGTERM and reaps it, and reads a line byte by byte so nothing after the
 * newline is consumed.
 */
#include "ChildProcesses.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

void StopChild(int pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

std::string ReadLineOf(int fd)
{
    std::string line;
    char ch = 0;
    while (read(fd, &ch, 1) == 1 && ch != '\n')
        line += ch;
    return line;
}
