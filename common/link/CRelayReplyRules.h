#pragma once
// A program's own rules for the replies of its command table: which layout
// a reply has (a command may answer in a shorter or a longer layout, told by
// the reply's own bytes), how much of it to read before deciding, and how
// the transaction words its give-ups. The program sets its rules at
// start-up (CRelayTransaction::UseRules); without them the transaction
// follows the block diagram editor's table.
#include "core/Types.h"

class CRelayReplyRules {
public:
    // What the transaction does with a reply that carries the accepted mark
    // and comes from the requested relay.
    enum class Verdict {
        Checksum,       // test the checksum at the layout of the index; a mismatch fails the try
        ChecksumOrSkip, // the same, but a mismatch ends the exchange as an unchecked poll
        Failed,         // the try failed
        EmptySlot,      // an empty record slot: the exchange ends with that result
    };

    // The exchange the reply answers.
    struct Exchange {
        const BYTE* pRequest;
        BOOL bNewerFirmware;
        BOOL bMonitoring;
    };

    virtual ~CRelayReplyRules() = default;

    // How many reply bytes to read before Check decides the layout: the
    // shortest layout the request's command may answer in.
    virtual int FirstReadLength(const Exchange& exchange, int commandIndex) const = 0;
    // Looks at the first bytes read; may set commandIndex to another layout
    // of the request's own command, whose rest the transaction then reads
    // from the same reply before the checksum test.
    virtual Verdict Check(const Exchange& exchange, int& commandIndex, const BYTE* reply) const = 0;
    // The newer request and reply layouts apply to this firmware.
    virtual BOOL IsNewerFirmware(float firmware) const = 0;
    // The step of the wait for the reply to a raw station number read.
    virtual DWORD ModuleIdPollStepMs() const = 0;
    // Whether the user is told when the search over the station range
    // found no relay, and when a relay stopped answering while monitoring
    // (the program may say it when monitoring ends).
    virtual BOOL ShowsFailedSearch() const = 0;
    virtual BOOL PostsMonitorSilence() const = 0;
};
