#pragma once
// A program's own rules for the replies of its command table: the layouts a
// command may answer in (the transaction reads them in two parts, as for any
// reply of several layouts), what a reply read counts for, and how the
// transaction words its give-ups. The program sets its rules at
// start-up (CRelayTransaction::UseRules); without them the transaction
// follows the block diagram editor's table.
#include "core/Types.h"
#include "link/CReplyLayouts.h"

class CRelayReplyRules {
public:
    // What the transaction does with a reply that carries the accepted mark
    // and comes from the requested relay.
    enum class Verdict {
        Checksum,       // test the checksum at the length read; a mismatch fails the try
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

    // The layouts the reply to the request may come in: the shortest is read
    // first, its bytes tell the whole reply's length. A command of one layout
    // gives its table length as both. The decider may look at the exchange's
    // request while the exchange lasts.
    virtual CReplyLayouts Layouts(const Exchange& exchange, int commandIndex) const = 0;
    // What the reply read, whole, counts for.
    virtual Verdict Check(const Exchange& exchange, const BYTE* reply) const = 0;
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
