/*
 * Joins the global link port to the relay's pseudo-terminal and parts them again. The ASSERTs
 * return only from OpenRelayPort itself, so a caller has to check HasFatalFailure() before using
 * the port.
 */
#include "RelayPort.h"

#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kBufferBytes = 2048;

} // namespace

void OpenRelayPort(CTestRelay& relay, CLinkPrompts& prompts)
{
    const std::string path = relay.StartPty();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(g_LinkPort.Open(path.c_str(), kBaud, kBufferBytes, kBufferBytes), CSerial::LINK_OK);
    g_LinkPort.Setup(kBaud, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupReadTimer(kBaud, CTestRelay::kAnsweredReplyWaitMs);
    g_LinkPort.SetPrompts(&prompts);
}

void CloseRelayPort(CTestRelay& relay)
{
    g_LinkPort.SetLinkedView(nullptr);
    g_LinkPort.SetPrompts(nullptr);
    g_LinkPort.Close();
    relay.Stop();
}
