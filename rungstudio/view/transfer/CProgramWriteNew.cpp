/*
 * Sends a whole program to the relay, one exchange at a time, in a fixed order from the rows to
 * the station number. Run joins the steps with &&, so a step that returns FALSE keeps the later
 * ones from starting. A step sets the progress range, then builds each frame in the shared m_Frame
 * and sends it before building the next. The inherited element loop comes back through
 * WriteElement, which chooses the frame layout by firmware version.
 */
#include "view/transfer/CProgramWriteNew.h"

#include "document/CQM5LADDERDoc.h"
#include "frames/ElementFrames.h"
#include "frames/LadderRequest.h"
#include "frames/RegisterFrames.h"
#include "frames/RowBlockFrames.h"
#include "operands/OperandKinds.h"
#include "check/LadderProgramCheck.h"
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "toolwindows/TransferProgress.h"

#include "rungstudio_transfer_ids.h"

#include <algorithm>

namespace {

const float kRefinedAbove = 3.0f;
const int kFullCount = 31;
const int kHalfCount = 15;
const int kPwmCount = 2;
// The progress ranges where the bar's end differs from the last number.
const int kModbusRange = 14;
const int kRegisterValuesRange = 60;
// A PWM record of this mode sends its steps.
const int kSteppedPwmMode = 1;
// The register values sent, four a frame from each start.
const int kRegisterValueStarts[] = { 0xD0, 0xD4, 0xD8, 0xDC, 0xE0 };
const int kAnalogOutputValues = 0xD4;
const int kAnalogOutputCount = 4;

// Blank takes both a space in byte 1 of the record and a text of zeros and spaces. Screens count
// from 1 but the texts from 0, so screen 1 reads m_HmiScreens[0].
bool IsBlankScreen(const CLadderGrid& grid, int screen)
{
    const BYTE* text = grid.m_HmiScreens[screen - 1];
    return grid.m_HmiTable.Record(screen)[1] == ' '
        && std::all_of(text, text + CLadderGrid::kHmiScreenTextSize, [](BYTE b) { return b == 0 || b == ' '; });
}

// One non-zero byte among bytes 1 to 3 of records 1 to 4 is enough, as a single frame is sent for
// the analog outputs.
bool AnyAnalogOutputSet(const CLadderGrid& grid)
{
    for (int n = 1; n <= kAnalogOutputCount; ++n) {
        const BYTE* record = grid.m_AnalogOutTable.Record(n);
        if (record[1] || record[2] || record[3])
            return true;
    }
    return false;
}

bool DataRegisterSet(const CLadderGrid& grid, int number)
{
    const BYTE* record = grid.m_DataRegTable.Record(number);
    return record[1] || record[2] || record[3];
}

} // namespace

CProgramWriteNew::CProgramWriteNew(CQM5LADDERView& view) : CProgramWriteSteps(view)
{
}

BOOL CProgramWriteNew::Run()
{
    BeginTransferProgress(m_View, m_Progress, TRUE);
    return RefreshFirmwareVersion() && WriteRows() && WriteBitElements() && WriteScreens() && WriteAnalogInputs()
        && WritePwm() && WriteDataLinks() && WriteFunctionElements() && WriteRegisters() && WriteTail();
}

BOOL CProgramWriteNew::RefreshFirmwareVersion()
{
    // Version 3.0 or lower passes with no further reading. Above it the refinement has to be read,
    // or the write ends before any row is sent.
    return m_View.m_fFirmwareVersion <= kRefinedAbove || m_View.ReadFirmwareRefinement();
}

BOOL CProgramWriteNew::WriteRows()
{
    const RowBlockLayout& layout = RowBlockLayoutOf(m_View.m_nRowFormat);
    Step(IDS_WRITING_ROWS, layout.nBlockCount);
    for (int block = 1; block <= layout.nBlockCount; ++block) {
        Position(block);
        const int index = BuildRowBlockWrite(m_Frame, m_View.m_Text, m_View.m_nRowFormat, block);
        // Index 0 means there is no frame for this block; it is passed over and counts as success.
        if (index && !Send(index))
            return FALSE;
    }
    return TRUE;
}

BOOL CProgramWriteNew::WriteBitElements()
{
    // The first count sizes the progress bar, the second is the last element number tried; here
    // both are 31.
    return WriteUsedElements(IDS_WRITING_TIMERS, kFullCount, kKindTimer, kFullCount, m_View.m_UsedT)
        && WriteUsedElements(IDS_WRITING_COUNTERS, kFullCount, kKindCounter, kFullCount, m_View.m_UsedC)
        && WriteUsedElements(IDS_WRITING_COMPARATORS, kFullCount, kKindCompare, kFullCount, m_View.m_UsedG)
        && WriteUsedElements(IDS_WRITING_CLOCKS, kFullCount, kKindClock, kFullCount, m_View.m_UsedR);
}

// Every screen the user wrote, used by a coil or not.
BOOL CProgramWriteNew::WriteScreens()
{
    Step(IDS_WRITING_SCREENS, CLadderGrid::kHmiScreenCount);
    for (int screen = 1; screen <= CLadderGrid::kHmiScreenCount; ++screen) {
        Position(screen);
        if (!IsBlankScreen(m_View, screen) && !WriteElement(kKindHmi, screen))
            return FALSE;
    }
    return TRUE;
}

// A stepped PWM output goes when used and set; any other always goes, in
// its short form, so that the relay holds its mode.
BOOL CProgramWriteNew::WritePwm()
{
    if (!HasModelBit(kModelHasPwm))
        return TRUE;
    Step(IDS_WRITING_PWM, kPwmCount);
    for (int n = 1; n <= kPwmCount; ++n) {
        Position(n);
        // The mode is the high half of byte 1: 0x12 gives 1 and is stepped, 0x20 gives 2 and is
        // sent even when unused.
        const bool stepped = (m_View.m_PwmTable.Record(n)[1] >> 4) == kSteppedPwmMode;
        const bool wanted = !stepped || (m_View.m_UsedP.IsUsed(n) && !IsUntouched(kKindPwm, n));
        if (wanted && !WriteElement(kKindPwm, n))
            return FALSE;
    }
    return TRUE;
}

BOOL CProgramWriteNew::WriteFunctionElements()
{
    if (!WriteUsedElements(IDS_WRITING_MODBUS, kModbusRange, kKindModbus, kHalfCount, m_View.m_UsedMU))
        return FALSE;
    Step(IDS_WRITING_SHIFT, 1);
    Position(1);
    // There is one shift element, with a plain flag in place of a usage table, so it cannot go
    // through WriteUsedElements.
    if (m_View.m_bUsedS && !IsUntouched(kKindShift, 1) && !WriteElement(kKindShift, 1))
        return FALSE;
    // Bar size and last number are independent: add-subtract has a bar of 15 but tries elements up
    // to 31. Changing the first never changes what is sent.
    return WriteUsedElements(IDS_WRITING_ADD_SUB, kHalfCount, kKindAddSub, kFullCount, m_View.m_UsedAS)
        && WriteUsedElements(IDS_WRITING_MUL_DIV, kFullCount, kKindMulDiv, kFullCount, m_View.m_UsedMD)
        && WriteUsedElements(IDS_WRITING_PID, kHalfCount, kKindPid, kHalfCount, m_View.m_UsedPI)
        && WriteUsedElements(IDS_WRITING_MUX, kHalfCount, kKindMux, kHalfCount, m_View.m_UsedMX)
        && WriteUsedElements(IDS_WRITING_RAMPS, kHalfCount, kKindRamp, kHalfCount, m_View.m_UsedAR);
}

BOOL CProgramWriteNew::WriteRegisters()
{
    const int registers = decltype(m_View.m_DataRegTable)::kRecordCount;
    Step(IDS_WRITING_REGISTERS, registers);
    for (int n = 1; n <= registers; ++n) {
        Position(n);
        // A register needs both a use in the program and a non-zero byte among bytes 1 to 3 of its
        // record.
        if (m_View.m_UsedDR.IsUsed(n) && DataRegisterSet(m_View, n) && !Send(BuildDataRegisterWrite(m_Frame, m_View, n)))
            return FALSE;
    }
    const auto sendValues = [this](int start) {
        int values[kRegisterValuesPerFrame] = {};
        // Register numbers count from 1 and the array from 0: for start 0xD0, which is 208, the
        // first value comes from index 207.
        for (int k = 0; k < kRegisterValuesPerFrame; ++k)
            values[k] = m_View.m_DRValues[start + k - 1][0];
        return Send(BuildRegisterValuesWrite(m_Frame, start, values));
    };
    Step(IDS_WRITING_REGISTERS, kRegisterValuesRange);
    for (int start : kRegisterValueStarts)
        if (!sendValues(start))
            return FALSE;
    Step(IDS_WRITING_ANALOG_OUTPUTS, 1);
    if (AnyAnalogOutputSet(m_View) && !Send(BuildAnalogOutputsWrite(m_Frame, m_View)))
        return FALSE;
    // The values from 0xD4 also went out in the loop above. They go again here, after the analog
    // output settings, whether or not those were sent.
    return sendValues(kAnalogOutputValues);
}

// The end mark, the user characters, the password and the station number
// close every write.
BOOL CProgramWriteNew::WriteTail()
{
    // This frame has no content between its start and its finish. The glyphs, password and station
    // number follow only if its exchange succeeds.
    StartLadderRequest(m_Frame, "EW");
    FinishLadderRequest(m_Frame, LADDER_CMD_END_WRITE);
    if (!Send(LADDER_CMD_END_WRITE))
        return FALSE;
    return WriteGlyphs(CLadderGrid::kUserGlyphCount, LADDER_CMD_GLYPH_WRITE) && WritePasswordAndStation();
}

BOOL CProgramWriteNew::WriteElement(int kind, int number)
{
    // Index 0 means no frame was built for the element. It returns TRUE, so the loops go on to the
    // next one.
    const int index = BuildElementWrite(m_Frame, m_View, kind, number, m_View.m_fFirmwareVersion);
    return index == 0 || Send(index);
}
