// Operand fields written at the cursor from the operand combos: a field over
// the cursor's whole line, an inline field at the cursor where it fits, the
// clock value field over three lines, and the removal item that blanks the
// cursor's line. Each write draws its field and marks the screens changed.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "view/CQM5LADDERView.h"

#include "grid/HmiScreenFields.h"
#include "hmi/CHmiScreenReader.h"
#include "protocol/CRelayProtocol.h"

#include <cstring>

namespace {

const BYTE kSetValueLine = CHmiScreenReader::kParameterRow;
const BYTE kCurrentValueLine = CHmiScreenReader::kCurrentRow;
const int kLines = CHmiScreenReader::kRows;
const int kClockLines = 3;
const int kGateTimeMode = 8;
const int kGateTimeSetValues = 3;
// The type digits of a comparator's three items: its compare value, Ax, Ay.
const char kCompareTypes[] = {'3', '1', '2'};
enum AnalogFamily { kAnalogInputs, kTemperatureInputs, kAnalogOutputs };

// An inline field's bytes after the marker, letter and number, and the cells
// it takes on the LCD.
struct InlineForm {
    int trailers;
    int extent;
    int lastColumn;
};

const InlineForm kTimerInline{1, 5, 11};
const InlineForm kCounterInline{2, 6, 10};
const InlineForm kGateCounterInline{0, 4, 12};
const InlineForm kBitInline{0, 4, 12};
const InlineForm kDataRegInline{2, 6, 10};
const InlineForm kAnalogInputInline{1, 5, 11};
const InlineForm kTemperatureInline{1, 7, 9};
const InlineForm kAnalogOutputInline{1, 6, 10};

} // namespace

void CLadderHmiTextDlg::ChooseFieldItem(CComboBox& combo, const std::function<void(int number, int item)>& insert)
{
    const int chosen = combo.GetCurSel();
    if (chosen < 0)
        return;
    const int data = int(combo.GetItemData(chosen));
    BYTE before[kCells];
    std::memcpy(before, m_abText[m_nScreen], kCells);
    if (data == 0)
        RemoveCursorLine();
    else
        insert(data >> 4, data & 0x0F);
    // A field that does not fit where the cursor is changes nothing.
    if (data == 0 || std::memcmp(before, m_abText[m_nScreen], kCells) != 0)
        m_bModified = 1;
    RepaintLcd();
}

void CLadderHmiTextDlg::OnSelchangeTimer()
{
    ChooseFieldItem(m_TimerCombo, [this](int number, int item) { InsertTimerItem(number, item); });
}

void CLadderHmiTextDlg::OnSelchangeCounter()
{
    ChooseFieldItem(m_CounterCombo, [this](int number, int item) { InsertCounterItem(number, item); });
}

void CLadderHmiTextDlg::OnSelchangeClock()
{
    ChooseFieldItem(m_ClockCombo, [this](int number, int item) { InsertClockItem(number, item); });
}

void CLadderHmiTextDlg::OnSelchangeCompare()
{
    ChooseFieldItem(m_CompareCombo, [this](int number, int item) { InsertCompareItem(number, item); });
}

void CLadderHmiTextDlg::OnSelchangeInput()
{
    ChooseFieldItem(m_InputCombo, [this](int number, int item) { InsertBitItem('I', number, item); });
}

void CLadderHmiTextDlg::OnSelchangeMarker()
{
    ChooseFieldItem(m_MarkerCombo, [this](int number, int item) { InsertBitItem('M', number, item); });
}

void CLadderHmiTextDlg::OnSelchangeExpInput()
{
    ChooseFieldItem(m_ExpInputCombo, [this](int number, int item) { InsertBitItem('X', number, item); });
}

void CLadderHmiTextDlg::OnSelchangeKey()
{
    ChooseFieldItem(m_KeyCombo, [this](int number, int item) { InsertBitItem('Z', number, item); });
}

void CLadderHmiTextDlg::OnSelchangeDataRegForm()
{
    ChooseFieldItem(m_DataRegFormCombo, [this](int, int item) { InsertDataRegItem(item); });
}

void CLadderHmiTextDlg::OnSelchangeAnalog()
{
    ChooseFieldItem(m_AnalogCombo, [this](int number, int item) { InsertAnalogItem(number, item); });
}

void CLadderHmiTextDlg::InsertTimerItem(int number, int item)
{
    if (item == 1 || item == 2)
        WriteWholeLineField(item == 1 ? kSetValueLine : kCurrentValueLine, 'T', number, '1');
    else if (!WriteInlineField('T', number, kTimerInline.extent, kTimerInline.lastColumn, kTimerInline.trailers))
        CursorToNextLine();
}

// A counter that does not fit where the cursor is leaves the cursor there.
void CLadderHmiTextDlg::InsertCounterItem(int number, int item)
{
    if (CounterMode(number) != kGateTimeMode) {
        if (item == 1 || item == 2)
            WriteWholeLineField(item == 1 ? kSetValueLine : kCurrentValueLine, 'C', number, '1');
        else
            WriteInlineField('C', number, kCounterInline.extent, kCounterInline.lastColumn, kCounterInline.trailers);
        return;
    }
    if (item <= kGateTimeSetValues)
        WriteWholeLineField(kSetValueLine, 'C', number, char('0' + item));
    else if (item == kGateTimeSetValues + 1)
        WriteWholeLineField(kCurrentValueLine, 'C', number, '1');
    else
        WriteInlineField('C', number, kGateCounterInline.extent, kGateCounterInline.lastColumn,
                         kGateCounterInline.trailers);
}

void CLadderHmiTextDlg::InsertClockItem(int number, int item)
{
    if (item == 1)
        WriteClockField(number);
    else
        WriteWholeLineField(kCurrentValueLine, 'R', number, '1');
}

void CLadderHmiTextDlg::InsertCompareItem(int number, int item)
{
    if (item >= 1 && item <= 3)
        WriteWholeLineField(kSetValueLine, 'G', number, kCompareTypes[item - 1]);
}

void CLadderHmiTextDlg::InsertBitItem(char letter, int number, int item)
{
    if (item == 1) {
        WriteWholeLineField(kCurrentValueLine, letter, number, ' ');
        return;
    }
    // From the last column it fits in, the field ends the line.
    if (!WriteInlineField(letter, number, kBitInline.extent, kBitInline.lastColumn, kBitInline.trailers))
        CursorToNextLine();
}

// The register is the one chosen in the register list; without one the
// form's item removes the line's field.
void CLadderHmiTextDlg::InsertDataRegItem(int item)
{
    const int chosen = m_DataRegCombo.GetCurSel();
    if (chosen < 0) {
        RemoveCursorLine();
        return;
    }
    const int number = chosen + 1;
    if (item == 1 || item == 2)
        WriteWholeLineField(item == 1 ? kSetValueLine : kCurrentValueLine, 'D', number, '1');
    else if (!WriteInlineField('D', number, kDataRegInline.extent, kDataRegInline.lastColumn, kDataRegInline.trailers))
        CursorToNextLine();
}

void CLadderHmiTextDlg::InsertAnalogItem(int number, int item)
{
    bool written = true;
    switch (m_AnalogFamilyCombo.GetCurSel()) {
    case kTemperatureInputs:
        if (item == 1)
            WriteWholeLineField(kCurrentValueLine, 'W', number, ' ');
        else
            written = WriteInlineField('W', number, kTemperatureInline.extent, kTemperatureInline.lastColumn,
                                       kTemperatureInline.trailers);
        break;
    case kAnalogOutputs:
        if (item == 1 || item == 2)
            WriteWholeLineField(item == 1 ? kSetValueLine : kCurrentValueLine, 'O', number, '1');
        else
            written = WriteInlineField('O', number, kAnalogOutputInline.extent, kAnalogOutputInline.lastColumn,
                                       kAnalogOutputInline.trailers);
        break;
    default:
        if (item == 1)
            WriteWholeLineField(kCurrentValueLine, 'A', number, ' ');
        else
            written = WriteInlineField('A', number, kAnalogInputInline.extent, kAnalogInputInline.lastColumn,
                                       kAnalogInputInline.trailers);
        break;
    }
    if (!written)
        CursorToNextLine();
}

void CLadderHmiTextDlg::WriteWholeLineField(BYTE marker, char letter, int number, char type)
{
    const int line = m_nCursor / kColumns;
    RemoveWholeLineField(line);
    BlankCells(line * kColumns, kColumns);
    ShownScreenEdit().WriteLineField(line, marker, letter, number, type);
    InsertOperandField(letter, number, CharDigitValue(type), line * kColumns);
    CursorToNextLine();
}

// The field's marker, letter, number and `trailers` placeholder bytes at the
// cursor, once nothing it would cut remains; false when it does not fit.
bool CLadderHmiTextDlg::WriteInlineField(char letter, int number, int extent, int lastColumn, int trailers)
{
    if (m_nCursor % kColumns > lastColumn)
        return false;
    const int line = m_nCursor / kColumns;
    CHmiScreenEdit edit = ShownScreenEdit();
    edit.RemoveGlyphsSplitByField(m_nCursor, extent);
    RemoveWholeLineField(line);
    edit.RemoveInlineFieldsOfLine(line);
    BYTE* text = m_abText[m_nScreen] + m_nCursor;
    text[0] = CHmiScreenReader::kInlineField;
    text[1] = BYTE(letter);
    text[2] = BYTE(CRelayProtocol::NibbleToHex(number >> 4));
    text[3] = BYTE(CRelayProtocol::NibbleToHex(number & 0x0F));
    std::memset(text + 4, '#', size_t(trailers));
    InsertOperandField(letter, number, 0, m_nCursor);
    m_nCursor = (m_nCursor + extent) % kCells;
    return true;
}

// Only lines 1 and 2 start a clock value field: it takes the line and the
// two below it.
void CLadderHmiTextDlg::WriteClockField(int number)
{
    const int line = m_nCursor / kColumns;
    if (line + kClockLines > kLines)
        return;
    for (int k = 0; k < kClockLines; ++k) {
        RemoveWholeLineField(line + k);
        BlankCells((line + k) * kColumns, kColumns);
    }
    for (int k = 0; k < kClockLines; ++k)
        ShownScreenEdit().WriteLineField(line + k, kSetValueLine, 'R', number, char('1' + k));
    InsertOperandField('R', number, 1, line * kColumns);
    m_nCursor = (line + kClockLines) * kColumns % kCells;
}

void CLadderHmiTextDlg::RemoveCursorLine()
{
    const int line = m_nCursor / kColumns;
    RemoveWholeLineField(line);
    BlankCells(line * kColumns, kColumns);
    CursorToNextLine();
}

void CLadderHmiTextDlg::CursorToNextLine()
{
    m_nCursor = (m_nCursor / kColumns + 1) * kColumns % kCells;
}

int CLadderHmiTextDlg::CounterMode(int number) const
{
    const BYTE* record = m_pView ? m_pView->m_CounterTable.Record(number) : nullptr;
    return record ? record[1] >> 4 : 0;
}
