#pragma once
// The test relay a smoke walk links to, on a pseudo-terminal: one a test
// program, started by the test and reached by its driver.
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"

#include <string>

inline CTestRelay& SmokeTestRelay()
{
    static CTestRelay relay;
    return relay;
}

// The relay's port, empty until it is started.
inline std::string& SmokeTestRelayPort()
{
    static std::string port;
    return port;
}

// The memory of a relay in ladder edit mode with the "MR" digits
// `firmware` and the version digits `version`.
inline CTestRelayMemory LadderRelayMemory(const char* firmware, const char* version)
{
    CTestRelayMemory memory;
    memory.m_bFbdMode = false;
    memory.m_strFirmware = firmware;
    memory.m_strVersion = version;
    return memory;
}

// Starts the relay with `memory` on a pseudo-terminal; FALSE when none
// could be had.
inline bool StartSmokeTestRelay(const CTestRelayMemory& memory)
{
    SmokeTestRelay().UseMemory(memory);
    SmokeTestRelayPort() = SmokeTestRelay().StartPty();
    return !SmokeTestRelayPort().empty();
}
