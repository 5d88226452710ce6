// Two poll cycles of the ladder view's monitoring, as its worker runs them:
// the run state read, the family reads and their decoding into the state
// tables, the edge contacts' power flow and the row states, over a program
// of the input's rows. The relay answers each exchange with the next piece
// of the input as its data. The first byte picks the firmware generation,
// its text, the model's PWM outputs and data links, the row layout, and
// whether the relay falls silent at the exchange the second byte names;
// then come the text and links of the program's first rows, then the
// replies. A cycle stopped by a failed exchange keeps the states of the
// one before.
#include "support/FuzzSupport.h"
#include "support/LadderFuzzProgram.h"
#include "support/ScriptedRelay.h"

#include "view/link/CLadderLinkPrompts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kProgramRows = 4;
constexpr int kWidestRow = 24;
constexpr size_t kProgramBytes = 2 * kProgramRows * kWidestRow;

// The state tables a cycle decodes into, as bytes.
std::vector<BYTE> States(const CQM5LADDERView& view)
{
    std::vector<BYTE> bytes;
    const auto add = [&bytes](const auto& table) {
        const BYTE* first = reinterpret_cast<const BYTE*>(table);
        bytes.insert(bytes.end(), first, first + sizeof table);
    };
    add(view.m_IState);
    add(view.m_XState);
    add(view.m_ZState);
    add(view.m_QState);
    add(view.m_YState);
    add(view.m_MState);
    add(view.m_NState);
    add(view.m_HState);
    add(view.m_TOutput);
    add(view.m_COutput);
    add(view.m_ROutput);
    add(view.m_GOutput);
    add(view.m_POutput);
    add(view.m_LOutput);
    add(view.m_CellState);
    return bytes;
}

// The input's rows into the program, text and links.
void PutRows(CQM5LADDERView& view, const uint8_t* rows)
{
    const int width = view.m_nRowFormat == 1 ? 24 : 16;
    std::memcpy(view.m_Text, rows, size_t(kProgramRows * width));
    std::memcpy(view.m_Link, rows + kProgramRows * kWidestRow, size_t(kProgramRows * width));
    view.m_nLineCount = kProgramRows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 + kProgramBytes)
        return 0;
    fuzz::SetUpLadderOnce();
    const uint8_t flags = data[0];
    fuzz::QuietBackend backend;
    fuzz::LadderFuzzProgram program;
    CQM5LADDERView& view = program.ViewInWindow();
    program.m_nModelCode = ((flags & 0x04) ? 0x04 : 0) | ((flags & 0x08) ? 0x20 : 0);
    program.m_nStationNo = 1;
    view.m_nRowFormat = (flags >> 4) & 1;
    view.SetProgramFormat();
    PutRows(view, data + 2);
    view.m_bLinked = TRUE;
    view.m_bMonitoring = TRUE;
    view.m_fFirmwareVersion = (flags & 0x01) ? 3.2f : 2.3f;
    view.m_strFirmware = (flags & 0x02) ? "3.2" : "1.6";
    g_nStationNumber = 1;
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_bSearchIdOnFailure = 0;
    g_bMonitorStopPosted = 0;
    g_bMonitorCommError = 0;

    const int silentFrom = (flags & 0x20) ? data[1] % 48 : fuzz::ScriptedRelay::kNeverSilent;
    fuzz::ScriptedRelay relay(data + 2 + kProgramBytes, size - 2 - kProgramBytes, silentFrom);
    const fuzz::RelayInPlace inPlace(relay, &view.m_LinkedView);
    view.PollMonitor();
    const int firstCycle = relay.Exchanges();
    const std::vector<BYTE> before = States(view);
    view.PollMonitor();
    if (silentFrom != fuzz::ScriptedRelay::kNeverSilent && silentFrom >= firstCycle
        && relay.Exchanges() > silentFrom)
        fuzz::Expect(States(view) == before, "a cycle stopped by a failed exchange keeps the states");
    view.m_bMonitoring = FALSE;
    return 0;
}
