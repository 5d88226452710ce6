// The test relay's transports and thread.
#include "CTestRelay.h"

#include "RelayTestFrame.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr size_t LONGEST_REQUEST = 1024;
constexpr int REPLY_WRITE_LIMIT_MS = 1000;
constexpr int IDLE_POLL_MS = 100;

} // namespace

CTestRelay::CTestRelay()
{
    int wake[2];
    // If this fails, both ends stay -1: poll skips a negative descriptor, and Stop is then noticed
    // at the next idle tick.
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_wakeRead = wake[0];
        m_wakeWrite = wake[1];
    }
}

CTestRelay::~CTestRelay()
{
    Stop();
    Drop(m_wakeRead);
    Drop(m_wakeWrite);
}

std::string CTestRelay::StartPty()
{
    m_masterFd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char path[128] = "";
    if (m_masterFd < 0 || grantpt(m_masterFd) != 0 || unlockpt(m_masterFd) != 0
        || ptsname_r(m_masterFd, path, sizeof path) != 0) {
        Drop(m_masterFd);
        return "";
    }
    m_slaveFd = open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios line {};
    if (m_slaveFd < 0 || tcgetattr(m_slaveFd, &line) != 0) {
        Drop(m_slaveFd);
        Drop(m_masterFd);
        return "";
    }
    // No echo or translation even before the link sets the port up.
    cfmakeraw(&line);
    tcsetattr(m_slaveFd, TCSANOW, &line);
    // Serve and SendReply rely on EAGAIN instead of blocking, so a reader that stops reading
    // cannot hold the thread in write.
    fcntl(m_masterFd, F_SETFL, O_NONBLOCK);
    m_thread = std::thread(&CTestRelay::Run, this);
    return path;
}

int CTestRelay::StartTcp()
{
    m_bTcp = true;
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left 0, so the system picks a free one; getsockname then writes it into address
    // for the return value.
    if (m_listenFd < 0 || bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(m_listenFd, 4) != 0
        || getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Drop(m_listenFd);
        return 0;
    }
    m_thread = std::thread(&CTestRelay::Run, this);
    return ntohs(address.sin_port);
}

void CTestRelay::Stop()
{
    // Must come before join: a thread in WaitWhileHeld waits for the release alone and does not
    // look at m_bStop.
    ReleaseReplies();
    if (m_thread.joinable()) {
        m_bStop = true;
        const char wake = 1;
        if (write(m_wakeWrite, &wake, 1) < 0) {
            // The thread also sees the flag at its next idle tick.
        }
        m_thread.join();
    }
    // The relay thread uses these descriptors without a lock, so they are closed only after it has
    // ended.
    Drop(m_connectionFd);
    Drop(m_listenFd);
    Drop(m_slaveFd);
    Drop(m_masterFd);
}

// Setting -1 makes a second Drop harmless and takes the descriptor out of Run's poll.
void CTestRelay::Drop(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

void CTestRelay::Run()
{
    while (!m_bStop) {
        pollfd waitFor[3] = { { m_wakeRead, POLLIN, 0 }, { -1, POLLIN, 0 }, { -1, POLLIN, 0 } };
        waitFor[1].fd = m_bTcp ? m_listenFd : m_masterFd;
        waitFor[2].fd = m_connectionFd;
        if (poll(waitFor, 3, IDLE_POLL_MS) <= 0)
            continue;
        if (m_bTcp && (waitFor[1].revents & POLLIN))
            AcceptConnection();
        else if (!m_bTcp && waitFor[1].revents != 0)
            Serve(m_masterFd);
        // AcceptConnection may just have replaced the connection; the events then belong to the
        // old descriptor and are ignored.
        if (waitFor[2].revents != 0 && waitFor[2].fd == m_connectionFd)
            Serve(m_connectionFd);
    }
}

void CTestRelay::AcceptConnection()
{
    const int accepted = accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted < 0)
        return;
    // One connection is served at a time, the newest. The old one is closed only after the accept,
    // so the two numbers differ and Run can tell them apart.
    Drop(m_connectionFd);
    m_connectionFd = accepted;
    // Half a request from the old connection must not become the start of the new one's first
    // frame.
    m_pending.clear();
    std::lock_guard<std::mutex> hold(m_lock);
    ++m_nConnections;
}

void CTestRelay::Serve(int fd)
{
    char bytes[256];
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got <= 0) {
        if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            // The link closed its end (a connection) or the terminal has no
            // reader yet (EIO): a connection is finished, a terminal waits.
            if (m_bTcp)
                Drop(m_connectionFd);
        }
        return;
    }
    m_pending.append(bytes, size_t(got));
    // One read may hold several frames or part of one. From "x", STX, "A", ETX, STX, "B", one
    // stray byte is counted, the three-byte frame is answered, and STX "B" waits for the next
    // read.
    for (;;) {
        const size_t start = m_pending.find(RelayTestFrame::STX);
        if (start == std::string::npos) {
            NoteStrayBytes(m_pending.size());
            m_pending.clear();
            return;
        }
        NoteStrayBytes(start);
        m_pending.erase(0, start);
        const size_t end = m_pending.find(RelayTestFrame::ETX);
        if (end == std::string::npos) {
            if (m_pending.size() > LONGEST_REQUEST)
                m_pending.clear();
            return;
        }
        const std::string frame = m_pending.substr(0, end + 1);
        m_pending.erase(0, end + 1);
        const Answer answer = AnswerRequest(frame);
        // CutLink closes the descriptor this loop serves, so nothing more may be read or sent on
        // it.
        if (answer.cut) {
            CutLink();
            return;
        }
        PaceExchange(frame.size(), answer.reply.size());
        WaitWhileHeld();
        SendReply(fd, answer.reply);
    }
}

void CTestRelay::HoldReplies()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_bHolding = true;
}

void CTestRelay::ReleaseReplies()
{
    {
        // The flag changes under the lock, so the waiting thread cannot miss the notification
        // between its check and its sleep.
        std::lock_guard<std::mutex> hold(m_lock);
        m_bHolding = false;
    }
    m_repliesReleased.notify_all();
}

void CTestRelay::WaitWhileHeld()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_repliesReleased.wait(hold, [this] { return !m_bHolding; });
}

void CTestRelay::PaceExchange(size_t requestBytes, size_t replyBytes)
{
    using namespace std::chrono;
    int baud = 0;
    {
        // The lock is let go before the sleep, so a test can read the counters or change the pace
        // meanwhile.
        std::lock_guard<std::mutex> hold(m_lock);
        m_nBytesExchanged += long(requestBytes + replyBytes);
        baud = m_nWireBaud;
    }
    if (baud <= 0) {
        m_paceDebt = microseconds(0);
        return;
    }
    // At 9600 baud, 48 bytes take 48 * 10 * 1000000 / 9600 = 50000 microseconds.
    const microseconds wireTime(long(requestBytes + replyBytes) * 10 * 1000000 / baud);
    const microseconds pause = std::max(wireTime - m_paceDebt, microseconds(0));
    // Pays off the part of the debt this exchange absorbed. With 50000 of wire time, a debt of
    // 20000 gives a pause of 30000 and leaves none; a debt of 70000 gives no pause and leaves
    // 20000.
    m_paceDebt -= wireTime - pause;
    const auto start = steady_clock::now();
    std::this_thread::sleep_for(pause);
    // Only the time slept beyond the pause is added as new debt.
    m_paceDebt += std::max(duration_cast<microseconds>(steady_clock::now() - start) - pause, microseconds(0));
}

void CTestRelay::SetWirePace(int baud)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_nWireBaud = baud;
}

void CTestRelay::NoteStrayBytes(size_t count)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_nStrayBytes += long(count);
}

long CTestRelay::StrayBytes() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_nStrayBytes;
}

long CTestRelay::BytesExchanged() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_nBytesExchanged;
}

void CTestRelay::CutLink()
{
    m_pending.clear();
    // Over TCP the listening socket stays open for the next connection. A terminal loses both
    // ends, as the slave held here would otherwise keep it alive.
    if (m_bTcp) {
        Drop(m_connectionFd);
        return;
    }
    Drop(m_slaveFd);
    Drop(m_masterFd);
}

void CTestRelay::SendReply(int fd, const std::string& reply)
{
    size_t sent = 0;
    while (sent < reply.size()) {
        // MSG_NOSIGNAL turns a send to a closed connection into an error; a SIGPIPE would by
        // default end the whole test process. A terminal is no socket and needs write.
        const ssize_t put = m_bTcp ? send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL)
                                   : write(fd, reply.data() + sent, reply.size() - sent);
        if (put > 0) {
            sent += size_t(put);
            continue;
        }
        pollfd waitFor { fd, POLLOUT, 0 };
        // A full buffer is waited on up to the limit each time; after a timeout or another error
        // the rest of the reply is dropped.
        if (put == 0 || (errno != EAGAIN && errno != EINTR) || poll(&waitFor, 1, REPLY_WRITE_LIMIT_MS) <= 0)
            return;
    }
}
