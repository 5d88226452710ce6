#include "link/CommPort.h"

#include <map>
#include <mutex>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>

namespace {

// The time-outs belong to the handle, as a port's settings do; the link sets
// them at Open and SetupReadTimer and forgets them at Close. The table is
// never destroyed: the global link object may still close its port while the
// program's statics are being torn down.
std::mutex g_timeoutsLock;
std::map<int, COMMTIMEOUTS>& TimeoutTable()
{
    static auto* table = new std::map<int, COMMTIMEOUTS>;
    return *table;
}

bool IsSocket(int hPort)
{
    struct stat info {};
    return fstat(hPort, &info) == 0 && S_ISSOCK(info.st_mode);
}

int WaitingBytes(int hPort)
{
    int count = 0;
    if (ioctl(hPort, FIONREAD, &count) != 0)
        return -1;
    return count;
}

// A connection has no receive queue to flush: read away what has arrived,
// no more, so a peer that keeps sending cannot hold the caller.
void DrainSocket(int hPort)
{
    int left = WaitingBytes(hPort);
    char scrap[512];
    while (left > 0) {
        const ssize_t got = recv(hPort, scrap, sizeof scrap, MSG_DONTWAIT);
        if (got <= 0)
            return;
        left -= int(got);
    }
}

} // namespace

BOOL PurgeComm(int hPort, DWORD flags)
{
    if (hPort <= 0)
        return FALSE;
    if (IsSocket(hPort)) {
        if (flags & PURGE_RXCLEAR)
            DrainSocket(hPort);
        return TRUE;
    }
    const bool rx = flags & PURGE_RXCLEAR;
    const bool tx = flags & PURGE_TXCLEAR;
    if (!rx && !tx)
        return TRUE;
    return tcflush(hPort, rx && tx ? TCIOFLUSH : rx ? TCIFLUSH : TCOFLUSH) == 0;
}

BOOL ClearCommError(int hPort, DWORD* errors, COMSTAT* status)
{
    if (errors)
        *errors = 0;
    if (hPort <= 0)
        return FALSE;
    const int waiting = WaitingBytes(hPort);
    if (waiting < 0)
        return FALSE;
    if (status) {
        status->cbInQue = DWORD(waiting);
        int unsent = 0;
        status->cbOutQue = ioctl(hPort, TIOCOUTQ, &unsent) == 0 && unsent > 0 ? DWORD(unsent) : 0;
    }
    return TRUE;
}

BOOL GetCommTimeouts(int hPort, COMMTIMEOUTS* timeouts)
{
    std::lock_guard<std::mutex> hold(g_timeoutsLock);
    const auto found = TimeoutTable().find(hPort);
    if (found == TimeoutTable().end() || !timeouts)
        return FALSE;
    *timeouts = found->second;
    return TRUE;
}

BOOL SetCommTimeouts(int hPort, const COMMTIMEOUTS* timeouts)
{
    if (hPort <= 0 || !timeouts)
        return FALSE;
    std::lock_guard<std::mutex> hold(g_timeoutsLock);
    TimeoutTable()[hPort] = *timeouts;
    return TRUE;
}

void ReleaseCommTimeouts(int hPort)
{
    std::lock_guard<std::mutex> hold(g_timeoutsLock);
    TimeoutTable().erase(hPort);
}
