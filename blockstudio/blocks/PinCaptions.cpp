// Kind names of the blocks and the roles of their pins, as the captions of
// the hovered block and pin show them.
#include "blocks/PinCaptions.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CTimer.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

#include <cstdlib>
#include <vector>

namespace {

// ---- Kind names -------------------------------------------------------------

struct KindName {
    int type;
    const char* name;
};

// GetKindName searches this table from the front, so the order matters only if a type is entered
// twice. The two edge kinds differ only in case, "D" for rising and "d" for falling, so the names
// must not be compared or changed without regard to case.
const KindName kKindNames[] = {
    {BlockType::Input, "Input"},               {BlockType::AnalogInput, "Analog Input"},
    {BlockType::HighSpeedInput, "1KHz Input"}, {BlockType::Output, "Output"},
    {BlockType::XInput, "X Input"},            {BlockType::YOutput, "Y Output"},
    {BlockType::Marker, "Marker"},             {BlockType::NMarker, "N marker"},
    {BlockType::Hmi, "HMI"},                   {BlockType::Pwm, "PWM"},
    {BlockType::Shift, "Shift"},               {BlockType::DataLink, "Link"},
    {BlockType::High, "High"},                 {BlockType::Low, "Low"},
    {BlockType::Pulse, "Pulse"},               {BlockType::RSTrigger, "RS Trigger"},
    {BlockType::RisingEdge, "D"},              {BlockType::FallingEdge, "d"},
    {BlockType::Timer, "Timer"},               {BlockType::Counter, "Counter"},
    {BlockType::Rtc, "RTC"},                   {BlockType::AnalogCompare, "Analog"},
    {BlockType::And, "AND"},                   {BlockType::AndEdge, "AND(Edge)"},
    {BlockType::Nand, "NAND"},                 {BlockType::NandEdge, "NAND(Edge)"},
    {BlockType::Or, "OR"},                     {BlockType::Nor, "NOR"},
    {BlockType::Xor, "XOR"},                   {BlockType::Not, "NOT"},
    {BlockType::ZInput, "Z Input"},            {BlockType::VInput, "V Input"},
    {BlockType::AtInput, "AT Input"},          {BlockType::AqOutput, "AQ Output"},
    {BlockType::DataRegister, "DR"},           {BlockType::AddSubtract, "AS"},
    {BlockType::MulDiv, "MD"},                 {BlockType::Pid, "PID"},
    {BlockType::Multiplexer, "MX"},            {BlockType::Ramp, "AR"},
    {BlockType::Modbus, "MU"},                 {BlockType::TruthTable, "BL"},
};

// ---- Input pin roles --------------------------------------------------------

// One caption: a string of the string table followed by a suffix, the suffix
// alone (id 0), or the pin's own label.
struct Caption {
    // 0 means that no string is loaded and the suffix is the whole caption.
    UINT id = 0;
    const char* suffix = "";
    // When set, CaptionText returns the pin's label and ignores both id and suffix.
    bool ownLabel = false;
};

// The suffix lets one string serve several numbered pins: S(IDS_PIN_LEVEL, "2") shows the loaded
// text followed directly by 2.
Caption S(UINT id, const char* suffix = "")
{
    return {id, suffix, false};
}

// Only the pointer is kept, so the text must outlive the caption; the callers here pass string
// literals.
Caption Text(const char* text)
{
    return {0, text, false};
}

const Caption kOwnLabel{0, "", true};
const Caption kNone{};

// The captions of a block's inputs k = 1, 2, ... in order, and the caption of
// every pin past them (and of a pin without an ordinal).
struct CaptionRow {
    // Pin k is at index k - 1, so the order of the entries is the order of the pins.
    std::vector<Caption> pins;
    Caption others = kNone;
};

// Unlisted modes give an empty row, which leaves each pin without a caption.
CaptionRow TimerRow(int mode)
{
    switch (mode) {
    case 0:
    case 4:
    case 7:
        // InputPinCount gives these modes two inputs, so the third entry is beyond the pins that
        // count provides.
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_PARAMETER), S(IDS_PIN_PARAMETER)}};
    case CTimer::kTwinFlashMode:
        return {{S(IDS_PIN_TRIGGER), S(IDS_PIN_PARAMETER, "1"), S(IDS_PIN_PARAMETER, "2")}};
    case 1:
    case 2:
    case 3:
    case 5:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_RST), S(IDS_PIN_PARAMETER)}};
    default:
        return {};
    }
}

CaptionRow CounterRow(int mode)
{
    if (mode >= 0 && mode <= 5)
        return {{S(IDS_PIN_COUNT), S(IDS_PIN_DIRECTION), S(IDS_PIN_RST), S(IDS_PIN_PARAMETER)}};
    switch (mode) {
    case 6:
        return {{S(IDS_PIN_COUNT), S(IDS_PIN_ENABLE), S(IDS_PIN_RST), S(IDS_PIN_PARAMETER)}};
    // Only four captions are listed; the fifth input falls through to `others` and so gets the
    // lower limit's caption.
    case CCounter::kIntervalMode:
        return {{S(IDS_PIN_COUNT), S(IDS_PIN_ENABLE), Text("T"), S(IDS_PIN_UPPER)},
                S(IDS_PIN_LOWER)};
    case CCounter::kNoPresetMode:
        // A single space is a non-empty caption, unlike the empty text that kNone gives.
        return {{S(IDS_PIN_ENABLE), Text(" "), Text(" "), Text(" ")}};
    default:
        return {};
    }
}

CaptionRow ComparatorRow(int mode)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case CAnalogCompare::kZeroMode:
        return {{S(IDS_PIN_ENABLE), Text("Ax"), Text("Ay"), S(IDS_PIN_PARAMETER)}};
    case 3:
    case 4:
    case 6:
    case 7:
        // InputPinCount gives these modes three inputs, the enable, Ax and one parameter; the
        // fourth entry lies past them.
        return {{S(IDS_PIN_ENABLE), Text("Ax"), S(IDS_PIN_PARAMETER), S(IDS_PIN_PARAMETER)}};
    default:
        return {};
    }
}

// Any mode other than the rate mode gets the second row; there is no empty row for unknown modes
// as in the timer, counter and comparator functions. That row lists nine captions while
// InputPinCount gives ten inputs in either mode, so a tenth pin there has an empty caption.
CaptionRow RampRow(int mode)
{
    if (mode == CAR::kRateMode) {
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_AR_SELECT), S(IDS_PIN_STOP), S(IDS_PIN_LEVEL, "1"),
                 S(IDS_PIN_LEVEL, "2"), S(IDS_PIN_MAX), S(IDS_PIN_START_STOP), S(IDS_PIN_RATE),
                 S(IDS_PIN_GAIN), S(IDS_PIN_OFFSET)}};
    }
    return {{S(IDS_PIN_ENABLE), S(IDS_PIN_AR_SELECT, "1"), S(IDS_PIN_AR_SELECT, "2"),
             S(IDS_PIN_LEVEL, "0"), S(IDS_PIN_LEVEL, "1"), S(IDS_PIN_LEVEL, "2"),
             S(IDS_PIN_LEVEL, "3"), S(IDS_PIN_MAX), Text("Ta")}};
}

// The mode matters only for timers, counters, analog comparators and AR blocks, the same four
// kinds for which GetCaptionMode reads one. A kind added here with captions that depend on its
// mode needs a case there as well.
CaptionRow InputCaptionRow(int type, int mode)
{
    switch (type) {
    case BlockType::Output: case BlockType::YOutput: case BlockType::Marker:
    case BlockType::NMarker: case BlockType::Pulse: case BlockType::RisingEdge:
    case BlockType::FallingEdge:
    case BlockType::And: case BlockType::AndEdge: case BlockType::Nand: case BlockType::NandEdge:
    case BlockType::Or: case BlockType::Nor: case BlockType::Xor: case BlockType::Not:
    case BlockType::AqOutput: case BlockType::TruthTable:
        // With no pins listed, each pin takes `others`, whatever its ordinal, and so shows its own
        // label.
        return {{}, kOwnLabel};
    case BlockType::Hmi: case BlockType::DataLink: case BlockType::Rtc: case BlockType::Modbus:
        return {{}, S(IDS_PIN_ENABLE)};
    case BlockType::Pwm:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_PWM_SELECT, "1"), S(IDS_PIN_PWM_SELECT, "2"),
                 S(IDS_PIN_PWM_SELECT, "3")}};
    case BlockType::Shift:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_SHIFT_DATA)}};
    case BlockType::RSTrigger:
        // Pin 1 is set; any other ordinal, including 0, is captioned as reset.
        return {{S(IDS_PIN_SET)}, S(IDS_PIN_RESET)};
    case BlockType::Timer:
        return TimerRow(mode);
    case BlockType::Counter:
        return CounterRow(mode);
    case BlockType::AnalogCompare:
        return ComparatorRow(mode);
    case BlockType::DataRegister:
        return {{S(IDS_PIN_ENABLE)}, S(IDS_PIN_PARAMETER)};
    case BlockType::AddSubtract: case BlockType::MulDiv:
        return {{S(IDS_PIN_ENABLE), Text("V1"), Text("V2"), Text("V3")}};
    case BlockType::Pid:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_SV), S(IDS_PIN_PV), S(IDS_PIN_TS), S(IDS_PIN_KP),
                 S(IDS_PIN_TI), S(IDS_PIN_TD)}};
    case BlockType::Multiplexer:
        return {{S(IDS_PIN_ENABLE), Text("S1"), Text("S2"), Text("V1"), Text("V2"), Text("V3"),
                 Text("V4")}};
    case BlockType::Ramp:
        return RampRow(mode);
    default:
        return {};
    }
}

// Text("Ax") has id 0, so nothing is loaded and the result is "Ax"; kNone has id 0 and an empty
// suffix, so it gives empty text.
CString CaptionText(const Caption& caption, const CString& label)
{
    if (caption.ownLabel)
        return label;
    CString text = caption.id != 0 ? LoadCaption(caption.id) : CString();
    return text + caption.suffix;
}

} // namespace

// ---- Lookups ----------------------------------------------------------------

CString GetKindName(int type)
{
    for (const KindName& entry : kKindNames) {
        if (entry.type == type)
            return entry.name;
    }
    return "New";
}

// The type code picks the class to try and the cast then confirms it. Both are checked because
// m_nType is a plain field that can differ from the object's class; a mismatch ends in mode 0
// instead of reading a field the object lacks.
int GetCaptionMode(const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Timer:
        if (const auto* timer = dynamic_cast<const CTimer*>(&block))
            return timer->m_nMode;
        break;
    case BlockType::Counter:
        if (const auto* counter = dynamic_cast<const CCounter*>(&block))
            return counter->m_nMode;
        break;
    case BlockType::AnalogCompare:
        if (const auto* comparator = dynamic_cast<const CAnalogCompare*>(&block))
            return comparator->m_nMode;
        break;
    case BlockType::Ramp:
        if (const auto* ramp = dynamic_cast<const CAR*>(&block))
            return ramp->m_nMode;
        break;
    default:
        break;
    }
    return 0;
}

CString GetInputPinCaption(int type, int mode, int k, const CString& label)
{
    const CaptionRow row = InputCaptionRow(type, mode);
    // Ordinals start at 1, so 0, negative values and those past the list use `others`. For an RS
    // trigger the list has one entry: k = 1 reads pins[0], and k = 2 is not listed and gives the
    // reset caption.
    const bool listed = k >= 1 && k <= int(row.pins.size());
    return CaptionText(listed ? row.pins[k - 1] : row.others, label);
}

CString GetOutputPinCaption(int type, int mode, int k)
{
    // The twin timer has three outputs, numbered from 0; output 0 passes this test but matches
    // neither time below, so it too gets empty text.
    if (type != BlockType::Timer || mode != CTimer::kTwinFlashMode)
        return CString();
    if (k == 1)
        return "On Time";
    if (k == 2)
        return "Off Time";
    return CString();
}

// The ordinal in a pin label: the label read as a decimal number, 0 when it
// holds no digits.
int PinOrdinal(const CString& label)
{
    // atoi stops at the first character that is not a digit, so "3a" gives 3. It also accepts a
    // sign: "-1" gives -1, which GetInputPinCaption treats as an unlisted pin.
    return std::atoi(label.c_str());
}

