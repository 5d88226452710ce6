// The timer page's handlers: each change goes into the working block at
// once, then the page shows the timer again from it.
#include "dialogs/element/pickers/AnalogPickerMessages.h"
#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/pages/CTimerPageDlg.h"
#include "dialogs/element/PagePicture.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "grid/TimerRecord.h"
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

#include "protocol/HexDigits.h"
#include "ui/controls/CButton.h"
#include "ui/controls/CComboBox.h"

namespace {

const int kPairKind = 3;
const BYTE kConstantCodes = 0xA0;

// What a picker's choice writes into the preset's code, kind and number
// bytes (a number byte of -1 stays as it is).
struct PickedPreset {
    int code;
    int kind;
    int number;
};

bool PickedFromInputPicker(const CAnalogInPickerDlg& picker, PickedPreset& picked)
{
    const int p = picker.m_nCodeIndex;
    switch (picker.m_nMode) {
    case 1: picked = {0xA1 + p, 0, -1}; return true;
    case 2: picked = {0xA0, 3, 0xE8 + p}; return true;
    case 3: picked = {0xA0, 3, 0xE4 + p}; return true;
    default: return false;
    }
}

bool PickedFromRegisterPicker(const CAnalogRegPickerDlg& picker, PickedPreset& picked)
{
    const int p = picker.m_nCodeIndex;
    const bool temperature = picker.m_nFamily == CAnalogRegPickerDlg::kFamilyAT;
    switch (picker.m_nMode) {
    case 1: picked = {0xA0, temperature ? 1 : 2, p + 1}; return true;
    case 2: picked = {0xA0, 3, (temperature ? 0xCA : 0xD4) + p}; return true;
    default: return false;
    }
}

int Selection(const CWnd& page, int id)
{
    const CComboBox* list = dynamic_cast<const CComboBox*>(page.GetDlgItem(id));
    return list ? list->GetCurSel() : -1;
}

} // namespace

BOOL CTimerPageDlg::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case kAnalogPickerChanged:
        TakePickerChoice(kFirst);
        return TRUE;
    case kAnalogPickerChanged + 1:
        TakePickerChoice(kSecond);
        return TRUE;
    case kAnalogListChanged:
        ChooseSource(kFirst);
        return TRUE;
    case kAnalogListChanged + 1:
        ChooseSource(kSecond);
        return TRUE;
    default:
        return CElementPageDlg::PreTranslateMessage(pMsg);
    }
}

void CTimerPageDlg::OnSelchangeNumber()
{
    m_Block = m_BlockSaved;
    const int position = Selection(*this, IDC_ELEMENT_NUMBER);
    if (position < 0)
        return;
    LoadElement(position);
    RepaintDiagram();
}

// A pair and its partner become single timers of mode 1; a single timer
// stays as it is.
void CTimerPageDlg::OnSingleTimer()
{
    m_nTimerKind = 0;
    SplitTimerPair(m_Block, m_nIndex + 1);
    Reload();
    RepaintDiagram();
}

// The last timer has no partner: the radios go back to single.
void CTimerPageDlg::OnTimerPair()
{
    if (!PairTimers(m_Block, m_nIndex + 1, LastNumber())) {
        CheckDlgButton(IDC_TIMER_SINGLE, BST_CHECKED);
        CheckDlgButton(IDC_TIMER_PAIR, BST_UNCHECKED);
        m_nTimerKind = 0;
        return;
    }
    m_nTimerKind = kPairKind;
    Reload();
    RepaintDiagram();
}

// The list holds the modes by their digit; a pair's holds only its "7".
void CTimerPageDlg::OnSelchangeMode()
{
    CComboBox& modes = *dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE));
    CString item;
    if (modes.GetCurSel() < 0 || modes.GetLBText(modes.GetCurSel(), item) <= 0)
        return;
    SetTimerMode(Record(0), HexDigitValue(item[0]));
    Reload(IDC_PAGE_MODE);
    RepaintDiagram();
}

void CTimerPageDlg::OnSelchangeTimeBase()
{
    SetTimerTimeBase(Record(0), Selection(*this, IDC_TIMER_BASE) + 1);
    Reload(IDC_TIMER_BASE);
}

void CTimerPageDlg::OnSelchangePairTimeBase()
{
    if (BYTE* partner = Record(1))
        SetTimerTimeBase(partner, Selection(*this, IDC_PAIR_BASE) + 1);
    Reload(IDC_PAIR_BASE);
}

// A new source starts at its number 1, the constant at 0000.
void CTimerPageDlg::ChooseSource(const TimerSide& side)
{
    BYTE* record = Record(side.nOffset);
    const int source = SourceList(side).GetCurSel();
    if (!record || source < 0)
        return;
    SetTimerPresetField(record, UnsignedKindChoice(source, TimerPresetField(record)));
    Reload(side.nSource);
}

void CTimerPageDlg::OnChangePresetOperand()
{
    StorePresetOperand(kFirst, m_strPresetOperand);
}

void CTimerPageDlg::OnChangePairPresetOperand()
{
    StorePresetOperand(kSecond, m_strPairPresetOperand);
}

void CTimerPageDlg::StorePresetOperand(const TimerSide& side, CString& shown)
{
    BYTE* record = Record(side.nOffset);
    if (IsShowingData() || !record)
        return;
    const int source = SourceList(side).GetCurSel();
    const bool compact = IsCompact();
    const int number = EnterTwoDigitNumber(*this, side.nOperand, shown, [source, compact](CString& text, int caret) {
        return ::ValidateOperandNumberText(text, source, caret, compact, OperandNumberRange::ByCapacity);
    });
    if (number > 0 && source > kListConstant)
        SetTimerPresetField(record, UnsignedReference(source, number, TimerPresetField(record)));
}

void CTimerPageDlg::OnChangePreset()
{
    StorePresetText(kFirst);
}

void CTimerPageDlg::OnChangePairPreset()
{
    StorePresetText(kSecond);
}

// The constant as typed, its fraction padded to the mask's decimals.
void CTimerPageDlg::StorePresetText(const TimerSide& side)
{
    BYTE* record = Record(side.nOffset);
    if (IsShowingData() || !record || record[kTimerPresetCodeByte] >= kConstantCodes)
        return;
    CPointFillMaskedEdit& edit = PresetEdit(side);
    PresetTextToBcd(edit.GetText(), edit.m_rule.m_strMask, record[kTimerPresetCodeByte], record[kTimerPresetKindByte]);
}

// The analog pickers of a source list name an input, an AT or AQ register,
// or the data register that holds one.
void CTimerPageDlg::TakePickerChoice(const TimerSide& side)
{
    CAnalogPickCombo& list = SourceList(side);
    BYTE* record = Record(side.nOffset);
    PickedPreset picked{};
    CDialog* picker = nullptr;
    if (list.m_pInPicker->m_hWnd && list.m_pInPicker->m_bVisible) {
        if (!PickedFromInputPicker(*list.m_pInPicker, picked))
            return;
        picker = list.m_pInPicker.get();
    } else if (list.m_pRegPicker->m_hWnd && list.m_pRegPicker->m_bVisible) {
        if (!PickedFromRegisterPicker(*list.m_pRegPicker, picked))
            return;
        picker = list.m_pRegPicker.get();
    }
    if (!picker || !record)
        return;
    record[kTimerPresetCodeByte] = BYTE(picked.code);
    record[kTimerPresetKindByte] = BYTE(picked.kind);
    if (picked.number >= 0)
        record[kTimerPresetNumberByte] = BYTE(picked.number);
    LoadElement(m_nIndex);
    picker->Invalidate();
}

// Shows the timer again from the block, the focus back on the control
// the user changed.
void CTimerPageDlg::Reload(int focusId)
{
    LoadElement(m_nIndex);
    if (CWnd* control = focusId ? GetDlgItem(focusId) : nullptr)
        control->SetFocus();
}

void CTimerPageDlg::RepaintDiagram()
{
    const CRect area = PagePictureRect(*this);
    InvalidateRect(&area);
}
