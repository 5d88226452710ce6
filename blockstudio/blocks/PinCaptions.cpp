// Kind names of the blocks and the roles of their pins, as the captions of
// the hovered block and pin show them.
#include "blocks/PinCaptions.h"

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

const KindName kKindNames[] = {
    {2, "Input"},      {3, "Analog Input"}, {4, "1KHz Input"}, {5, "Output"},
    {6, "X Input"},    {7, "Y Output"},     {8, "Marker"},     {9, "N marker"},
    {10, "HMI"},       {11, "PWM"},         {12, "Shift"},     {13, "Link"},
    {14, "High"},      {15, "Low"},         {16, "Pulse"},     {17, "RS Trigger"},
    {18, "D"},         {19, "d"},           {20, "Timer"},     {21, "Counter"},
    {22, "RTC"},       {23, "Analog"},      {24, "AND"},       {25, "AND(Edge)"},
    {26, "NAND"},      {27, "NAND(Edge)"},  {28, "OR"},        {29, "NOR"},
    {30, "XOR"},       {31, "NOT"},         {32, "Z Input"},   {33, "V Input"},
    {37, "AT Input"},  {38, "AQ Output"},   {39, "DR"},        {50, "AS"},
    {51, "MD"},        {52, "PID"},         {53, "MX"},        {54, "AR"},
    {57, "MU"},        {58, "BL"},
};

const int kSplitPointType = 36;

// ---- Input pin roles --------------------------------------------------------

// One caption: a string of the string table followed by a suffix, the suffix
// alone (id 0), or the pin's own label.
struct Caption {
    UINT id = 0;
    const char* suffix = "";
    bool ownLabel = false;
};

Caption S(UINT id, const char* suffix = "")
{
    return {id, suffix, false};
}

Caption Text(const char* text)
{
    return {0, text, false};
}

const Caption kOwnLabel{0, "", true};
const Caption kNone{};

// The captions of a block's inputs k = 1, 2, ... in order, and the caption of
// every pin past them (and of a pin without an ordinal).
struct CaptionRow {
    std::vector<Caption> pins;
    Caption others = kNone;
};

CaptionRow TimerRow(int mode)
{
    switch (mode) {
    case 0:
    case 4:
    case 7:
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
    case CCounter::kIntervalMode:
        return {{S(IDS_PIN_COUNT), S(IDS_PIN_ENABLE), Text("T"), S(IDS_PIN_UPPER)},
                S(IDS_PIN_LOWER)};
    case CCounter::kNoPresetMode:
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
        return {{S(IDS_PIN_ENABLE), Text("Ax"), S(IDS_PIN_PARAMETER), S(IDS_PIN_PARAMETER)}};
    default:
        return {};
    }
}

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

CaptionRow InputCaptionRow(int type, int mode)
{
    switch (type) {
    case 5: case 7: case 8: case 9: case 16: case 18: case 19:
    case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
    case 38: case 58:
        return {{}, kOwnLabel};
    case 10: case 13: case 22: case 57:
        return {{}, S(IDS_PIN_ENABLE)};
    case 11:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_PWM_SELECT, "1"), S(IDS_PIN_PWM_SELECT, "2"),
                 S(IDS_PIN_PWM_SELECT, "3")}};
    case 12:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_SHIFT_DATA)}};
    case 17:
        return {{S(IDS_PIN_SET)}, S(IDS_PIN_RESET)};
    case 20:
        return TimerRow(mode);
    case 21:
        return CounterRow(mode);
    case 23:
        return ComparatorRow(mode);
    case 39:
        return {{S(IDS_PIN_ENABLE)}, S(IDS_PIN_PARAMETER)};
    case 50: case 51:
        return {{S(IDS_PIN_ENABLE), Text("V1"), Text("V2"), Text("V3")}};
    case 52:
        return {{S(IDS_PIN_ENABLE), S(IDS_PIN_SV), S(IDS_PIN_PV), S(IDS_PIN_TS), S(IDS_PIN_KP),
                 S(IDS_PIN_TI), S(IDS_PIN_TD)}};
    case 53:
        return {{S(IDS_PIN_ENABLE), Text("S1"), Text("S2"), Text("V1"), Text("V2"), Text("V3"),
                 Text("V4")}};
    case 54:
        return RampRow(mode);
    default:
        return {};
    }
}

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

int GetCaptionMode(const CItemBase& block)
{
    switch (block.m_nType) {
    case 20:
        if (const auto* timer = dynamic_cast<const CTimer*>(&block))
            return timer->m_nMode;
        break;
    case 21:
        if (const auto* counter = dynamic_cast<const CCounter*>(&block))
            return counter->m_nMode;
        break;
    case 23:
        if (const auto* comparator = dynamic_cast<const CAnalogCompare*>(&block))
            return comparator->m_nMode;
        break;
    case 54:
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
    const bool listed = k >= 1 && k <= int(row.pins.size());
    return CaptionText(listed ? row.pins[k - 1] : row.others, label);
}

CString GetOutputPinCaption(int type, int mode, int k)
{
    if (type != 20 || mode != CTimer::kTwinFlashMode)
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
    return std::atoi(label.c_str());
}

