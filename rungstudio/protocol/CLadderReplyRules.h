#pragma once
// How the ladder editor's transaction reads its replies. A reply counts only
// when it echoes the request's command letters; a few commands answer in a
// shorter or a longer layout that the reply's own bytes tell ("FRC" and
// "FRP" record reads, the counter and PWM polls while monitoring, the "DR"
// register records), and a switch of layout stays among the layouts of the
// request's own command. The rules give those layouts to the transaction,
// which reads such a reply in two parts.
#include "link/CRelayReplyRules.h"

class CLadderReplyRules : public CRelayReplyRules {
public:
    CReplyLayouts Layouts(const Exchange& exchange, int commandIndex) const override;
    Verdict Check(const Exchange& exchange, const BYTE* reply) const override;
    BOOL IsNewerFirmware(float firmware) const override;
    DWORD ModuleIdPollStepMs() const override { return 30; }
    // The station search runs quietly, and the Monitor command itself says
    // that the link failed when it stops.
    BOOL ShowsFailedSearch() const override { return FALSE; }
    BOOL PostsMonitorSilence() const override { return FALSE; }

    // The rules the ladder editor installs.
    static const CLadderReplyRules& Instance();

private:
    // The bytes read before the layout is decided: the shortest layout the
    // request's command may answer in.
    int FirstReadLength(const Exchange& exchange, int commandIndex) const;
    int LongestLength(const Exchange& exchange, int commandIndex) const;
    // The layout index of the reply its first bytes begin; a reply of
    // another command keeps commandIndex.
    int ReplyLayout(const Exchange& exchange, int commandIndex, const BYTE* head) const;
};
