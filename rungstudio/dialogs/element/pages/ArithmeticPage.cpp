// The add/subtract and multiply/divide pages: their lists, showing an
// element and its live values.
#include "dialogs/element/pages/CArithmeticPageDlg.h"

#include "document/LadderGlobals.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_element_ids.h"

namespace {

const int kBlockBytes = 800;
const int kRecordSize = 20;
const int kElements = 0x1F;
const int kLowest = -32768;
const int kHighest = 32767;
// Three operands of three bytes fill bytes 1 to 9 of a record, so the marker follows at 10.
const int kMarkerFamilyByte = 10;
const int kMarkerNumberByte = 11;

// Here value is the zero-based operand, 0 to 2, and is not checked.
COperandField::Ids OperandIds(int value)
{
    const int kinds[] = {IDC_ARITH_KIND_1, IDC_ARITH_KIND_2, IDC_ARITH_KIND_3};
    const int numbers[] = {IDC_ARITH_NUMBER_1, IDC_ARITH_NUMBER_2, IDC_ARITH_NUMBER_3};
    const int constants[] = {IDC_ARITH_VALUE_1, IDC_ARITH_VALUE_2, IDC_ARITH_VALUE_3};
    return {kinds[value], numbers[value], constants[value]};
}

CAnalogOperandField Operand(CFieldHost& host, int value)
{
    // Slots count from 1. The limits are the full signed 16-bit range and, unlike the ramp page's
    // levels, do not follow a mode.
    return CAnalogOperandField(host, value + 1, OperandIds(value), COperandField::Offer::EnableOne, kLowest,
                               kHighest);
}

void Fill(CWnd& page, int id, std::initializer_list<const char*> entries)
{
    CComboBox* list = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    if (!list)
        return;
    list->ResetContent();
    for (const char* entry : entries)
        list->AddString(entry);
}

} // namespace

CArithmeticPageDlg::CArithmeticPageDlg(UINT nIDTemplate, int kind, int neutral,
                                       CMarkerEntryField::ListChoice markerListChoice)
    : CElementPageDlg(nIDTemplate, kind, kBlockBytes),
      m_operands{Operand(*this, 0), Operand(*this, 1), Operand(*this, 2)}, m_marker(*this),
      m_markerEntry(*this, markerListChoice)
{
    for (CAnalogOperandField& operand : m_operands) {
        // The derived pages pass the constant that leaves a result unchanged: 0 for adding and
        // subtracting, 1 for multiplying and dividing.
        operand.SetNeutralConstant(neutral);
        AddField(operand);
    }
    AddField(m_marker);
    AddField(m_markerEntry);
}

BOOL CArithmeticPageDlg::OnInitDialog()
{
    const BOOL result = CElementPageDlg::OnInitDialog();
    // Comes before the loop so that the kind lists have their entries when each operand's Init
    // runs.
    FillLists();
    for (CAnalogOperandField& operand : m_operands)
        operand.Init();
    return result;
}

void CArithmeticPageDlg::FillLists()
{
    if (CComboBox* list = NumberList()) {
        list->ResetContent();
        // Numbers are hexadecimal, 01 to 1F, and added in order, so position 0 is element 01.
        for (int number = 1; number <= kElements; ++number) {
            CString text;
            text.Format("%.2X", number);
            list->AddString(text);
        }
    }
    for (CAnalogOperandField& operand : m_operands) {
        operand.m_listKind.ResetContent();
        for (const char* kind : g_strOperandPrefix)
            operand.m_listKind.AddString(kind);
    }
    Fill(*this, IDC_MARKER_FAMILY, {"none", "M", "N"});
    Fill(*this, IDC_ARITH_MARKER_LIST, {"M", "N"});
}

void CArithmeticPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ARITH_RESULT, m_strResult);
}

BYTE* CArithmeticPageDlg::RecordOf(int index)
{
    // Records start at byte 1 of the block, so index 2 starts at 41. The record's end is tested
    // too: in 800 bytes index 38 ends within the block, while index 39 would need 801 and gives
    // null.
    const size_t at = size_t(kRecordSize * index + 1);
    return index >= 0 && at + kRecordSize <= m_Block.size() ? &m_Block[at] : nullptr;
}

void CArithmeticPageDlg::LoadElement(int index)
{
    BYTE* record = RecordOf(index);
    if (!record)
        return;
    ShowNumberAndName(index);
    for (size_t value = 0; value < m_operands.size(); ++value) {
        CAnalogOperandField& operand = m_operands[value];
        // Both texts are cleared first so that nothing from the element shown before can remain in
        // the edit this operand leaves unused.
        operand.m_strValue.Empty();
        operand.m_strNumber.Empty();
        operand.Place(record + 1 + 3 * value);
        operand.Show();
    }
    m_marker.Place(record + kMarkerFamilyByte, record + kMarkerNumberByte);
    // Both marker fields work on the same two bytes, so both must move together when the element
    // changes.
    m_markerEntry.Place(record + kMarkerFamilyByte, record + kMarkerNumberByte);
    m_marker.Show();
    // The result stays blank unless the program runs; ShowLiveValues fills it before ShowData.
    m_strResult.Empty();
    if (IsViewRunning())
        ShowLiveValues(index);
    ShowData();
}

// While the program runs only the symbol name can change.
void CArithmeticPageDlg::ShowLiveValues(int index)
{
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_MARKER_FAMILY, IDC_MARKER_NUMBER});
    // Without a view, or with an index outside 0 to 30, both derived pages return zeros, and the
    // result then reads 00000. A result of -42 reads -00042.
    const ArithmeticLive live = LiveValues(index);
    m_strResult.Format("%.5d", live.nResult);
    for (size_t value = 0; value < m_operands.size(); ++value)
        m_operands[value].ShowLive(live.nValues[value], false);
}
