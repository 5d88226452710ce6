#pragma once
// A link opened on the test relay, over a pseudo-terminal or over TCP on
// 127.0.0.1, with short time-outs so that failures end quickly.
#include "link/CSerial.h"
#include "relay/CTestRelay.h"
#include "relay/RelayTestFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <string>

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
    static constexpr DWORD REPLY_MS = 60;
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
