#include "view/printing/ParamListEntry.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/SummaryLines.h"
#include "blocks/CHMI.h"
#include "blocks/DecimalText.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "dialogs/paramlist/ParamListTexts.h"

#include "fbd_block_dialog_ids.h"
#include "fbd_param_list_ids.h"
#include "fbd_print_ids.h"
#include "fbd_resource_ids.h"

#include <initializer_list>

namespace {
const int kTextOffset = 2;    // a column's text starts two units right of its line
const int kModeOffset = 1;    // texts with a mode start one unit right of it
// Puts a timer's second time on the same line as its first, further right in the parameter column.
const int kSecondTimeOffset = 32;
const int kFlashMode3 = 6;
const int kCompareCounterMode = 7;

// Writes at least two upper-case hex digits: 10 gives "0A", while 300 gives "12C" uncut.
CString Hex2(int value)
{
    CString text;
    text.Format("%.2X", unsigned(value));
    return text;
}

// "%f" cut to its first `keep` characters.
CString CutFloat(float value, int keep)
{
    // The text is cut, not rounded: 12.345 is written as "12.345000", and keeping 5 characters
    // leaves "12.34".
    CString text;
    text.Format("%f", double(value));
    return text.Left(keep);
}

// Collects the pieces of one entry, each with its line, column and offset. Lines are made on
// demand by Put, so callers just name a line number. Add the parameters before the label and call
// Take last, since it moves the lines out of the builder.
class EntryBuilder {
public:
    explicit EntryBuilder(const CItemBase& block) : m_lines(1)
    {
        Put(0, ParamListColumn::Name, kTextOffset, block.m_strName);
    }

    void Function(const CString& text, int offset = kTextOffset)
    {
        Put(0, ParamListColumn::Function, offset, text);
    }
    // Parameter line `line` of the entry (from 0).
    void Parameter(int line, const CString& text, int offset = kTextOffset)
    {
        Put(line, ParamListColumn::Parameters, offset, text);
    }
    void Parameters(std::initializer_list<CString> texts)
    {
        int line = 0;
        for (const CString& text : texts)
            Parameter(line++, text);
    }
    // The label takes 1 + length / 60 lines, so a label of exactly 60
    // characters keeps a blank line after it as the list's pages count it.
    void Label(const CString& label)
    {
        if (label.GetLength() == 0)
            return;
        const int first = int(m_lines.size());
        const int pieces = 1 + label.GetLength() / kParamListLabelWidth;
        for (int i = 0; i < pieces; ++i)
            Put(first + i, ParamListColumn::Function, kTextOffset,
                label.Mid(i * kParamListLabelWidth, kParamListLabelWidth));
    }
    std::vector<ParamListLine> Take() { return std::move(m_lines); }

private:
    void Put(int line, ParamListColumn column, int offset, const CString& text)
    {
        // The line is made even when the text is empty, and only the piece is left out. The blank
        // line after a label of exactly 60 characters depends on this order.
        if (int(m_lines.size()) <= line)
            m_lines.resize(size_t(line) + 1);
        if (text.GetLength() > 0)
            m_lines[size_t(line)].pieces.push_back({column, offset, text});
    }

    std::vector<ParamListLine> m_lines;
};

CString WithColon(UINT id)
{
    return LoadCaption(id) + ":";
}

// For numbered blocks: the caption, a colon and the number in hex, so number 12 ends in ":0C".
CString NumberedCaption(UINT id, int number)
{
    return LoadCaption(id) + ":" + Hex2(number);
}

// Finds the caption of types that print a caption and no parameters. The result 0 means that the
// type isn't listed, and AddKindAndParameters then tries AddFunctionBlock. Not is missing here
// because its caption is printed without a colon.
UINT PlainCaptionId(int type)
{
    struct Caption {
        int type;
        UINT id;
    };
    static const Caption captions[] = {
        {BlockType::Input, IDS_LIST_INPUT},        {BlockType::AnalogInput, IDS_LIST_AINPUT},
        {BlockType::HighSpeedInput, IDS_LIST_HSINPUT}, {BlockType::Output, IDS_BL_OUTPUT},
        {BlockType::XInput, IDS_LIST_X},           {BlockType::YOutput, IDS_LIST_Y},
        {BlockType::Marker, IDS_LIST_MARKER},      {BlockType::NMarker, IDS_LIST_NMARKER},
        {BlockType::DataLink, IDS_LIST_LINK},      {BlockType::High, IDS_NOTE_HIGH},
        {BlockType::Low, IDS_NOTE_LOW},            {BlockType::Pulse, IDS_NOTE_PULSE},
        {BlockType::RSTrigger, IDS_NOTE_RS},       {BlockType::And, IDS_NOTE_AND},
        {BlockType::AndEdge, IDS_NOTE_ANDE},       {BlockType::Nand, IDS_NOTE_NAND},
        {BlockType::NandEdge, IDS_NOTE_NANDE},     {BlockType::Or, IDS_NOTE_OR},
        {BlockType::Nor, IDS_NOTE_NOR},            {BlockType::Xor, IDS_NOTE_XOR},
        {BlockType::ZInput, IDS_LIST_Z},           {BlockType::VInput, IDS_LIST_V},
        {BlockType::AtInput, IDS_LIST_AT},         {BlockType::AqOutput, IDS_LIST_AQ},
    };
    for (const Caption& caption : captions) {
        if (caption.type == type)
            return caption.id;
    }
    return 0;
}

// The kind picks the prefix and the number base: value 10 gives "10", "V0A", "A0A", "AT0A", "AQ0A"
// or "B010". Only kinds 0 and 6 are decimal. Any other kind gives an empty text.
CString PwmOperandText(int kind, int value)
{
    CString text;
    switch (kind) {
    case 0: text.Format("%d", value); break;
    case 2: text.Format("V%.2X", unsigned(value)); break;
    case 3: text.Format("A%.2X", unsigned(value)); break;
    case 4: text.Format("AT%.2X", unsigned(value)); break;
    case 5: text.Format("AQ%.2X", unsigned(value)); break;
    case 6: text.Format("B%.3d", value); break;
    default: break;
    }
    return text;
}

void AddPwm(const CPWM& pwm, EntryBuilder& entry)
{
    // Every kind but pulse width uses stage 0 alone and prints its period and width on two lines;
    // pulse width prints one line for each stage.
    if (pwm.m_nKind != CPWM::kPulseWidthKind) {
        entry.Function(LoadCaption(IDS_PRINT_PWM_TRAIN));
        entry.Parameters({"PE=" + PwmOperandText(pwm.m_nPeriodSource[0], pwm.m_nPeriod[0]),
                          "PH=" + PwmOperandText(pwm.m_nWidthSource[0], pwm.m_nWidth[0])});
        return;
    }
    entry.Function(LoadCaption(IDS_PRINT_PWM_CHANNELS));
    for (int k = 0; k < CPWM::kStages; ++k) {
        CString line;
        // The period is padded to six characters so that the widths line up below each other:
        // "V0A" gets three spaces after it. The cast is needed because Format takes variable
        // arguments and %s expects a plain character pointer.
        line.Format("pwm%d: %-6s", k + 1,
                    static_cast<const char*>(PwmOperandText(pwm.m_nPeriodSource[k], pwm.m_nPeriod[k])));
        entry.Parameter(k, line + PwmOperandText(pwm.m_nWidthSource[k], pwm.m_nWidth[k]));
    }
}

void AddTimer(const CTimer& timer, EntryBuilder& entry)
{
    const CString mode = ModeText(BlockType::Timer, timer.m_nMode);
    entry.Function(LoadCaption(IDS_LIST_TIMER) + "(" + mode + "):", kModeOffset);
    entry.Parameter(0, TimerTimeText(timer.m_fPreset1, timer.m_nTimeBase1));
    if (timer.m_nMode == kFlashMode3)
        entry.Parameter(0, TimerTimeText(timer.m_fPreset2, timer.m_nTimeBase2), kSecondTimeOffset);
}

void AddCounter(const CCounter& counter, EntryBuilder& entry)
{
    const CString mode = ModeText(BlockType::Counter, counter.m_nMode);
    entry.Function(LoadCaption(IDS_LIST_COUNTER) + "(" + mode + "):", kModeOffset);
    // All modes but 7 print just the preset. Mode 7 prints its time in seconds, the upper and the
    // lower limit on one line.
    if (counter.m_nMode != kCompareCounterMode) {
        entry.Parameter(0, DecimalText(counter.m_nPreset), kModeOffset);
        return;
    }
    entry.Parameter(0, CutFloatText(counter.m_fFixedTime) + "S  " + DecimalText(counter.m_nUpper) + "  " +
                           DecimalText(counter.m_nLower),
                    kModeOffset);
}

CString ClockText(int hour, int minute, const char* separator)
{
    return DecimalText(hour) + separator + DecimalText(minute);
}

void AddRtc(const CRTC& rtc, EntryBuilder& entry)
{
    // Mode 0 has its own caption and the modes up to and including kDateMode share the other. A
    // higher mode gets id 0, which prints empty brackets instead of loading a caption.
    const UINT modeId = rtc.m_nMode == 0 ? IDS_RTC_MODE0 : rtc.m_nMode <= CRTC::kDateMode ? IDS_RTC_MODE1 : 0;
    entry.Function(LoadCaption(IDS_LIST_RTC) + "(" + (modeId ? LoadCaption(modeId) : CString()) + ")");
    if (rtc.m_nMode == CRTC::kDateMode) {
        CString dates;
        // Month comes before day and neither is padded: 5 March to 7 October prints as "3.5-10.7".
        // The times of this mode are written with a dot, those of the weekday modes with a colon.
        dates.Format("%d.%d-%d.%d", rtc.m_nOnMonth, rtc.m_nOnDay, rtc.m_nOffMonth, rtc.m_nOffDay);
        entry.Parameter(0, dates + "  " + ClockText(rtc.m_nOnHour, rtc.m_nOnMinute, ".") + "  " +
                               ClockText(rtc.m_nOffHour, rtc.m_nOffMinute, "."));
        return;
    }
    entry.Parameter(0, WeekdayText(rtc.m_nOnWeekday) + "-" + WeekdayText(rtc.m_nOffWeekday) + "  " +
                           ClockText(rtc.m_nOnHour, rtc.m_nOnMinute, ":") + "  " +
                           ClockText(rtc.m_nOffHour, rtc.m_nOffMinute, ":"));
}

void AddAnalogCompare(const CAnalogCompare& compare, EntryBuilder& entry)
{
    const CString mode = ModeText(BlockType::AnalogCompare, compare.m_nMode);
    entry.Function(LoadCaption(IDS_LIST_ANALOG) + "(" + mode + "):");
    // Four characters give 2.5 as "2.50V" and 10 as "10.0V".
    entry.Parameter(0, CutFloat(compare.m_fReference, 4) + "V");
}

void AddValues(EntryBuilder& entry, std::initializer_list<CString> captions, std::initializer_list<int> values)
{
    int line = 0;
    auto value = values.begin();
    for (const CString& caption : captions)
        entry.Parameter(line++, caption + ":" + DecimalText(*value++));
}

// Handles the numbered function blocks. A type that has no case here either adds nothing, and its
// entry shows just the name and the label.
void AddFunctionBlock(const CItemBase& block, EntryBuilder& entry)
{
    switch (block.m_nType) {
    case BlockType::AddSubtract:
    case BlockType::MulDiv: {
        const auto& block3 = static_cast<const CArithmeticBlock&>(block);
        entry.Function(NumberedCaption(block.m_nType == BlockType::AddSubtract ? IDS_LIST_AS : IDS_LIST_MD,
                                       block3.m_nNumber));
        AddValues(entry, {"V1", "V2", "V3"}, {block3.m_nV1, block3.m_nV2, block3.m_nV3});
        break;
    }
    case BlockType::Pid: {
        const auto& pid = static_cast<const CPID&>(block);
        entry.Function(NumberedCaption(IDS_LIST_PID, pid.m_nNumber));
        // The six captions have consecutive ids from IDS_PIN_SV, so the values must stay in the
        // order of those ids.
        AddValues(entry,
                  {LoadCaption(IDS_PIN_SV), LoadCaption(IDS_PIN_SV + 1), LoadCaption(IDS_PIN_SV + 2), LoadCaption(IDS_PIN_SV + 3),
                   LoadCaption(IDS_PIN_SV + 4), LoadCaption(IDS_PIN_SV + 5)},
                  {pid.m_nSetValue, pid.m_nProcessValue, pid.m_nSampleTime, pid.m_nGain,
                   pid.m_nIntegralTime, pid.m_nDerivativeTime});
        break;
    }
    case BlockType::Multiplexer: {
        const auto& mx = static_cast<const CMX&>(block);
        entry.Function(NumberedCaption(IDS_LIST_MX, mx.m_nNumber));
        AddValues(entry, {"V1", "V2", "V3", "V4"}, {mx.m_nPreset1, mx.m_nPreset2, mx.m_nPreset3, mx.m_nPreset4});
        break;
    }
    case BlockType::Ramp: {
        const auto& ar = static_cast<const CAR&>(block);
        const CString level = LoadCaption(IDS_PIN_LEVEL);
        entry.Function(NumberedCaption(IDS_LIST_AR, ar.m_nNumber));
        AddValues(entry, {level + "1", level + "2", LoadCaption(62403), LoadCaption(62404), LoadCaption(62405)},
                  {ar.m_nLevel1, ar.m_nLevel2, ar.m_nLevel3, ar.m_nLevel4, ar.m_nRate});
        CString gain;
        // Unlike CutFloat this rounds, so 1.256 prints as "1.26".
        gain.Format("%.2f", double(ar.m_fGain));
        entry.Parameter(5, LoadCaption(62406) + ":" + gain);
        entry.Parameter(6, LoadCaption(62407) + ":" + DecimalText(ar.m_nOffset));
        break;
    }
    case BlockType::Modbus: {
        const auto& mu = static_cast<const CMU&>(block);
        CString address, reg;
        // The address is hex without leading zeros, while the register has at least two digits: 10
        // prints as "A" in one and "DR0A" in the other.
        address.Format("%X", unsigned(mu.m_nOperandConst));
        reg.Format("DR%.2X", unsigned(mu.m_nRegister));
        entry.Function(NumberedCaption(IDS_LIST_MU, mu.m_nNumber));
        entry.Parameters({"ID:" + Hex2(mu.m_nSlaveId), LoadCaption(IDS_SUMMARY_MU_OPERAND) + address,
                          LoadCaption(IDS_SUMMARY_MU_REGISTER) + reg});
        break;
    }
    default:
        break;
    }
}

// Types with their own layout return from the switch. The rest leave it and are tried as a plain
// caption first, then as a numbered function block.
void AddKindAndParameters(const CItemBase& block, EntryBuilder& entry)
{
    switch (block.m_nType) {
    case BlockType::Hmi: {
        // The flag works in reverse: 0 means that the screen is displayed.
        const bool shown = static_cast<const CHMI&>(block).m_nShowFlag == 0;
        entry.Function(LoadCaption(IDS_LIST_HMI) + "(" + LoadCaption(IDS_PRINT_OUTPUT_TYPE) + " " +
                       LoadCaption(shown ? IDS_HMI_DISPLAY : IDS_HMI_NO_DISPLAY) + ")");
        return;
    }
    case BlockType::Pwm: return AddPwm(static_cast<const CPWM&>(block), entry);
    case BlockType::Shift: {
        const auto& shift = static_cast<const CShift&>(block);
        const char* families[] = {"Q", "Y", "M", "N"};
        entry.Function(WithColon(IDS_LIST_SHIFT));
        // The family indexes the four names above, so any other value prints the caption without a
        // parameter.
        if (shift.m_nFamily >= 0 && shift.m_nFamily <= 3)
            entry.Parameter(0, CString(families[shift.m_nFamily]) + "  " + DecimalText(shift.m_nFirst));
        return;
    }
    case BlockType::Timer: return AddTimer(static_cast<const CTimer&>(block), entry);
    case BlockType::Counter: return AddCounter(static_cast<const CCounter&>(block), entry);
    case BlockType::Rtc: return AddRtc(static_cast<const CRTC&>(block), entry);
    case BlockType::AnalogCompare: return AddAnalogCompare(static_cast<const CAnalogCompare&>(block), entry);
    case BlockType::Not: entry.Function(LoadCaption(IDS_NOTE_NOT)); return;
    case BlockType::DataRegister: {
        const auto& dr = static_cast<const CDR&>(block);
        CString value;
        // Pads to six digits, with a minus sign in front of them: 42 gives "000042" and -42 gives
        // "-000042".
        value.Format("%.6d", dr.m_nPreset);
        entry.Function(NumberedCaption(IDS_LIST_DR, dr.m_nNumber));
        entry.Parameter(0, value);
        return;
    }
    case BlockType::TruthTable: {
        CString value;
        // The table is shown as at least four hex digits, so 255 gives "00FF".
        value.Format("%.4X", unsigned(static_cast<const CBL&>(block).m_nTable));
        entry.Function(LoadCaption(IDS_LIST_BL));
        entry.Parameter(0, value);
        return;
    }
    default:
        break;
    }
    if (const UINT caption = PlainCaptionId(block.m_nType))
        entry.Function(WithColon(caption));
    else
        AddFunctionBlock(block, entry);
}
}

// Bases 0 and 1 are printed in seconds with decimals, all others as whole numbers, in minutes for
// base 3 and in seconds otherwise.
CString TimerTimeText(float value, int timeBase)
{
    if (timeBase == 0 || timeBase == 1) {
        // From this value on one more character is kept, so the larger number doesn't lose a
        // decimal. Base 0 gives "9.99" and "12.34"; base 1 gives "12.3" and "123.4".
        const float wide = timeBase == 0 ? 10.0f : 100.0f;
        return CutFloat(value, value >= wide ? 5 : 4) + LoadCaption(IDS_UNIT_SEC);
    }
    // The conversion to int drops the fraction: 7.9 prints as 7.
    return DecimalText(int(value)) + LoadCaption(timeBase == 3 ? IDS_UNIT_MIN : IDS_UNIT_SEC);
}

std::vector<ParamListLine> ParamListEntryLines(const CItemBase& block)
{
    EntryBuilder entry(block);
    AddKindAndParameters(block, entry);
    entry.Label(block.m_strLabel);
    return entry.Take();
}
