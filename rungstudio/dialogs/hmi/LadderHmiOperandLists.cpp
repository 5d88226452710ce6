// The operands the HMI editor offers as fields: the program's timer,
// counter, clock and comparator coils that are set up, read once as the
// dialog opens, and the combos whose items name each operand's field forms.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "grid/LadderCoilRows.h"
#include "view/CQM5LADDERView.h"

#include "protocol/HexDigits.h"

#include "rungstudio_hmi_ids.h"

#include <cstdio>
#include <initializer_list>

namespace {

const int kTimerNumbers = 31;
const int kBitOperandNumbers[] = {0x0C, 0x3F, 0x0C, 0x04};   // I, M, X, Z
const int kAnalogInputs = 8;
const int kTemperatureInputs = 4;
const int kAnalogOutputs = 4;
const int kGateTimeMode = 8;
// A gate time counter has this many set value items, numbered 1 to 3; its line and short forms
// follow as items 4 and 5.
const int kGateTimeSetValues = 3;

// The record's mode: the high nibble of its byte 2; 0 leaves the element
// without parameters.
int ModeNibble(const BYTE* record)
{
    // A null record counts as mode 0, so callers can pass a lookup result straight in. A byte of
    // 0x32 gives mode 3; the low nibble is dropped.
    return record ? record[1] >> 4 : 0;
}

// Appends to a list ended by -1; a full list takes no more.
void Append(int* list, int& count, int number)
{
    // The end mark moves up with each entry and can land at index kListEntries, so the array
    // passed in needs one int more than that constant.
    if (count >= CLadderHmiTextDlg::kListEntries)
        return;
    list[count++] = number;
    list[count] = -1;
}

CString Form(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString Name(const char* format, int number)
{
    char name[16];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

void AddItem(CComboBox& combo, const CString& text, int number, int item)
{
    // Packs operand number and form into one value, the form in the low nibble: form 2 of operand
    // 0x0A is stored as 10 * 16 + 2 = 162, or 0xA2. A form above 15 would spill into the number.
    // The data goes to the index AddString returns, which holds even if the combo sorts its items.
    combo.SetItemData(combo.AddString(text), DWORD_PTR(number * 16 + item));
}

void AddRemovalItem(CComboBox& combo)
{
    // Data 0 cannot clash with a field form, because forms count from 1 even where the operand
    // number is 0.
    combo.SetItemData(combo.AddString(" "), 0);
}

// An operand's field forms: each item the operand's name and the form's text.
void AddItems(CComboBox& combo, const CString& name, int number, std::initializer_list<CString> forms)
{
    // Forms are numbered by their place in the caller's braces, starting at 1, so reordering such
    // a list changes the item data behind the same text.
    int item = 0;
    for (const CString& form : forms)
        AddItem(combo, name + form, number, ++item);
}

// Inputs, markers and keys: a current value field, then the bare name inline.
void FillBitCombo(CComboBox& combo, const char* format, int last)
{
    combo.ResetContent();
    for (int number = 1; number <= last; ++number)
        AddItems(combo, Name(format, number), number, {Form(IDS_HMI_FORM_VALUE), ""});
    AddRemovalItem(combo);
}

} // namespace

// Reads the coil cell of each ladder row: the second character is the operand letter, the two
// after it the number in hex, and the first decides whether some coils count. Numbers are listed
// in row order.
void CLadderHmiTextDlg::CollectUsedElements()
{
    int timers = 0, counters = 0, clocks = 0, compares = 0;
    // The lists are ended before the view is checked, so without a view the loops in
    // FillOperandCombos stop at once.
    m_anTimerList[0] = m_anCounterList[0] = m_anClockList[0] = m_anCompareList[0] = -1;
    if (!m_pView)
        return;
    const LadderCoilRows rows{g_RowWidth, g_RowCount};
    for (int row = 0; row < rows.rowCount; ++row) {
        const char* coil = CoilCellOfRow(m_pView->m_Text, rows, row);
        const int number = HexPairValue(coil + 2);
        switch (coil[1]) {
        case 'T':
            if (coil[0] == 'A' || ModeNibble(m_pView->m_TimerTable.Record(number)) == 0)
                break;
            // The pair below is added without a look at its own mode. Timer 0x1F has no next
            // number in range, so it is listed alone.
            Append(m_anTimerList, timers, number);
            // A pulse timer runs with the next timer as its pair.
            if (coil[0] == 'P' && number + 1 <= kTimerNumbers)
                Append(m_anTimerList, timers, number + 1);
            break;
        case 'C': {
            const BYTE* record = m_pView->m_CounterTable.Record(number);
            // Above 15 means a nonzero high nibble, the same test ModeNibble serves for the other
            // kinds.
            if (record && record[1] > 15) {
                // Stored at the index Append is about to fill, so mode and number share one index,
                // as FillOperandCombos expects. After the Append, counters would already point one
                // place further.
                m_anCounterMode[counters] = ModeNibble(record);
                Append(m_anCounterList, counters, number);
            }
            break;
        }
        case 'R':
            if (coil[0] != 'A' && coil[0] != 'D' && ModeNibble(m_pView->m_RtcTable.Record(number)) != 0)
                Append(m_anClockList, clocks, number);
            break;
        case 'G':
            if (ModeNibble(m_pView->m_CompareTable.Record(number)) != 0)
                Append(m_anCompareList, compares, number);
            break;
        default:
            break;
        }
    }
}

// Needs the lists from CollectUsedElements and the family names from FillListCombos, so both must
// have run before it.
void CLadderHmiTextDlg::FillOperandCombos()
{
    const CString setValue = Form(IDS_HMI_FORM_SET);
    const CString currentLine = Form(IDS_HMI_FORM_LINE);
    const CString shortForm = Form(IDS_HMI_FORM_SHORT);
    const CString current = Form(IDS_HMI_FORM_VALUE);
    const CString compare = Form(IDS_HMI_FORM_COMPARE);
    const CString setting = Form(IDS_HMI_FORM_SETTING);

    m_TimerCombo.ResetContent();
    for (int k = 0; m_anTimerList[k] >= 0; ++k) {
        const int number = m_anTimerList[k];
        AddItems(m_TimerCombo, Name("T%.2X ", number), number, {setValue, currentLine, shortForm});
    }
    AddRemovalItem(m_TimerCombo);

    m_CounterCombo.ResetContent();
    for (int k = 0; m_anCounterList[k] >= 0; ++k) {
        const int number = m_anCounterList[k];
        const CString name = Name("C%.2X ", number);
        if (m_anCounterMode[k] != kGateTimeMode) {
            AddItems(m_CounterCombo, name, number, {setValue, currentLine, shortForm});
            continue;
        }
        // With three set values the later forms move up: for gate time counter 0x02 the item data
        // runs from 33 to 37, and the line form is item 4, where other counters have it as item 2.
        for (int i = 1; i <= kGateTimeSetValues; ++i)
            AddItem(m_CounterCombo, name + setting + Name(" %d", i) + current, number, i);
        AddItem(m_CounterCombo, name + currentLine, number, kGateTimeSetValues + 1);
        AddItem(m_CounterCombo, name + shortForm, number, kGateTimeSetValues + 2);
    }
    AddRemovalItem(m_CounterCombo);

    m_ClockCombo.ResetContent();
    for (int k = 0; m_anClockList[k] >= 0; ++k)
        AddItems(m_ClockCombo, Name("R%.2X ", m_anClockList[k]), m_anClockList[k], {setting, shortForm});
    AddRemovalItem(m_ClockCombo);

    m_CompareCombo.ResetContent();
    for (int k = 0; m_anCompareList[k] >= 0; ++k)
        AddItems(m_CompareCombo, Name("G%.2X ", m_anCompareList[k]), m_anCompareList[k],
                 {compare + current, "Ax", "Ay"});
    AddRemovalItem(m_CompareCombo);

    FillBitCombo(m_InputCombo, "I%.2X", kBitOperandNumbers[0]);
    FillBitCombo(m_MarkerCombo, "M%.2X", kBitOperandNumbers[1]);
    FillBitCombo(m_ExpInputCombo, "X%.2X", kBitOperandNumbers[2]);
    FillBitCombo(m_KeyCombo, "Z%.2X", kBitOperandNumbers[3]);

    m_DataRegFormCombo.ResetContent();
    // No register is named here: number 0 leaves the bare form numbers 1 to 3 as item data.
    AddItems(m_DataRegFormCombo, "", 0, {setValue, currentLine, shortForm});
    AddRemovalItem(m_DataRegFormCombo);

    // Setting the selection from code sends no change notification, so the list that depends on it
    // is filled by hand.
    m_AnalogFamilyCombo.SetCurSel(0);
    FillAnalogCombo();
}

// The analog operands of the family chosen: inputs and temperature inputs
// show their current value, outputs also their set value.
void CLadderHmiTextDlg::FillAnalogCombo()
{
    const CString value = Form(IDS_HMI_FORM_VALUE);
    m_AnalogCombo.ResetContent();
    // The cases follow the order of the names FillListCombos adds; index 0 and no selection both
    // fall to the analog inputs.
    switch (m_AnalogFamilyCombo.GetCurSel()) {
    case 1:
        for (int number = 1; number <= kTemperatureInputs; ++number)
            AddItems(m_AnalogCombo, Name("AT%.2X", number), number, {value, ""});
        break;
    case 2:
        // The extra set form comes first, so the current value is item 2 here but item 1 for the
        // other families: AQ02 stores 34 for it, AT02 stores 33.
        for (int number = 1; number <= kAnalogOutputs; ++number)
            AddItems(m_AnalogCombo, Name("AQ%.2X", number), number, {Form(IDS_HMI_FORM_SET), value, ""});
        break;
    default:
        for (int number = 1; number <= kAnalogInputs; ++number)
            AddItems(m_AnalogCombo, Name("A%.2X", number), number, {value, ""});
        break;
    }
    AddRemovalItem(m_AnalogCombo);
    // The removal item was just added, so the count is at least 1 and the index is valid.
    m_AnalogCombo.SetCurSel(m_AnalogCombo.GetCount() - 1);
}

void CLadderHmiTextDlg::OnSelchangeAnalogFamily()
{
    FillAnalogCombo();
}
