// The PID page: its lists, how it shows an element and its current values,
// and the mode choice.
#include "dialogs/element/pages/CPidPageDlg.h"
#include "dialogs/element/LoadedText.h"

#include "document/LadderGlobals.h"
#include "grid/PidRecord.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

const int kBlockBytes = 500;
const int kSourceKinds = 13;
const char* const kStatusFamilies[] = {"None", "M", "N"};

// The texts of the current values, in the order of CPidPageDlg::m_astrNow.
const int kNowIds[] = {IDC_PID_OUTPUT_NOW, IDC_PID_SET_NOW,      IDC_PID_PROCESS_NOW, IDC_PID_SAMPLE_NOW,
                       IDC_PID_GAIN_NOW,   IDC_PID_INTEGRAL_NOW, IDC_PID_DERIVATIVE_NOW};

// Gives null when the control is missing or is no combo box.
CComboBox* ListOf(CWnd& page, int id)
{
    return dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}

} // namespace

BEGIN_MESSAGE_MAP(CPidPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PID_MODE, OnSelchangeMode)
END_MESSAGE_MAP()

CPidPageDlg::CPidPageDlg()
    : CElementPageDlg(IDD, kKindPid, kBlockBytes),
      m_fieldSetValue(*this, 1, {IDC_PID_SET_SOURCE, IDC_PID_SET_NUMBER, IDC_PID_SET_VALUE},
                      COperandField::Offer::ShowOne, kPidSignedLow, kPidSignedHigh),
      m_fieldProcessValue(*this, 2, {IDC_PID_PROCESS_SOURCE, IDC_PID_PROCESS_NUMBER, IDC_PID_PROCESS_VALUE},
                          COperandField::Offer::ShowOne, kPidSignedLow, kPidSignedHigh),
      m_fieldSampleTime(*this, 3, {IDC_PID_SAMPLE_SOURCE, IDC_PID_SAMPLE_NUMBER, IDC_PID_SAMPLE_VALUE}),
      m_fieldGain(*this, 4, {IDC_PID_GAIN_SOURCE, IDC_PID_GAIN_NUMBER, IDC_PID_GAIN_VALUE}),
      m_fieldDerivative(*this, 5, {IDC_PID_DERIVATIVE_SOURCE, IDC_PID_DERIVATIVE_NUMBER, IDC_PID_DERIVATIVE_VALUE}),
      m_fieldIntegral(*this, 6, {IDC_PID_INTEGRAL_SOURCE, IDC_PID_INTEGRAL_NUMBER, IDC_PID_INTEGRAL_VALUE}),
      m_fieldStatus(*this)
{
    // The status field is registered along with the six values, though it is placed separately in
    // LoadElement because it has two byte pointers of its own.
    for (CPageField* field :
         std::initializer_list<CPageField*>{&m_fieldSetValue, &m_fieldProcessValue, &m_fieldSampleTime, &m_fieldGain,
                                            &m_fieldDerivative, &m_fieldIntegral, &m_fieldStatus})
        AddField(*field);
}

void CPidPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    // Position i ties a control to its text, so kNowIds and the array in ShowCurrentValues have to
    // keep the same order.
    for (size_t i = 0; i < std::size(kNowIds); ++i)
        DDX_Text(pDX, kNowIds[i], m_astrNow[i]);
}

BOOL CPidPageDlg::OnInitDialog()
{
    // Stays in effect until the return and so covers the filling of the lists too.
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    FillLists();
    m_fieldSetValue.Init();
    m_fieldProcessValue.Init();
    return TRUE;
}

// Empties each list before filling it, so a second call would not double the entries. The position
// of an entry carries its meaning: a source kind is its index in g_strOperandPrefix.
void CPidPageDlg::FillLists()
{
    if (CComboBox* numbers = NumberList()) {
        numbers->ResetContent();
        for (int number = 1; number <= kPidCount; ++number) {
            CString text;
            text.Format("%.2X", number);
            numbers->AddString(text);
        }
    }
    if (CComboBox* modes = ListOf(*this, IDC_PID_MODE)) {
        modes->ResetContent();
        // Modes count from 0, so an entry's position is the mode itself, with no offset of 1 as in
        // the element number list. One character per mode is enough only up to mode 9.
        for (int mode = 0; mode < kPidModes; ++mode)
            modes->AddString(CString(char('0' + mode)));
    }
    for (CAnalogOperandFieldBase* field :
         std::initializer_list<CAnalogOperandFieldBase*>{&m_fieldSetValue, &m_fieldProcessValue, &m_fieldSampleTime,
                                                        &m_fieldGain, &m_fieldDerivative, &m_fieldIntegral}) {
        field->m_listKind.ResetContent();
        for (int kind = 0; kind < kSourceKinds; ++kind)
            field->m_listKind.AddString(g_strOperandPrefix[kind]);
    }
    if (CComboBox* families = ListOf(*this, IDC_MARKER_FAMILY)) {
        families->ResetContent();
        for (const char* family : kStatusFamilies)
            families->AddString(family);
    }
}

// Points the fields at the element's bytes in m_Block and shows them. The index counts from 0
// while PidRecordOf counts from 1: index 2 is the element listed as 03. Without a record nothing
// on the page changes.
void CPidPageDlg::LoadElement(int index)
{
    BYTE* record = PidRecordOf(m_Block, index + 1);
    if (!record)
        return;
    const Showing showing(*this);
    ShowNumberAndName(index);
    const int mode = PidMode(record);
    // A stored mode beyond the known ones clears the selection and the description, and the record
    // keeps it until the user picks another.
    ListOf(*this, IDC_PID_MODE)->SetCurSel(mode < kPidModes ? mode : -1);
    // The descriptions have consecutive string ids, so mode 3 uses IDS_PID_MODE_FIRST + 3.
    SetDlgItemText(IDC_PID_MODE_TEXT, mode < kPidModes ? LoadedText(UINT(IDS_PID_MODE_FIRST + mode)) : CString());
    ShowValues(record);
    m_fieldStatus.Place(&record[kPidStatusFamilyByte], &record[kPidStatusNumberByte]);
    m_fieldStatus.Show();
    // Emptied on each load, or the values of an element shown earlier would stay when the view is
    // not running.
    for (CString& text : m_astrNow)
        text.Empty();
    if (IsViewRunning())
        ShowCurrentValues(index);
    // Comes last, when the current values have been filled in or left empty.
    ShowData();
}

void CPidPageDlg::ShowValues(BYTE* record)
{
    // The numbers are value positions in the record and match those given to the fields in the
    // constructor. The derivative is 5 and the integral 6, the reverse of their order among the
    // current values.
    const std::pair<CAnalogOperandFieldBase*, int> values[] = {
        {&m_fieldSetValue, 1}, {&m_fieldProcessValue, 2}, {&m_fieldSampleTime, 3},
        {&m_fieldGain, 4},     {&m_fieldDerivative, 5},   {&m_fieldIntegral, 6},
    };
    for (const auto& [field, value] : values) {
        field->Place(record + PidValueByte(value));
        field->Show();
    }
}

// While the program runs the page only shows, with the element's output and
// the values it works with.
void CPidPageDlg::ShowCurrentValues(int index)
{
    // The controls are locked before the checks below, so they are locked even when there is no
    // state to show.
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_MARKER_FAMILY, IDC_MARKER_NUMBER, IDC_PID_MODE});
    if (!m_pView || index < 0 || index >= kPidCount)
        return;
    const SPidState& state = m_pView->m_PidState[index];
    // Follows the order of kNowIds, with the integral before the derivative; swapping two entries
    // would show a value in the wrong control.
    const int now[] = {state.nResult, state.nSetValue,     state.nProcessValue,  state.nSampleTime,
                       state.nGain,   state.nIntegralTime, state.nDerivativeTime};
    for (size_t i = 0; i < std::size(now); ++i)
        m_astrNow[i] = LiveValueText(now[i], true);
}

// Copies m_BlockSaved over the working block first, so changes that are only in m_Block are
// dropped when the user moves to another element. LoadElement then places the fields on the new
// record.
void CPidPageDlg::OnSelchangeNumber()
{
    m_Block = m_BlockSaved;
    const int position = SelectionOf(IDC_ELEMENT_NUMBER);
    if (position >= 0)
        LoadElement(position);
}

void CPidPageDlg::OnSelchangeMode()
{
    BYTE* record = PidRecordOf(m_Block, m_nIndex + 1);
    const int position = SelectionOf(IDC_PID_MODE);
    if (!record || position < 0)
        return;
    // The list position is the mode, so it is stored as it is; the reload brings the description
    // in line with it.
    SetPidMode(record, position);
    LoadElement(m_nIndex);
    GetDlgItem(IDC_PID_MODE)->SetFocus();
}
