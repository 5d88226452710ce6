// The multiplexer page: its record (20 bytes: the setting, four values from
// byte 2, the selectors at bytes 14 and 16) and its live values.
#include "dialogs/element/pages/CMuxPageDlg.h"

#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

namespace {

const int kBlockBytes = 400;
const int kRecordSize = 20;
const int kFirstValueByte = 2;
const int kSelectorByte = 14;
const int kLowest = -32768;
const int kHighest = 32767;

// Builds one value field; the limits are the full range of a signed 16-bit number.
CAnalogOperandField Value(CFieldHost& host, int slot, int kind, int number, int constant)
{
    return CAnalogOperandField(host, slot, {kind, number, constant}, COperandField::Offer::ShowOne, kLowest,
                               kHighest);
}

} // namespace

// Slots 1 to 4 follow the order of the values in the record, and LoadElement relies on that order
// when it places the fields by array position.
CMuxPageDlg::CMuxPageDlg()
    : CSelectorPageDlg(IDD, kKindMux, kBlockBytes, kRecordSize,
                       {IDC_ANALOG_NOW_1, IDC_ANALOG_NOW_2, IDC_ANALOG_NOW_3, IDC_ANALOG_NOW_4}),
      m_values{Value(*this, 1, IDC_ANALOG_KIND_1, IDC_ANALOG_NUMBER_1, IDC_ANALOG_VALUE_1),
               Value(*this, 2, IDC_ANALOG_KIND_2, IDC_ANALOG_NUMBER_2, IDC_ANALOG_VALUE_2),
               Value(*this, 3, IDC_ANALOG_KIND_3, IDC_ANALOG_NUMBER_3, IDC_ANALOG_VALUE_3),
               Value(*this, 4, IDC_ANALOG_KIND_4, IDC_ANALOG_NUMBER_4, IDC_ANALOG_VALUE_4)}
{
    for (CAnalogOperandField& value : m_values)
        AddOperand(value);
}

BOOL CMuxPageDlg::OnInitDialog()
{
    CSelectorPageDlg::OnInitDialog();
    for (CAnalogOperandField& value : m_values)
        value.Init();
    return TRUE;
}

// Shows the stored element first and then, while the view runs, its current values; an index
// without a record leaves the page unchanged.
void CMuxPageDlg::LoadElement(int index)
{
    BYTE* record = RecordOf(index);
    if (!record)
        return;
    const Showing showing(*this);
    ShowCommon(index, record, kSelectorByte);
    for (size_t i = 0; i < m_values.size(); ++i) {
        // Each value takes three bytes, so the four start at bytes 2, 5, 8 and 11, and the last
        // one ends at byte 13, just before the first selector.
        m_values[i].Place(record + kFirstValueByte + 3 * i);
        m_values[i].Show();
    }
    if (IsViewRunning() && m_pView) {
        const SMuxState& state = m_pView->m_MuxState[index];
        // The two pointers span the four current inputs.
        ShowRunning(state.nResult, {state.nValues, state.nValues + 4});
    }
    ShowData();
}
