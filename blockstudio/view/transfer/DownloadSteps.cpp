/*
 * Carries out the steps that the older and newer downloads share: picking items from the diagram,
 * sending their frames with progress, and closing the download. One frame buffer and one reply
 * buffer serve all the exchanges here, so a frame has to be started, filled and sent before the
 * next one is begun. Encoders leave their record in that buffer and return a command index, which
 * Send uses to finish and check it. A failed exchange stops the block, operand and character
 * steps, while the closing frames tolerate some refusals.
 */
#include "view/transfer/CDownloadSteps.h"
#include "view/transfer/LeftOutBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "fbd_transfer_ids.h"
#include "link/RunAfterWrite.h"
#include "protocol/CharacterPoints.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CDownloadHost.h"
#include "view/transfer/CRecordFields.h"

#include <algorithm>
#include <cstdlib>

static_assert(CDownloadRecordBuilder::kNewRecordBufferSize == 256, "one frame buffer size");

namespace {

// Modes that relays before version text 2.1 do not know.
bool NeedsVersion21(const CItemBase& block)
{
    // The type decides the cast, so an item's m_nType must match its real class.
    switch (block.m_nType) {
    case BlockType::Timer: return static_cast<const CTimer&>(block).m_nMode == 7;
    case BlockType::Rtc: return static_cast<const CRTC&>(block).m_nMode == 4;
    case BlockType::AnalogCompare: return static_cast<const CAnalogCompare&>(block).m_nMode == 5;
    default: return false;
    }
}

} // namespace

// Keeps the order of the diagram's list. The pointers are borrowed from the view, so items must
// not be deleted while the result is in use.
std::deque<const CItemBase*> ItemsOfTypes(const CTamblePCView& view,
                                          const std::function<bool(int type)>& wanted)
{
    std::deque<const CItemBase*> found;
    const CItemList& items = view.m_Items;
    for (int i = 0; i < items.m_nCount; ++i) {
        if (wanted(items.m_items[size_t(i)]->m_nType))
            found.push_back(items.m_items[size_t(i)]);
    }
    return found;
}

CDownloadSteps::CDownloadSteps(CTamblePCView& view, CDownloadHost& host, const DownloadRelay& relay)
    : m_View(view), m_Host(host), m_Relay(relay)
{
}

void CDownloadSteps::BeginProgress()
{
    m_Host.BeginProgress(m_View.m_Items.m_nCount > 0);
}

// The callback sends the block itself and reports success, unlike the encoder given to SendEach.
// With no matching block the step is still announced, with range 0, and counts as done.
BOOL CDownloadSteps::SendBlocks(const std::function<bool(int type)>& hasRecord,
                                const std::function<BOOL(const CItemBase& block)>& sendBlock)
{
    const auto blocks = ItemsOfTypes(m_View, hasRecord);
    m_Host.SetProgressStep(IDS_WRITE_BLOCKS, int(blocks.size()));
    for (size_t i = 0; i < blocks.size(); ++i) {
        m_Host.SetProgressPosition(int(i));
        if (!sendBlock(*blocks[i]))
            return FALSE;
    }
    return TRUE;
}

// The encoder fills the shared frame and returns its command index; an index of 0 makes Send fail
// and so ends the whole step.
BOOL CDownloadSteps::SendEach(const std::deque<const CItemBase*>& items, UINT progressText,
                              const std::function<int(const CItemBase& item)>& encode)
{
    m_Host.SetProgressStep(progressText, int(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        m_Host.SetProgressPosition(int(i));
        if (!Send(encode(*items[i])))
            return FALSE;
    }
    return TRUE;
}

BOOL CDownloadSteps::SendOperandFamilies(const std::function<int(const CItemBase& item)>& encode)
{
    struct Family {
        int type;
        UINT progressText;
    };
    // The order of this table is the order in which the families go to the relay.
    static constexpr Family kFamilies[] = {
        { BlockType::Output, IDS_WRITE_Q_COILS }, { BlockType::Marker, IDS_WRITE_M_COILS },
        { BlockType::NMarker, IDS_WRITE_N_COILS }, { BlockType::YOutput, IDS_WRITE_Y_COILS },
        { BlockType::DataLink, IDS_WRITE_L_COILS }, { BlockType::Hmi, IDS_WRITE_H_COILS },
        { BlockType::Pwm, IDS_WRITE_P_COILS }, { BlockType::Shift, IDS_WRITE_S_COILS },
    };
    // The list is searched once per family, so items go out grouped by type wherever they stand in
    // the diagram.
    for (const Family& family : kFamilies) {
        const auto items = ItemsOfTypes(m_View, [&family](int type) { return type == family.type; });
        if (!SendEach(items, family.progressText, encode))
            return FALSE;
    }
    return TRUE;
}

BOOL CDownloadSteps::SendCharacters(int count, int commandIndex)
{
    m_Host.SetProgressStep(IDS_WRITE_CHARACTERS, count);
    for (int i = 0; i < count; ++i) {
        m_Host.SetProgressPosition(i);
        // Starting afresh for each character clears what the previous frame left in the buffer.
        StartFrame("UW");
        CRecordFields(m_Frame).HexNumber(7, 8, i + kFirstCharacter);
        // The characters lie one after another in a single array, so character i starts i times
        // the character size into it.
        const BYTE* character = m_View.m_CharPoints + i * CDownloadRecordBuilder::kCharacterBytes;
        EncodeCharacterPoints(character, reinterpret_cast<char*>(m_Frame + 9));
        if (!Send(commandIndex))
            return FALSE;
    }
    return TRUE;
}

// The results for the station ID and the analog settings are kept for the end message and do not
// stop the sequence. A refused password does: Finish is then skipped, and with it the end message
// and the offer to run the relay.
BOOL CDownloadSteps::SendClosingFrames()
{
    CRelayProtocol::BuildWriteId(m_Frame, m_Relay.station);
    const BOOL stationTaken = CRelayProtocol::SendAndCheck(m_Frame, RELAY_CMD_WRITE_ID, m_Reply) != 0;
    const BOOL analogTaken = SendAnalogSettings();
    CRelayProtocol::BuildPassword(m_Frame, m_View.m_nProgramPassword);
    if (!CRelayProtocol::SendAndCheck(m_Frame, RELAY_CMD_PASSWORD, m_Reply))
        return FALSE;
    Finish(stationTaken, analogTaken);
    return TRUE;
}

// TRUE means that the block must not be sent and that the user has already been told.
BOOL CDownloadSteps::RefusedBeforeVersion21(const CItemBase& block)
{
    // The comparison is made in double: the text "2.1" parses to the same value as the literal and
    // passes, whereas a float 2.1 lies slightly below it and would be refused.
    if (VersionText() >= 2.1 || !NeedsVersion21(block))
        return FALSE;
    m_Host.ShowMessage(IDS_DATA_OUT_OF_RANGE);
    return TRUE;
}

// Channel, gain as three digits, the offset's sign and its two digits. A
// refused channel ends these frames only.
BOOL CDownloadSteps::SendAnalogSettings()
{
    // Version text "1.6" itself still gets four channels; eight need a higher one.
    const int channels = VersionText() > 1.6 ? 8 : 4;
    for (int k = 0; k < channels; ++k) {
        std::fill(m_Frame, m_Frame + sizeof m_Frame, BYTE('0'));
        CRelayProtocol::BuildAnalogWrite(m_Frame);
        CRecordFields fields(m_Frame);
        // For the first channel, gain 125, a zero sign flag and offset 5, bytes 7-13 become
        // "1125-05".
        const int gain = m_View.m_nAnalogGain[k];
        fields.Hex(7, k + 1);
        fields.Hex(8, gain / 100);
        fields.Hex(9, gain % 100 / 10);
        fields.Hex(10, gain % 10);
        fields.Char(11, m_View.m_nAnalogSign[k] ? '+' : '-');
        // The sign byte comes from m_nAnalogSign alone, so the offset is sent as its absolute
        // value.
        fields.TwoDigits(12, std::abs(m_View.m_nAnalogOffset[k]));
        if (!Send(RELAY_CMD_ANALOG_WRITE))
            return FALSE;
    }
    return TRUE;
}

// A station ID or analog settings that did not go in are named rather than
// reported as a complete download.
void CDownloadSteps::Finish(BOOL stationTaken, BOOL analogTaken)
{
    // The progress window goes first because the end message waits for the user.
    m_Host.HideProgress();
    const UINT endText = stationTaken && analogTaken ? IDS_WRITE_COMPLETE
        : analogTaken                                ? IDS_WRITE_NO_STATION_ID
        : stationTaken                               ? IDS_WRITE_NO_ANALOG
                                                     : IDS_WRITE_NO_ID_NOR_ANALOG;
    m_Host.ShowEndMessage(endText, BlocksLeftOutOfWrite(m_View.m_Items));
    // A relay that was not stopped for this write gets no offer to run.
    if (m_Relay.stoppedForWrite)
        OfferRunAfterWrite(m_View.m_LinkedView, [this] { return m_Host.Confirm(IDS_RUN_AFTER_WRITE); },
                           [this] { m_Host.RunRelay(); });
    m_Host.Redraw();
}

BOOL CDownloadSteps::Send(int commandIndex)
{
    // Encoders return 0 for an item of no operand family; this counts as a failed exchange, and
    // nothing is sent.
    if (commandIndex == 0)
        return FALSE;
    // The index selects the request length as well as the exchange, so it must belong to the
    // record now in the frame.
    CRelayProtocol::FinishFrame(m_Frame, CRelayCommandTable::RequestLength(commandIndex));
    return CRelayProtocol::SendAndCheck(m_Frame, commandIndex, m_Reply) != 0;
}

void CDownloadSteps::StartFrame(const char* letters)
{
    // The fill has to come first, as it would wipe the header and the letters.
    std::fill(m_Frame, m_Frame + sizeof m_Frame, BYTE('0'));
    CRelayProtocol::WriteFrameHeader(m_Frame);
    CRecordFields(m_Frame).Text(RELAY_HEADER_LENGTH, RELAY_HEADER_LENGTH + 1, letters);
}

double CDownloadSteps::VersionText() const
{
    // Reads the leading number of the text. A text without one gives 0, which is treated as the
    // oldest firmware: four analog channels and no modes that need 2.1.
    return std::atof(m_Relay.firmwareText);
}
