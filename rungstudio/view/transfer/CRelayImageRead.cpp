/*
 * Fills a relay image by request and reply: each step builds a request in m_Frame, Send exchanges
 * it and leaves the answer in m_Reply, and the answer is decoded into the image before the next
 * exchange overwrites both buffers. Three public sequences chain the same private steps with
 * short-circuit tests, so the first failed exchange ends the read with FALSE and the image filled
 * only up to that point. The row format has to be in the image before the rows are requested, as
 * it selects their block layout.
 */
#include "view/transfer/CRelayImageRead.h"

#include "document/CQM5LADDERDoc.h"
#include "frames/CLadderRelayImage.h"
#include "frames/ElementFrames.h"
#include "frames/LadderRequest.h"
#include "frames/OldElementFrames.h"
#include "frames/RegisterFrames.h"
#include "frames/RowBlockFrames.h"
#include "grid/LadderRelaySettings.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "toolwindows/TransferProgress.h"

#include "rungstudio_transfer_ids.h"

#include <cstdlib>
#include <cstring>

namespace {

// Elements are numbered from 1, so these counts also serve as the last number ReadElements asks
// for.
const int kFullCount = 31;
const int kHalfCount = 15;
const int kPwmCount = 2;
const int kDataLinkCount = 8;
// The progress ranges where the bar's end differs from the last number.
const int kTimerRange = 50;
const int kAddMulRange = 30;
const int kRegisterValuesRange = 40;
// The model code's PWM outputs and data link port.
const int kModelPwm = 0x04;
const int kModelDataLink = 0x20;
// Relays whose firmware text reads above this have eight analog inputs.
const double kEightAnalogInputsAbove = 1.6;
const int kFewerAnalogInputs = 4;
const int kRegisterValueStarts[] = { 0xD0, 0xD4, 0xD8, 0xDC, 0xE0 };
const int kOldUserGlyphs = 40;

// Reply positions of the settings reads.
const int kSwmFirstPos = 8;       // "SRM": three settings, the row format, the value's two digits, the sign
const int kSrMarkerClearPos = 9;  // "SR": marker clear, then settings 3 to 5
const int kXrSelectorPos = 7;     // "XR": selector, then the option digit
const int kErrorDigitPos = 8;     // "ER"

// An HMI record keeps its mode in byte 1; the compare's read takes only it.
const int kHmiModeByte = 1;

// Meant for '0' to '9': '7' gives 7, while another character gives a number outside 0 to 9 rather
// than an error.
int Digit(BYTE ch)
{
    return int(ch) - '0';
}

} // namespace

// The view, the image and the progress window are held by reference and must outlive this object.
// The model code is copied, so it stays the same for the whole read.
CRelayImageRead::CRelayImageRead(CQM5LADDERView& view, CLadderRelayImage& image)
    : m_View(view), m_Image(image), m_Progress(*view.m_pProgressDlg),
      m_nModelCode(view.GetDocument()->m_nModelCode)
{
}

BOOL CRelayImageRead::ReadProgram()
{
    BeginTransferProgress(m_View, m_Progress, TRUE);
    // ReadRowSettings stores the relay's row format in the image, and ReadRows takes its block
    // layout from there; the other way round, the rows would be read in the format the image was
    // created with.
    if (!ReadRowSettings() || !ReadRows())
        return FALSE;
    m_Image.Program().ClearUsageTables();
    if (!ReadElements(IDS_READING_TIMERS, kTimerRange, kKindTimer, kFullCount, TRUE)
        || !ReadElements(IDS_READING_COUNTERS, kFullCount, kKindCounter, kFullCount, TRUE)
        || !ReadElements(IDS_READING_COMPARATORS, kFullCount, kKindCompare, kFullCount, TRUE)
        || !ReadElements(IDS_READING_CLOCKS, kFullCount, kKindClock, kFullCount, TRUE)
        || !ReadElements(IDS_READING_SCREENS, kFullCount, kKindHmi, kFullCount, FALSE) || !ReadAnalogInputs())
        return FALSE;
    // The model bits are tested one by one: code 0x24 holds both 0x04 and 0x20 and gets both
    // reads, code 0x04 only the PWM one.
    if ((m_nModelCode & kModelPwm) && !ReadElements(IDS_READING_PWM, kPwmCount, kKindPwm, kPwmCount, TRUE))
        return FALSE;
    if ((m_nModelCode & kModelDataLink)
        && !ReadElements(IDS_READING_DATA_LINKS, kDataLinkCount, kKindDataLink, kDataLinkCount, TRUE))
        return FALSE;
    // These steps run whatever the model code, the MODBUS elements too, which the compare's read
    // ties to the data link bit.
    return ReadElements(IDS_READING_MODBUS, kHalfCount, kKindModbus, kHalfCount, TRUE)
        && ReadElements(IDS_READING_SHIFT, 1, kKindShift, 1, TRUE)
        && ReadElements(IDS_READING_ADD_SUB, kAddMulRange, kKindAddSub, kFullCount, TRUE)
        && ReadElements(IDS_READING_MUL_DIV, kAddMulRange, kKindMulDiv, kFullCount, TRUE)
        && ReadElements(IDS_READING_PID, kHalfCount, kKindPid, kHalfCount, TRUE)
        && ReadElements(IDS_READING_MUX, kHalfCount, kKindMux, kHalfCount, TRUE)
        && ReadElements(IDS_READING_RAMPS, kHalfCount, kKindRamp, kHalfCount, TRUE) && ReadDataRegisters()
        && ReadAnalogOutputs() && ReadRegisterValues() && ReadGlyphs(CLadderGrid::kUserGlyphCount) && ReadSettingsTail();
}

BOOL CRelayImageRead::ReadProgramOld()
{
    // Set before the first ReadElements, which picks both its request builder and its decoder by
    // this flag. Nothing sets it back, so an object that has run this read is not fit for a read
    // in the current layouts.
    m_bOlderFrames = TRUE;
    BeginTransferProgress(m_View, m_Progress, TRUE);
    if (!ReadOldRows() || !ReadElements(IDS_READING_TIMERS, kOldElementCount, kKindTimer, kOldElementCount, FALSE)
        || !ReadElements(IDS_READING_COUNTERS, kOldElementCount, kKindCounter, kOldElementCount, FALSE)
        || !ReadElements(IDS_READING_COMPARATORS, kOldElementCount, kKindCompare, kOldElementCount, FALSE)
        || !ReadElements(IDS_READING_CLOCKS, kOldElementCount, kKindClock, kOldElementCount, FALSE)
        || !ReadElements(IDS_READING_SCREENS, kOldElementCount, kKindHmi, kOldElementCount, FALSE)
        || !ReadAnalogInputs())
        return FALSE;
    if ((m_nModelCode & kModelPwm) && !ReadElements(IDS_READING_PWM, 1, kKindPwm, 1, FALSE))
        return FALSE;
    if ((m_nModelCode & kModelDataLink)
        && !ReadElements(IDS_READING_DATA_LINKS, kDataLinkCount, kKindDataLink, kDataLinkCount, FALSE))
        return FALSE;
    // The row format is not asked for in this sequence: the image keeps the one its creator gave
    // it.
    return ReadGlyphs(kOldUserGlyphs) && ReadSystemSettings() && ReadXSettings();
}

BOOL CRelayImageRead::ReadForCompare()
{
    // No row settings are read first, so the rows are taken in the format the image was
    // constructed with; the caller has to make sure that the relay uses the same. Analog inputs,
    // glyphs and the system settings are not read either and stay as the image began.
    BeginTransferProgress(m_View, m_Progress, TRUE);
    if (!ReadRows() || !ReadElements(IDS_READING_TIMERS, kTimerRange, kKindTimer, kFullCount, FALSE)
        || !ReadElements(IDS_READING_COUNTERS, kFullCount, kKindCounter, kFullCount, FALSE)
        || !ReadElements(IDS_READING_COMPARATORS, kFullCount, kKindCompare, kFullCount, FALSE)
        || !ReadElements(IDS_READING_CLOCKS, kFullCount, kKindClock, kFullCount, FALSE) || !ReadScreenModes()
        || !ReadElements(IDS_READING_ADD_SUB, kAddMulRange, kKindAddSub, kFullCount, FALSE)
        || !ReadElements(IDS_READING_MUL_DIV, kAddMulRange, kKindMulDiv, kFullCount, FALSE)
        || !ReadElements(IDS_READING_MUX, kHalfCount, kKindMux, kHalfCount, FALSE) || !ReadAnalogOutputs()
        || !ReadRegisterValues() || !ReadElements(IDS_READING_RAMPS, kHalfCount, kKindRamp, kHalfCount, FALSE)
        || !ReadElements(IDS_READING_PID, kHalfCount, kKindPid, kHalfCount, FALSE)
        || !ReadElements(IDS_READING_SHIFT, 1, kKindShift, 1, FALSE) || !ReadDataRegisters())
        return FALSE;
    if ((m_nModelCode & kModelPwm) && !ReadElements(IDS_READING_PWM, kPwmCount, kKindPwm, kPwmCount, FALSE))
        return FALSE;
    // The MODBUS elements sit behind the data link port.
    if (!(m_nModelCode & kModelDataLink))
        return TRUE;
    return ReadElements(IDS_READING_DATA_LINKS, kDataLinkCount, kKindDataLink, kDataLinkCount, FALSE)
        && ReadElements(IDS_READING_MODBUS, kHalfCount, kKindModbus, kHalfCount, FALSE);
}

BOOL CRelayImageRead::ReadRowSettings()
{
    CRelayProtocol::BuildSystemReadM(m_Frame);
    if (!Send(LADDER_CMD_SYSTEM_READ_M))
        return FALSE;
    // A view onto the image's program: the accessors return references, so the assignments below
    // write into the image.
    CLadderRelaySettings settings(m_Image.Program());
    const BYTE* digits = m_Reply + kSwmFirstPos;
    settings.SwmSetting1() = Digit(digits[0]);
    settings.SwmSetting2() = Digit(digits[1]);
    settings.SwmSetting3() = Digit(digits[2]);
    m_Image.SetRowFormat(Digit(digits[3]));
    // Two decimal digits, tens first: '3' and '5' at positions 12 and 13 give 35.
    settings.SwmValue() = 10 * Digit(digits[4]) + Digit(digits[5]);
    settings.SignedValues() = Digit(digits[6]);
    return TRUE;
}

BOOL CRelayImageRead::ReadRows()
{
    // Taken once, so that layout, requests and decoding agree on one format for all blocks.
    const int rowFormat = m_Image.RowFormat();
    const RowBlockLayout& layout = RowBlockLayoutOf(rowFormat);
    CLadderGrid& program = m_Image.Program();
    Step(IDS_READING_ROWS, layout.nBlockCount);
    m_Image.ClearPlanes();
    for (int block = 1; block <= layout.nBlockCount; ++block) {
        Position(block);
        // The builder fills m_Frame and returns the command's index, which Send and ReplyLength
        // need to handle the matching reply.
        const int index = BuildRowBlockRead(m_Frame, rowFormat, block);
        if (!Send(index))
            return FALSE;
        DecodeRowBlock(m_Reply, ReplyLength(index), rowFormat, block, program.m_Text, program.m_Link);
    }
    return TRUE;
}

// The older image: 200 rows of 12 characters, cleared to ' ' and links 0
// before the first block; the rows below keep the image's empty rows.
BOOL CRelayImageRead::ReadOldRows()
{
    const RowBlockLayout& layout = OldRowBlockLayout();
    CLadderGrid& program = m_Image.Program();
    Step(IDS_READING_ROWS, layout.nBlockCount);
    // Both planes are cleared over the same number of bytes; anything beyond it is left alone.
    std::memset(program.m_Text, ' ', kOldImageBytes);
    std::memset(program.m_Link, 0, kOldImageBytes);
    for (int block = 1; block <= layout.nBlockCount; ++block) {
        Position(block);
        const int index = BuildOldRowBlockRead(m_Frame, block);
        if (!Send(index))
            return FALSE;
        DecodeOldRowBlock(m_Reply, ReplyLength(index), block, program.m_Text, program.m_Link);
    }
    return TRUE;
}

// range only scales the progress bar, while last decides how many elements are visited; the two
// may differ, as for timers with 50 and 31.
BOOL CRelayImageRead::ReadElements(UINT caption, int range, int kind, int last, BOOL usedOnly)
{
    Step(caption, range);
    for (int n = 1; n <= last; ++n) {
        // Moved before the usage test, so the bar also advances over elements that are skipped
        // without an exchange.
        Position(n);
        if (usedOnly && !IsUsed(kind, n))
            continue;
        // The request and the decoder below must come from the same family of frames, so both
        // depend on the same flag.
        const int index = m_bOlderFrames ? BuildOldElementRead(m_Frame, kind, n) : BuildElementRead(m_Frame, kind, n);
        if (!Send(index))
            return FALSE;
        if (m_bOlderFrames)
            DecodeOldElementReply(m_Reply, ReplyLength(index), m_Image.Program(), kind, n);
        else
            DecodeElementReply(m_Reply, ReplyLength(index), m_Image.Program(), kind, n);
    }
    return TRUE;
}

// Every screen is read, but only its mode is kept: the rest of the record
// and the screen's text stay as the image began.
BOOL CRelayImageRead::ReadScreenModes()
{
    CLadderGrid& program = m_Image.Program();
    Step(IDS_READING_SCREENS, kFullCount);
    for (int n = 1; n <= kFullCount; ++n) {
        Position(n);
        BYTE* record = program.m_HmiTable.Record(n);
        BYTE keptRecord[decltype(program.m_HmiTable)::kRecordSize];
        BYTE keptScreen[CLadderGrid::kHmiScreenSize];
        // The decoder writes straight into the image's program, so the record and the screen are
        // saved first. Records are numbered from 1, the screens array from 0.
        std::memcpy(keptRecord, record, sizeof keptRecord);
        std::memcpy(keptScreen, program.m_HmiScreens[n - 1], sizeof keptScreen);
        const int index = BuildElementRead(m_Frame, kKindHmi, n);
        if (!Send(index))
            return FALSE;
        DecodeElementReply(m_Reply, ReplyLength(index), program, kKindHmi, n);
        // The new mode goes into the saved copy before that copy is put back; restoring first
        // would overwrite the mode just read.
        keptRecord[kHmiModeByte] = record[kHmiModeByte];
        std::memcpy(record, keptRecord, sizeof keptRecord);
        std::memcpy(program.m_HmiScreens[n - 1], keptScreen, sizeof keptScreen);
    }
    return TRUE;
}

// Relays of the older firmware texts have four analog inputs: channels 5
// to 8 then hold their plain settings.
BOOL CRelayImageRead::ReadAnalogInputs()
{
    // atof takes the number the text starts with: "1.7" selects all channels, "1.6" is not above
    // the limit and selects four, and a text without a leading number counts as 0 and also selects
    // four.
    const int channels = std::atof(m_View.m_strFirmware) > kEightAnalogInputsAbove ? kAnalogInputChannels
                                                                                    : kFewerAnalogInputs;
    CLadderGrid& program = m_Image.Program();
    Step(IDS_READING_ANALOG_INPUTS, channels);
    for (int channel = 1; channel <= channels; ++channel) {
        Position(channel);
        if (!Send(BuildAnalogInputRead(m_Frame, channel)))
            return FALSE;
        DecodeAnalogInputReply(m_Reply, ReplyLength(LADDER_CMD_ANALOG_READ), program, channel);
    }
    // Runs for channels 5 to 8 when four were read, and not at all when all were. Byte 0 of each
    // record is left as it is.
    for (int channel = channels + 1; channel <= kAnalogInputChannels; ++channel) {
        BYTE* record = program.m_AnalogInTable.Record(channel);
        record[1] = 0;
        record[2] = 0x10;
        record[3] = 0;
        record[4] = 0;
    }
    return TRUE;
}

BOOL CRelayImageRead::ReadDataRegisters()
{
    Step(IDS_READING_REGISTERS, kDataRegisterBlocks);
    for (int block = 0; block < kDataRegisterBlocks; ++block) {
        Position(block + 1);
        // The same start goes into the request and the decoder, so the values land at the
        // registers that were asked for. Blocks count from 0, the progress position from 1.
        const int start = DataRegisterBlockStart(block);
        const int index = BuildDataRegisterBlockRead(m_Frame, start);
        if (!Send(index))
            return FALSE;
        DecodeDataRegisterBlock(m_Reply, ReplyLength(index), m_Image.Program(), start);
    }
    return TRUE;
}

BOOL CRelayImageRead::ReadAnalogOutputs()
{
    Step(IDS_READING_ANALOG_OUTPUTS, 1);
    Position(1);
    const int index = BuildAnalogOutputsRead(m_Frame);
    if (!Send(index))
        return FALSE;
    DecodeAnalogOutputs(m_Reply, ReplyLength(index), m_Image.Program());
    return TRUE;
}

BOOL CRelayImageRead::ReadRegisterValues()
{
    Step(IDS_READING_REGISTER_VALUES, kRegisterValuesRange);
    // Five exchanges, with starts 4 apart from 0xD0 to 0xE0; each reply is decoded to the place
    // the image gives for its start.
    for (int start : kRegisterValueStarts) {
        const int index = BuildRegisterValuesRead(m_Frame, start);
        if (!Send(index))
            return FALSE;
        DecodeRegisterValues(m_Reply, ReplyLength(index), m_Image.RegisterValues(start));
    }
    return TRUE;
}

BOOL CRelayImageRead::ReadGlyphs(int count)
{
    Step(IDS_READING_GLYPHS, count);
    // Glyphs are numbered from 0, unlike the elements: a count of 40 requests 0 to 39.
    for (int glyph = 0; glyph < count; ++glyph) {
        Position(glyph);
        const int index = BuildUserGlyphRead(m_Frame, glyph);
        if (!Send(index))
            return FALSE;
        DecodeUserGlyph(m_Reply, ReplyLength(index), m_Image.Program(), glyph);
    }
    return TRUE;
}

// The system settings close the read: "SR", "SRM" again, "XR" and "ER".
BOOL CRelayImageRead::ReadSettingsTail()
{
    // ReadRowSettings repeats the exchange that opened ReadProgram and stores its answer over the
    // first, so the image ends with the later values.
    if (!ReadSystemSettings() || !ReadRowSettings() || !ReadXSettings())
        return FALSE;
    CLadderRelayProtocol::BuildErrorRead(m_Frame);
    if (!Send(LADDER_CMD_ERROR_READ))
        return FALSE;
    m_Image.m_nRelayError = Digit(m_Reply[kErrorDigitPos]);
    return TRUE;
}

BOOL CRelayImageRead::ReadSystemSettings()
{
    CLadderRelaySettings settings(m_Image.Program());
    CRelayProtocol::BuildSystemRead(m_Frame);
    if (!Send(LADDER_CMD_SYSTEM_READ))
        return FALSE;
    // Four digits in a row, at reply positions 9 to 12.
    settings.MarkerClear() = Digit(m_Reply[kSrMarkerClearPos]);
    settings.SwSetting3() = Digit(m_Reply[kSrMarkerClearPos + 1]);
    settings.SwSetting4() = Digit(m_Reply[kSrMarkerClearPos + 2]);
    settings.SwSetting5() = Digit(m_Reply[kSrMarkerClearPos + 3]);
    return TRUE;
}

BOOL CRelayImageRead::ReadXSettings()
{
    CLadderRelaySettings settings(m_Image.Program());
    CRelayProtocol::BuildXRead(m_Frame);
    if (!Send(LADDER_CMD_X_READ))
        return FALSE;
    settings.XwSelector() = Digit(m_Reply[kXrSelectorPos]);
    const int option = Digit(m_Reply[kXrSelectorPos + 1]);
    // The digit is kept whole and also split into two bits, the low one first: 2 gives 0 and 1, 3
    // gives 1 and 1.
    m_Image.m_nXwDigit2 = option;
    settings.SetXwBits(option % 2, option / 2);
    return TRUE;
}

BOOL CRelayImageRead::IsUsed(int kind, int number) const
{
    const CLadderGrid& program = m_Image.Program();
    switch (kind) {
    case kKindTimer: return program.m_UsedT.IsUsed(number);
    case kKindCounter: return program.m_UsedC.IsUsed(number);
    case kKindCompare: return program.m_UsedG.IsUsed(number);
    case kKindClock: return program.m_UsedR.IsUsed(number);
    case kKindPwm: return program.m_UsedP.IsUsed(number);
    case kKindDataLink: return program.m_UsedL.IsUsed(number);
    case kKindModbus: return program.m_UsedMU.IsUsed(number);
    // A single flag, as there is one shift element; number plays no part.
    case kKindShift: return program.m_bUsedS;
    case kKindAddSub: return program.m_UsedAS.IsUsed(number);
    case kKindMulDiv: return program.m_UsedMD.IsUsed(number);
    case kKindPid: return program.m_UsedPI.IsUsed(number);
    case kKindMux: return program.m_UsedMX.IsUsed(number);
    case kKindRamp: return program.m_UsedAR.IsUsed(number);
    }
    // Kinds without a case above, such as kKindHmi, count as used and are therefore requested.
    return TRUE;
}

BOOL CRelayImageRead::Send(int commandIndex)
{
    // Cleared before each exchange so that no byte of an earlier, longer reply can pass for part
    // of this one; ReplyLength relies on it when it looks for the end character. An index of 0
    // fails without an exchange.
    std::memset(m_Reply, 0, sizeof m_Reply);
    return commandIndex != 0 && CRelayProtocol::Exchange(m_Frame, commandIndex, m_Reply);
}

int CRelayImageRead::ReplyLength(int commandIndex) const
{
    int other = 0;
    if (commandIndex == LADDER_CMD_COUNTER_READ)
        other = LADDER_CMD_COUNTER_READ_LONG;
    else if (commandIndex == LADDER_CMD_PWM_READ)
        other = LADDER_CMD_PWM_READ_SHORT;
    else if (commandIndex == LADDER_CMD_COUNTER_READ_OLD)
        other = LADDER_CMD_COUNTER_READ_LONG;
    else if (commandIndex == LADDER_CMD_CLOCK_ELEMENT_READ_OLD)
        other = LADDER_CMD_CLOCK_ELEMENT_READ_OLD_LONG;
    // Call this after Send and before the next one, as it inspects m_Reply. Where a command has a
    // second layout, the first is accepted only if its last byte is the end character: for a
    // length of 20, that is m_Reply[19]. Otherwise the second layout's length is returned. The
    // test for a positive length keeps the index from falling below 0.
    const int length = LadderReplyLength(commandIndex);
    if (other == 0 || (length > 0 && m_Reply[length - 1] == RELAY_ETX))
        return length;
    return LadderReplyLength(other);
}

void CRelayImageRead::Step(UINT caption, int range)
{
    SetTransferProgressStep(m_Progress, caption, range);
}

void CRelayImageRead::Position(int position)
{
    SetTransferProgressPosition(m_Progress, position);
}
