/*
 * Supplies the texts, pictures and row records of the parameter list from the blocks themselves. A
 * table gives each listed type its picture and caption and also decides which types get a row at
 * all, while the mode tables give the wording of modes. FillParamListRow writes the record: first
 * the mode number, then the type's own slots through FillSlots and FillFunctionSlots, then label
 * and caption. The blocks are cast to their classes by m_nType alone, so that field must always
 * match the real class.
 */
#include "dialogs/paramlist/ParamListTexts.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHSInput.h"
#include "blocks/DecimalText.h"
#include "blocks/SummaryLines.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"

#include "fbd_block_dialog_ids.h"
#include "fbd_param_list_ids.h"
#include "fbd_resource_ids.h"

#include <cstdlib>
#include <iterator>

namespace {

// One listed type: its index in the image list and the string id of its caption.
struct TypeRow {
    int type;
    int image;
    UINT caption;
};

// Picture and caption of every listed type; the mode-dependent pictures of
// timers, counters and comparators are chosen apart.
const TypeRow kRows[] = {
    {BlockType::Input, 9, IDS_LIST_INPUT},         {BlockType::AnalogInput, 10, IDS_LIST_AINPUT},
    {BlockType::HighSpeedInput, 11, IDS_LIST_HSINPUT}, {BlockType::Output, 12, IDS_PWM_OUTPUT},
    {BlockType::XInput, 17, IDS_LIST_X},           {BlockType::YOutput, 18, IDS_LIST_Y},
    {BlockType::Marker, 13, IDS_LIST_MARKER},      {BlockType::NMarker, 14, IDS_LIST_NMARKER},
    {BlockType::Hmi, 19, IDS_LIST_HMI},            {BlockType::Pwm, 20, IDS_LIST_PWM},
    {BlockType::Shift, 30, IDS_LIST_SHIFT},        {BlockType::DataLink, 21, IDS_LIST_LINK},
    {BlockType::High, 15, IDS_NOTE_HIGH},          {BlockType::Low, 16, IDS_NOTE_LOW},
    {BlockType::Pulse, 7, IDS_NOTE_PULSE},         {BlockType::RSTrigger, 8, IDS_NOTE_RS},
    {BlockType::Timer, 0, IDS_LIST_TIMER},         {BlockType::Counter, 2, IDS_LIST_COUNTER},
    {BlockType::Rtc, 4, IDS_LIST_RTC},             {BlockType::AnalogCompare, 6, IDS_LIST_ANALOG},
    {BlockType::And, 22, IDS_NOTE_AND},            {BlockType::AndEdge, 23, IDS_NOTE_ANDE},
    {BlockType::Nand, 24, IDS_NOTE_NAND},          {BlockType::NandEdge, 25, IDS_NOTE_NANDE},
    {BlockType::Or, 26, IDS_NOTE_OR},              {BlockType::Nor, 27, IDS_NOTE_NOR},
    {BlockType::Xor, 28, IDS_NOTE_XOR},            {BlockType::Not, 29, IDS_NOTE_NOT},
    {BlockType::ZInput, 31, IDS_LIST_Z},           {BlockType::VInput, 32, IDS_LIST_V},
    {BlockType::AtInput, 39, IDS_LIST_AT},         {BlockType::AqOutput, 40, IDS_LIST_AQ},
    {BlockType::DataRegister, 38, IDS_LIST_DR},    {BlockType::AddSubtract, 33, IDS_LIST_AS},
    {BlockType::MulDiv, 34, IDS_LIST_MD},          {BlockType::Pid, 35, IDS_LIST_PID},
    {BlockType::Multiplexer, 36, IDS_LIST_MX},     {BlockType::Ramp, 37, IDS_LIST_AR},
    {BlockType::Modbus, 41, IDS_LIST_MU},          {BlockType::TruthTable, 42, IDS_LIST_BL},
};

// A missing entry is how a type is kept out of the list, since HasParamListRow asks nothing else.
// Split points have none and so get no row.
const TypeRow* FindRow(int type)
{
    for (const TypeRow& row : kRows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// The position in each table is the block's mode, so the order must not change. The length also
// matters: ModeTexts reports it as the range check, and ModeNumberText takes the last timer,
// counter and clock entry as the mode that reads 0.
const UINT kTimerModes[] = {IDS_TIMER_MODE0, IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3,
                            IDS_TIMER_MODE4, IDS_TIMER_MODE5, IDS_TIMER_MODE6, IDS_NO_PRESET_MODE};
const UINT kCounterModes[] = {IDS_COUNTER_MODE0, IDS_COUNTER_MODE1, IDS_COUNTER_MODE2, IDS_COUNTER_MODE3,
                              IDS_COUNTER_MODE4, IDS_COUNTER_MODE5, IDS_COUNTER_MODE6, IDS_COUNTER_MODE7,
                              IDS_NO_PRESET_MODE};
const UINT kRtcModes[] = {IDS_RTC_MODE0, IDS_RTC_MODE1, IDS_RTC_MODE2, IDS_RTC_MODE3, IDS_RTC_MODE4};
const UINT kCompareModes[] = {IDS_COMPARE_MODE0, IDS_COMPARE_MODE1, IDS_COMPARE_MODE2, IDS_COMPARE_MODE3,
                              IDS_COMPARE_MODE4, IDS_COMPARE_MODE5, IDS_COMPARE_MODE6, IDS_COMPARE_MODE7};

// The string ids of the type's modes; nullptr for types without modes.
const UINT* ModeTexts(int type, int& count)
{
    switch (type) {
    case BlockType::Timer: count = int(std::size(kTimerModes)); return kTimerModes;
    case BlockType::Counter: count = int(std::size(kCounterModes)); return kCounterModes;
    case BlockType::Rtc: count = int(std::size(kRtcModes)); return kRtcModes;
    case BlockType::AnalogCompare: count = int(std::size(kCompareModes)); return kCompareModes;
    default: count = 0; return nullptr;
    }
}

// Upper-case digits without prefix or padding: 26 gives 1A. The cast is there because %X expects
// an unsigned value.
CString Hex(int value)
{
    CString text;
    text.Format("%X", unsigned(value));
    return text;
}

// An index outside the letters gives an empty text. The count has to equal the length of the
// string passed in.
CString Letter(const char* letters, int index, int count)
{
    return index >= 0 && index < count ? CString(CString(letters).Mid(index, 1)) : CString();
}

// Minutes keep two digits, so that 8:05 does not read as 8:5.
CString ClockText(int hour, int minute)
{
    CString text;
    text.Format("%d:%.2d", hour, minute);
    return text;
}

CString DateText(int month, int day)
{
    CString text;
    text.Format("%d.%d", month, day);
    return text;
}

void FillTimer(const CTimer& timer, CParamListRow& row)
{
    // The record keeps the mode plus one; the detail layouts compare against that number, so mode
    // 6 is found there as 7.
    row.m_nValue = timer.m_nMode + 1;
    const bool fine = timer.m_nTimeBase1 == 0 || timer.m_nTimeBase1 == 1;
    row.m_strText[1] = TimeBaseText(timer.m_nTimeBase1);
    row.m_strText[2] = TimeBaseText(timer.m_nTimeBase2);
    // CutDecimalText cuts and does not round, so a float stored slightly low would lose its last
    // digit. With base 0, 99.99 is held as about 99.989998 and would show as 99.98; with the nudge
    // it shows as 99.99. Bases 2 and 3 show whole numbers and get no nudge.
    row.m_strText[3] = CutDecimalText(timer.m_fPreset1 + (fine ? 0.001f : 0.0f), timer.m_nTimeBase1);
    row.m_strText[4] = CutDecimalText(timer.m_fPreset2, timer.m_nTimeBase2);
}

void FillCounter(const CCounter& counter, CParamListRow& row)
{
    row.m_nValue = counter.m_nMode + 1;
    // Preset, fixed time and limits are filled for every mode; the detail text picks those that
    // its mode uses.
    row.m_strText[3] = DecimalText(counter.m_nPreset);
    row.m_strText[32] = CutFloatText(counter.m_fFixedTime);
    row.m_strText[33] = DecimalText(counter.m_nUpper);
    row.m_strText[34] = DecimalText(counter.m_nLower);
}

void FillRtc(const CRTC& rtc, CParamListRow& row)
{
    row.m_nValue = rtc.m_nMode + 1;
    // Both sets are filled whatever the mode: slots 35 to 37 for weekdays and times, 38 to 40 for
    // years and dates. The detail text shows one of them.
    row.m_strText[35] = WeekdayText(rtc.m_nOnWeekday) + "-" + WeekdayText(rtc.m_nOffWeekday);
    row.m_strText[36] = ClockText(rtc.m_nOnHour, rtc.m_nOnMinute);
    row.m_strText[37] = ClockText(rtc.m_nOffHour, rtc.m_nOffMinute);
    row.m_strText[38] = rtc.m_strOnYear + "-" + rtc.m_strOffYear;
    row.m_strText[39] = DateText(rtc.m_nOnMonth, rtc.m_nOnDay);
    row.m_strText[40] = DateText(rtc.m_nOffMonth, rtc.m_nOffDay);
}

void FillPwm(const CPWM& pwm, CParamListRow& row)
{
    // Unlike the modes of timers and counters, the kind is stored without adding one. Value 1
    // selects the switch table in the detail text.
    row.m_nValue = pwm.m_nKind;
    row.m_strText[0] = DecimalText(pwm.m_nKind);
    for (int c = 0; c < CPWM::kStages; ++c) {
        // Slots from 12 hold the periods and slots from 20 the widths, one pair per stage. Only
        // eight slots lie between the two, so a ninth stage would overwrite the first width.
        row.m_strText[12 + c] = OperandReferenceText(pwm.m_nPeriodSource[c], pwm.m_nPeriod[c]);
        row.m_strText[20 + c] = OperandReferenceText(pwm.m_nWidthSource[c], pwm.m_nWidth[c]);
    }
}

void FillLink(const CLink& link, CParamListRow& row)
{
    // A mode other than 0 or 1 leaves the text empty.
    row.m_strText[0] = link.m_nMode == 0 ? LoadCaption(IDS_LIST_SEND) : link.m_nMode == 1 ? LoadCaption(IDS_LIST_RECEIVE) : CString();
    row.m_strText[29] = DecimalText(link.m_nCount);
    // The family number picks the letter: family 2 with first number 3 gives Q3.
    row.m_strText[30] = Letter("IXQYMN", link.m_nFamily, 6) + DecimalText(link.m_nFirst);
    row.m_strText[31] = DecimalText(link.m_nLinkBit);
}

// Writes the values to consecutive slots starting at first, so their order in the call decides the
// slot of each.
void FillValues(CParamListRow& row, int first, std::initializer_list<int> values)
{
    int slot = first;
    for (int value : values)
        row.m_strText[slot++] = DecimalText(value);
}

void FillFunctionSlots(const CItemBase& block, CParamListRow& row)
{
    switch (block.m_nType) {
    case BlockType::DataRegister:
        row.m_strText[3] = DecimalText(static_cast<const CDR&>(block).m_nPreset);
        break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv: {
        const auto& values = static_cast<const CArithmeticBlock&>(block);
        FillValues(row, 3, {values.m_nV1, values.m_nV2, values.m_nV3});
        break;
    }
    case BlockType::Pid: {
        const auto& pid = static_cast<const CPID&>(block);
        // The slots are written one by one because their numbers do not follow this order;
        // AddParameterLines reads the same numbers with the matching captions.
        row.m_strText[48] = DecimalText(pid.m_nSetValue);
        row.m_strText[43] = DecimalText(pid.m_nProcessValue);
        row.m_strText[47] = DecimalText(pid.m_nSampleTime);
        row.m_strText[46] = DecimalText(pid.m_nGain);
        row.m_strText[45] = DecimalText(pid.m_nIntegralTime);
        row.m_strText[44] = DecimalText(pid.m_nDerivativeTime);
        break;
    }
    case BlockType::Multiplexer: {
        const auto& mx = static_cast<const CMX&>(block);
        FillValues(row, 3, {mx.m_nPreset1, mx.m_nPreset2, mx.m_nPreset3, mx.m_nPreset4});
        break;
    }
    case BlockType::Ramp: {
        const auto& ar = static_cast<const CAR&>(block);
        // The five values land in slots 49 to 53. The gain and offset follow in 54 and 55, with
        // the gain written apart because it is a float.
        FillValues(row, 49, {ar.m_nLevel1, ar.m_nLevel2, ar.m_nLevel3, ar.m_nLevel4, ar.m_nRate});
        row.m_strText[54] = CutFloatText(ar.m_fGain);
        row.m_strText[55] = DecimalText(ar.m_nOffset);
        break;
    }
    case BlockType::Modbus: {
        const auto& mu = static_cast<const CMU&>(block);
        row.m_strText[56] = Hex(mu.m_nOperandConst);
        row.m_strText[57] = Hex(mu.m_nSlaveId);
        break;
    }
    case BlockType::TruthTable:
        row.m_strText[58] = Hex(static_cast<const CBL&>(block).m_nTable);
        break;
    default:
        break;
    }
}

void FillSlots(const CItemBase& block, CParamListRow& row)
{
    switch (block.m_nType) {
    case BlockType::HighSpeedInput:
        row.m_strText[3] = DecimalText(static_cast<const CHSInput&>(block).m_nFrequency);
        break;
    case BlockType::Pwm:
        FillPwm(static_cast<const CPWM&>(block), row);
        break;
    case BlockType::Shift: {
        const auto& shift = static_cast<const CShift&>(block);
        // The numbering differs from that of the data link: family 1 is Y here but X there, so the
        // two letter strings are not interchangeable.
        row.m_strText[41] = Letter("QYMN", shift.m_nFamily, 4);
        row.m_strText[42] = DecimalText(shift.m_nBits);
        break;
    }
    case BlockType::DataLink:
        FillLink(static_cast<const CLink&>(block), row);
        break;
    case BlockType::Timer:
        FillTimer(static_cast<const CTimer&>(block), row);
        break;
    case BlockType::Counter:
        FillCounter(static_cast<const CCounter&>(block), row);
        break;
    case BlockType::Rtc:
        FillRtc(static_cast<const CRTC&>(block), row);
        break;
    case BlockType::AnalogCompare:
        // Nudged up so that a value stored a hair low shows as typed, and
        // cut to two decimals so that the nudge itself never shows.
        row.m_strText[3] = CutFloatText(static_cast<const CAnalogCompare&>(block).m_fReference + 0.001f);
        break;
    default:
        // Types that neither switch names fill no slots of their own, which is right for plain
        // inputs, outputs and gates.
        FillFunctionSlots(block, row);
        break;
    }
}

// The mode of the blocks whose list text and picture follow it.
int ModeOf(const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Timer: return static_cast<const CTimer&>(block).m_nMode;
    case BlockType::Counter: return static_cast<const CCounter&>(block).m_nMode;
    case BlockType::Rtc: return static_cast<const CRTC&>(block).m_nMode;
    case BlockType::AnalogCompare: return static_cast<const CAnalogCompare&>(block).m_nMode;
    // A block type without modes reports 0, so callers need ModeTexts to tell that apart from a
    // real mode 0.
    default: return 0;
    }
}

} // namespace

bool HasParamListRow(int type) { return FindRow(type) != nullptr; }

UINT ParamListCaptionId(int type)
{
    const TypeRow* row = FindRow(type);
    return row ? row->caption : 0;
}

int ParamListImage(const CItemBase& block)
{
    const TypeRow* row = FindRow(block.m_nType);
    if (!row)
        return -1;
    const int mode = ModeOf(block);
    switch (block.m_nType) {
    // Timers use two pictures: modes 1, 2, 3 and 5 take picture 1 and the rest picture 0. The
    // table's picture is not used for timers, counters or comparators.
    case BlockType::Timer: return mode == 1 || mode == 2 || mode == 3 || mode == 5 ? 1 : 0;
    case BlockType::Counter: return mode == 7 ? 3 : 2;
    // Comparator modes 0 to 2 take picture 6 and later ones picture 5.
    case BlockType::AnalogCompare: return mode <= 2 ? 6 : 5;
    default: return row->image;
    }
}

CString ModeNumberText(int type, int mode)
{
    int count = 0;
    ModeTexts(type, count);
    if (mode < 0 || mode >= count)
        return CString();
    // The last mode of timers, counters and clocks reads 0; the
    // comparator's sixth mode does, its last two keep their numbers.
    const int zeroMode = type == BlockType::AnalogCompare ? 5 : count - 1;
    // The other modes count from one. Timer mode 6 reads 7 and mode 7 reads 0; comparator mode 4
    // reads 5, mode 5 reads 0, and modes 6 and 7 read 6 and 7.
    return mode == zeroMode ? CString("0") : DecimalText(type == BlockType::AnalogCompare && mode > 5 ? mode : mode + 1);
}

CString ModeText(int type, int mode)
{
    int count = 0;
    const UINT* ids = ModeTexts(type, count);
    return ids && mode >= 0 && mode < count ? LoadCaption(ids[mode]) : CString();
}

CString WeekdayText(int day)
{
    // The seven weekday strings must have consecutive ids starting at IDS_WEEKDAY_SU, as the day
    // is added to the first id. A day outside 0 to 6 gives an empty text.
    return day >= 0 && day <= 6 ? LoadCaption(IDS_WEEKDAY_SU + UINT(day)) : CString();
}

CString TimeBaseText(int base)
{
    switch (base) {
    case 0: return "0.01" + LoadCaption(IDS_UNIT_SEC);
    case 1: return "0.1" + LoadCaption(IDS_UNIT_SEC);
    case 2: return "1" + LoadCaption(IDS_UNIT_SEC);
    case 3: return "1" + LoadCaption(IDS_UNIT_MIN);
    default: return CString();
    }
}

CString CutDecimalText(float value, int base)
{
    // Only bases 0 and 1 show decimals; for the others the fraction is dropped, so 7.9 gives 7.
    if (base != 0 && base != 1)
        return DecimalText(int(value));
    CString text;
    text.Format("%f", double(value));
    // Counts characters, the point included. Base 0 keeps two decimals below 100: four characters
    // for 1.25, five for 12.34. Base 1 keeps one decimal below 1000: three for 9.5, four for 12.5,
    // five for 123.5. Further digits are cut, not rounded.
    const int keep = base == 0 ? (value < 10 ? 4 : 5) : (value < 10 ? 3 : value < 100 ? 4 : 5);
    return text.Left(keep);
}

CString CutFloatText(float value)
{
    CString text;
    text.Format("%f", double(value));
    // Keeps two decimals below 100 by cutting: 12.345 gives 12.34. From 100 on, five characters
    // leave room for one decimal, as in 123.4.
    return text.Left(value < 10 ? 4 : 5);
}

CString OperandReferenceText(int kind, int value)
{
    CString text;
    switch (kind) {
    case 0: {
        // Constants are filled up with blanks to five characters: 42 gets three blanks. The PWM
        // table in the details relies on this width to align its columns.
        const int blanks = value < 10 ? 4 : value < 100 ? 3 : value < 1000 ? 2 : value < 10000 ? 1 : 0;
        text.Format("%d%s", value, CString(' ', blanks).c_str());
        break;
    }
    // The trailing blanks bring a one-digit operand to the same five characters as a constant: V01
    // gets two, AT01 and B001 one. A kind without a case gives an empty text.
    case 2: text.Format("V0%d  ", value); break;
    case 3: text.Format("A0%d  ", value); break;
    case 4: text.Format("AT0%d ", value); break;
    case 5: text.Format("AQ0%d ", value); break;
    case 6: text.Format("B%03d ", value); break;
    default: break;
    }
    return text;
}

CString ParamListRowText(const CItemBase& block)
{
    int count = 0;
    // Only the null result matters here; the count is required by the call. Types without modes
    // show the bare name.
    if (!ModeTexts(block.m_nType, count))
        return block.m_strName;
    return block.m_strName + " " + ModeText(block.m_nType, ModeOf(block));
}

void FillParamListRow(const CItemBase& block, int item, CParamListRow& row)
{
    row.m_nType = block.m_nType;
    int count = 0;
    // PWM and data link blocks have no mode table, so this leaves slot 0 alone and FillSlots
    // writes it for them.
    if (ModeTexts(block.m_nType, count))
        row.m_strText[0] = ModeNumberText(block.m_nType, ModeOf(block));
    FillSlots(block, row);
    row.m_strText[CParamListRow::kLabelSlot] = block.m_strLabel;
    row.m_strText[CParamListRow::kCaptionSlot] = LoadCaption(ParamListCaptionId(block.m_nType));
    // The item index lets a double click on the row lead back to the block.
    row.m_nItem = item;
}
