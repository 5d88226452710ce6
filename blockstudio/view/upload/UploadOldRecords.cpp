// Blocks and operands from the replies of the older upload. A record's
// family byte (10) and kind (11) choose the block, its number is one
// hexadecimal digit at byte 14; operands number themselves by the last
// character of their name.
#include "view/upload/CUploadOldRecords.h"

#include "view/CTamblePCView.h"
#include "view/monitor/MonitorCycle.h"
#include "view/upload/UploadDecoders.h"
#include "view/upload/UploadRecordFields.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "models/CResourceTable.h"

#include <cctype>
#include <cstring>

using namespace UploadField;

namespace {

// Builds blocks and operands from the replies of the older upload. DecodeBlock handles logic and
// function records, DecodeCoil the operands; both look the kind up, create the item through Make,
// fill it with the reader for its class, book its number and return it to the caller, who owns it.
// Many fields hold either digits or the name of an input that supplies the value, so the readers
// test the first byte and otherwise keep the item's own value. AddPoints later reads the same
// bytes for the input names.
constexpr int kNameAt = 7;
constexpr int kNameLength = 3;
constexpr int kNumberAt = 14;
constexpr int kModeAt = 12;

bool IsDigitAt(const BYTE* r, int at)
{
    return std::isdigit(r[at]) != 0;
}

// One hexadecimal character holds the number, so it cannot exceed 15; the newer records use two.
int Number(const BYTE* r)
{
    return CTamblePCView::HexCharValue(char(r[kNumberAt]));
}

// A time of four digits in the unit's steps, when its first byte is a
// digit (else an input gives it).
void ReadTime(const BYTE* r, int unitAt, int at, int& unit, float& preset)
{
    // The unit is set even when an input supplies the time, and before the scaling that needs it.
    // '1' is unit 0.
    unit = r[unitAt] - '1';
    if (IsDigitAt(r, at))
        preset = MonitorCycle::ScaleByUnit(Decimal(r, at, at + 3), unit);
}

void ReadTimer(const BYTE* r, CTimer& timer)
{
    const char d = char(r[kModeAt]);
    timer.m_nMode = d - '1';
    // strchr also matches the closing zero of its list, so d itself is tested to keep a zero byte
    // from counting as a mode.
    if (std::strchr("158", d) && d)
        timer.m_nPinCount = 4;
    else if (std::strchr("2346", d) && d)
        timer.m_nPinCount = 5;
    else if (d == '7')
        timer.m_nPinCount = 6;
    timer.m_nNumber = Number(r);
    // Digit '7' packs two timers into the record: a second number at byte 16, the first unit and
    // time at 20-24, the second at 25-29. The other modes have their one unit at 23, which there
    // lies inside the first time, hence the early return.
    if (d != '7') {
        ReadTime(r, 23, 24, timer.m_nTimeBase1, timer.m_fPreset1);
        return;
    }
    timer.m_nNumber2 = CTamblePCView::HexCharValue(char(r[16]));
    ReadTime(r, 20, 21, timer.m_nTimeBase1, timer.m_fPreset1);
    ReadTime(r, 25, 26, timer.m_nTimeBase2, timer.m_fPreset2);
}

// The gate time has five digits in the record the download writes and is
// read from its last four.
void ReadCounter(const BYTE* r, CCounter& counter)
{
    // Digits '1'-'7' give modes 0-6 with one preset of six digits; '8' gives mode 7 with a gate
    // time and two limits. Another digit leaves the point count alone.
    const int d = Digit(r, kModeAt);
    counter.m_nNumber = Number(r);
    counter.m_nMode = d - 1;
    if (d >= 1 && d <= 7) {
        counter.m_nPinCount = 6;
        if (IsDigitAt(r, 24))
            counter.m_nPreset = Decimal(r, 24, 29);
    } else if (d == 8) {
        counter.m_nPinCount = 7;
        // Byte 21 decides whether the time is a constant, though the value begins one byte later:
        // "00150" is read as 0150 and becomes 1.5.
        if (IsDigitAt(r, 21))
            counter.m_fFixedTime = Decimal(r, 22, 25) * 0.01f;
        // Each limit is tested on its own, since one may be a constant while the other comes from
        // an input.
        if (IsDigitAt(r, 26))
            counter.m_nUpper = Decimal(r, 26, 31);
        if (IsDigitAt(r, 32))
            counter.m_nLower = Decimal(r, 32, 37);
    }
}

// Digit '3' holds two dates in pairs at bytes 18-29: both years first, then month and day to
// switch on, then month and day to switch off. The other modes use bytes 22-29 for two times, so
// they are read on a separate path.
void ReadClock(const BYTE* r, CRTC& clock)
{
    const char d = char(r[kModeAt]);
    clock.m_nNumber = Number(r);
    clock.m_nMode = d - '1';
    clock.m_nPinCount = 2;
    if (d == '3') {
        clock.m_strOnYear.Format("%d", TwoDigits(r, 18));
        clock.m_strOffYear.Format("%d", TwoDigits(r, 20));
        clock.m_nOnMonth = TwoDigits(r, 22);
        clock.m_nOnDay = TwoDigits(r, 24);
        clock.m_nOffMonth = TwoDigits(r, 26);
        clock.m_nOffDay = TwoDigits(r, 28);
        return;
    }
    // Digit '4' has one weekday, at byte 21; elsewhere that byte is the off day and the on day
    // stands at 19.
    if (d == '4') {
        clock.m_nOnWeekday = Digit(r, 21);
    } else {
        clock.m_nOnWeekday = Digit(r, 19);
        clock.m_nOffWeekday = Digit(r, 21);
    }
    SplitTime(Decimal(r, 22, 25), clock.m_nOnHour, clock.m_nOnMinute);
    SplitTime(Decimal(r, 26, 29), clock.m_nOffHour, clock.m_nOffMinute);
}

void ReadComparator(const BYTE* r, CAnalogCompare& comparator)
{
    const char d = char(r[kModeAt]);
    comparator.m_nNumber = Number(r);
    comparator.m_nMode = d - '1';
    // The count includes the output, so these four digits have four inputs and the others three.
    comparator.m_nPinCount = d == '1' || d == '2' || d == '3' || d == '6' ? 5 : 4;
    // The reference is in hundredths: "0250" becomes 2.5. If the field begins with a letter, it
    // names an input and the reference stays as it was.
    if (IsDigitAt(r, 24))
        comparator.m_fReference = Decimal(r, 24, 27) * 0.01f;
}

// One row ties a kind letter to the block type to create and the family its number is booked in.
// No class is needed here, as these kinds all belong to family byte '1'.
struct FunctionKind {
    char kind;
    int type;
    int family;
};

const FunctionKind kFunctionKinds[] = {
    { 'T', BlockType::Timer, CResourceTable::FAMILY_TIMER },
    { 'C', BlockType::Counter, CResourceTable::FAMILY_COUNTER },
    { 'R', BlockType::Rtc, CResourceTable::FAMILY_RTC },
    { 'G', BlockType::AnalogCompare, CResourceTable::FAMILY_COMPARE },
};

void ReadFunctionFields(const BYTE* r, CItemBase& block)
{
    if (auto* timer = dynamic_cast<CTimer*>(&block))
        ReadTimer(r, *timer);
    else if (auto* counter = dynamic_cast<CCounter*>(&block))
        ReadCounter(r, *counter);
    else if (auto* clock = dynamic_cast<CRTC*>(&block))
        ReadClock(r, *clock);
    else if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
        ReadComparator(r, *comparator);
}

// A row arrives as 12 bytes but takes 16 cells on the screen: row 1 is read from byte 26 and
// written from cell 16.
constexpr int kScreenRows = 4;
constexpr int kRowBytes = 12;
constexpr int kRowCells = 16;
constexpr int kFirstRowAt = 14;

// A value field (0xF0-0xF2) lost its third byte on the way down: it comes
// back as a '0'.
void ReadScreenRow(const BYTE* row, char* cells)
{
    // The inserted '0' moves the rest of the row one cell on: bytes 2-11 land in cells 3-12, so
    // such a row fills 13 cells and a plain one 12. The cells after them keep what the screen
    // already had.
    if (row[0] >= 0xF0 && row[0] <= 0xF2) {
        cells[0] = char(row[0]);
        cells[1] = char(row[1]);
        cells[2] = '0';
        std::memcpy(cells + 3, row + 2, kRowBytes - 2);
        return;
    }
    std::memcpy(cells, row, kRowBytes);
}

void ReadScreen(const BYTE* r, CHMI& screen)
{
    screen.m_nShowFlag = Digit(r, 13) - 1;
    for (int row = 0; row < kScreenRows; ++row)
        ReadScreenRow(r + kFirstRowAt + row * kRowBytes, screen.m_chText + row * kRowCells);
}

void ReadLink(const BYTE* r, CLink& link)
{
    static const char kFamilies[] = "IXQYMN";
    link.m_nMode = Digit(r, 13) - 1;
    link.m_nCount = Digit(r, 14);
    // The zero byte is ruled out first because strchr would find it at the end of the list. An
    // unknown letter leaves the link's family unchanged.
    const char* family = r[15] ? std::strchr(kFamilies, r[15]) : nullptr;
    if (family)
        link.m_nFamily = int(family - kFamilies);
    // The first number is one hexadecimal character in upper case: '8' is 8 and 'C' is 12.
    link.m_nFirst = r[17] >= 'A' && r[17] <= 'F' ? r[17] - 'A' + 10 : r[17] - '0';
    link.m_nLinkBit = TwoDigits(r, 18);
}

// The fields are plain constants without a flag byte, so the sources of width and period are not
// touched. A stage takes ten bytes: stage 0 has its width at 23-27 and its period at 28-32, stage
// 1 begins at 33.
void ReadPwm(const BYTE* r, CPWM& pwm)
{
    constexpr int kFirstFieldAt = 23;
    constexpr int kFieldWidth = 5;
    pwm.m_nStage = Digit(r, 22) - 1;
    for (int stage = 0; stage < CPWM::kStages; ++stage) {
        const int at = kFirstFieldAt + 2 * kFieldWidth * stage;
        pwm.m_nWidth[stage] = Decimal(r, at, at + kFieldWidth - 1);
        pwm.m_nPeriod[stage] = Decimal(r, at + kFieldWidth, at + 2 * kFieldWidth - 1);
    }
}

void ReadCoilFields(const BYTE* r, CItemBase& block)
{
    if (auto* screen = dynamic_cast<CHMI*>(&block)) {
        ReadScreen(r, *screen);
    } else if (auto* link = dynamic_cast<CLink*>(&block)) {
        ReadLink(r, *link);
    } else if (auto* pwm = dynamic_cast<CPWM*>(&block)) {
        ReadPwm(r, *pwm);
    } else if (auto* shift = dynamic_cast<CShift*>(&block)) {
        // The same indexes as in the newer upload, where 'Q' is 0 and 'Y' is 1; here a letter
        // other than 'Q' counts as 1.
        shift->m_nFamily = r[16] == 'Q' ? 0 : 1;
        shift->m_nBits = Digit(r, 17);
    }
}

// The length must be given, because the next field follows the name directly at byte 10.
CString NameOf(const BYTE* r)
{
    return CString(reinterpret_cast<const char*>(r) + kNameAt, kNameLength);
}

} // namespace

// Kind '0' marks an empty record and is not an error. An unknown logic kind sets dataError, while
// an unknown function kind or family gives nullptr with dataError still false.
std::unique_ptr<CItemBase> CUploadOldRecords::DecodeBlock(const BYTE* r, bool& dataError)
{
    dataError = false;
    const char family = char(r[10]);
    const char kind = char(r[11]);
    if (kind == '0')
        return nullptr;
    std::unique_ptr<CItemBase> block;
    if (family == '0') {
        const UploadLogicKind* logic = FindLogicKind(kind, false);
        dataError = !logic;
        if (!logic)
            return nullptr;
        block = Make(logic->type, logic->pinCount);
    } else if (family == '1') {
        const FunctionKind* function = nullptr;
        for (const FunctionKind& entry : kFunctionKinds)
            function = entry.kind == kind ? &entry : function;
        if (!function)
            return nullptr;
        // The count of 0 keeps the item's own points until the reader sets them. The fields are
        // read before the booking, which looks at a timer's mode and second number.
        block = Make(function->type, 0);
        ReadFunctionFields(r, *block);
        BookNumbers(function->family, Number(r), *block);
    } else {
        return nullptr;
    }
    block->m_strName = NameOf(r);
    return block;
}

std::unique_ptr<CItemBase> CUploadOldRecords::DecodeCoil(const BYTE* r, char family)
{
    const UploadCoilKind* coil = FindCoilKind(family);
    // A blank source means the operand is unused. The shift register has a second input at byte
    // 13, so both must be blank before it is skipped.
    const bool carriesNone = r[10] == ' ' && (family != 'S' || r[13] == ' ');
    if (!coil || carriesNone)
        return nullptr;
    // The older PWM output always has its four inputs.
    std::unique_ptr<CItemBase> block = Make(coil->type, family == 'P' ? 4 : coil->pinCount);
    block->m_strName = NameOf(r);
    ReadCoilFields(r, *block);
    // Operands number themselves by their name's last character.
    const int index = CProgramUpload::OperandIndexFromChar(char(r[kNameAt + kNameLength - 1]));
    // The index counts from 0 and the booked number from 1: a name ending in 'A' has index 9 and
    // books number 10.
    Book(coil->operands, index + 1, block->m_strName);
    return block;
}

// A count of 0 leaves the points as the view created them. The type must be one the view can
// create, since the item is used at once.
std::unique_ptr<CItemBase> CUploadOldRecords::Make(int type, int pinCount) const
{
    std::unique_ptr<CItemBase> block(m_View.CreateItem(type));
    block->m_nType = type;
    if (pinCount > 0)
        block->m_nPinCount = pinCount;
    return block;
}

// The points are made for the view's pending item, so the decoded block must be set there first;
// with none pending the call does nothing.
void CUploadOldRecords::AddPoints(const BYTE* reply)
{
    m_View.m_Upload.AddPinsFromOldRecord(reply);
}
