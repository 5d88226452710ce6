#pragma once
// The communication settings of the link that are ours to choose: where a
// network relay listens and how long the link waits for it. A link object
// takes them at its next Open; the defaults suit a relay on the local network
// or on a serial cable at 19200 baud.
#include "core/Types.h"

struct CLinkSettings {
    // TCP port of a relay reached over the network (its serial-to-network
    // module listens there; the address comes from the device search).
    WORD m_wTcpPort = 8899;
    // Longest wait for a TCP connection to be accepted.
    DWORD m_dwConnectTimeout = 3000;

    // Wait for a whole reply: a constant plus a time per expected byte.
    // SetupReadTimer replaces the reply values for the open port.
    DWORD m_dwSerialReplyTimeout = 1000;
    DWORD m_dwSerialReplyPerByte = 1;
    DWORD m_dwTcpReplyTimeout = 1000;
    // A reply that pauses this long after its last byte has ended, so a reply
    // shorter than expected does not hold the link for the whole wait.
    DWORD m_dwSerialIntervalTimeout = 50;
    DWORD m_dwTcpIntervalTimeout = 100;

    // Longest wait for a request to be handed to the port or connection.
    DWORD m_dwWriteTimeout = 1000;
};
