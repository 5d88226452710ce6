#pragma once
// How the ladder editor's transaction reads its replies. A reply counts only
// when it echoes the request's command letters; a few commands answer in a
// shorter or a longer layout that the reply's own bytes tell ("FRC" and
// "FRP" record reads, the counter and PWM polls while monitoring, the "DR"
// register records), and a switch of layout stays among the layouts of the
// request's own command.
#include "link/CRelayReplyRules.h"

class CLadderReplyRules : public CRelayReplyRules {
public:
    int FirstReadLength(const Exchange& exchange, int commandIndex) const override;
    Verdict Check(const Exchange& exchange, int& commandIndex, const BYTE* reply) const override;
    BOOL IsNewerFirmware(float firmware) const override;
    DWORD ModuleIdPollStepMs() const override { return 30; }
    // The station search runs quietly, and the Monitor command itself says
    // that the link failed when it stops.
    BOOL ShowsFailedSearch() const override { return FALSE; }
    BOOL PostsMonitorSilence() const override { return FALSE; }

    // The rules the ladder editor installs.
    static const CLadderReplyRules& Instance();
};
