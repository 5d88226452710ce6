// The timer page: its lists by relay series and how it shows a timer (and
// its partner in a pair) from the working block.
#include "dialogs/element/pages/CTimerPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/PagePicture.h"
#include "dialogs/element/LoadedText.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "document/LadderGlobals.h"
#include "grid/TimerRecord.h"
#include "operands/OperandKinds.h"
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"
#include "view/CQM5LADDERView.h"

#include "ui/CPaintDC.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

namespace {

// Shown for a pair and hidden for a single timer. The timer's own name is among them, since names
// are needed only to tell the two apart.
const int kPairControls[] = {IDC_PAIR_BASE, IDC_PAIR_VALUE, IDC_PAIR_PRESET, IDC_PAIR_SOURCE,
                             IDC_PAIR_OPERAND, IDC_TIMER_NAME, IDC_PAIR_NAME, IDC_PAIR_UNIT,
                             IDC_PAIR_VALUE_UNIT, IDC_TIMER_SPARE};
const int kTimerEditingControls[] = {IDC_TIMER_SINGLE, IDC_TIMER_PAIR, IDC_TIMER_BASE, IDC_PAIR_BASE,
                                     IDC_TIMER_RESET_LETTER, IDC_TIMER_RESET_NUMBER, IDC_TIMER_SOURCE};
const int kTimeBaseCount = 4;
// The value of m_nTimerKind for a pair, as DDX_Radio exchanges it; a single timer is 0.
const int kPairKind = 3;

// The modes with a reset contact.
bool HasResetContact(int mode)
{
    return mode == 2 || mode == 3 || mode == 4 || mode == 6;
}

// The unit part of a time-base item: its text after the step digits.
CString UnitOfTimeBaseItem(const CString& item, int position)
{
    // The step takes four characters in the first item, three in the second and one in the rest: a
    // text like "0.01s" at position 0 leaves "s". With no item the result is empty.
    const int digits = position == 0 ? 4 : position == 1 ? 3 : 1;
    return item.GetLength() > digits ? item.Mid(digits) : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CTimerPageDlg, CElementPageDlg)
    ON_BN_CLICKED(IDC_TIMER_SINGLE, OnSingleTimer)
    ON_BN_CLICKED(IDC_TIMER_PAIR, OnTimerPair)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_TIMER_BASE, OnSelchangeTimeBase)
    ON_CBN_SELCHANGE(IDC_PAIR_BASE, OnSelchangePairTimeBase)
    ON_EN_CHANGE(IDC_TIMER_OPERAND, OnChangePresetOperand)
    ON_EN_CHANGE(IDC_PAIR_OPERAND, OnChangePairPresetOperand)
    ON_EN_CHANGE(IDC_TIMER_PRESET, OnChangePreset)
    ON_EN_CHANGE(IDC_PAIR_PRESET, OnChangePairPreset)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTimerPageDlg::CTimerPageDlg()
    : CElementPageDlg(IDD, kKindTimer, 400), m_nTimerKind(m_nCoilMode),
      m_fieldReset(*this, IDC_TIMER_RESET_LETTER, IDC_TIMER_RESET_NUMBER)
{
    AddField(m_fieldReset);
}

void CTimerPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIMER_SOURCE, m_cbPresetSource);
    DDX_Control(pDX, IDC_PAIR_SOURCE, m_cbPairPresetSource);
    DDX_Control(pDX, IDC_PAIR_PRESET, m_edPairPreset);
    DDX_Control(pDX, IDC_TIMER_PRESET, m_edPreset);
    DDX_TwoDigitNumber(pDX, IDC_TIMER_OPERAND, m_strPresetOperand);
    DDX_TwoDigitNumber(pDX, IDC_PAIR_OPERAND, m_strPairPresetOperand);
    DDX_Text(pDX, IDC_TIMER_VALUE, m_strValue);
    DDX_Text(pDX, IDC_PAIR_VALUE, m_strPairValue);
    DDX_Radio(pDX, IDC_TIMER_SINGLE, m_nTimerKind);
}

BOOL CTimerPageDlg::OnInitDialog()
{
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    m_cbPresetSource.m_nOwnerId = 1;
    m_cbPairPresetSource.m_nOwnerId = 2;
    FillListsBySeries();
    return TRUE;
}

// The older series has 15 timers, five preset sources and no N contacts.
void CTimerPageDlg::FillListsBySeries()
{
    const bool compact = IsCompact();
    FillElementNumbers(LastNumber());
    const int sources = compact ? 5 : 13;
    for (CAnalogPickCombo* list : {&m_cbPresetSource, &m_cbPairPresetSource}) {
        list->ResetContent();
        for (int source = 0; source < sources; ++source)
            list->AddString(g_strOperandPrefix[source]);
    }
    m_fieldReset.FillList();
    for (int id : {IDC_TIMER_BASE, IDC_PAIR_BASE}) {
        CComboBox* bases = dynamic_cast<CComboBox*>(GetDlgItem(id));
        // The entries follow the time bases in order, but bases count from 1, so base 1 is
        // position 0.
        bases->ResetContent();
        for (int base = 0; base < kTimeBaseCount; ++base)
            bases->AddString(LoadedText(IDS_TIMER_BASE_FIRST + base));
    }
}

int CTimerPageDlg::LastNumber() const
{
    return IsCompact() ? kCompactTimerCount : kTimerCount;
}

BYTE* CTimerPageDlg::Record(int offset)
{
    // TimerRecordOf takes a timer number counted from 1, while m_nIndex counts from 0: index 4
    // with offset 1 asks for timer 6.
    return TimerRecordOf(m_Block, m_nIndex + 1 + offset);
}

void CTimerPageDlg::LoadElement(int index)
{
    m_nIndex = index;
    BYTE* record = Record(0);
    if (!record)
        return;
    const Showing showing(*this);
    CComboBox& modes = *dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE));
    m_nTimeBase = TimerTimeBase(record);
    NumberList()->SetCurSel(index);
    modes.EnableWindow(TRUE);
    m_nTimerMode = TimerMode(record);
    // The mode list is rebuilt at each load, because a pair and a single timer have different
    // entries.
    modes.ResetContent();
    m_nTimerKind = m_nTimerMode == kTimerPairMode ? kPairKind : 0;
    // The partner of a pair is the timer after it. If there is no such record, the page is laid
    // out as for a single timer.
    BYTE* partner = m_nTimerMode == kTimerPairMode ? Record(1) : nullptr;
    if (!partner) {
        ShowPairControls(FALSE);
        FillNumbers(&modes, 0, kTimerPairMode, "%X");
        modes.SetCurSel(m_nTimerMode);
    }
    // The number edit's text goes into the member and is shown by the exchange below. The preset's
    // own text is held back until its mask is set.
    const CString preset = LoadPreset(kFirst, m_strPresetOperand);
    UpdateData(FALSE);
    SetPresetMask(kFirst, m_nTimeBase);
    // Follows LoadPreset, which enables one of the two preset edits; an unused timer has to have
    // both disabled.
    EnableByMode();
    SetDlgItemText(IDC_PAGE_MODE_TEXT, m_nTimerMode <= kTimerPairMode ? LoadedText(IDS_TIMER_MODE_FIRST + m_nTimerMode)
                                                                      : CString());
    LoadResetContact(record, partner);
    dynamic_cast<CComboBox*>(GetDlgItem(kFirst.nBase))->SetCurSel(m_nTimeBase - 1);
    CString pairPreset;
    if (partner) {
        m_nPairTimeBase = TimerTimeBase(partner);
        // The index counts from 0, so index 4 names timers 5 and 6.
        SetDlgItemText(IDC_TIMER_NAME, "T" + HexNumber(index + 1));
        SetDlgItemText(IDC_PAIR_NAME, "T" + HexNumber(index + 2));
        ShowPairControls(TRUE);
        GetDlgItem(IDC_PAIR_VALUE)->EnableWindow(FALSE);
        // A pair's mode is fixed: the list gets the one entry "7" and is locked. The selection is
        // therefore position 0, not the mode.
        modes.EnableWindow(FALSE);
        GetDlgItem(kSecond.nBase)->EnableWindow(TRUE);
        dynamic_cast<CComboBox*>(GetDlgItem(kSecond.nBase))->SetCurSel(m_nPairTimeBase - 1);
        pairPreset = LoadPreset(kSecond, m_strPairPresetOperand);
        SetPresetMask(kSecond, m_nPairTimeBase);
        ShowUnits(kSecond);
        modes.AddString("7");
        modes.SetCurSel(0);
    }
    // A pair needs a following timer, so the last one of the series cannot be made a pair.
    GetDlgItem(IDC_TIMER_PAIR)->EnableWindow(index + 1 < LastNumber());
    ShowUnits(kFirst);
    // The spare control is one of the pair controls and may just have been shown with them.
    GetDlgItem(IDC_TIMER_SPARE)->ShowWindow(SW_HIDE);
    if (m_pView && !m_pView->m_bOemEdition)
        SetDlgItemText(IDC_PAGE_NOTE, LoadedText(IDS_TIMER_NOTE));
    UpdateData(FALSE);
    UpdateData(TRUE);
    // The preset edits get their text last, after the masks and both exchanges, so none of these
    // steps works on the new text.
    ShowPresetText(kFirst, preset);
    if (partner)
        ShowPresetText(kSecond, pairPreset);
    // Runs after all enabling above, so that its disabling holds. The values it sets are shown by
    // the last exchange.
    ShowRunningValues();
    m_strComment = m_pView ? m_pView->GetOperandComment(kKindTimer, index) : CString();
    UpdateData(FALSE);
}

void CTimerPageDlg::ShowPairControls(BOOL show)
{
    for (int id : kPairControls)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// A constant shows in the preset edit, an operand in the source list and
// the number edit; the other of the two edits is disabled. Gives the text
// of the preset edit.
CString CTimerPageDlg::LoadPreset(const TimerSide& side, CString& operandText)
{
    const UnsignedOperand preset = ReadUnsignedOperand(TimerPresetField(Record(side.nOffset)));
    const bool constant = preset.listKind == kListConstant;
    GetDlgItem(side.nPreset)->EnableWindow(constant);
    GetDlgItem(side.nOperand)->EnableWindow(!constant);
    SourceList(side).SetCurSel(preset.listKind);
    // A constant gives at most its first four digits and leaves operandText as it was. An operand
    // fills operandText, and "0000" stands in the disabled preset edit.
    if (constant)
        return preset.digits.Left(4);
    operandText = HexNumber(preset.number);
    return "0000";
}

void CTimerPageDlg::SetPresetMask(const TimerSide& side, int timeBase)
{
    // The mask depends on the time base, so it has to be set again whenever another timer or base
    // is loaded.
    PresetEdit(side).m_rule.SetMask(PresetMaskOfTimeBase(timeBase));
}

void CTimerPageDlg::ShowPresetText(const TimerSide& side, const CString& text)
{
    PresetEdit(side).SetText(text);
}

// Mode 0 takes no preset, time base or reset contact, and a timer that is
// not used cannot be made single either.
void CTimerPageDlg::EnableByMode()
{
    const BOOL used = m_nTimerMode != 0;
    for (int id : kTimerEditingControls)
        GetDlgItem(id)->EnableWindow(used);
    if (!used)
        for (int id : {IDC_TIMER_PRESET, IDC_TIMER_OPERAND})
            GetDlgItem(id)->EnableWindow(FALSE);
}

// The reset contact is the mode's own in modes 2, 3, 4 and 6; a pair shows
// its partner there, disabled; the other modes show none.
void CTimerPageDlg::LoadResetContact(BYTE* record, BYTE* partner)
{
    // In a pair the field is placed on the partner's bytes, not on those of the timer itself.
    BYTE* shown = partner ? partner : record;
    m_fieldReset.Place(&shown[kTimerResetLetterByte], &shown[kTimerResetNumberByte]);
    m_fieldReset.Show();
    const BOOL own = HasResetContact(m_nTimerMode);
    GetDlgItem(IDC_TIMER_RESET_LETTER)->EnableWindow(own);
    // Only disables: in modes with a reset contact the number edit stays as the field's Show left
    // it.
    if (!own)
        GetDlgItem(IDC_TIMER_RESET_NUMBER)->EnableWindow(FALSE);
    // Clears just what the field shows; the bytes in the record are not touched. It has to follow
    // Show, and the next exchange brings the empty state to the controls.
    if (!own && !partner) {
        m_fieldReset.m_nContact = -1;
        m_fieldReset.m_strNumber.Empty();
    }
}

void CTimerPageDlg::ShowUnits(const TimerSide& side)
{
    // Reads the unit from the item selected, so the time base must be selected before this is
    // called. The same unit goes beside the preset and the current value.
    CComboBox& bases = *dynamic_cast<CComboBox*>(GetDlgItem(side.nBase));
    CString item;
    const int position = bases.GetCurSel();
    if (position >= 0)
        bases.GetLBText(position, item);
    const CString unit = UnitOfTimeBaseItem(item, position);
    SetDlgItemText(side.nUnit, unit);
    SetDlgItemText(side.nValueUnit, unit);
}

// While the program runs the page only shows, with the timers' current
// values.
void CTimerPageDlg::ShowRunningValues()
{
    if (!IsViewRunning())
        return;
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_TIMER_SINGLE, IDC_TIMER_PAIR, IDC_TIMER_BASE,
                         IDC_PAIR_BASE, IDC_TIMER_RESET_LETTER, IDC_TIMER_RESET_NUMBER, IDC_TIMER_PRESET,
                         IDC_PAIR_PRESET, IDC_TIMER_SOURCE, IDC_PAIR_SOURCE, IDC_TIMER_OPERAND, IDC_PAIR_OPERAND});
    // The raw value is turned into text by the timer's own time base; each timer of a pair may
    // have a different one.
    m_strValue = TimerValueText(m_pView->m_TimerState[m_nIndex].nValue, m_nTimeBase);
    // The last timer has no follower in m_TimerState. For a single timer this text is set too, but
    // its control is hidden.
    if (m_nIndex + 1 < kTimerCount)
        m_strPairValue = TimerValueText(m_pView->m_TimerState[m_nIndex + 1].nValue, m_nPairTimeBase);
}

UINT CTimerPageDlg::DiagramBitmap() const
{
    // Tested first because a pair's mode list has its only entry at position 0, which would give
    // the picture of the first mode.
    if (m_nTimerKind == kPairKind)
        return IDB_TIMER_PAIR;
    const CComboBox* modes = dynamic_cast<const CComboBox*>(GetDlgItem(IDC_PAGE_MODE));
    const int position = modes ? modes->GetCurSel() : 0;
    // The other pictures are consecutive resources in the order of the modes; no selection counts
    // as mode 0.
    return IDB_ELEMENT_MODE_PASS + UINT(position < 0 ? 0 : position);
}

void CTimerPageDlg::OnPaint()
{
    CPaintDC dc(this);
    if (dc.GetSafeHdc())
        PaintPagePicture(*this, dc, DiagramBitmap());
}

// Offset 0 is the timer itself and any other its partner. PresetEdit chooses in the same way, so
// both give controls of the same side.
CAnalogPickCombo& CTimerPageDlg::SourceList(const TimerSide& side)
{
    return side.nOffset == 0 ? m_cbPresetSource : m_cbPairPresetSource;
}

CPointFillMaskedEdit& CTimerPageDlg::PresetEdit(const TimerSide& side)
{
    return side.nOffset == 0 ? m_edPreset : m_edPairPreset;
}
