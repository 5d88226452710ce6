// Function blocks from the records of the newer upload ("DR" replies):
// the record's class (byte 11) and kind (byte 12) choose the block, the
// register number stands at bytes 13-14, the parameters from byte 15 on.
#include "view/upload/CUploadRecords.h"

#include "view/CTamblePCView.h"
#include "view/monitor/MonitorCycle.h"
#include "view/upload/UploadDecoders.h"
#include "view/upload/UploadRecordFields.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "models/CResourceTable.h"

using namespace UploadField;

namespace {

// Turns one record of the newer upload into a filled function block. DecodeBlock looks up the
// block type, has Make create the item and hands it to its caller, who then owns it. For a
// numbered block ReadFields finds the reader that fits the item's class, and the number is booked
// last. That order matters: the mode read from the record decides how many numbers a timer books.
// The readers work at fixed offsets, so the caller must pass a complete record.
constexpr int kNumberAt = 13;

float Scaled(int value, int unit)
{
    return MonitorCycle::ScaleByUnit(value, unit);
}

// Digit '0' stands for the eighth mode, so '1'-'7' give modes 0-6 and '0' gives mode 7. The point
// count is looked up by the digit, not by the stored mode: '2' gives mode 1 and 5 points. Entry 0
// of the table is a filler, as m is no longer 0 there.
void ReadTimer(const BYTE* r, CTimer& timer)
{
    int m = Digit(r, 20);
    m = m == 0 ? 8 : m;
    timer.m_nMode = m - 1;
    static const int kPoints[] = { 0, 4, 5, 5, 5, 4, 5, 6, 4 };
    if (m >= 1 && m <= 8)
        timer.m_nPinCount = kPoints[m];
    timer.m_nNumber = Hex2(r, kNumberAt);
    // The unit has to be stored before the preset is read, because Scaled takes it from the timer.
    // Digit '1' is unit 0.
    timer.m_nTimeBase1 = Digit(r, 21) - 1;
    int preset = 0;
    // Digit '7' has a layout of its own with two numbers and two times. Its second number and
    // second unit stand at bytes 27-29, which the other modes use for their preset, so the two
    // layouts must not be mixed.
    if (m != 7) {
        if (Slot(r, 26, 27, 30, preset))
            timer.m_fPreset1 = Scaled(preset, timer.m_nTimeBase1);
        return;
    }
    timer.m_nNumber2 = Hex2(r, 27);
    if (Slot(r, 22, 23, 26, preset))
        timer.m_fPreset1 = Scaled(preset, timer.m_nTimeBase1);
    timer.m_nTimeBase2 = Digit(r, 29) - 1;
    if (Slot(r, 30, 31, 34, preset))
        timer.m_fPreset2 = Scaled(preset, timer.m_nTimeBase2);
}

// Digit '0' stands for the ninth mode and is stored as mode 8; '1' is stored as 0. A digit of '8'
// (mode 7) has a gate time and two limits in place of the one preset.
void ReadCounter(const BYTE* r, CCounter& counter)
{
    counter.m_nNumber = Hex2(r, kNumberAt);
    int m = Digit(r, 20);
    m = m == 0 ? 9 : m;
    counter.m_nMode = m - 1;
    if (m == 8) {
        counter.m_nPinCount = 7;
        // The gate time comes in hundredths: a slot value of 150 becomes 1.5. If Slot returns
        // false, the block keeps the time it was created with.
        int hundredths = 0;
        if (Slot(r, 25, 26, 29, hundredths))
            counter.m_fFixedTime = hundredths * 0.01f;
        Slot(r, 30, 31, 36, counter.m_nUpper);
        Slot(r, 37, 38, 43, counter.m_nLower);
    } else if (m >= 1 && m <= 9) {
        counter.m_nPinCount = 6;
        Slot(r, 29, 30, 35, counter.m_nPreset);
    }
}

// Digits '1'-'4' give modes 0-3 and '0' gives mode 4. Digit '3' fills bytes 21-32 with two dates,
// year pair first, where the other modes keep weekdays and times, so it returns before those are
// read.
void ReadClock(const BYTE* r, CRTC& clock)
{
    clock.m_nNumber = Hex2(r, kNumberAt);
    clock.m_nPinCount = 2;
    const char d = char(r[20]);
    clock.m_nMode = d == '0' ? 4 : d - '1';
    if (d == '3') {
        // Two digits, as the clock's dialog keeps a year.
        clock.m_strOnYear.Format("%02d", TwoDigits(r, 21));
        clock.m_strOffYear.Format("%02d", TwoDigits(r, 23));
        clock.m_nOnMonth = TwoDigits(r, 25);
        clock.m_nOnDay = TwoDigits(r, 27);
        clock.m_nOffMonth = TwoDigits(r, 29);
        clock.m_nOffDay = TwoDigits(r, 31);
        return;
    }
    // Digit '4' has a single weekday, at byte 24. In the other modes that byte is the off day and
    // the on day stands at 22, so this first value is then replaced.
    clock.m_nOnWeekday = Digit(r, 24);
    if (d != '4') {
        clock.m_nOnWeekday = Digit(r, 22);
        clock.m_nOffWeekday = Digit(r, 24);
    }
    // Four digits are read as one number and then parted into hour and minute: bytes 25-28 switch
    // on, 29-32 switch off.
    SplitTime(Decimal(r, 25, 28), clock.m_nOnHour, clock.m_nOnMinute);
    SplitTime(Decimal(r, 29, 32), clock.m_nOffHour, clock.m_nOffMinute);
}

// Reads a flag byte and the four digits after it as hundredths: 250 becomes 2.5. The field is left
// as it was when Slot returns false.
void ReadVolts(const BYTE* r, int flag, float& field)
{
    int hundredths = 0;
    if (Slot(r, flag, flag + 1, flag + 4, hundredths))
        field = hundredths * 0.01f;
}

void ReadComparator(const BYTE* r, CAnalogCompare& comparator)
{
    comparator.m_nNumber = Hex2(r, kNumberAt);
    const char d = char(r[20]);
    // The digits do not map in one run: '1'-'5' become modes 0-4, '0' becomes 5, and from '6' on
    // the digit is the mode itself. The mode must be set before the point count, which is derived
    // from it.
    comparator.m_nMode = d == '0' ? 5 : d <= '5' ? d - '1' : d - '0';
    // The output and the inputs its mode has, as when the block is placed.
    comparator.m_nPinCount = ModePinCount(BlockType::AnalogCompare, comparator.m_nMode);
    ReadVolts(r, 22, comparator.m_fAxValue);
    ReadVolts(r, 27, comparator.m_fAyValue);
    ReadVolts(r, 32, comparator.m_fReference);
}

// The three operands stand edge to edge from byte 19, a flag and six digits apiece, so the next
// slot begins seven bytes on.
void ReadArithmetic(const BYTE* r, CArithmeticBlock& block)
{
    block.m_nNumber = Hex2(r, kNumberAt);
    block.m_nPinCount = 6;
    Slot(r, 19, 20, 25, block.m_nV1);
    Slot(r, 26, 27, 32, block.m_nV2);
    Slot(r, 33, 34, 39, block.m_nV3);
}

// The first two slots have six digits and the last four have five, so the step between flags drops
// from seven bytes to six after byte 34. An offset changed here shifts the slots behind it.
void ReadPid(const BYTE* r, CPID& pid)
{
    pid.m_nNumber = Hex2(r, kNumberAt);
    pid.m_nPinCount = 9;
    pid.m_nOption = Digit(r, 19);
    Slot(r, 20, 21, 26, pid.m_nSetValue);
    Slot(r, 27, 28, 33, pid.m_nProcessValue);
    Slot(r, 34, 35, 39, pid.m_nSampleTime);
    Slot(r, 40, 41, 45, pid.m_nGain);
    Slot(r, 46, 47, 51, pid.m_nIntegralTime);
    Slot(r, 52, 53, 57, pid.m_nDerivativeTime);
}

void ReadMux(const BYTE* r, CMX& mux)
{
    mux.m_nNumber = Hex2(r, kNumberAt);
    mux.m_nPinCount = 9;
    Slot(r, 28, 29, 34, mux.m_nPreset1);
    Slot(r, 35, 36, 41, mux.m_nPreset2);
    Slot(r, 42, 43, 48, mux.m_nPreset3);
    Slot(r, 49, 50, 55, mux.m_nPreset4);
}

void ReadRamp(const BYTE* r, CAR& ramp)
{
    ramp.m_nNumber = Hex2(r, kNumberAt);
    // '/' is the character just below '0', so '0' gives mode 1 and '1' gives mode 2. The point
    // count and the step of the gain below both depend on this mode.
    ramp.m_nMode = r[19] - '/';
    ramp.m_nPinCount = ramp.m_nMode == CAR::kRateMode ? 12 : 11;
    Slot(r, 28, 29, 34, ramp.m_nLevel1);
    Slot(r, 35, 36, 41, ramp.m_nLevel2);
    Slot(r, 42, 43, 48, ramp.m_nLevel3);
    Slot(r, 49, 50, 54, ramp.m_nLevel4);
    Slot(r, 55, 56, 60, ramp.m_nRate);
    // Write rounds the gain to these digits; read back it is exactly them.
    int gain = 0;
    // The same digits count hundredths in the rate mode and tenths otherwise: 150 is a gain of 1.5
    // or of 15.
    if (Slot(r, 61, 62, 66, gain))
        ramp.m_fGain = float(gain * (ramp.m_nMode == CAR::kRateMode ? 0.01 : 0.1));
    Slot(r, 67, 68, 73, ramp.m_nOffset);
}

void ReadRegister(const BYTE* r, CDR& dr)
{
    dr.m_nNumber = Hex2(r, kNumberAt);
    dr.m_nPinCount = 4;
    Slot(r, 19, 20, 25, dr.m_nPreset);
}

// The operand is a constant (byte 26 '1') or a data register, in four
// hexadecimal digits either way, as the download writes them; the second
// register in the four digits at 32-35.
void ReadModbus(const BYTE* r, CMU& modbus)
{
    modbus.m_nNumber = Hex2(r, kNumberAt);
    modbus.m_nPinCount = 2;
    modbus.m_nFunction = Digit(r, 20);
    // The slave number is three decimal places in separate characters: '0', '1', '7' give 17.
    modbus.m_nSlaveId = 100 * HexDigits(r, 23, 1) + 10 * HexDigits(r, 24, 1) + HexDigits(r, 25, 1);
    if (r[26] == '1') {
        // Clearing the register leaves the constant as the operand; the other branch sets the
        // register and does not touch the constant.
        modbus.m_nOperandReg = 0;
        modbus.m_nOperandConst = HexDigits(r, 27, 4);
    } else {
        modbus.m_nOperandReg = HexDigits(r, 27, 4);
    }
    modbus.m_nRegister = HexDigits(r, 32, 4);
}

// One row ties a record's class and kind to the block type to create and the resource family its
// number is booked in.
struct NumberedKind {
    char recordClass;
    char kind;
    int type;
    int family;
};

// Class and kind must be compared together, because a kind letter can recur: 'R' is a clock in
// class '1' and a data register in class '2'.
const NumberedKind kNumberedKinds[] = {
    { '1', 'T', BlockType::Timer, CResourceTable::FAMILY_TIMER },
    { '1', 'C', BlockType::Counter, CResourceTable::FAMILY_COUNTER },
    { '1', 'R', BlockType::Rtc, CResourceTable::FAMILY_RTC },
    { '1', 'G', BlockType::AnalogCompare, CResourceTable::FAMILY_COMPARE },
    { '2', 'S', BlockType::AddSubtract, CResourceTable::FAMILY_AS },
    { '2', 'D', BlockType::MulDiv, CResourceTable::FAMILY_MD },
    { '2', 'I', BlockType::Pid, CResourceTable::FAMILY_PID },
    { '2', 'X', BlockType::Multiplexer, CResourceTable::FAMILY_MX },
    { '2', 'A', BlockType::Ramp, CResourceTable::FAMILY_AR },
    { '2', 'R', BlockType::DataRegister, CResourceTable::FAMILY_DR },
    { '3', 'U', BlockType::Modbus, CResourceTable::FAMILY_MU },
};

// Chooses by the object's real class, so the item must come from Make with the type of the same
// table row. A block of another class passes through unchanged.
void ReadFields(const BYTE* r, CItemBase& block)
{
    if (auto* timer = dynamic_cast<CTimer*>(&block))
        ReadTimer(r, *timer);
    else if (auto* counter = dynamic_cast<CCounter*>(&block))
        ReadCounter(r, *counter);
    else if (auto* clock = dynamic_cast<CRTC*>(&block))
        ReadClock(r, *clock);
    else if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
        ReadComparator(r, *comparator);
    else if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&block))
        ReadArithmetic(r, *arithmetic);
    else if (auto* pid = dynamic_cast<CPID*>(&block))
        ReadPid(r, *pid);
    else if (auto* mux = dynamic_cast<CMX*>(&block))
        ReadMux(r, *mux);
    else if (auto* ramp = dynamic_cast<CAR*>(&block))
        ReadRamp(r, *ramp);
    else if (auto* dr = dynamic_cast<CDR*>(&block))
        ReadRegister(r, *dr);
    else if (auto* modbus = dynamic_cast<CMU*>(&block))
        ReadModbus(r, *modbus);
}

} // namespace

// In class '0' the kind '0' is an empty record, which gives nullptr without an error, while
// another unknown kind sets dataError. An unknown pair in the other classes also gives nullptr but
// leaves dataError false, so callers must test both results.
std::unique_ptr<CItemBase> CUploadRecords::DecodeBlock(const BYTE* r, bool& dataError)
{
    dataError = false;
    const char recordClass = char(r[11]);
    const char kind = char(r[12]);
    std::unique_ptr<CItemBase> block;
    if (recordClass == '0') {
        const UploadLogicKind* logic = FindLogicKind(kind, true);
        dataError = !logic && kind != '0';
        if (!logic)
            return nullptr;
        block = Make(logic->type, logic->pinCount);
        if (auto* table = dynamic_cast<CBL*>(block.get()))
            table->m_nTable = HexDigits(r, 29, 4);
    } else {
        const NumberedKind* numbered = nullptr;
        for (const NumberedKind& entry : kNumberedKinds)
            numbered = entry.recordClass == recordClass && entry.kind == kind ? &entry : numbered;
        if (!numbered)
            return nullptr;
        // A count of 0 tells Make to keep the item's own point count; the readers set the count
        // that fits the mode.
        block = Make(numbered->type, 0);
        ReadFields(r, *block);
        BookNumbers(numbered->family, Hex2(r, kNumberAt), *block);
    }
    block->m_strName = CString(reinterpret_cast<const char*>(r) + 7, 4);
    return block;
}

// Modbus and truth table blocks are created directly, the others through the view. The type is
// stored here for both ways, and a count of 0 or less leaves the points alone. The item is used at
// once, so the type must be one that can be created.
std::unique_ptr<CItemBase> CUploadRecords::Make(int type, int pinCount) const
{
    CItemBase* made = nullptr;
    if (type == BlockType::Modbus)
        made = new CMU;
    else if (type == BlockType::TruthTable)
        made = new CBL;
    else
        made = m_View.CreateItem(type);
    std::unique_ptr<CItemBase> block(made);
    block->m_nType = type;
    if (pinCount > 0)
        block->m_nPinCount = pinCount;
    return block;
}

void CUploadRecords::AddPoints(const BYTE* reply)
{
    m_View.m_Upload.CreateUploadedPoints(reply);
}
