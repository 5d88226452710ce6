// The reply checks of the send-and-check transaction: each attempt of an
// exchange receives the next piece of the input as the relay's reply, and
// the transaction accepts it, refuses it or gives up, never reading past the
// reply buffer. The first byte picks the request's command, the second the
// firmware, whether the view monitors and which request letters are sent;
// with its top bit set each reply piece is given a correct checksum and ETX
// at its command's length.
#include "support/FuzzSupport.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CUnlinkedView.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstring>

namespace {

// Each reply is the next piece of the input, as long as the command's reply.
class ScriptedLink : public CLinkPort {
public:
    ScriptedLink(const uint8_t* data, size_t size, bool finish) : m_data(data), m_size(size), m_bFinish(finish) {}

    LONG CommandSend(const BYTE*, int, BYTE* reply, int replyLength) override
    {
        const size_t piece = std::min(m_size, size_t(std::max(replyLength, 0)));
        std::memcpy(reply, m_data, piece);
        m_data += piece;
        m_size -= piece;
        if (m_bFinish && replyLength > 0 && replyLength <= RELAY_FRAME_BUFFER_SIZE)
            CRelayProtocol::FinishFrame(reply, replyLength);
        return LINK_OK;
    }
    LONG Read(void*, DWORD, DWORD* bytesRead, OVERLAPPED*, DWORD) override
    {
        if (bytesRead)
            *bytesRead = 0;
        return LINK_OK;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_bFinish;
};

class QuietPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString&) override {}
    BOOL Confirm(const CString&) override { return FALSE; }
    void PostEndMonitoring() override {}
    void PostMessageText(const CString&) override {}
};

// A view with no link of its own, at the firmware and monitoring state the
// input picks, always station 1.
class ScriptedView : public CUnlinkedView {
public:
    ScriptedView(float firmware, BOOL monitoring) : m_fFirmware(firmware), m_bMonitoring(monitoring) {}
    float GetFirmwareVersion() const override { return m_fFirmware; }
    BOOL IsMonitoring() const override { return m_bMonitoring; }
    int GetStationId() const override { return 1; }

private:
    float m_fFirmware;
    BOOL m_bMonitoring;
};

// Requests whose replies the transaction checks in a way of their own.
const char* const kLetters[] = {"MR", "IR", "DR", "BRC", "BRP", "ORP", "PW", "SRN"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int command = data[0] % CRelayCommandTable::BlockDiagram().Count();
    const BYTE flags = data[1];
    g_nStationNumber = 1;
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_bSearchIdOnFailure = 1;

    ScriptedLink link(data + 2, size - 2, (flags & 0x80) != 0);
    ScriptedView view((flags & 1) ? 3.1f : 2.5f, (flags & 2) ? TRUE : FALSE);
    QuietPrompts prompts;
    link.SetLinkedView(&view);
    link.SetPrompts(&prompts);

    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildRequest(request, kLetters[(flags >> 2) % std::size(kLetters)], command);
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    const int result = CRelayTransaction(link).SendAndCheck(request, command, reply);
    fuzz::Expect(result == CRelayTransaction::RESULT_FAILED || result == CRelayTransaction::RESULT_EMPTY_SLOT
                     || result == CRelayTransaction::RESULT_ACCEPTED
                     || result == CRelayTransaction::RESULT_POLL_UNCHECKED,
                 "a known result");
    return 0;
}
