#pragma once
// A relay of our own for tests: it answers request frames on a
// pseudo-terminal or on a TCP port of 127.0.0.1, from its own thread.
//
// Replies are scripted per command: the reply to a request is the scripted
// entry with the longest command that begins the request's payload (the bytes
// after the brand character), as an accepted reply ('#', the first two
// command letters, the scripted data) or as a raw frame sent as it stands. A
// request without a script, or with a bad frame, is refused with code '1'.
//
// Faults are injected per command for the next n matching requests (n < 0:
// every one): a reply with a wrong checksum, a refusal with a chosen code,
// no reply at all, or a cut link (the pseudo-terminal or the connection is
// closed; a TCP relay goes on accepting new connections).
#include "CTestRelayMemory.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CTestRelay {
public:
    enum class Fault { BadChecksum, ErrorReply, Silence, CutLink };

    // The link's reply wait for tests whose relay answers every frame: a
    // reply takes milliseconds, but a loaded machine may hold the relay's
    // thread far longer, and a frame sent again after a short wait would
    // count twice. The wait only runs out when a test fails.
    static constexpr std::uint32_t kAnsweredReplyWaitMs = 3000;

    CTestRelay();
    ~CTestRelay();
    CTestRelay(const CTestRelay&) = delete;
    CTestRelay& operator=(const CTestRelay&) = delete;

    // Starts on a new pseudo-terminal; returns the path the link opens
    // (empty when no pseudo-terminal could be made).
    std::string StartPty();
    // Starts listening on 127.0.0.1; returns the port (0 on failure).
    int StartTcp();
    void Stop();

    void SetReply(const std::string& command, const std::string& data);
    void SetRawReply(const std::string& command, const std::string& frame);
    void InjectFault(const std::string& command, Fault fault, int times = 1, char errorCode = '7');
    // The same fault once the first `passing` matching requests were
    // answered as usual.
    void InjectFaultAfter(const std::string& command, int passing, Fault fault, int times = 1, char errorCode = '7');
    // The relay's own station number: it then answers only requests for it
    // ("IR", which reads the number, excepted) until an "IW" it accepts
    // gives it another. Unset, it answers every station with the request's
    // number.
    void SetStation(int station);
    // The relay's brand character: requests with another one are refused
    // with code 'A'. Unset, it answers with the request's brand.
    void SetBrand(char brand);

    // From now on the relay answers the requests it has no script for from
    // its memory (status, program, settings), starting from this one.
    void UseMemory(const CTestRelayMemory& memory);
    // What the relay's memory holds now.
    CTestRelayMemory Memory() const;

    // Paces every exchange as a serial wire of the baud rate would (ten bit
    // times a byte, the request's and the reply's bytes): for benchmarks
    // only; 0, the default, answers at once. A pause the machine wakes late
    // from is made up on the next ones, so a run of exchanges takes the
    // wire's time and not the scheduler's delays on top.
    void SetWirePace(int baud);
    // While held, the relay takes requests but keeps every reply back until
    // ReleaseReplies (or Stop): a relay as slow as a test needs, without
    // a sleep.
    void HoldReplies();
    void ReleaseReplies();
    // Bytes of the requests received and of the replies sent so far.
    long BytesExchanged() const;
    // Bytes received outside any frame (after a frame's ETX and before the
    // next STX): a request sent past its end.
    long StrayBytes() const;

    // Requests received whose payload begins with command ("" counts all).
    int RequestCount(const std::string& command = "") const;
    std::vector<std::string> Requests() const;
    // Waits until at least count requests have arrived, no longer than
    // limitMs; whether they did. A link that gives up on a silent relay may
    // return before the relay's thread has read its last request, so a test
    // that ends in silence waits here before it counts.
    bool WaitForRequests(size_t count, int limitMs = 5000) const;
    // Connections accepted so far (TCP).
    int ConnectionCount() const;

private:
    struct Script {
        std::string text;
        bool raw;
    };
    struct PendingFault {
        std::string command;
        Fault fault;
        int times;
        char code;
        int passing = 0;
    };
    struct Answer {
        std::string reply;
        bool cut = false;
    };

    void Run();
    void Serve(int fd);
    void AcceptConnection();
    void Drop(int& fd);
    void CutLink();
    void SendReply(int fd, const std::string& reply);
    // Waits the wire time of the exchange when a pace is set.
    void PaceExchange(size_t requestBytes, size_t replyBytes);
    void WaitWhileHeld();
    void NoteStrayBytes(size_t count);

    Answer AnswerRequest(const std::string& frame);
    std::string AcceptedReply(const std::string& frame, const std::string& payload);
    std::string Refusal(const std::string& frame, char code) const;
    std::string ReplyHead(const std::string& frame, char mark) const;
    const Script* FindScript(const std::string& payload) const;
    bool TakeFault(const std::string& payload, PendingFault& fault);

    mutable std::mutex m_lock;
    mutable std::condition_variable m_requestArrived;
    std::condition_variable m_repliesReleased;
    bool m_bHolding = false;
    std::map<std::string, Script> m_scripts;
    std::vector<PendingFault> m_faults;
    std::vector<std::string> m_requests;
    int m_nStation = -1;
    char m_chBrand = 0;
    int m_nConnections = 0;
    bool m_bUseMemory = false;
    int m_nWireBaud = 0;
    // Time the paced wire overran and has not yet made up (relay thread).
    std::chrono::microseconds m_paceDebt { 0 };
    long m_nBytesExchanged = 0;
    long m_nStrayBytes = 0;
    CTestRelayMemory m_Memory;

    std::thread m_thread;
    std::atomic<bool> m_bStop { false };
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    int m_masterFd = -1;   // pseudo-terminal: our end
    int m_slaveFd = -1;    // held open so the terminal lives while the link reopens it
    int m_listenFd = -1;   // TCP
    int m_connectionFd = -1;
    bool m_bTcp = false;
    std::string m_pending; // bytes of a request not yet complete
};
