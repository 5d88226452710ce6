// The upload from a relay with firmware above 2.5: only the blocks the
// relay's bitmap names are asked for, then the registers, the analog
// outputs, the operand families and the settings; at the end the blocks no
// record carries, the wires by their source names, and the layout.
#include "view/CTamblePCView.h"

#include "view/monitor/ElementIndex.h"
#include "view/upload/CUploadRecords.h"
#include "view/upload/CUploadSteps.h"
#include "view/upload/UploadDecoders.h"
#include "view/upload/UploadRecordFields.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include "fbd_read_ids.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kBlocks = 260;
constexpr int kBitmapRead = 129;        // "DRB999"
constexpr int kBitmapPos = 7;           // one hexadecimal digit for each four blocks
constexpr int kEmptyRecordPos = 12;
constexpr int kRegisterRead = 124;      // "HRDR", built in place
constexpr int kFirstPresetRegister = 208;
constexpr int kRegisterFrames = 5;
constexpr int kRegistersPerFrame = 4;
constexpr int kRegisterValuePos = 13;
constexpr int kRegisterField = 6;
constexpr int kFirstDataRegister = 201;
constexpr int kAnalogOutputRange = 8;

const UploadCoilFamily kCoilFamilies[] = {
    { 'Q', IDS_READ_Q_COILS, 12, 75, 0, &CModelType::m_nOutput },
    { 'Y', IDS_READ_Y_COILS, 12, 110, 0, &CModelType::m_nY },
    { 'M', IDS_READ_M_COILS, 63, 111, 0, &CModelType::m_nMarker },
    { 'N', IDS_READ_N_COILS, 63, 112, 0, &CModelType::m_nNMarker },
    { 'H', IDS_READ_H_COILS, 31, 113, 0, &CModelType::m_nH },
    { 'L', IDS_READ_L_COILS, 8, 116, 0, &CModelType::m_nL },
    { 'P', IDS_READ_P_COILS, 2, 118, 0, &CModelType::m_nPWM },
    { 'S', IDS_READ_S_COILS, 1, 117, 0, &CModelType::m_nShift },
};

// Flag of block n (1-260) in the bitmap: digit (n - 1) / 4, bit (n - 1) % 4.
bool IsBlockPresent(const BYTE* bitmap, int n)
{
    const BYTE digit = bitmap[kBitmapPos + (n - 1) / 4];
    const int value = digit >= 'A' ? digit - 55 : digit - 48;
    return (value >> ((n - 1) % 4)) & 1;
}

// The blocks of the relay; FALSE when an exchange failed or a record
// could not be right (which ends the upload).
BOOL ReadBlocks(CUploadSteps& steps, CUploadRecords& records, const CPoint& start)
{
    // The bitmap answer has a length of its own: its digits are no record type.
    CRelayProtocol::BuildBlockRead3(steps.Frame(), 999);
    if (!steps.Send(kBitmapRead))
        return FALSE;
    BYTE bitmap[RELAY_FRAME_BUFFER_SIZE];
    std::memcpy(bitmap, steps.Reply(), sizeof bitmap);
    for (int n = 1; n <= kBlocks; ++n) {
        steps.SetPosition(n);
        if (!IsBlockPresent(bitmap, n))
            continue;
        CRelayProtocol::BuildBlockRead3(steps.Frame(), n);
        if (!steps.SendBlockRead(RELAY_CMD_BLOCK_READ3))
            return FALSE;
        if (steps.Reply()[kEmptyRecordPos] != '0' && !steps.PlaceBlockRecord(records, start))
            return FALSE;
    }
    return TRUE;
}

// Data registers 208-227, four to a frame.
BOOL ReadRegisters(CTamblePCView& view, CUploadSteps& steps)
{
    for (int frame = 0; frame < kRegisterFrames; ++frame) {
        const int first = kFirstPresetRegister + kRegistersPerFrame * frame;
        BYTE* request = steps.Frame();
        CRelayProtocol::WriteFrameHeader(request);
        std::memcpy(request + 5, "HRDR", 4);
        request[9] = BYTE(CRelayProtocol::NibbleToHex(first >> 4));
        request[10] = BYTE(CRelayProtocol::NibbleToHex(first & 0xF));
        std::memcpy(request + 11, "04", 2);
        CRelayProtocol::FinishFrame(request, CRelayCommandTable::RequestLength(kRegisterRead));
        if (!steps.Send(kRegisterRead))
            return FALSE;
        for (int k = 0; k < kRegistersPerFrame; ++k) {
            const char* field = reinterpret_cast<const char*>(steps.Reply()) + kRegisterValuePos + k * kRegisterField;
            view.m_nDeviceData[first + k - kFirstDataRegister] = std::atoi(std::string(field, kRegisterField).c_str());
        }
    }
    return TRUE;
}

BOOL ReadAnalogOutputs(CTamblePCView& view, CUploadSteps& steps, CUploadRecords& records, const CModelType& model,
                       const CPoint& start)
{
    steps.SetStep(IDS_READ_Q_COILS, kAnalogOutputRange);
    for (int channel = 0; channel < model.m_nAQ && channel < 4; ++channel) {
        steps.SetPosition(channel);
        CRelayProtocol::BuildParamRead(steps.Frame(), RELAY_CMD_PARAM_READ_AQ, channel);
        if (!steps.Send(RELAY_CMD_PARAM_READ_AQ))
            return FALSE;
        int& setting = view.m_Upload.m_anAqSetting[channel];
        steps.PlaceWithPoints(records, records.DecodeAnalogOutput(steps.Reply(), setting), start);
    }
    return TRUE;
}

// "SRM": the six values of the system settings' second frame.
BOOL ReadSecondSystemSettings(CTamblePCView& view, CUploadSteps& steps)
{
    CRelayProtocol::BuildSystemReadM(steps.Frame());
    if (!steps.Send(RELAY_CMD_SYSTEM_READ_M))
        return FALSE;
    int* values = view.m_SysSettings.m_nValues;
    for (int k = 0; k < 4; ++k)
        values[k] = UploadField::Digit(steps.Reply(), 8 + k);
    values[4] = UploadField::TwoDigits(steps.Reply(), 12);
    values[5] = UploadField::Digit(steps.Reply(), 14);
    return TRUE;
}

BOOL ReadEveryFrame(CTamblePCView& view, CUploadSteps& steps, const CModelType& model, const CPoint& start)
{
    CUploadRecords records(view);
    if (!ReadBlocks(steps, records, start) || !ReadRegisters(view, steps)
        || !ReadAnalogOutputs(view, steps, records, model, start)
        || !steps.ReadCoilFamilies(records, kCoilFamilies, start))
        return FALSE;
    steps.ReadAnalogSettings();
    if (!steps.ReadCharacters())
        return FALSE;
    steps.ReadSystemFlags();
    if (!ReadSecondSystemSettings(view, steps))
        return FALSE;
    CRelayProtocol::ReadSystemSettingsN();
    steps.ReadExtensionSettings();
    return TRUE;
}

// The output the source name means, by the relay's naming: "A0n" is the
// analog input "Ai0n"; an analog input fed by anything but an analog
// operand takes the block's value output "1"; "b012" is output "2" of B012.
CString SourceLabel(CTamblePCView& view, CPin& input)
{
    CString& source = input.m_strSource;
    CString label = "0";
    if (source.GetLength() > 2 && source.Left(2) == "A0")
        source = "Ai" + source.Right(2);
    const CItemBase* owner = LastItemNamed(view.m_Items, input.m_strOwner);
    const bool analogSource = source.Left(2) == "AT" || source.Left(2) == "AQ" || source.Left(1) == "V"
        || source.Left(2) == "Ai";
    CLinkRules& rules = view.m_LinkRules;
    if (owner && rules.IsAnalogPin(input, owner->m_nType, LinkModeOf(*owner)) && !analogSource)
        label = "1";
    if (source[0] == 'b')
        label = "2";
    return label;
}

// A timer or counter source names its number as the download writes it,
// in two hexadecimal digits; one the relay's program does not use is none.
void JoinUploadedPoints(CTamblePCView& view, CUploadSteps& steps)
{
    steps.RemoveWires();
    for (int i = 0; i < view.m_Pins.m_nCount; ++i) {
        CPin& input = view.m_Pins.m_pins[size_t(i)];
        CString& source = input.m_strSource;
        if (!source.IsEmpty() && (source[0] == 'T' || source[0] == 'C')
            && !steps.IsNumberUsed(source[0], int(std::strtol(source.Right(2).c_str(), nullptr, 16))))
            source.Empty();
        if (source.IsEmpty() || input.m_nDirection != 0)
            continue;
        const CString label = SourceLabel(view, input);
        // Only the lower-case 'b' of a block's second output is the relay's
        // own; the editor's analog input names ("Ai02") keep their case.
        CString owner = source;
        if (owner[0] == 'b')
            owner.MakeUpper();
        steps.LinkToOutput(input, owner, label);
    }
}

} // namespace

void CProgramUpload::ReadProgramNew()
{
    CUploadSteps steps(m_View);
    const CPoint start = steps.StartPosition();
    if (!steps.Begin(kBlocks))
        return;
    const BOOL complete = ReadEveryFrame(m_View, steps, steps.Model(), start);
    m_View.m_pPendingItem = nullptr;
    if (!complete)
        return;
    CreateDecodedSourceBlocks();
    CreateDecodedCoilBlocks();
    JoinUploadedPoints(m_View, steps);
    m_View.SaveUndoState();
    if (!m_View.m_AutoAlign.AutoAlign())
        m_View.OnQuit();
    m_View.SaveUndoState();
    steps.End();
}
