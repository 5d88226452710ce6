// The order of the newer download and the frames that are not operand
// records: block records, data registers, characters, station ID, analog
// input settings and password.
#include "view/transfer/CNewProgramDownload.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "fbd_transfer_ids.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CDownloadHost.h"
#include "view/transfer/CRecordFields.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <cstdlib>
#include <cstring>

namespace {

static_assert(CTamblePCView::kNewRecordBufferSize == 256, "one frame buffer size");

constexpr int kFirstPresetRegister = 0xD0;   // DR208
constexpr int kSignedRegisters = 0xD4;       // DR212, sent again with its sign
constexpr int kRegisterFrames = 5;
constexpr int kRegistersPerFrame = 4;
constexpr int kFirstDataRegister = 201;
constexpr int kFieldWidth = 6;

bool IsFunctionBlock(int type)
{
    return type == BlockType::Pulse || type == BlockType::RSTrigger
        || (type >= BlockType::Timer && type <= BlockType::Not) || type == BlockType::DataRegister
        || (type >= BlockType::AddSubtract && type <= BlockType::Ramp) || type == BlockType::Modbus
        || type == BlockType::TruthTable;
}

// Modes that relays before version text 2.1 do not know.
bool NeedsVersion21(const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Timer: return static_cast<const CTimer&>(block).m_nMode == 7;
    case BlockType::Rtc: return static_cast<const CRTC&>(block).m_nMode == 4;
    case BlockType::AnalogCompare: return static_cast<const CAnalogCompare&>(block).m_nMode == 5;
    default: return false;
    }
}

// The last five of the six digits of the value's magnitude.
CString FiveDigits(int value)
{
    CString digits;
    digits.Format("%.6d", std::abs(value));
    return digits.Right(5);
}

// A preset register as the first batch sends it: 0 as zeros, any other
// value as '-' and its digits (zeros unless the SWM setting asks for them).
CString FirstBatchField(int value, bool withDigits)
{
    if (value == 0)
        return "000000";
    return "-" + (withDigits ? FiveDigits(value) : CString("00000"));
}

CString SignedField(int value)
{
    return (value < 0 ? "1" : "0") + FiveDigits(value);
}

std::deque<const CItemBase*> ItemsOf(const CItemList& items, const std::function<bool(int type)>& wanted)
{
    std::deque<const CItemBase*> found;
    for (int i = 0; i < items.m_nCount; ++i) {
        if (wanted(items.m_items[size_t(i)]->m_nType))
            found.push_back(items.m_items[size_t(i)]);
    }
    return found;
}

} // namespace

CNewProgramDownload::CNewProgramDownload(CTamblePCView& view, CDownloadHost& host,
                                         const NewDownloadRelay& relay)
    : m_View(view), m_Host(host), m_Relay(relay)
{
}

BOOL CNewProgramDownload::Run()
{
    m_Host.BeginProgress(m_View.m_Items.m_nCount > 0);
    if (!SendBlocks())
        return FALSE;
    for (int frame = 0; frame < kRegisterFrames; ++frame) {
        if (!SendRegisters(kFirstPresetRegister + kRegistersPerFrame * frame, false))
            return FALSE;
    }
    if (!SendAnalogOutputs())
        return FALSE;
    if (m_Relay.firmware > 3.09 && !SendRegisters(kSignedRegisters, true))
        return FALSE;
    if (!SendOperandFamilies())
        return FALSE;
    StartFrame("EW");
    if (!Send(RELAY_CMD_END_WRITE) || !SendCharacters())
        return FALSE;
    CRelayProtocol::BuildWriteId(m_Frame, m_Relay.station);
    const BOOL stationTaken = CRelayProtocol::SendAndCheck(m_Frame, RELAY_CMD_WRITE_ID, m_Reply) != 0;
    const BOOL analogTaken = SendAnalogSettings();
    CRelayProtocol::BuildPassword(m_Frame, m_View.m_nProgramPassword);
    if (!CRelayProtocol::SendAndCheck(m_Frame, RELAY_CMD_PASSWORD, m_Reply))
        return FALSE;
    Finish(stationTaken, analogTaken);
    return TRUE;
}

BOOL CNewProgramDownload::SendBlocks()
{
    const auto blocks = ItemsOf(m_View.m_Items, IsFunctionBlock);
    m_Host.SetProgressStep(IDS_WRITE_BLOCKS, int(blocks.size()));
    for (size_t i = 0; i < blocks.size(); ++i) {
        m_Host.SetProgressPosition(int(i));
        if (!SendBlock(*blocks[i]))
            return FALSE;
    }
    return TRUE;
}

// A block without a name would leave the relay with a program that names
// nothing there: the download stops and says so.
BOOL CNewProgramDownload::SendBlock(const CItemBase& block)
{
    if (block.m_strName.IsEmpty()) {
        m_Host.HideProgress();
        m_Host.ShowMessage(IDS_BLOCK_WITHOUT_NAME);
        return FALSE;
    }
    if (block.m_strName[0] != 'B')
        return TRUE;
    if (VersionText() < 2.1 && NeedsVersion21(block)) {
        m_Host.ShowMessage(IDS_DATA_OUT_OF_RANGE);
        return FALSE;
    }
    const int index = m_View.BuildNewBlockRecord(block, m_Frame);
    return index == 0 || CRelayProtocol::SendAndCheck(m_Frame, index, m_Reply) != 0;
}

// "HWDR", the first register as two hexadecimal digits, "04" and the four
// registers' fields.
BOOL CNewProgramDownload::SendRegisters(int first, bool signRule)
{
    StartFrame("HW");
    CRecordFields fields(m_Frame);
    fields.Text(7, 8, "DR");
    fields.HexNumber(9, 10, first);
    fields.Text(11, 12, "04");
    for (int k = 0; k < kRegistersPerFrame; ++k) {
        const int value = m_View.m_nDeviceData[first + k - kFirstDataRegister];
        const int at = 13 + kFieldWidth * k;
        fields.Text(at, at + kFieldWidth - 1,
                    signRule ? SignedField(value) : FirstBatchField(value, m_Relay.swmDigits != 0));
    }
    return Send(RELAY_CMD_REGISTER_WRITE);
}

BOOL CNewProgramDownload::SendAnalogOutputs()
{
    return SendEach(ItemsOf(m_View.m_Items, [](int type) { return type == BlockType::AqOutput; }),
                    IDS_WRITE_Q_COILS, [this](const CItemBase& item) {
                        EncodeAnalogOutput(item);
                        return int(RELAY_CMD_ANALOG_OUTPUT_WRITE);
                    });
}

BOOL CNewProgramDownload::SendOperandFamilies()
{
    struct Family {
        int type;
        UINT progressText;
    };
    static constexpr Family kFamilies[] = {
        { BlockType::Output, IDS_WRITE_Q_COILS }, { BlockType::Marker, IDS_WRITE_M_COILS },
        { BlockType::NMarker, IDS_WRITE_N_COILS }, { BlockType::YOutput, IDS_WRITE_Y_COILS },
        { BlockType::DataLink, IDS_WRITE_L_COILS }, { BlockType::Hmi, IDS_WRITE_H_COILS },
        { BlockType::Pwm, IDS_WRITE_P_COILS }, { BlockType::Shift, IDS_WRITE_S_COILS },
    };
    for (const Family& family : kFamilies) {
        const auto items = ItemsOf(m_View.m_Items, [&family](int type) { return type == family.type; });
        if (!SendEach(items, family.progressText,
                      [this](const CItemBase& item) { return EncodeOperand(item); }))
            return FALSE;
    }
    return TRUE;
}

BOOL CNewProgramDownload::SendEach(const std::deque<const CItemBase*>& items, UINT progressText,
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

BOOL CNewProgramDownload::SendCharacters()
{
    m_Host.SetProgressStep(IDS_WRITE_CHARACTERS, kCharacterCount);
    for (int i = 0; i < kCharacterCount; ++i) {
        m_Host.SetProgressPosition(i);
        StartFrame("UW");
        CRecordFields(m_Frame).HexNumber(7, 8, i + kFirstCharacter);
        CTamblePCView::EncodeCharacterPoints(
            m_View.m_CharPoints + i * CTamblePCView::kCharacterBytes, reinterpret_cast<char*>(m_Frame + 9));
        if (!Send(RELAY_CMD_CHARACTER_WRITE))
            return FALSE;
    }
    return TRUE;
}

// Channel, gain as three digits, the offset's sign and its two digits. A
// refused channel ends these frames only.
BOOL CNewProgramDownload::SendAnalogSettings()
{
    const int channels = VersionText() > 1.6 ? 8 : 4;
    for (int k = 0; k < channels; ++k) {
        std::fill(m_Frame, m_Frame + sizeof m_Frame, BYTE('0'));
        CRelayProtocol::BuildAnalogWrite(m_Frame);
        CRecordFields fields(m_Frame);
        const int gain = m_View.m_nAnalogGain[k];
        fields.Hex(7, k + 1);
        fields.Hex(8, gain / 100);
        fields.Hex(9, gain % 100 / 10);
        fields.Hex(10, gain % 10);
        fields.Char(11, m_View.m_nAnalogSign[k] ? '+' : '-');
        fields.TwoDigits(12, std::abs(m_View.m_nAnalogOffset[k]));
        if (!Send(RELAY_CMD_ANALOG_WRITE))
            return FALSE;
    }
    return TRUE;
}

// A station ID or analog settings that did not go in are named rather than
// reported as a complete download.
void CNewProgramDownload::Finish(BOOL stationTaken, BOOL analogTaken)
{
    m_Host.HideProgress();
    if (stationTaken && analogTaken)
        m_Host.ShowMessage(IDS_WRITE_COMPLETE);
    else if (analogTaken)
        m_Host.ShowMessage(IDS_WRITE_NO_STATION_ID);
    else if (stationTaken)
        m_Host.ShowMessage(IDS_WRITE_NO_ANALOG);
    else
        m_Host.ShowMessage(IDS_WRITE_NO_ID_NOR_ANALOG);
    if (m_Relay.stoppedForWrite && m_Host.Confirm(IDS_RUN_AFTER_WRITE))
        m_Host.RunRelay();
    m_Host.Redraw();
}

BOOL CNewProgramDownload::Send(int commandIndex)
{
    if (commandIndex == 0)
        return FALSE;
    CRelayProtocol::FinishFrame(m_Frame, CRelayCommandTable::RequestLength(commandIndex));
    return CRelayProtocol::SendAndCheck(m_Frame, commandIndex, m_Reply) != 0;
}

void CNewProgramDownload::StartFrame(const char* letters)
{
    std::fill(m_Frame, m_Frame + sizeof m_Frame, BYTE('0'));
    CRelayProtocol::WriteFrameHeader(m_Frame);
    CRecordFields(m_Frame).Text(RELAY_HEADER_LENGTH, RELAY_HEADER_LENGTH + 1, letters);
}

double CNewProgramDownload::VersionText() const
{
    return std::atof(m_Relay.firmwareText);
}
