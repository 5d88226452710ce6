#pragma once
// A relay's network module on the loopback, for the device search: bound to
// a UDP port of a loopback address, it answers every search query with the
// datagrams a test gives it, each sent from a chosen address and either from
// the search port or from another port, and it takes a new IP address when
// asked with its own MAC.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CTestNetDevice {
public:
    using Bytes = std::vector<uint8_t>;

    CTestNetDevice();
    ~CTestNetDevice();
    CTestNetDevice(const CTestNetDevice&) = delete;
    CTestNetDevice& operator=(const CTestNetDevice&) = delete;

    // Binds address:port (0: a free port) and starts answering; false on failure.
    bool Start(const char* address = "127.0.0.1", int port = 0);
    int Port() const { return m_nPort; }

    // Sent back for every query, from fromAddress at the search port, or
    // from another port of that address when fromSearchPort is false.
    bool AddAnswer(const Bytes& datagram, const char* fromAddress = "127.0.0.1", bool fromSearchPort = true);
    void SetMac(const Bytes& mac);

    // A search answer of the usual length carrying this MAC.
    static Bytes SearchAnswer(const Bytes& mac);

    std::vector<Bytes> Received() const;
    // The address last taken by a set-address request ("" when none).
    std::string TakenAddress() const;

private:
    struct Reply {
        Bytes datagram;
        int fromFd;
    };

    void Run();
    void Answer(const Bytes& datagram, const void* sender, unsigned senderLength);
    int SocketFor(const std::string& address, bool searchPort);

    mutable std::mutex m_lock;
    int m_fd = -1;
    int m_nPort = 0;
    std::string m_strAddress;
    Bytes m_mac;
    std::vector<Reply> m_replies;
    std::map<std::pair<std::string, bool>, int> m_senders;
    std::vector<Bytes> m_received;
    std::string m_strTaken;
    std::thread m_thread;
    std::atomic<bool> m_bStop { false };
};
