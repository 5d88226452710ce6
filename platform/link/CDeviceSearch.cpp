/*
 * Finds devices over UDP and assigns them IP addresses. Each operation opens its own socket, sends
 * one datagram to the target, which is the broadcast address until SetTarget changes it, and
 * passes replies to a callback until the answer window closes or the callback is satisfied. A byte
 * at a fixed position tells the kinds of datagram apart. A search listens for the whole window,
 * whereas an address change ends at the first matching confirmation.
 */
#include "link/CDeviceSearch.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr BYTE QUERY_MARK = 0xF6;
constexpr BYTE ANSWER_MARK = 0xF7;
constexpr BYTE SET_ADDRESS_MARK = 0xF8;
constexpr BYTE ADDRESS_TAKEN_MARK = 0xF9;
constexpr size_t MARK_AT = 3;
constexpr size_t ANSWER_MAC_AT = 24;
constexpr size_t ANSWER_LENGTH = ANSWER_MAC_AT + 6;
// Three zero bytes, the mark, six bytes of MAC and four of IP address.
constexpr size_t SET_ADDRESS_LENGTH = 14;
constexpr size_t LARGEST_DATAGRAM = 1024;

CString DottedAddress(const sockaddr_in& address)
{
    // Starts out empty, so a failed conversion yields an empty string.
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return CString(text);
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

} // namespace

CDeviceSearch::CDeviceSearch()
{
    m_target.sin_family = AF_INET;
    m_target.sin_port = htons(SEARCH_PORT);
    m_target.sin_addr.s_addr = htonl(INADDR_BROADCAST);
}

// Takes the port in host byte order. The address is parsed into a local first, so a failed call
// leaves the previous target in place.
BOOL CDeviceSearch::SetTarget(const char* address, WORD port)
{
    in_addr parsed {};
    if (!address || inet_pton(AF_INET, address, &parsed) != 1)
        return FALSE;
    m_target.sin_addr = parsed;
    m_target.sin_port = htons(port);
    return TRUE;
}

// Returns a bound socket that the caller must close, or -1 with nothing left open.
int CDeviceSearch::OpenSocket() const
{
    const int socketFd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return -1;
    const int on = 1;
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_port = htons(m_wLocalPort);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Without SO_BROADCAST the system refuses to send to a broadcast address.
    if (setsockopt(socketFd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0
        || bind(socketFd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        close(socketFd);
        return -1;
    }
    return socketFd;
}

bool CDeviceSearch::SendToTarget(int socketFd, const BYTE* datagram, size_t length) const
{
    return sendto(socketFd, datagram, length, 0, reinterpret_cast<const sockaddr*>(&m_target), sizeof m_target)
        == ssize_t(length);
}

// Hands every datagram that arrives from the target's port within the answer
// window to takeAnswer(bytes, length, sender); takeAnswer returns true to stop.
template <class Answer>
void CDeviceSearch::CollectAnswers(int socketFd, Answer takeAnswer) const
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once on a clock that does not jump, so neither arriving datagrams nor
    // changes of the system time stretch the window.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(m_dwAnswerWindow);
    BYTE datagram[LARGEST_DATAGRAM];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return;
        pollfd waitFor { socketFd, POLLIN, 0 };
        const int ready = poll(&waitFor, 1, int(left));
        // A signal cut the wait short; going round again recomputes the time left.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        sockaddr_in sender {};
        socklen_t senderLength = sizeof sender;
        // Does not block, because a datagram that poll announced may be gone by now, and a
        // blocking read could then overrun the deadline. Longer datagrams are cut to the buffer
        // size.
        const ssize_t got = recvfrom(socketFd, datagram, sizeof datagram, MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (got < 0)
            continue;
        // Ports are compared in network byte order on both sides. The address is not compared,
        // since replies to a broadcast come from each device's own address.
        if (sender.sin_family != AF_INET || sender.sin_port != m_target.sin_port)
            continue;
        if (takeAnswer(datagram, size_t(got), sender))
            return;
    }
}

// Returns the number of answers, 0 when none came, or -1 when the socket or the sending failed;
// the list is cleared in each case. A device that answers twice is listed twice.
int CDeviceSearch::Search(std::vector<CNetDeviceRecord>& devices) const
{
    devices.clear();
    const int socketFd = OpenSocket();
    if (socketFd < 0)
        return -1;
    const BYTE query[4] = { 0, 0, 0, QUERY_MARK };
    if (!SendToTarget(socketFd, query, sizeof query)) {
        close(socketFd);
        return -1;
    }
    CollectAnswers(socketFd, [&devices](const BYTE* answer, size_t length, const sockaddr_in& sender) {
        if (length >= ANSWER_LENGTH && answer[MARK_AT] == ANSWER_MARK) {
            CNetDeviceRecord device;
            device.m_strMac = FormatMac(answer + ANSWER_MAC_AT);
            // The IP address is the datagram's sender, while the MAC is read from its contents.
            device.m_strIp = DottedAddress(sender);
            device.m_addr = sender;
            devices.push_back(device);
        }
        // Keeps listening, as the number of devices is not known beforehand.
        return false;
    });
    close(socketFd);
    return int(devices.size());
}

BOOL CDeviceSearch::SetDeviceAddress(const char* mac, const char* ip) const
{
    BYTE request[SET_ADDRESS_LENGTH] = { 0, 0, 0, SET_ADDRESS_MARK };
    in_addr newAddress {};
    // Both addresses are checked before a socket is opened; ParseMac writes straight into bytes 4
    // to 9 of the request.
    if (!ParseMac(mac, request + 4) || !ip || inet_pton(AF_INET, ip, &newAddress) != 1)
        return FALSE;
    // s_addr is already in network byte order, so its bytes are copied unchanged.
    memcpy(request + 10, &newAddress.s_addr, 4);

    const int socketFd = OpenSocket();
    if (socketFd < 0)
        return FALSE;
    bool taken = false;
    if (SendToTarget(socketFd, request, sizeof request)) {
        CollectAnswers(socketFd, [&](const BYTE* answer, size_t length, const sockaddr_in&) {
            // The confirmation must repeat the ten bytes of MAC and IP address, which ties it to
            // this request; other datagrams are passed over until the window ends.
            taken = length >= SET_ADDRESS_LENGTH && answer[MARK_AT] == ADDRESS_TAKEN_MARK
                && memcmp(answer + 4, request + 4, 10) == 0;
            return taken;
        });
    }
    close(socketFd);
    // FALSE here can also mean that the confirmation was lost, so it does not prove that the
    // device kept its old address.
    return taken ? TRUE : FALSE;
}

BOOL CDeviceSearch::ParseMac(const char* text, BYTE mac[6])
{
    // Six pairs of digits and five separators make 17 characters.
    if (!text || strlen(text) != 17)
        return FALSE;
    for (int pair = 0; pair < 6; ++pair) {
        const char* at = text + pair * 3;
        const int high = HexDigit(at[0]);
        const int low = HexDigit(at[1]);
        // After the last pair comes the terminator, so no separator is checked there. Dashes and
        // colons may be mixed.
        if (high < 0 || low < 0 || (pair < 5 && at[2] != '-' && at[2] != ':'))
            return FALSE;
        // "1f" gives 1 * 16 + 15 = 31. When a later pair is bad, the earlier bytes of mac have
        // already been overwritten.
        mac[pair] = BYTE(high * 16 + low);
    }
    return TRUE;
}

// Writes lower-case digits with dashes, a form that ParseMac reads back.
CString CDeviceSearch::FormatMac(const BYTE mac[6])
{
    CString text;
    text.Format("%.2x-%.2x-%.2x-%.2x-%.2x-%.2x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}
