#pragma once
// The link to a relay: a serial port (raw, 19200 baud, 8 data bits, no
// parity, one stop bit by default) or a TCP connection to a relay found on
// the network. It moves frames; what they mean is the caller's business.
//
// Every operation takes the link lock m_hMutex itself, and callers take it
// around a whole exchange (request, reply, retries). The lock is recursive:
// the thread that holds it may call any operation, and may run a further
// exchange, without waiting on itself.
//
// A link that is cut (the relay's end closed, the cable or adapter gone) is
// closed at once: m_hPort becomes 0 and the operation reports LINK_ERROR_CUT.
#include "link/CDeviceSearch.h"
#include "link/CLinkSettings.h"
#include "link/CommPort.h"

#include <atomic>
#include <mutex>
#include <vector>

#include <netinet/in.h>

struct OVERLAPPED;

class CSerial {
public:
    // Results of the operations (0 = done).
    enum : LONG {
        LINK_OK = 0,
        LINK_ERROR_OPEN_FAILED = 5,       // no such port, no access, in use, no connection
        LINK_ERROR_NOT_OPEN = 6,
        LINK_ERROR_BAD_PARAMETER = 87,
        LINK_ERROR_CUT = 1236,            // the relay's end went away; the link is closed
        LINK_ERROR_ALREADY_OPEN = 1247,   // this link already has a port open
        LINK_ERROR_TIMEOUT = 1460,        // fewer bytes than asked for within the time-outs
    };
    // SetupHandshaking modes.
    enum : int {
        HANDSHAKE_OFF = 0,        // no flow control, modem lines left as they are
        HANDSHAKE_HARDWARE = 1,   // RTS/CTS flow control
        HANDSHAKE_LINES_ON = 2,   // no flow control, DTR and RTS raised (a plain relay cable)
    };
    // Setup parity and stop bit values.
    enum : BYTE { PARITY_NONE = 0, PARITY_ODD = 1, PARITY_EVEN = 2 };
    enum : BYTE { STOPBITS_ONE = 0, STOPBITS_TWO = 2 };

    // The port name that opens the TCP/IP link to m_addrDevice.
    static constexpr const char* TCPIP_PORT_NAME = "TCPIP";

    CSerial();
    virtual ~CSerial();
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    // Opens a serial port by its device path ("/dev/ttyUSB0"; a bare name is
    // looked up in /dev, a leading "\\.\" is ignored) or, for "TCPIP", a
    // connection to m_addrDevice at the settings' TCP port. The queue sizes
    // are accepted for the callers' sake; the system sizes its own queues.
    // 0 when open; LINK_ERROR_ALREADY_OPEN; LINK_ERROR_OPEN_FAILED with the
    // system's error in m_lLastError.
    virtual LONG Open(const char* portName, DWORD baudrate = 19200, DWORD inQueue = 0, DWORD outQueue = 0);
    // Closes the port or connection; 0 (closed) also when nothing was open.
    virtual LONG Close();

    // Line settings of a serial port (nothing to set on a TCP link).
    virtual LONG Setup(DWORD baudrate, BYTE dataBits, BYTE parity, BYTE stopBits);
    virtual LONG SetupHandshaking(int handshake);
    // Reply timing: the wait for a reply is replyMs plus the time of one
    // byte at this baud rate per expected byte, on a serial port and on a
    // TCP link alike, so a silent relay holds the window no longer over the
    // network than on a cable.
    virtual LONG SetupReadTimer(DWORD baudrate, DWORD replyMs);

    // Sends a request and reads up to replyLength reply bytes into reply
    // within the port's time-outs. LINK_OK when the whole reply arrived,
    // LINK_ERROR_TIMEOUT when fewer bytes did (they are in the buffer).
    virtual LONG CommandSend(const BYTE* request, int requestLength, BYTE* reply, int replyLength);
    // Sends all bytes or fails, within timeout ms (INFINITE: the port's
    // write time-out). 0 = written.
    virtual LONG Write(const void* data, DWORD length, DWORD* written = nullptr,
                       OVERLAPPED* overlapped = nullptr, DWORD timeout = INFINITE);
    // Reads count bytes, waiting no longer than the port's read time-outs nor
    // timeout ms. LINK_OK when all came, LINK_ERROR_TIMEOUT with fewer.
    virtual LONG Read(void* buffer, DWORD count, DWORD* bytesRead = nullptr,
                      OVERLAPPED* overlapped = nullptr, DWORD timeout = INFINITE);
    // Drops what waits in both directions and the last error; the link stays open.
    virtual LONG clear();
    // Asks a network relay to take a new IP address. The two texts are a MAC
    // text and a dotted IP address, in either order. Nonzero when it did.
    virtual int setIPAddress(const char* first, const char* second);

    BOOL IsOpen() const { return m_hPort != 0; }

    const CLinkSettings& GetSettings() const { return m_Settings; }
    void SetSettings(const CLinkSettings& settings);
    CDeviceSearch& GetDeviceSearch() { return m_DeviceSearch; }

    // The serial ports of this machine (ttyS*, ttyUSB*, ttyACM* with a device
    // behind them), as device paths sorted by kind and number. The roots are
    // parameters for tests.
    static std::vector<CString> ListPorts(const char* ttyClassDir = "/sys/class/tty", const char* deviceDir = "/dev");

    std::atomic<int> m_hPort { 0 };      // descriptor of the open port or connection; 0 when closed
    std::recursive_mutex m_hMutex;        // the link lock
    sockaddr_in m_addrDevice {};          // the network relay Open("TCPIP") connects to
    LONG m_lLastError = 0;                // the system's error number of the last failure
    BYTE m_byOpenFlag = 0;                // set by callers before Open; no meaning here
    int m_nOpenMode = 0;                  // set by callers before Open; no meaning here

private:
    LONG OpenSerial(const char* portName, DWORD baudrate);
    LONG OpenTcpIp();
    LONG OpenFailed(int systemError);
    void Adopt(int fd, bool tcpIp);
    void CloseLocked();
    LONG CutLink(int systemError);
    LONG WriteAll(const BYTE* data, DWORD length, DWORD timeoutMs, DWORD* written);
    LONG ReadUpTo(BYTE* buffer, DWORD count, DWORD timeoutMs, DWORD* bytesRead);
    COMMTIMEOUTS PortTimeouts() const;

    CLinkSettings m_Settings;
    CDeviceSearch m_DeviceSearch;
    bool m_bTcpIp = false;
};
