#pragma once
// One checked exchange with the relay. Under the link lock it sends a
// finished request frame, checks the reply and tries again, up to three
// times. When every attempt fails it decides what the user sees and how the
// link recovers: while monitoring it hands the failure to the main window; a
// refusal shows the relay's error text and stops a running transfer;
// otherwise it finds the relay again, by asking its station number or by
// searching the view's range of numbers, offers to adopt a number that
// differs, and then repeats the exchange once.
//
// A reply counts only when it comes from the relay the request was for: the
// same station number (a read of the relay's own number excepted) and, when
// accepted, the request's brand character or one of the suite's alternates.
//
// Callable from the user-interface thread and from the monitor worker
// thread; the worker is never shown a dialog, it only posts to the main
// window.
#include "link/CLinkPort.h"
#include "link/CReplyLayouts.h"

#include <optional>
#include <vector>

class CLinkedView;
class CLinkPrompts;
class CRelayReplyRules;

// The station search option of the link settings: set, a relay that stops
// answering is looked for over the view's range of station numbers; clear,
// it is asked for its station number.
extern int g_bSearchIdOnFailure;

class CRelayTransaction {
public:
    // Results of SendAndCheck; callers test for nonzero.
    enum : int {
        RESULT_FAILED = 0,          // already reported to the user
        RESULT_EMPTY_SLOT = 1,      // a block read found no block at that number
        RESULT_ACCEPTED = 3,        // the reply passed its checks
        RESULT_POLL_UNCHECKED = 11, // while monitoring, a "BR" poll whose reply failed its check
    };
    static constexpr int MAX_ATTEMPTS = 3;

    explicit CRelayTransaction(CLinkPort& link);

    // The running program's reply rules, set once at start-up; nullptr (the
    // default) keeps the block diagram editor's.
    static void UseRules(const CRelayReplyRules* rules);

    // request: a finished frame; commandIndex: its row of the command table
    // (request length sent, reply length expected); reply: at least
    // RELAY_FRAME_BUFFER_SIZE bytes, which receives the reply.
    int SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply);
    // SendAndCheck of a command whose reply comes in several layouts: each
    // attempt reads the reply as layouts tells and checks it at the length
    // decided. commandIndex gives the request's length.
    int SendAndCheck(const BYTE* request, int commandIndex, BYTE* reply, const CReplyLayouts& layouts);
    // SendAndCheck of a request that ends before its command index's
    // request length: requestLength bytes go out, the reply is the index's.
    int SendAndCheckSized(const BYTE* request, int requestLength, int commandIndex, BYTE* reply);
    // SendAndCheck of a function block read ("DR" and a block number),
    // asked once: the record's type and mode, within its first 24 bytes,
    // tell its length. An empty slot is read to the logic blocks' length and
    // gives RESULT_EMPTY_SLOT. commandIndex gives the request's length.
    int ReadBlockRecord(const BYTE* request, int commandIndex, BYTE* reply);
    // Asks the relay for its station number with an "IR" frame, waiting on
    // the port's queue rather than through SendAndCheck. 1 when an accepted
    // reply came (the number is in reply bytes 7-8), else 0. reply: at least
    // RELAY_FRAME_BUFFER_SIZE bytes, zeroed first.
    int ReadModuleId(BYTE* reply);

private:
    // The exchange and its recovery under the link lock.
    int ExchangeHoldingLink(const BYTE* request, int commandIndex, BYTE* reply);
    // request, or its copy in stamped under the station number in force.
    const BYTE* StampCurrentStation(const BYTE* request, int commandIndex, BYTE* stamped) const;
    // A message for the user, shown once the link is let go.
    void Tell(const CString& text);
    void ShowToldMessages();

    // --- Attempts and reply checks ---
    enum class SpecialReply { None, Passed, Failed, PollFailed };
    // A result when the attempts decided one, nothing when all failed.
    std::optional<int> RunAttempts(const BYTE* request, int callerIndex, BYTE* reply);
    // Sends the request and reads its reply; the reply's expected length.
    int Receive(const BYTE* request, int index, BYTE* reply);
    // The layouts of a reply read in two parts: the caller's, else the
    // program's rules'; nothing for a reply of its command index's length.
    std::optional<CReplyLayouts> ReplyLayouts(const BYTE* request, int index) const;
    std::optional<int> CheckReply(const BYTE* request, int& index, const BYTE* reply, int replyLength);
    std::optional<int> CheckByRules(const BYTE* request, const BYTE* reply, int replyLength) const;
    SpecialReply CheckSpecialReply(const BYTE* request, int& index, const BYTE* reply) const;
    BOOL IsEmptyBlockSlot(const BYTE* reply) const;
    // The layout index of a block record from its first bytes; an unknown
    // type keeps index.
    int BlockLayout(const BYTE* reply, int index) const;
    BOOL IsFromRequestedRelay(const BYTE* request, const BYTE* reply, BOOL checkBrand) const;
    void NoteRefusal(const BYTE* request, const BYTE* reply);
    BOOL IsNewerFirmware() const;
    // An exchange of the monitor worker, or one made while monitoring: a
    // failure is only posted to the main window. The worker is known by
    // its thread, so one whose monitoring was switched off meanwhile still
    // never shows a dialog or touches a timer.
    BOOL IsMonitorExchange() const;

    // --- Recovery after the attempts failed ---
    int Recover(const BYTE* request, int commandIndex, BYTE* reply);
    int ReportMonitorFailure();
    CString MonitorFailureText() const;
    int ReportRefusal(char code);
    static CString RefusalText(char code);
    std::optional<int> FindByModuleId();
    std::optional<int> FindBySearch();
    void AdoptStation(int station);
    int Repeat(const BYTE* request, int commandIndex, BYTE* reply, int station);
    void StopTransfers();
    void StopDownloadStep();
    void StopUploadStep();
    void Unlink();

    // --- The raw station number read ---
    int ReadModuleIdHoldingLink(BYTE* reply);
    void ReceiveModuleIdReply(BYTE* reply, int replyLength);
    std::optional<int> CheckModuleIdReply(const BYTE* request, const BYTE* reply);
    void StopOnModuleIdRefusal();
    DWORD ModuleIdPollStepMs() const;

    static CLinkedView& Unlinked();
    static CString CommunicationErrorText();

    const CRelayReplyRules* m_pRules;
    CLinkPort& m_Link;
    CLinkedView& m_View;
    CLinkPrompts& m_Prompts;
    // The view's firmware, read once when the exchange is made: the
    // exchange lets go of the window thread's data while it waits.
    const float m_fFirmware;
    char m_chRefusal = 0; // error code of the last attempt's refusal, 0 when it was none
    // The layouts the caller gave for the reply being read; nullptr: none.
    const CReplyLayouts* m_pLayouts = nullptr;
    // The request's length when the caller gave it; 0: its index's.
    int m_nRequestLength = 0;
    int RequestLengthOf(int commandIndex) const;
    std::vector<CString> m_ToldMessages;
};
