// The analog ramp page: its record (30 bytes: mode and setting in byte 1,
// seven fields from byte 2, the selectors at bytes 23 and 25, the marker at
// 27 and 28), the two modes and the live values.
#include "dialogs/element/pages/CAnalogRampPageDlg.h"
#include "dialogs/element/LoadedText.h"

#include "operands/AnalogOperand.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CComboBox.h"

#include <utility>

namespace {

const int kBlockBytes = 600;
const int kRecordSize = 30;
const int kModeByte = 1;
// Field n, counted from zero, takes three bytes at 2 + 3n, so the seventh starts at 20 and ends at
// 22, right before the selectors.
const int kFirstFieldByte = 2;
const int kSelectorByte = 23;
const int kMarkerFamilyByte = 27;
const int kMarkerNumberByte = 28;
const int kFields = 7;
const int kScaleField = 5;     // zero-based
const int kOffsetField = 6;

// The limits lo and hi are numbers for a level field, while text is just the caption shown beside
// it, so a changed limit needs its caption changed by hand.
struct Range {
    int lo;
    int hi;
    const char* text;
};

// Per mode: the labels (a string and the literal after it), the ranges of
// fields 1 to 6, the selector names and the description.
struct ModeLayout {
    std::pair<UINT, const char*> labels[6];
    Range ranges[6];
    const char* selector1;
    const char* selector2;
    UINT description;
    int defaults[kFields];
};

// Indexed by mode - 1. Values are in stored units: the scale's 1000 reads 10.00, so its default
// 100 stands for 1.00, and mode 2's time 32767 reads 3276.7, so its default 100 stands for 10.0.
const ModeLayout kModes[2] = {
    {{{IDS_RAMP_LEVEL, "1:"}, {IDS_RAMP_LEVEL, "2:"}, {IDS_RAMP_MAXIMUM, ":"}, {IDS_RAMP_START_LEVEL, ":"},
      {IDS_RAMP_RATE, ":"}, {IDS_RAMP_SCALE, ":"}},
     {{-10000, 20000, "(-10000~20000)"}, {-10000, 20000, "(-10000~20000)"}, {-10000, 20000, "(-10000~20000)"},
      {0, 20000, "(0~20000)"}, {0, 10000, "(1~10000)"}, {0, 1000, "(0~10.00)"}},
     "Sel", "St", IDS_RAMP_MODE_1, {0, 0, 1000, 0, 10, 100, 0}},
    {{{IDS_RAMP_LEVEL, "0:"}, {IDS_RAMP_LEVEL, "1:"}, {IDS_RAMP_LEVEL, "2:"}, {IDS_RAMP_LEVEL, "3:"},
      {IDS_RAMP_MAXIMUM, ":"}, {IDS_RAMP_TIME, ":"}},
     {{0, 32767, "(0~32767)"}, {0, 32767, "(0~32767)"}, {0, 32767, "(0~32767)"}, {0, 32767, "(0~32767)"},
      {0, 32767, "(0~32767)"}, {1, 32767, "(0.1~3276.7)"}},
     "Sel1", "Sel2", IDS_RAMP_MODE_2, {0, 0, 0, 0, 1000, 100, 0}},
};

const int kOffsetLowest = -10000;
const int kOffsetHighest = 10000;

const int kLabelIds[6] = {IDC_RAMP_LABEL_1,     IDC_RAMP_LABEL_1 + 1, IDC_RAMP_LABEL_1 + 2,
                          IDC_RAMP_LABEL_1 + 3, IDC_RAMP_LABEL_1 + 4, IDC_RAMP_LABEL_1 + 5};
const int kRangeIds[6] = {IDC_RAMP_RANGE_1, IDC_RAMP_RANGE_2, IDC_RAMP_RANGE_3,
                          IDC_RAMP_RANGE_4, IDC_RAMP_RANGE_5, IDC_RAMP_RANGE_6};
// Shown in mode 1 only: field 7 with its label, range and live value.
const int kOffsetControls[] = {IDC_RAMP_LABEL_7,    IDC_RAMP_RANGE_7,  IDC_ANALOG_KIND_7,
                               IDC_ANALOG_NUMBER_7, IDC_ANALOG_VALUE_7, IDC_ANALOG_NOW_7};

CAnalogOperandField Level(CFieldHost& host, int slot, COperandField::Ids ids)
{
    // The range 0, 0 is a placeholder: the limits depend on the mode, and ShowMode sets them.
    return CAnalogOperandField(host, slot, ids, COperandField::Offer::ShowOne, 0, 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogRampPageDlg, CSelectorPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeMode)
END_MESSAGE_MAP()

CAnalogRampPageDlg::CAnalogRampPageDlg()
    : CSelectorPageDlg(IDD, kKindRamp, kBlockBytes, kRecordSize,
                       {IDC_ANALOG_NOW_1, IDC_ANALOG_NOW_2, IDC_ANALOG_NOW_3, IDC_ANALOG_NOW_4, IDC_ANALOG_NOW_5,
                        IDC_ANALOG_NOW_6, IDC_ANALOG_NOW_7}),
      m_levels{Level(*this, 1, {IDC_ANALOG_KIND_1, IDC_ANALOG_NUMBER_1, IDC_ANALOG_VALUE_1}),
               Level(*this, 2, {IDC_ANALOG_KIND_2, IDC_ANALOG_NUMBER_2, IDC_ANALOG_VALUE_2}),
               Level(*this, 3, {IDC_ANALOG_KIND_3, IDC_ANALOG_NUMBER_3, IDC_ANALOG_VALUE_3}),
               Level(*this, 4, {IDC_ANALOG_KIND_4, IDC_ANALOG_NUMBER_4, IDC_ANALOG_VALUE_4}),
               Level(*this, 5, {IDC_ANALOG_KIND_5, IDC_ANALOG_NUMBER_5, IDC_ANALOG_VALUE_5})},
      m_scaleOrTime(*this, 6, {IDC_ANALOG_KIND_6, IDC_ANALOG_NUMBER_6, IDC_ANALOG_VALUE_6}, IDC_RAMP_TIME),
      m_offset(*this, 7, {IDC_ANALOG_KIND_7, IDC_ANALOG_NUMBER_7, IDC_ANALOG_VALUE_7}, COperandField::Offer::ShowOne,
               kOffsetLowest, kOffsetHighest),
      m_marker(*this)
{
    for (CAnalogOperandField& level : m_levels)
        AddOperand(level);
    // Index 4 is field 5, the rate in mode 1, whose caption starts at 1 although its table range
    // lets 0 through.
    m_levels[4].StoreZeroAsOne();
    AddOperand(m_scaleOrTime);
    AddOperand(m_offset);
    AddField(m_marker);
}

BOOL CAnalogRampPageDlg::OnInitDialog()
{
    // Declared ahead of the base call so that it stays in scope while the fields and lists are set
    // up.
    const Showing showing(*this);
    CSelectorPageDlg::OnInitDialog();
    for (CAnalogOperandField& level : m_levels)
        level.Init();
    m_offset.Init();
    m_scaleOrTime.Init();
    // The entry order matters: LoadElement selects mode - 1 and OnSelchangeMode adds the 1 back,
    // so mode 1 must stay at position 0.
    if (CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE))) {
        modes->ResetContent();
        modes->AddString("1");
        modes->AddString("2");
    }
    if (CComboBox* families = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MARKER_FAMILY))) {
        families->ResetContent();
        for (const char* family : {"none", "M", "N"})
            families->AddString(family);
    }
    return TRUE;
}

// Moves the whole page to one element. ShowMode runs before ShowFields so that the level fields
// have the mode's limits when they are shown, and the live values are gathered before ShowData. An
// index without a record leaves the page as it was.
void CAnalogRampPageDlg::LoadElement(int index)
{
    BYTE* record = RecordOf(index);
    if (!record)
        return;
    const Showing showing(*this);
    ShowCommon(index, record, kSelectorByte);
    // The high nibble is the mode and the low nibble the setting: 0x23 gives mode 2 with setting
    // 3.
    const int mode = record[kModeByte] >> 4;
    if (CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE)))
        modes->SetCurSel(mode - 1);
    // Another mode value would index outside kModes. The labels and ranges then stay as they were,
    // while the fields are still placed.
    if (mode == 1 || mode == 2)
        ShowMode(mode);
    ShowFields(record, mode);
    m_marker.Place(record + kMarkerFamilyByte, record + kMarkerNumberByte);
    m_marker.Show();
    if (IsViewRunning())
        ShowRunningValues(index, mode);
    ShowData();
}

// The labels, ranges, selector names and description of a mode, and the
// controls only mode 1 has.
void CAnalogRampPageDlg::ShowMode(int mode)
{
    const ModeLayout& layout = kModes[mode - 1];
    for (int field = 0; field < 6; ++field) {
        SetDlgItemText(kLabelIds[field], LoadedText(layout.labels[field].first) + layout.labels[field].second);
        SetDlgItemText(kRangeIds[field], layout.ranges[field].text);
        // Only the five level fields get limits here. Field 6 takes its label and caption from the
        // table, but its lo and hi are not used.
        if (field < int(m_levels.size()))
            m_levels[size_t(field)].SetRange(layout.ranges[field].lo, layout.ranges[field].hi);
    }
    SetDlgItemText(IDC_SELECT_1_NAME, layout.selector1);
    SetDlgItemText(IDC_SELECT_2_NAME, layout.selector2);
    SetDlgItemText(IDC_PAGE_MODE_TEXT, LoadedText(layout.description));
    for (int id : kOffsetControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(mode == 1 ? SW_SHOW : SW_HIDE);
}

void CAnalogRampPageDlg::ShowFields(BYTE* record, int mode)
{
    // Each field is pointed at its own three bytes before it is shown; without Place it would
    // still refer to the element shown before.
    for (size_t field = 0; field < m_levels.size(); ++field) {
        m_levels[field].Place(record + kFirstFieldByte + 3 * field);
        m_levels[field].Show();
    }
    m_scaleOrTime.Place(record + kFirstFieldByte + 3 * kScaleField);
    m_scaleOrTime.ShowInMode(mode);
    // Placed in mode 2 as well, although hidden there, so that the field does not stay on another
    // element's record.
    m_offset.Place(record + kFirstFieldByte + 3 * kOffsetField);
    if (mode == 1)
        m_offset.Show();
}

void CAnalogRampPageDlg::ShowRunningValues(int index, int mode)
{
    // These controls are handled before the view is tested, so a page without a view still gets
    // this step and only lacks the live values.
    DisableWhileRunning({IDC_PAGE_MODE, IDC_MARKER_FAMILY, IDC_MARKER_NUMBER, IDC_RAMP_TIME});
    if (!m_pView)
        return;
    const SRampState& state = m_pView->m_RampState[index];
    // The 0 keeps field 6's position in the list. Its live text depends on the mode and is set
    // separately afterwards, so keep the two statements in this order.
    ShowRunning(state.nResult, {state.nP1, state.nP2, state.nP3, state.nP4, state.nP5, 0, state.nP7});
    m_astrNow[kScaleField] = RampTimeLiveText(state.fScale, mode);
}

// Rewrites the record for the chosen mode, then reloads the page from it. Without a record or a
// valid selection nothing is written.
void CAnalogRampPageDlg::OnSelchangeMode()
{
    BYTE* record = RecordOf(m_nIndex);
    const int selection = SelectionOf(IDC_PAGE_MODE);
    if (!record || selection < 0 || selection > 1)
        return;
    // Position 1 on a byte of 0x13 gives 2 * 16 + 3 = 0x23: the mode changes and the setting
    // survives.
    record[kModeByte] = BYTE((selection + 1) * 16 + (record[kModeByte] & 0x0F));
    // Overwrites bytes 2 to 22, so the earlier operands are lost and switching back does not
    // restore them. The selectors and marker from byte 23 on are kept. Mode 2 also resets the
    // hidden offset, to 0.
    for (int field = 0; field < kFields; ++field) {
        const OperandField constant = AnalogConstant(kModes[selection].defaults[field]);
        BYTE* at = record + kFirstFieldByte + 3 * field;
        at[0] = constant.b0;
        at[1] = constant.b1;
        at[2] = constant.b2;
    }
    LoadElement(m_nIndex);
    GetDlgItem(IDC_PAGE_MODE)->SetFocus();
}
