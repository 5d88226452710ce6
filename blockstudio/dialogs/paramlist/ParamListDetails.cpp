/*
 * Turns one row record into the multi-line detail text, without looking at the block itself.
 * BuildParamListDetails collects lines in a vector: the caption first, then what AddParameterLines
 * chooses by the record's type, then the label, and joins them at the end. The slot numbers are a
 * contract with FillParamListRow, which writes the same slots for the same type, so a slot must be
 * changed on both sides together.
 */
#include "dialogs/paramlist/ParamListDetails.h"

#include "blocks/BlockTypes.h"
#include "blocks/SummaryLines.h"

#include "fbd_block_dialog_ids.h"
#include "fbd_param_list_ids.h"
#include "fbd_resource_ids.h"

#include <vector>

namespace {

using Lines = std::vector<CString>;

CString Blanks(int count) { return count > 0 ? CString(' ', count) : CString(); }

// A caption, one blank and the slot's text.
CString Item(UINT caption, const CParamListRow& row, int slot)
{
    return LoadCaption(caption) + " " + row.m_strText[slot];
}

// Slot 0 holds the mode as a ready number text, or the kind for a PWM block.
CString ModeLine(const CParamListRow& row) { return Item(IDS_SUMMARY_MODE, row, 0); }

// The label lead of each layout.
int LabelLead(int type, int value)
{
    // The value matters for timers alone: 7 selects the layout with indented lines, and its label
    // is indented by two blanks to match.
    switch (type) {
    case BlockType::Timer: return value == 7 ? 2 : 1;
    case BlockType::Counter:
    case BlockType::Rtc: return 0;
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Multiplexer:
    case BlockType::Pid:
    case BlockType::Ramp:
    case BlockType::Modbus:
    case BlockType::TruthTable: return 1;
    default: return 2;
    }
}

void AddTimer(const CParamListRow& row, Lines& lines)
{
    lines.push_back(ModeLine(row));
    // The value is the timer's mode plus one, so 7 stands for mode 6. That layout has two halves,
    // each with its own time base and preset: slots 1 and 3 for the first, 2 and 4 for the second.
    // The other modes show just the first half.
    if (row.m_nValue != 7) {
        lines.push_back(Item(IDS_LIST_TIME_BASE, row, 1));
        lines.push_back(Item(IDS_LIST_PRESET, row, 3));
        return;
    }
    lines.push_back(LoadCaption(IDS_LIST_TIME_ON_BASE));
    lines.push_back("  " + Item(IDS_LIST_TIME_BASE, row, 1));
    lines.push_back("  " + Item(IDS_LIST_PRESET, row, 3));
    lines.push_back(LoadCaption(IDS_LIST_TIME_OFF_BASE));
    lines.push_back("  " + Item(IDS_LIST_TIME_BASE, row, 2));
    lines.push_back("  " + Item(IDS_LIST_PRESET, row, 4));
}

void AddCounter(const CParamListRow& row, Lines& lines)
{
    lines.push_back(ModeLine(row));
    // Value 8 is counter mode 7, which shows a fixed time and two limits in place of the preset.
    if (row.m_nValue != 8) {
        lines.push_back(Item(IDS_LIST_PRESET, row, 3));
        return;
    }
    lines.push_back(Item(IDS_LIST_FIXED_TIME, row, 32));
    lines.push_back(Item(IDS_LIST_UPPER, row, 33));
    lines.push_back(Item(IDS_LIST_LOWER, row, 34));
}

void AddRtc(const CParamListRow& row, Lines& lines)
{
    lines.push_back(ModeLine(row));
    // Value 3 is clock mode 2, which shows the years and the month and day pairs from slots 38 to
    // 40. The other modes show weekdays and clock times from slots 35 to 37.
    const bool dates = row.m_nValue == 3;
    lines.push_back(dates ? Item(IDS_RTC_YEAR_CAPTION, row, 38) : Item(IDS_RTC_WEEK_CAPTION, row, 35));
    lines.push_back(Item(IDS_LIST_PRESET, row, dates ? 39 : 36));
    lines.push_back(Item(IDS_LIST_PRESET, row, dates ? 40 : 37));
}

// The eight-channel switch table: a header, then one line per channel
// with its three switch digits, period and pulse.
void AddPwmTable(const CParamListRow& row, Lines& lines)
{
    const CString period = LoadCaption(IDS_LIST_PERIOD);
    const int length = period.GetLength();
    // The gaps line up the pulse column for any caption length, given that OperandReferenceText
    // pads its usual texts to five characters. A caption of 6 gets a gap of 2 in the header and 3
    // in the rows, so both reach 8; a caption of 3 gets 4 and 2, so both reach 7.
    const CString gap1 = Blanks(length >= 4 ? 2 : 7 - length);
    const CString gap2 = Blanks(length >= 4 ? length - 3 : 2);
    lines.push_back(LoadCaption(IDS_LIST_SW1) + " " + LoadCaption(IDS_LIST_SW2) + " " + LoadCaption(IDS_LIST_SW3) + "  " + period + gap1
                    + LoadCaption(IDS_LIST_PULSE));
    for (int c = 0; c < 8; ++c) {
        CString line;
        // The channel number in binary gives the switch digits, highest bit first: channel 5 reads
        // 1 0 1. The thirteen characters match the header when the three switch captions have
        // three characters each.
        line.Format(" %d   %d   %d   ", (c >> 2) & 1, (c >> 1) & 1, c & 1);
        lines.push_back(line + row.m_strText[12 + c] + gap2 + row.m_strText[20 + c]);
    }
}

void AddPwm(const CParamListRow& row, Lines& lines)
{
    lines.push_back(ModeLine(row));
    if (row.m_nValue == 1) {
        AddPwmTable(row, lines);
        return;
    }
    // PF starts at column 7, just as the second text does below it after a five-character text and
    // two blanks.
    lines.push_back("PN" + Blanks(5) + "PF");
    lines.push_back(row.m_strText[12] + "  " + row.m_strText[20]);
}

void AddLink(const CParamListRow& row, Lines& lines)
{
    // These lines join caption and text without the blank that Item would add, so any space
    // between them has to come from the caption string.
    lines.push_back(LoadCaption(IDS_SUMMARY_MODE) + row.m_strText[0]);
    lines.push_back(LoadCaption(IDS_LIST_BITS) + row.m_strText[29]);
    lines.push_back(LoadCaption(IDS_LIST_START_COIL) + row.m_strText[30]);
    lines.push_back(LoadCaption(IDS_LIST_START_MEMORY) + row.m_strText[31]);
}

void AddItems(const CParamListRow& row, Lines& lines, std::initializer_list<std::pair<UINT, int>> items)
{
    // The lines follow the order of the list, not of the slots: a PID block shows slot 48 first,
    // then 43 and 47.
    for (const auto& [caption, slot] : items)
        lines.push_back(Item(caption, row, slot));
}

void AddParameterLines(const CParamListRow& row, Lines& lines)
{
    switch (row.m_nType) {
    case BlockType::Timer: AddTimer(row, lines); break;
    case BlockType::Counter: AddCounter(row, lines); break;
    case BlockType::Rtc: AddRtc(row, lines); break;
    case BlockType::Pwm: AddPwm(row, lines); break;
    case BlockType::DataLink: AddLink(row, lines); break;
    case BlockType::AnalogCompare:
        lines.push_back(ModeLine(row));
        lines.push_back(Item(IDS_LIST_PRESET, row, 3) + LoadCaption(IDS_LIST_VOLT));
        break;
    case BlockType::HighSpeedInput: lines.push_back(LoadCaption(IDS_LIST_PRESET) + row.m_strText[3]); break;
    case BlockType::Shift:
        lines.push_back(LoadCaption(IDS_LIST_TYPE) + row.m_strText[41]);
        lines.push_back(LoadCaption(IDS_LIST_NUM) + row.m_strText[42]);
        break;
    case BlockType::DataRegister: AddItems(row, lines, {{IDS_LIST_PRESET, 3}}); break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        AddItems(row, lines, {{IDS_SUMMARY_PRE_VALUE1, 3}, {IDS_SUMMARY_PRE_VALUE2, 4}, {IDS_SUMMARY_PRE_VALUE3, 5}});
        break;
    case BlockType::Multiplexer:
        AddItems(row, lines, {{IDS_SUMMARY_PRE_VALUE1, 3}, {IDS_SUMMARY_PRE_VALUE2, 4},
                              {IDS_SUMMARY_PRE_VALUE3, 5}, {IDS_SUMMARY_PRE_VALUE4, 6}});
        break;
    case BlockType::Pid:
        AddItems(row, lines, {{IDS_SUMMARY_SV, 48}, {IDS_SUMMARY_PV, 43}, {IDS_SUMMARY_TS, 47},
                              {IDS_SUMMARY_KP, 46}, {IDS_SUMMARY_TI, 45}, {IDS_SUMMARY_TD, 44}});
        break;
    case BlockType::Ramp:
        AddItems(row, lines, {{IDS_SUMMARY_LEVEL1, 49}, {IDS_SUMMARY_LEVEL2, 50}, {IDS_SUMMARY_MAX, 51},
                              {IDS_SUMMARY_START_STOP, 52}, {IDS_SUMMARY_RATE, 53}, {IDS_SUMMARY_AR_GAIN, 54},
                              {IDS_SUMMARY_OFFSET, 55}});
        break;
    case BlockType::Modbus:
        lines.push_back(Item(IDS_SUMMARY_MU_OPERAND, row, 56));
        lines.push_back("ID: " + row.m_strText[57]);
        break;
    case BlockType::TruthTable: AddItems(row, lines, {{IDS_SUMMARY_PRE_VALUE, 58}}); break;
    // Types without parameters add nothing here, so their details are just the caption and the
    // label.
    default: break;
    }
}

} // namespace

CString BuildParamListDetails(const CParamListRow& row)
{
    Lines lines{row.m_strText[CParamListRow::kCaptionSlot]};
    AddParameterLines(row, lines);
    lines.push_back(LoadCaption(IDS_LIST_LABEL));
    lines.push_back(Blanks(LabelLead(row.m_nType, row.m_nValue)) + row.m_strText[CParamListRow::kLabelSlot]);
    CString text;
    // The line feed goes before each line but the first, so none follows the label.
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}
