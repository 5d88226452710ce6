#pragma once
// A relay for the targets that run whole exchanges: each request is answered
// with the next piece of the input as the reply's data, behind the request's
// own head (station, brand and letters) and with a sound checksum, so the
// piece reaches the decoder that asked for it. The replies go on, data all
// zero, once the input is used up; from the chosen exchange on the relay is
// silent, and the transaction gives up as it does on a cut line.
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fuzz {

class ScriptedRelay : public CLinkPort {
public:
    static constexpr int kNeverSilent = -1;

    ScriptedRelay(const uint8_t* data, size_t size, int silentFrom = kNeverSilent)
        : m_data(data), m_size(size), m_nSilentFrom(silentFrom)
    {
    }

    LONG CommandSend(const BYTE* request, int, BYTE* reply, int replyLength) override
    {
        const int exchange = m_nExchanges++;
        if (m_nSilentFrom != kNeverSilent && exchange >= m_nSilentFrom)
            return LINK_OK;
        if (replyLength < kDataAt + RELAY_TRAILER_LENGTH || replyLength > RELAY_FRAME_BUFFER_SIZE)
            return LINK_OK;
        std::memcpy(reply, request, kDataAt);
        reply[1] = RELAY_ACCEPTED_MARK;
        Take(reply + kDataAt, size_t(replyLength - kDataAt - RELAY_TRAILER_LENGTH));
        CRelayProtocol::FinishFrame(reply, replyLength);
        return LINK_OK;
    }
    // The rest of a reply whose length its first part tells: more of the
    // input, as it comes.
    LONG Read(void* buffer, DWORD count, DWORD* bytesRead, OVERLAPPED*, DWORD) override
    {
        const size_t wanted = std::min<size_t>(count, LONGEST_READ);
        Take(static_cast<BYTE*>(buffer), wanted);
        if (bytesRead)
            *bytesRead = DWORD(wanted);
        return LINK_OK;
    }

    // Nothing of a reply is ever on its way.
    void LetStrayBytesArrive() override {}

    int Exchanges() const { return m_nExchanges; }

private:
    // The letters end the head the reply repeats; the data follow.
    static constexpr int kDataAt = 7;

    void Take(BYTE* to, size_t count)
    {
        const size_t piece = std::min(count, m_size);
        std::memcpy(to, m_data, piece);
        std::memset(to + piece, 0, count - piece);
        m_data += piece;
        m_size -= piece;
    }

    const uint8_t* m_data;
    size_t m_size;
    int m_nSilentFrom;
    int m_nExchanges = 0;
};

// Prompts that show nothing and post nothing.
class QuietPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString&) override {}
    BOOL Confirm(const CString&) override { return FALSE; }
    void PostEndMonitoring() override {}
    void PostMessageText(const CString&) override {}
};

// The relay takes the place of the editor's link for a scope.
class RelayInPlace {
public:
    RelayInPlace(ScriptedRelay& relay, CLinkedView* view)
    {
        relay.SetLinkedView(view);
        relay.SetPrompts(&m_prompts);
        // The poll cycle posts the end of monitoring through the editor's link.
        g_LinkPort.SetPrompts(&m_prompts);
        CRelayProtocol::UseLink(&relay);
    }
    ~RelayInPlace()
    {
        CRelayProtocol::UseLink(nullptr);
        g_LinkPort.SetPrompts(nullptr);
    }
    RelayInPlace(const RelayInPlace&) = delete;
    RelayInPlace& operator=(const RelayInPlace&) = delete;

private:
    QuietPrompts m_prompts;
};

}  // namespace fuzz
