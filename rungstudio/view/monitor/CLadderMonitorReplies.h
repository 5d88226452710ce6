#pragma once
// The last reply of each operand family's state read while monitoring, as
// the relay sent it: the states are its characters from byte 7 on. The
// view holds it as a base, so these are members of the view. A family that
// is never read (no data links, no PWM outputs) reads as all off.
#include "core/Types.h"

class CLadderMonitorReplies {
public:
    static constexpr int kReplySize = 200;

    CLadderMonitorReplies();

    BYTE m_ReplyX[kReplySize];
    BYTE m_ReplyY[kReplySize];
    BYTE m_ReplyQ[kReplySize];
    BYTE m_ReplyI[kReplySize];
    BYTE m_ReplyP[kReplySize];
    BYTE m_ReplyM[kReplySize];
    BYTE m_ReplyN[kReplySize];
    BYTE m_ReplyH[kReplySize];
    BYTE m_ReplyL[kReplySize];
    BYTE m_ReplyS[kReplySize];
    BYTE m_ReplyZ[kReplySize];
    BYTE m_ReplyT[kReplySize];
    BYTE m_ReplyC[kReplySize];
    BYTE m_ReplyR[kReplySize];
    BYTE m_ReplyG[kReplySize];
};
