/*
 * Passes a request of one or two lines from one program to another through a file that is written
 * whole and read once. GiveHandOverFile fills a temporary file beside the target and renames it
 * into place, so a reader never meets a half-written request. TakeHandOverFile opens the path,
 * checks what it opened, reads it and then removes the entry, whether or not it was taken.
 */
#include "startup/HandOverFile.h"

#include "core/UserDirs.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char kFileName[] = "curfile.ini";
// Two short lines; anything longer is not a hand-over file of ours.
const size_t kMostBytes = 8192;

BOOL IsOwnRegularFile(int fd)
{
    // The open descriptor is examined, not the path, so the file checked is the very one ReadAll
    // reads.
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

CString ReadAll(int fd)
{
    CString text;
    char buffer[1024];
    ssize_t count;
    // The limit is tested before each read, so the text can pass it by part of a buffer: 8191
    // bytes plus 1024 gives at most 9215. A read error ends the text as the end of the file does.
    while (size_t(text.GetLength()) < kMostBytes && (count = read(fd, buffer, sizeof(buffer))) > 0)
        text += CString(buffer, int(count));
    return text;
}

// The next line of `text` from `start` without its line end; FALSE when
// nothing is left.
BOOL NextLine(const CString& text, int& start, CString& line)
{
    if (start >= text.GetLength())
        return FALSE;
    // With "0\r\n" the break is found at 2, the line becomes "0" and start moves to 3, the length,
    // so the next call returns FALSE. A last line without a break runs to the end of the text.
    int end = text.Find('\n', start);
    if (end < 0)
        end = text.GetLength();
    line = text.Mid(start, end - start);
    line.TrimRight('\r');
    start = end + 1;
    return TRUE;
}
BOOL WriteAll(int fd, const CString& text)
{
    const char* data = text;
    size_t left = size_t(text.GetLength());
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        // A write may take only part of the data, so the loop goes on from where it stopped.
        if (written <= 0)
            return FALSE;
        data += written;
        left -= size_t(written);
    }
    return TRUE;
}

CString FileText(const HandOverRequest& request)
{
    CString text = request.strCommand + "\r\n";
    if (request.bHasPath)
        text += request.strPath + "\r\n";
    return text;
}
} // namespace

BOOL IsHandOverLine(const CString& text)
{
    return text.FindOneOf("\r\n") < 0;
}

BOOL GiveHandOverFile(const CString& path, const HandOverRequest& request)
{
    if (path.IsEmpty() || !IsHandOverLine(request.strCommand) || (request.bHasPath && !IsHandOverLine(request.strPath)))
        return FALSE;
    // mkstemp makes the file new, of the user's alone.
    std::string temporary = std::string(path) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return FALSE;
    const BOOL written = WriteAll(fd, FileText(request));
    // The file is closed before the rename and the result counts, since some write errors show
    // only on closing.
    const BOOL closed = close(fd) == 0;
    if (written && closed && rename(temporary.c_str(), path) == 0)
        return TRUE;
    unlink(temporary.c_str());
    return FALSE;
}

CString GetHandOverFilePath()
{
    const CString dir = GetUserTempDir();
    return dir.IsEmpty() ? CString() : dir + "/" + kFileName;
}

BOOL TakeHandOverFile(const CString& path, HandOverRequest& request)
{
    // O_NONBLOCK keeps the open from waiting when the path is a pipe without a writer.
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const BOOL taken = fd >= 0 && IsOwnRegularFile(fd);
    CString text;
    if (taken)
        text = ReadAll(fd);
    if (fd >= 0)
        close(fd);
    // A refused entry (a link, a device, another user's file) goes as well.
    unlink(path);
    if (!taken)
        return FALSE;
    int start = 0;
    NextLine(text, start, request.strCommand);
    request.bHasPath = NextLine(text, start, request.strPath);
    return TRUE;
}
