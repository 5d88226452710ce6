// The counter page: its lists, loading a counter by mode and switching
// modes.
#include "dialogs/element/pages/CCounterPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/LoadedText.h"

#include "grid/CounterRecord.h"
#include "operands/OperandKinds.h"
#include "operands/UnsignedOperand.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_ids.h"

using namespace counterrecord;

namespace {

// Byte 0 of the block belongs to no record: counter index 0 takes bytes 1 to 10 and index 30, the
// last, bytes 301 to 310.
const int kBlockBytes = 400;
const int kRecordSize = 10;
const int kCounters = 0x1F;
const int kCompactCounters = 0x0F;
const int kModes = 9;
// The counters' extra bytes (the gate time's third) follow the records.
const int kExtraBytes = 349;

// The controls of the frequency window, shown in mode 8 only.
const int kWindowControls[] = {IDC_COUNTER_WINDOW_GROUP, IDC_COUNTER_GATE_NUMBER, IDC_COUNTER_OFF_LABEL,
                               IDC_COUNTER_GATE,         IDC_COUNTER_GATE_ELAPSED, IDC_COUNTER_OFF,
                               IDC_COUNTER_OFF_KIND,     IDC_COUNTER_OFF_NUMBER,   IDC_COUNTER_GATE_LABEL,
                               IDC_COUNTER_ELAPSED_LABEL};

// The controls that edit a counter of modes 1 to 7.
const int kCountingControls[] = {IDC_COUNTER_PRESET,        IDC_COUNTER_PRESET_KIND,      IDC_COUNTER_PRESET_NUMBER,
                                 IDC_COUNTER_DIRECTION,     IDC_COUNTER_DIRECTION_NUMBER, IDC_COUNTER_RESET,
                                 IDC_COUNTER_RESET_NUMBER};

} // namespace

BEGIN_MESSAGE_MAP(CCounterPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_COUNTER_MODE, OnSelchangeMode)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CCounterPageDlg::CCounterPageDlg()
    : CElementPageDlg(IDD, kKindCounter, kBlockBytes),
      m_fieldGate(*this, 1, {IDC_COUNTER_GATE_KIND, IDC_COUNTER_GATE_NUMBER, IDC_COUNTER_GATE},
                  CUnsignedOperandField::Constant::GateTime),
      m_fieldPreset(*this, 2, {IDC_COUNTER_PRESET_KIND, IDC_COUNTER_PRESET_NUMBER, IDC_COUNTER_PRESET},
                    CUnsignedOperandField::Constant::SixDigits),
      m_fieldOff(*this, 3, {IDC_COUNTER_OFF_KIND, IDC_COUNTER_OFF_NUMBER, IDC_COUNTER_OFF},
                 CUnsignedOperandField::Constant::SixDigits),
      m_fieldDirection(*this, IDC_COUNTER_DIRECTION, IDC_COUNTER_DIRECTION_NUMBER),
      m_fieldReset(*this, IDC_COUNTER_RESET, IDC_COUNTER_RESET_NUMBER)
{
    // The list's type is written out because the fields are of different classes, and a braced
    // list of mixed pointers has no type to deduce.
    for (CPageField* field : std::initializer_list<CPageField*>{&m_fieldGate, &m_fieldPreset, &m_fieldOff,
                                                                &m_fieldDirection, &m_fieldReset})
        AddField(*field);
}

BOOL CCounterPageDlg::OnInitDialog()
{
    const BOOL result = CElementPageDlg::OnInitDialog();
    FillElementNumbers(IsCompact() ? kCompactCounters : kCounters);
    // The list starts at 0, so an entry's position is the mode itself; ShowMode and
    // OnSelchangeMode rely on that.
    FillNumbers(dynamic_cast<CComboBox*>(GetDlgItem(IDC_COUNTER_MODE)), 0, kModes, "%d");
    for (CUnsignedOperandField* field : {&m_fieldGate, &m_fieldPreset, &m_fieldOff})
        field->Init();
    m_fieldDirection.FillList();
    m_fieldReset.FillList();
    m_rcPicture = PictureRect();
    return result;
}

void CCounterPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COUNTER_COUNT, m_strCount);
    DDX_Text(pDX, IDC_COUNTER_GATE_ELAPSED, m_strGateElapsed);
}

BYTE* CCounterPageDlg::RecordOf(int index)
{
    // Index 2 starts at byte 21. A record that would run past the end of the block gives nullptr,
    // which callers take as nothing to show or change.
    const size_t at = size_t(kRecordSize * index + 1);
    return at + kRecordSize <= m_Block.size() ? &m_Block[at] : nullptr;
}

// Binds the fields to the bytes of one counter according to its mode, then shows them. The order
// matters: old bindings are cut first, the mode's fields are placed and shown, the high-speed
// input overrides some of them, and the running values come last.
void CCounterPageDlg::LoadElement(int index)
{
    BYTE* record = RecordOf(index);
    if (!record)
        return;
    ShowNumberAndName(index);
    m_nMode = Mode(record);
    ShowMode(m_nMode);
    // Cuts the bindings to the counter shown before. Mode 7 does not place the direction field
    // again, and mode 8 places neither contact field, so without this they would still point into
    // another record or at bytes with a new meaning.
    m_fieldDirection.m_pHighSpeedInput = nullptr;
    m_fieldDirection.Place(nullptr, nullptr);
    m_fieldReset.Place(nullptr, nullptr);
    m_strCount.Empty();
    m_strGateElapsed.Empty();
    if (m_nMode == kWindowMode)
        ShowWindowFields(record, index);
    else
        ShowCountingFields(record, m_nMode);
    // Has to follow ShowCountingFields, which enables the direction list that this call disables
    // again.
    if (m_nMode == kHighSpeedMode || m_nMode == kWindowMode)
        ShowHighSpeedInput(m_nMode);
    ShowNote();
    // Comes after the fields are shown, since it disables their controls and replaces the gate
    // time's text.
    if (IsViewRunning())
        ShowLiveValues(index);
    ShowData();
    InvalidateRect(&m_rcPicture, TRUE);
}

void CCounterPageDlg::ShowMode(int mode)
{
    // A mode without an entry in the list leaves the combo box with no selection.
    if (CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COUNTER_MODE)))
        modes->SetCurSel(mode);
    SetDlgItemText(IDC_COUNTER_MODE_RANGE, "(0~8)");
    // A mode byte beyond 8 (a damaged file) names no mode.
    CString text;
    // Mode 3 reads string IDS_COUNTER_MODE_FIRST + 2, so the texts of modes 1 to 8 need
    // consecutive ids in mode order.
    if (mode == 0)
        text = LoadedText(IDS_ELEMENT_MODE_PASS);
    else if (mode < kModes)
        text = LoadedText(UINT(IDS_COUNTER_MODE_FIRST + mode - 1));
    SetDlgItemText(IDC_COUNTER_MODE_TEXT, text);
    const bool window = mode == kWindowMode;
    for (int id : kWindowControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(window ? SW_SHOW : SW_HIDE);
    // The gate's kind list is not among kWindowControls: outside mode 8 it is disabled here rather
    // than hidden.
    if (CWnd* gateKind = GetDlgItem(IDC_COUNTER_GATE_KIND))
        gateKind->EnableWindow(window);
}

// Mode 8: the on threshold where the preset was, the off threshold over the
// contacts' bytes, the gate time over the preset's third byte and the
// counter's extra byte.
void CCounterPageDlg::ShowWindowFields(BYTE* record, int index)
{
    // The first two bytes are the preset's own, but the third comes from kOnThresholdB2, because
    // the gate time occupies the preset's third byte in this mode.
    m_fieldPreset.Place(&record[kPresetB0], &record[kPresetB1], &record[kOnThresholdB2]);
    m_fieldOff.Place(&record[kOffThresholdB0], &record[kOffThresholdB1], &record[kOffThresholdB2]);
    // Index 0 has its extra byte at 350 and index 30 at 380, clear of the records, which end at
    // 310.
    m_fieldGate.Place(&record[kGateB0], &record[kGateB1], &m_Block[size_t(kExtraBytes + index + 1)]);
    for (CUnsignedOperandField* field : {&m_fieldPreset, &m_fieldOff, &m_fieldGate})
        field->Show();
    for (int id : {IDC_COUNTER_PRESET_KIND, IDC_COUNTER_OFF_KIND})
        GetDlgItem(id)->EnableWindow(TRUE);
}

void CCounterPageDlg::ShowCountingFields(BYTE* record, int mode)
{
    // The off threshold and gate time exist in mode 8 only. Left bound, they would reach bytes
    // that hold the contacts and the preset here.
    m_fieldOff.Place(nullptr, nullptr, nullptr);
    m_fieldGate.Place(nullptr, nullptr, nullptr);
    m_fieldPreset.Place(&record[kPresetB0], &record[kPresetB1], &record[kPresetB2]);
    m_fieldReset.Place(&record[kResetLetter], &record[kResetNumber]);
    // Mode 7 counts a fixed input instead of following a direction contact; ShowHighSpeedInput
    // fills this field afterwards.
    if (mode != kHighSpeedMode) {
        m_fieldDirection.Place(&record[kDirectionLetter], &record[kDirectionNumber]);
        SetDlgItemText(IDC_COUNTER_DIRECTION_LABEL, LoadedText(IDS_COUNTER_DIRECTION));
    }
    // The lists are always there to choose from; each field enables the
    // edits its contents need.
    for (int id : {IDC_COUNTER_PRESET_KIND, IDC_COUNTER_DIRECTION, IDC_COUNTER_RESET})
        GetDlgItem(id)->EnableWindow(TRUE);
    m_fieldPreset.Show();
    m_fieldReset.Show();
    if (mode != kHighSpeedMode)
        m_fieldDirection.Show();
    // Mode 0 offers nothing to edit. Its controls are disabled only now, after the lists were
    // enabled and the fields shown, or those steps would undo it.
    if (mode != 0)
        return;
    for (int id : kCountingControls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
    // Empties the texts on the page only; the record keeps its preset bytes.
    for (CUnsignedOperandField* field : {&m_fieldPreset, &m_fieldOff, &m_fieldGate})
        field->m_strValue.Empty();
}

// Modes 7 and 8 count the pulses of I01 or I02; mode 8 has no reset
// contact.
void CCounterPageDlg::ShowHighSpeedInput(int mode)
{
    // Finds the record through m_nIndex, not through the index given to LoadElement, so m_nIndex
    // must already name the counter being loaded.
    BYTE* record = RecordOf(m_nIndex);
    // The field is given the mode byte to work on, in place of the direction letter and number.
    m_fieldDirection.m_pHighSpeedInput = &record[kMode];
    m_fieldDirection.ShowHighSpeedInput();
    GetDlgItem(IDC_COUNTER_DIRECTION)->EnableWindow(FALSE);
    SetDlgItemText(IDC_COUNTER_DIRECTION_LABEL, LoadedText(IDS_COUNTER_HIGH_SPEED_INPUT));
    if (mode != kWindowMode)
        return;
    // In mode 8 the contacts' bytes hold the off threshold, so the reset field must stay unbound:
    // storing a contact through it would change the threshold. A contact of -1 stands for no
    // selection.
    m_fieldReset.Place(nullptr, nullptr);
    m_fieldReset.m_nContact = -1;
    m_fieldReset.m_strNumber.Empty();
    GetDlgItem(IDC_COUNTER_RESET)->EnableWindow(FALSE);
    GetDlgItem(IDC_COUNTER_RESET_NUMBER)->EnableWindow(FALSE);
}

void CCounterPageDlg::ShowNote()
{
    ShowEditionNote(IDC_COUNTER_NOTE, IDS_COUNTER_NOTE);
}

// While the program runs the page only shows: the count, and in mode 8 the
// gate time and the elapsed gate time.
void CCounterPageDlg::ShowLiveValues(int index)
{
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_COUNTER_MODE, IDC_COUNTER_GATE_KIND, IDC_COUNTER_GATE_NUMBER,
                         IDC_COUNTER_GATE, IDC_COUNTER_PRESET, IDC_COUNTER_OFF, IDC_COUNTER_PRESET_KIND,
                         IDC_COUNTER_PRESET_NUMBER, IDC_COUNTER_OFF_KIND, IDC_COUNTER_OFF_NUMBER,
                         IDC_COUNTER_DIRECTION, IDC_COUNTER_DIRECTION_NUMBER, IDC_COUNTER_RESET,
                         IDC_COUNTER_RESET_NUMBER});
    // Mode 0 has no count to show, and the index is checked against the 31 counters before it
    // picks a state.
    if (m_nMode == 0 || !m_pView || index < 0 || index >= kCounters)
        return;
    const SCounterState& state = m_pView->m_CounterState[index];
    // Padded to six digits: a count of 42 shows as 000042.
    m_strCount.Format("%.6d", state.nCount);
    if (m_nMode != kWindowMode)
        return;
    // Puts the gate time in effect over the text the field took from the record; the record itself
    // is not written.
    m_fieldGate.m_strValue = GateTimeText(state.nGateTime);
    m_strGateElapsed = GateTimeText(state.nGateElapsed);
}

void CCounterPageDlg::OnSelchangeMode()
{
    CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COUNTER_MODE));
    BYTE* record = RecordOf(m_nIndex);
    // With no entry selected GetCurSel is negative, and the record stays as it is.
    if (!modes || !record || modes->GetCurSel() < 0)
        return;
    ChangeCounterMode(record, modes->GetCurSel());
    // The fields still point at bytes chosen for the old mode, so the counter must be loaded again
    // before they are used.
    LoadElement(m_nIndex);
}
