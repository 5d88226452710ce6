#pragma once
// A link opened on the test relay, over a pseudo-terminal or over TCP on
// 127.0.0.1. It waits long for a reply the relay gives, so that a loaded
// machine cannot make a test fail, and briefly where a test keeps the relay
// silent.
#include "link/CSerial.h"
#include "relay/CTestRelay.h"
#include "relay/RelayTestFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <string>

#include <poll.h>

enum class Transport { Pty, Tcp };

inline void PrintTo(Transport transport, std::ostream* out)
{
    *out << (transport == Transport::Pty ? "pseudo-terminal" : "TCP");
}

inline std::string TransportName(const testing::TestParamInfo<Transport>& info)
{
    return info.param == Transport::Pty ? "Pty" : "Tcp";
}

// Milliseconds a call took.
template <class Call>
long TimeOf(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Waits until the link has at least count bytes queued, no longer than
// limitMs; the count queued then. Arriving bytes wake it.
inline DWORD WaitForQueuedBytes(CSerial& link, DWORD count, int limitMs = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    COMSTAT queued {};
    while (ClearCommError(link.m_hPort, nullptr, &queued) && queued.cbInQue < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd port { link.m_hPort, POLLIN, 0 };
        poll(&port, 1, int(left.count()));
    }
    return queued.cbInQue;
}

// Another thread can take the link lock at once: nobody holds it.
inline bool LockIsFree(CSerial& link)
{
    return std::async(std::launch::async, [&link] {
        if (!link.m_hMutex.try_lock())
            return false;
        link.m_hMutex.unlock();
        return true;
    }).get();
}

class LinkOnRelay : public testing::TestWithParam<Transport> {
protected:
    // A silent relay costs the whole wait.
    static constexpr DWORD SILENCE_WAIT_MS = 60;
    static constexpr char BRAND = 'T';

    void SetUp() override;
    // Opens the link to the running relay; the result of Open.
    LONG OpenLink();
    std::string Exchange(const std::string& request, int replyLength, LONG* result = nullptr);

    CTestRelay m_relay;
    CSerial m_link;
    std::string m_strPort;
    int m_nTcpPort = 0;
};
