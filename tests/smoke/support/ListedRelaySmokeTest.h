#pragma once
// A smoke test under a private X server whose program links to the test
// relay on the port the Link Com Port dialog lists first (see
// RelayOnListedPort.h); the run reaches the relay through ListedRelay().
#include "RelayOnListedPort.h"
#include "XvfbSmokeTest.h"

// The relay of the test that runs, nullptr outside one.
inline CRelayOnListedPort*& ListedRelay()
{
    static CRelayOnListedPort* relay = nullptr;
    return relay;
}

class ListedRelaySmokeTest : public XvfbSmokeTest {
protected:
    void SetUp() override
    {
        XvfbSmokeTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_relay.Start());
        ListedRelay() = &m_relay;
    }
    void TearDown() override
    {
        m_relay.Stop();
        ListedRelay() = nullptr;
        XvfbSmokeTest::TearDown();
    }

private:
    CRelayOnListedPort m_relay;
};
