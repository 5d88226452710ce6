#include "view/monitor/CLadderMonitorReplies.h"

#include <cstring>
#include <initializer_list>

namespace {

// Enough '0' characters to read the longest family (63 markers) as off.
constexpr size_t kOffStates = 80;

} // namespace

CLadderMonitorReplies::CLadderMonitorReplies()
{
    for (BYTE* reply : {m_ReplyX, m_ReplyY, m_ReplyQ, m_ReplyI, m_ReplyP, m_ReplyM, m_ReplyN, m_ReplyH, m_ReplyL,
                        m_ReplyS, m_ReplyZ, m_ReplyT, m_ReplyC, m_ReplyR, m_ReplyG}) {
        std::memset(reply, 0, kReplySize);
        std::memset(reply, '0', kOffStates);
    }
}
