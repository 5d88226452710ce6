/*
 * Plays a network module on UDP: one thread waits on the search socket, records each datagram and
 * answers it, while the test prepares replies and reads the results. Start comes before AddAnswer,
 * because a reply from the search port needs the port number Start found. The reply list, MAC,
 * received datagrams and taken address are shared by both threads under m_lock. Sockets stay open
 * in m_senders until the destructor has joined the thread.
 */
#include "CTestNetDevice.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr size_t MARK_AT = 3;
constexpr uint8_t QUERY_MARK = 0xF6;
constexpr uint8_t ANSWER_MARK = 0xF7;
constexpr uint8_t SET_ADDRESS_MARK = 0xF8;
constexpr uint8_t ADDRESS_TAKEN_MARK = 0xF9;
// Four leading bytes ending in the mark, six of MAC and four of IPv4 address: 4 + 6 + 4 = 14.
constexpr size_t SET_ADDRESS_LENGTH = 14;
constexpr size_t ANSWER_MAC_AT = 24;
constexpr int IDLE_POLL_MS = 20;

int BoundSocket(const std::string& address, int port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_port = htons(uint16_t(port));
    // inet_pton gives 0 for malformed text and -1 for an error, so only 1 counts as success.
    if (fd < 0 || inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1
        || bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

} // namespace

CTestNetDevice::CTestNetDevice() = default;

CTestNetDevice::~CTestNetDevice()
{
    // The thread polls and sends on these sockets, so it must end before they are closed; it sees
    // the flag within one poll timeout.
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (const auto& sender : m_senders)
        close(sender.second);
}

bool CTestNetDevice::Start(const char* address, int port)
{
    m_strAddress = address;
    m_fd = BoundSocket(m_strAddress, port);
    if (m_fd < 0)
        return false;
    sockaddr_in bound {};
    socklen_t length = sizeof bound;
    getsockname(m_fd, reinterpret_cast<sockaddr*>(&bound), &length);
    m_nPort = ntohs(bound.sin_port);
    // Registering the search socket lets SocketFor reuse it, as a second bind to the same address
    // and port would fail, and leaves its closing to the destructor's loop.
    m_senders[{ m_strAddress, true }] = m_fd;
    m_thread = std::thread(&CTestNetDevice::Run, this);
    return true;
}

// Called with m_lock held.
int CTestNetDevice::SocketFor(const std::string& address, bool searchPort)
{
    const auto found = m_senders.find({ address, searchPort });
    if (found != m_senders.end())
        return found->second;
    const int fd = BoundSocket(address, searchPort ? m_nPort : 0);
    if (fd >= 0)
        m_senders[{ address, searchPort }] = fd;
    return fd;
}

bool CTestNetDevice::AddAnswer(const Bytes& datagram, const char* fromAddress, bool fromSearchPort)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const int fd = SocketFor(fromAddress, fromSearchPort);
    if (fd < 0)
        return false;
    m_replies.push_back(Reply { datagram, fd });
    return true;
}

void CTestNetDevice::SetMac(const Bytes& mac)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_mac = mac;
}

CTestNetDevice::Bytes CTestNetDevice::SearchAnswer(const Bytes& mac)
{
    // 24 + 6 + 10 = 40 bytes, with a six-byte MAC at 24 to 29.
    Bytes answer(ANSWER_MAC_AT + 6 + 10, 0);
    answer[MARK_AT] = ANSWER_MARK;
    std::copy(mac.begin(), mac.end(), answer.begin() + ANSWER_MAC_AT);
    return answer;
}

std::vector<CTestNetDevice::Bytes> CTestNetDevice::Received() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_received;
}

std::string CTestNetDevice::TakenAddress() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_strTaken;
}

void CTestNetDevice::Run()
{
    while (!m_bStop) {
        pollfd waitFor { m_fd, POLLIN, 0 };
        if (poll(&waitFor, 1, IDLE_POLL_MS) <= 0)
            continue;
        uint8_t bytes[1024];
        sockaddr_in sender {};
        socklen_t senderLength = sizeof sender;
        // Without MSG_DONTWAIT, a wakeup with no datagram behind it could block here and keep the
        // destructor waiting in join.
        const ssize_t got = recvfrom(m_fd, bytes, sizeof bytes, MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (got > 0)
            Answer(Bytes(bytes, bytes + got), &sender, senderLength);
    }
}

void CTestNetDevice::Answer(const Bytes& datagram, const void* sender, unsigned senderLength)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_received.push_back(datagram);
    const auto sendBack = [&](int fd, const Bytes& bytes) {
        sendto(fd, bytes.data(), bytes.size(), 0, static_cast<const sockaddr*>(sender), senderLength);
    };
    if (datagram.size() == 4 && datagram[MARK_AT] == QUERY_MARK) {
        for (const Reply& reply : m_replies)
            sendBack(reply.fromFd, reply.datagram);
        return;
    }
    // Until SetMac has given six bytes, no set-address request matches.
    const bool forMe = datagram.size() == SET_ADDRESS_LENGTH && datagram[MARK_AT] == SET_ADDRESS_MARK
        && m_mac.size() == 6 && std::equal(m_mac.begin(), m_mac.end(), datagram.begin() + 4);
    if (!forMe)
        return;
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, datagram.data() + 10, text, sizeof text);
    m_strTaken = text;
    Bytes taken = datagram;
    taken[MARK_AT] = ADDRESS_TAKEN_MARK;
    sendBack(m_fd, taken);
}
