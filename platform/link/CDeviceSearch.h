#pragma once
// Finds relays on the local network and changes a relay's IP address, by UDP
// datagrams on the search port:
//
//   query     4 bytes   00 00 00 F6
//   answer    >= 30     byte 3 = F7, bytes 24-29 the relay's MAC address
//   set IP    14 bytes  00 00 00 F8, MAC (6 bytes), new IPv4 address (4 bytes)
//   taken     >= 14     byte 3 = F9, then the same MAC and address
//
// The datagrams go to the limited broadcast address in the product; the
// target is settable so that tests keep them on 127.0.0.1. An answer is taken
// only when it comes from the search port of the target and is long enough to
// hold what is read from it; the user picks a relay by its MAC and address.
#include "link/CNetDeviceRecord.h"

#include <vector>

class CDeviceSearch {
public:
    static constexpr WORD SEARCH_PORT = 30718;
    static constexpr DWORD DEFAULT_ANSWER_WINDOW = 500;

    CDeviceSearch();

    // Where queries go; FALSE (and nothing changed) for a text that is not a
    // dotted IPv4 address.
    BOOL SetTarget(const char* address, WORD port = SEARCH_PORT);
    // The local port answers arrive on; 0 lets the system choose.
    void SetLocalPort(WORD port) { m_wLocalPort = port; }
    // How long answers are collected after a query, in milliseconds.
    void SetAnswerWindow(DWORD milliseconds) { m_dwAnswerWindow = milliseconds; }

    // Refills the list with the relays that answer, in order of arrival.
    // Returns their number, or -1 when the query could not be sent.
    int Search(std::vector<CNetDeviceRecord>& devices) const;
    // Asks the relay with this MAC text to take this IP text; TRUE when it
    // confirmed within the answer window.
    BOOL SetDeviceAddress(const char* mac, const char* ip) const;

    // "00-1A-2b-..." (or ':' between pairs) to six bytes; FALSE when malformed.
    static BOOL ParseMac(const char* text, BYTE mac[6]);
    static CString FormatMac(const BYTE mac[6]);

private:
    int OpenSocket() const;
    bool SendToTarget(int socketFd, const BYTE* datagram, size_t length) const;
    template <class Answer>
    void CollectAnswers(int socketFd, Answer takeAnswer) const;

    sockaddr_in m_target {};
    WORD m_wLocalPort = SEARCH_PORT;
    DWORD m_dwAnswerWindow = DEFAULT_ANSWER_WINDOW;
};
