#pragma once
// One relay found on the network by the device search.
#include "core/CString.h"

#include <netinet/in.h>

struct CNetDeviceRecord {
    CString m_strMac;   // "00-1a-2b-3c-4d-5e": lower-case pairs joined by '-'
    CString m_strIp;    // the dotted address the relay answered from
    CString m_strName;  // empty when found; the user may name it
    sockaddr_in m_addr {};  // the relay's address, for the TCP/IP link
};
