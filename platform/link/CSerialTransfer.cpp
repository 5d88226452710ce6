// Moving bytes over the open link, with the port's time-outs.
#include "link/CSerial.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Cut to whole milliseconds, so less than one left counts as 0; negative once the end has passed.
long MillisecondsUntil(Clock::time_point end)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
}

// Waits until the descriptor is ready for events or the time is up.
// Returns 1 ready, 0 time up, -1 the link has gone (errno set).
int WaitFor(int fd, short events, long timeoutMs)
{
    pollfd waitFor { fd, events, 0 };
    int ready;
    do
        ready = poll(&waitFor, 1, int(std::max(timeoutMs, 0L)));
    while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return ready;
    // poll can wake for an error or hang-up alone, and it sets no errno for that, so one is
    // supplied. If data is still waiting beside a hang-up, the result is 1 and the data can be
    // read first.
    if ((waitFor.revents & events) == 0) {
        errno = ECONNRESET;
        return -1;
    }
    return 1;
}

bool IsRetryable(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

COMMTIMEOUTS CSerial::PortTimeouts() const
{
    COMMTIMEOUTS timeouts {};
    // Without a stored entry the serial settings stand in. The write multiplier then stays 0, as
    // it does after Adopt.
    if (!GetCommTimeouts(m_hPort, &timeouts)) {
        timeouts.ReadIntervalTimeout = m_Settings.m_dwSerialIntervalTimeout;
        timeouts.ReadTotalTimeoutConstant = m_Settings.m_dwSerialReplyTimeout;
        timeouts.ReadTotalTimeoutMultiplier = m_Settings.m_dwSerialReplyPerByte;
        timeouts.WriteTotalTimeoutConstant = m_Settings.m_dwWriteTimeout;
    }
    return timeouts;
}

// The caller holds the link lock. Afterwards m_hPort is 0 and any local copy of the descriptor is
// stale, so the transfer loops leave at once.
LONG CSerial::CutLink(int systemError)
{
    m_lLastError = systemError;
    CloseLocked();
    return LINK_ERROR_CUT;
}

// Tries to write first and waits only when the system takes nothing, so even a time-out of 0 sends
// what fits. After a failure, written tells how many bytes had already gone out.
LONG CSerial::WriteAll(const BYTE* data, DWORD length, DWORD timeoutMs, DWORD* written)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int fd = m_hPort;
    DWORD sent = 0;
    LONG result = LINK_OK;
    while (sent < length) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; the SIGPIPE
        // signal would by default end the program.
        const ssize_t put = m_bTcpIp ? send(fd, data + sent, length - sent, MSG_NOSIGNAL)
                                     : write(fd, data + sent, length - sent);
        if (put > 0) {
            sent += DWORD(put);
            continue;
        }
        if (put < 0 && !IsRetryable(errno)) {
            result = CutLink(errno);
            break;
        }
        const int ready = WaitFor(fd, POLLOUT, MillisecondsUntil(end));
        if (ready < 0) {
            result = CutLink(errno);
            break;
        }
        if (ready == 0) {
            result = LINK_ERROR_TIMEOUT;
            break;
        }
    }
    if (written)
        *written = sent;
    return result;
}

LONG CSerial::ReadUpTo(BYTE* buffer, DWORD count, DWORD timeoutMs, DWORD* bytesRead)
{
    const COMMTIMEOUTS timeouts = PortTimeouts();
    // Grows with the bytes asked for: 1000 ms plus 2 ms per byte gives 1040 ms for 20 bytes. The
    // caller's time-out can only shorten this.
    const DWORD total = timeouts.ReadTotalTimeoutConstant + timeouts.ReadTotalTimeoutMultiplier * count;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::min(total, timeoutMs));
    const auto interval = std::chrono::milliseconds(timeouts.ReadIntervalTimeout);
    const int fd = m_hPort;
    DWORD got = 0;
    LONG result = LINK_OK;
    while (got < count) {
        // After the first byte, a pause of the interval also ends the read.
        long waitMs = MillisecondsUntil(end);
        // The interval starts afresh with each piece that arrives but does not reach past the
        // overall end. An interval of 0 switches this rule off.
        if (got > 0 && interval.count() > 0)
            waitMs = std::min(waitMs, long(interval.count()));
        // Once the time is up the port is no longer polled, so a time-out of 0 returns without
        // taking even bytes that already wait.
        const int ready = waitMs > 0 ? WaitFor(fd, POLLIN, waitMs) : 0;
        if (ready == 0) {
            result = LINK_ERROR_TIMEOUT;
            break;
        }
        const ssize_t fetched = ready > 0 ? read(fd, buffer + got, count - got) : -1;
        if (fetched > 0) {
            got += DWORD(fetched);
            continue;
        }
        // A wake-up without data goes round again, still bound by the same end time. A failed wait
        // is not retried, whatever errno says.
        if (fetched < 0 && ready > 0 && IsRetryable(errno))
            continue;
        // The far end closed (end of file) or the port went away.
        result = CutLink(fetched == 0 ? ECONNRESET : errno);
        break;
    }
    if (bytesRead)
        *bytesRead = got;
    return result;
}

// The lock is held from the first request byte to the last reply byte, so no other thread's
// exchange can slip in between. Input is not purged first: bytes already waiting count towards the
// reply unless clear() has dropped them.
LONG CSerial::CommandSend(const BYTE* request, int requestLength, BYTE* reply, int replyLength)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    if (!request || !reply || requestLength <= 0 || replyLength <= 0)
        return LINK_ERROR_BAD_PARAMETER;
    const COMMTIMEOUTS timeouts = PortTimeouts();
    const DWORD writeTimeout = timeouts.WriteTotalTimeoutConstant + timeouts.WriteTotalTimeoutMultiplier * DWORD(requestLength);
    const LONG sent = WriteAll(request, DWORD(requestLength), writeTimeout, nullptr);
    if (sent != LINK_OK)
        return sent;
    // INFINITE leaves the port's own read time-outs as the only limit.
    return ReadUpTo(reply, DWORD(replyLength), INFINITE, nullptr);
}

LONG CSerial::Write(const void* data, DWORD length, DWORD* written, OVERLAPPED*, DWORD timeout)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    // Zeroed before the checks, so the count is valid on the early returns too.
    if (written)
        *written = 0;
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    // A null pointer is accepted with length 0, which sends nothing and returns LINK_OK.
    if (!data && length > 0)
        return LINK_ERROR_BAD_PARAMETER;
    if (timeout == INFINITE) {
        const COMMTIMEOUTS timeouts = PortTimeouts();
        timeout = timeouts.WriteTotalTimeoutConstant + timeouts.WriteTotalTimeoutMultiplier * length;
    }
    return WriteAll(static_cast<const BYTE*>(data), length, timeout, written);
}

LONG CSerial::Read(void* buffer, DWORD count, DWORD* bytesRead, OVERLAPPED*, DWORD timeout)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (bytesRead)
        *bytesRead = 0;
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    if (!buffer && count > 0)
        return LINK_ERROR_BAD_PARAMETER;
    return ReadUpTo(static_cast<BYTE*>(buffer), count, timeout, bytesRead);
}

// On a closed link this returns early and keeps m_lLastError, so the cause of a cut can still be
// read.
LONG CSerial::clear()
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    PurgeComm(m_hPort, PURGE_RXCLEAR | PURGE_TXCLEAR);
    m_lLastError = 0;
    return LINK_OK;
}

// Needs no open port, as the request goes out through the device search. Only the first text is
// tested: if it is not a MAC, the second is passed on as the MAC and left to SetDeviceAddress to
// judge.
int CSerial::setIPAddress(const char* first, const char* second)
{
    BYTE mac[6];
    const bool macFirst = CDeviceSearch::ParseMac(first, mac);
    return m_DeviceSearch.SetDeviceAddress(macFirst ? first : second, macFirst ? second : first) ? 1 : 0;
}
