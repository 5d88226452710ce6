// Opening, configuring and closing the serial port or TCP connection.
#include "link/CSerial.h"

#include <cerrno>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// B0 serves as the mark for an unsupported rate, which ApplyLineSettings turns into EINVAL. 14400,
// for example, is refused rather than rounded to a near rate.
speed_t SpeedOf(DWORD baudrate)
{
    switch (baudrate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
    }
}

tcflag_t DataBitsFlag(BYTE dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
    }
}

// Raw bytes both ways: no echo, no line editing, no translation, no flow
// control; reads never block (the link waits with poll).
bool ApplyLineSettings(int fd, DWORD baudrate, BYTE dataBits, BYTE parity, BYTE stopBits)
{
    const speed_t speed = SpeedOf(baudrate);
    const tcflag_t size = DataBitsFlag(dataBits);
    termios line {};
    // All values are checked before the port is touched, so a refused call leaves the line as it
    // was. errno is set by hand because callers read it after a false, as after a failed system
    // call.
    if (speed == B0 || size == 0 || parity > CSerial::PARITY_EVEN
        || (stopBits != CSerial::STOPBITS_ONE && stopBits != CSerial::STOPBITS_TWO)) {
        errno = EINVAL;
        return false;
    }
    if (tcgetattr(fd, &line) != 0)
        return false;
    cfmakeraw(&line);
    // cfmakeraw leaves IXOFF, IXANY and INPCK alone, so they are cleared here. With INPCK off,
    // received bytes are not checked for parity even when PARENB is set below.
    line.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK);
    // CRTSCTS goes too, so a Setup after SetupHandshaking(HANDSHAKE_HARDWARE) turns flow control
    // off again; handshaking has to be chosen last.
    line.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL ignores the carrier line, which a plain cable may not carry; without CREAD nothing
    // would be received.
    line.c_cflag |= size | CLOCAL | CREAD;
    if (parity != CSerial::PARITY_NONE)
        line.c_cflag |= PARENB | (parity == CSerial::PARITY_ODD ? PARODD : 0);
    if (stopBits == CSerial::STOPBITS_TWO)
        line.c_cflag |= CSTOPB;
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    cfsetispeed(&line, speed);
    cfsetospeed(&line, speed);
    return tcsetattr(fd, TCSANOW, &line) == 0;
}

// The port handle is 0 when closed, so an open one must never be descriptor
// 0 (nor 1 or 2, which a program may have closed).
int KeepAboveStandardFds(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    // The copy shares the open file and so keeps O_NONBLOCK, but close-on-exec belongs to the
    // descriptor and has to be asked for again. Descriptor 0 becomes 3 or the next free number
    // above it.
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    return moved;
}

// "ttyUSB0" and "\\.\ttyUSB0" both give "/dev/ttyUSB0"; a name that still holds a slash is used as
// it stands.
std::string DevicePath(const char* portName)
{
    std::string name(portName);
    const std::string devicePrefix = "\\\\.\\";
    if (name.compare(0, devicePrefix.size(), devicePrefix) == 0)
        name.erase(0, devicePrefix.size());
    if (name.find('/') == std::string::npos)
        name = "/dev/" + name;
    return name;
}

// Needs a non-blocking socket, or connect itself would wait past the time-out. On false, errno
// tells why, and the caller still owns the descriptor.
bool ConnectWithin(int fd, const sockaddr_in& peer, DWORD timeoutMs)
{
    if (connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    pollfd waitFor { fd, POLLOUT, 0 };
    int ready;
    do
        ready = poll(&waitFor, 1, int(timeoutMs));
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        errno = ETIMEDOUT;
    if (ready <= 0)
        return false;
    // Writable only means that the attempt has ended. SO_ERROR holds its outcome, 0 for connected,
    // and is passed on through errno.
    int failure = 0;
    socklen_t length = sizeof failure;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &length) != 0)
        return false;
    errno = failure;
    return failure == 0;
}

} // namespace

CSerial::CSerial() = default;

CSerial::~CSerial()
{
    Close();
}

void CSerial::SetSettings(const CLinkSettings& settings)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    m_Settings = settings;
}

LONG CSerial::Open(const char* portName, DWORD baudrate, DWORD, DWORD)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    // Opening over an open port would lose its descriptor, so the caller has to Close first.
    if (IsOpen())
        return LINK_ERROR_ALREADY_OPEN;
    if (!portName || !*portName)
        return OpenFailed(ENOENT);
    if (std::string(portName) == TCPIP_PORT_NAME)
        return OpenTcpIp();
    return OpenSerial(portName, baudrate);
}

LONG CSerial::OpenFailed(int systemError)
{
    m_lLastError = systemError;
    return LINK_ERROR_OPEN_FAILED;
}

LONG CSerial::OpenSerial(const char* portName, DWORD baudrate)
{
    // O_NONBLOCK also keeps open from waiting for a carrier signal, and O_NOCTTY keeps the port
    // from becoming the program's controlling terminal.
    const int fd = KeepAboveStandardFds(open(DevicePath(portName).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd < 0)
        return OpenFailed(errno);
    // The lock is taken before the line settings, so a port that another program has locked is not
    // reconfigured under it. The first failure is kept here because close may change errno.
    int failure = 0;
    if (!isatty(fd))
        failure = ENOTTY;
    else if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        failure = errno == EWOULDBLOCK ? EBUSY : errno;
    else if (!ApplyLineSettings(fd, baudrate, 8, PARITY_NONE, STOPBITS_ONE))
        failure = errno;
    if (failure != 0) {
        close(fd);
        return OpenFailed(failure);
    }
    // flock only stops programs that ask for the lock; TIOCEXCL also makes a plain open by an
    // ordinary user fail.
    ioctl(fd, TIOCEXCL);
    // Bytes left from before the open would otherwise be read as the start of the first reply.
    tcflush(fd, TCIOFLUSH);
    Adopt(fd, false);
    return LINK_OK;
}

LONG CSerial::OpenTcpIp()
{
    sockaddr_in peer = m_addrDevice;
    // No device chosen (a zero address would reach this machine) or a
    // broadcast address: nothing to connect to.
    if (peer.sin_addr.s_addr == htonl(INADDR_ANY) || peer.sin_addr.s_addr == htonl(INADDR_BROADCAST))
        return OpenFailed(EDESTADDRREQ);
    peer.sin_family = AF_INET;
    // The port always comes from the settings; one stored in m_addrDevice is not used.
    peer.sin_port = htons(m_Settings.m_wTcpPort);
    const int fd = KeepAboveStandardFds(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd < 0)
        return OpenFailed(errno);
    if (!ConnectWithin(fd, peer, m_Settings.m_dwConnectTimeout)) {
        const int failure = errno;
        close(fd);
        return OpenFailed(failure);
    }
    const int on = 1;
    // Requests are small, and without this the system may hold one back to join it with later
    // data.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Adopt(fd, true);
    return LINK_OK;
}

void CSerial::Adopt(int fd, bool tcpIp)
{
    COMMTIMEOUTS timeouts {};
    timeouts.ReadIntervalTimeout = tcpIp ? m_Settings.m_dwTcpIntervalTimeout : m_Settings.m_dwSerialIntervalTimeout;
    timeouts.ReadTotalTimeoutConstant = tcpIp ? m_Settings.m_dwTcpReplyTimeout : m_Settings.m_dwSerialReplyTimeout;
    // With the defaults, a 20-byte reply may take 1000 + 1 * 20 = 1020 ms on a serial port and
    // 1000 ms over TCP, until SetupReadTimer replaces both values.
    timeouts.ReadTotalTimeoutMultiplier = tcpIp ? 0 : m_Settings.m_dwSerialReplyPerByte;
    timeouts.WriteTotalTimeoutConstant = m_Settings.m_dwWriteTimeout;
    SetCommTimeouts(fd, &timeouts);
    m_bTcpIp = tcpIp;
    m_lLastError = 0;
    // Set last, because IsOpen reads it without the lock: whoever sees the link open finds its
    // time-outs already stored.
    m_hPort = fd;
}

LONG CSerial::Close()
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    CloseLocked();
    return LINK_OK;
}

void CSerial::CloseLocked()
{
    // The handle is zeroed before the descriptor is closed, so m_hPort does not name a number the
    // system may already have given to another file.
    const int fd = m_hPort.exchange(0);
    if (fd == 0)
        return;
    // Time-outs are stored by descriptor number and have to go before close frees that number for
    // reuse.
    ReleaseCommTimeouts(fd);
    // The exclusive mark sits on the terminal, not the descriptor, and could outlast this close if
    // something else still holds the port open.
    if (!m_bTcpIp)
        ioctl(fd, TIOCNXCL);
    close(fd);
}

LONG CSerial::Setup(DWORD baudrate, BYTE dataBits, BYTE parity, BYTE stopBits)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    if (m_bTcpIp)
        return LINK_OK;
    if (!ApplyLineSettings(m_hPort, baudrate, dataBits, parity, stopBits)) {
        m_lLastError = errno;
        return LINK_ERROR_BAD_PARAMETER;
    }
    return LINK_OK;
}

LONG CSerial::SetupHandshaking(int handshake)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    // The mode is checked before the link type, so a bad one is refused on a TCP link too.
    if (handshake < HANDSHAKE_OFF || handshake > HANDSHAKE_LINES_ON)
        return LINK_ERROR_BAD_PARAMETER;
    if (m_bTcpIp)
        return LINK_OK;
    termios line {};
    if (tcgetattr(m_hPort, &line) != 0) {
        m_lLastError = errno;
        return LINK_ERROR_BAD_PARAMETER;
    }
    if (handshake == HANDSHAKE_HARDWARE)
        line.c_cflag |= CRTSCTS;
    else
        line.c_cflag &= ~tcflag_t(CRTSCTS);
    if (tcsetattr(m_hPort, TCSANOW, &line) != 0) {
        m_lLastError = errno;
        return LINK_ERROR_BAD_PARAMETER;
    }
    if (handshake == HANDSHAKE_LINES_ON) {
        // A pseudo-terminal or a three-wire adapter has no modem lines; the
        // link works without them.
        const int lines = TIOCM_DTR | TIOCM_RTS;
        ioctl(m_hPort, TIOCMBIS, &lines);
    }
    return LINK_OK;
}

LONG CSerial::SetupReadTimer(DWORD baudrate, DWORD replyMs)
{
    std::lock_guard<std::recursive_mutex> hold(m_hMutex);
    if (!IsOpen())
        return LINK_ERROR_NOT_OPEN;
    if (baudrate == 0)
        return LINK_ERROR_BAD_PARAMETER;
    // Starting from the current values keeps the interval and write time-outs as they are.
    COMMTIMEOUTS timeouts = PortTimeouts();
    const DWORD bitsPerByte = 10;  // start, 8 data, stop
    timeouts.ReadTotalTimeoutConstant = replyMs;
    // Rounded up, so a byte never counts as 0 ms: 19200 baud gives 1 ms, 9600 gives 2 and 1200
    // gives 9.
    timeouts.ReadTotalTimeoutMultiplier = (bitsPerByte * 1000 + baudrate - 1) / baudrate;
    SetCommTimeouts(m_hPort, &timeouts);
    return LINK_OK;
}
