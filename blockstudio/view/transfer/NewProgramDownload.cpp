// The order of the newer download and the frames that are not operand
// records: block records, data registers and analog outputs.
#include "view/transfer/CNewProgramDownload.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "fbd_transfer_ids.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CDownloadHost.h"
#include "view/transfer/CRecordFields.h"

#include <cstdlib>

namespace {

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

} // namespace

CNewProgramDownload::CNewProgramDownload(CTamblePCView& view, CDownloadHost& host,
                                         const DownloadRelay& relay)
    : CDownloadSteps(view, host, relay)
{
}

BOOL CNewProgramDownload::Run()
{
    BeginProgress();
    if (!SendBlocks(IsFunctionBlock, [this](const CItemBase& block) { return SendBlock(block); }))
        return FALSE;
    for (int frame = 0; frame < kRegisterFrames; ++frame) {
        if (!SendRegisters(kFirstPresetRegister + kRegistersPerFrame * frame, false))
            return FALSE;
    }
    if (!SendAnalogOutputs())
        return FALSE;
    if (m_Relay.firmware > 3.09 && !SendRegisters(kSignedRegisters, true))
        return FALSE;
    if (!SendOperandFamilies([this](const CItemBase& item) { return EncodeOperand(item); }))
        return FALSE;
    StartFrame("EW");
    if (!Send(RELAY_CMD_END_WRITE) || !SendCharacters(kCharacterCount, RELAY_CMD_CHARACTER_WRITE))
        return FALSE;
    return SendClosingFrames();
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
    if (RefusedBeforeVersion21(block))
        return FALSE;
    const int index = m_View.m_RecordBuilder.BuildNewBlockRecord(block, m_Frame);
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
    return SendEach(ItemsOfTypes(m_View, [](int type) { return type == BlockType::AqOutput; }),
                    IDS_WRITE_Q_COILS, [this](const CItemBase& item) {
                        EncodeAnalogOutput(item);
                        return int(RELAY_CMD_ANALOG_OUTPUT_WRITE);
                    });
}

