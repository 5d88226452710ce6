/*
 * Edits a timer block's number, mode, time bases and presets, working on copies of the bases and
 * presets that OnOK writes back to the public members. OnInitDialog takes the copies, fills the
 * lists and then runs the change handlers once, so opening and later changes share one path. Time1
 * and Time2 bundle the controls and working values of each time, which lets ChangeTimeBase and
 * ShowPreset serve both. OnOK checks a changed number or mode against the timer family when a
 * resource table is set.
 */
#include "dialogs/function/CTimerDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/DialogControls.h"
#include "dialogs/function/TimerPresets.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

#include <cstdlib>

namespace {

// Indexed by m_nMode, not by list position, so the no-preset text sits at index 7.
const UINT kModeTexts[] = {IDS_TIMER_MODE0, IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3,
                           IDS_TIMER_MODE4, IDS_TIMER_MODE5, IDS_TIMER_MODE6, IDS_NO_PRESET_MODE};
const int kModeCount = 8;
const int kTwinControls[] = {IDC_TIMER_BASE2, IDC_TIMER_CURRENT2, IDC_TIMER_PRESET2, IDC_TIMER_ON_CAPTION,
                             IDC_TIMER_OFF_CAPTION, IDC_TIMER_UNIT2, IDC_TIMER_UNIT2_CURRENT};
// The label is not among these, so a dialog that is not editable does not disable it here.
const int kSettingControls[] = {IDC_BLOCK_NUMBER, IDC_TIMER_MODE, IDC_TIMER_BASE1,
                                IDC_TIMER_BASE2, IDC_TIMER_PRESET1, IDC_TIMER_PRESET2};
// The modes whose preset 1 the lock of the second preset's pin already
// followed (the twin mode itself among them).
bool KeepsLockOnFirstPreset(int mode)
{
    return mode == 1 || mode == 5 || mode == CTimerDlg::kTwinMode;
}

} // namespace

// One time's controls and working values. The members are references, so even a const Time changes
// the dialog's own preset and base.
struct CTimerDlg::Time {
    CComboBox& combo;
    CMaskedEdit& edit;
    float& preset;
    int& base;
    int unitId;
    int currentUnitId;
};

BEGIN_MESSAGE_MAP(CTimerDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_TIMER_MODE, OnModeChange)
    ON_CBN_SELCHANGE(IDC_TIMER_BASE1, OnTimeBase1Change)
    ON_CBN_SELCHANGE(IDC_TIMER_BASE2, OnTimeBase2Change)
    ON_EN_CHANGE(IDC_BLOCK_NUMBER, OnNumberChange)
    ON_EN_CHANGE(IDC_TIMER_PRESET1, OnPreset1Change)
    ON_EN_CHANGE(IDC_TIMER_PRESET2, OnPreset2Change)
END_MESSAGE_MAP()

CTimerDlg::CTimerDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CTimerDlg::Time CTimerDlg::Time1()
{
    return {m_cbTimeBase1, m_editPreset1, m_fWorkPreset1, m_nWorkBase1, IDC_TIMER_UNIT1, IDC_TIMER_UNIT1_CURRENT};
}

CTimerDlg::Time CTimerDlg::Time2()
{
    return {m_cbTimeBase2, m_editPreset2, m_fWorkPreset2, m_nWorkBase2, IDC_TIMER_UNIT2, IDC_TIMER_UNIT2_CURRENT};
}

void CTimerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIMER_MODE, m_cbMode);
    DDX_Control(pDX, IDC_TIMER_BASE1, m_cbTimeBase1);
    DDX_Control(pDX, IDC_TIMER_BASE2, m_cbTimeBase2);
    DDX_Control(pDX, IDC_TIMER_PRESET1, m_editPreset1);
    DDX_Control(pDX, IDC_TIMER_PRESET2, m_editPreset2);
    DDX_Text(pDX, IDC_BLOCK_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_MODE_TEXT, m_strModeText);
    DDX_Text(pDX, IDC_TIMER_CURRENT1, m_fCurrent1);
    DDX_Text(pDX, IDC_TIMER_CURRENT2, m_fCurrent2);
}

BOOL CTimerDlg::OnInitDialog()
{
    m_fWorkPreset1 = m_fPreset1;
    m_fWorkPreset2 = m_fPreset2;
    m_nWorkBase1 = m_nTimeBase1;
    m_nWorkBase2 = m_nTimeBase2;
    // The number text is hexadecimal: "1F" opens as 31. OnOK later compares the confirmed number
    // with this value.
    m_nOpeningNumber = std::strtol(m_strNumber, nullptr, 16);
    if (m_pModel)
        m_number.SetBound(m_pModel->m_nTimer);
    m_number.GiveRoom(this);
    CDialog::OnInitDialog();

    for (int mode = 0; mode < kModeCount; ++mode) {
        CString item;
        item.Format("%d", mode);
        m_cbMode.AddString(item);
    }
    for (int base = 0; base < TimerPresets::kBaseCount; ++base) {
        CString item;
        item.LoadString(IDS_TIME_BASE_ITEM0 + base);
        m_cbTimeBase1.AddString(item);
        m_cbTimeBase2.AddString(item);
    }
    // The lists need their selection before the handlers below read it back. With the base
    // unchanged, Convert multiplies by 1 and only the units, mask and text are set.
    m_cbTimeBase1.SetCurSel(m_nWorkBase1);
    m_cbTimeBase2.SetCurSel(m_nWorkBase2);
    // Entry 0 stands for mode 7 and each other entry for the mode one lower: mode 0 selects entry
    // 1, mode 6 entry 7.
    m_cbMode.SetCurSel(m_nMode == kNoPresetMode ? 0 : m_nMode + 1);
    OnModeChange();
    OnTimeBase1Change();
    OnTimeBase2Change();

    // OnModeChange enables the first base and, unless locked, its preset, so the disabling steps
    // must follow it.
    m_cbMode.EnableWindow(m_bEditable);
    DisableWhenLocked();
    if (m_nMode == kNoPresetMode) {
        m_cbTimeBase1.EnableWindow(FALSE);
        m_editPreset1.EnableWindow(FALSE);
    }
    if (!m_bEditable) {
        for (int id : kSettingControls)
            EnableControl(this, id, false);
    }
    return TRUE;
}

void CTimerDlg::DisableWhenLocked()
{
    if (m_bPreset1Locked)
        m_editPreset1.EnableWindow(FALSE);
    if (m_bPreset2Locked)
        m_editPreset2.EnableWindow(FALSE);
}

void CTimerDlg::ShowTwinControls(bool show)
{
    for (int id : kTwinControls)
        ShowControl(this, id, show);
}

void CTimerDlg::OnModeChange()
{
    // Fetches what was typed first, because UpdateData(FALSE) at the end writes the members back
    // over the controls.
    UpdateData(TRUE);
    const int previousMode = m_nMode;
    const int selection = m_cbMode.GetCurSel();
    // The reverse of the mapping in OnInitDialog; no selection (-1) counts as entry 0.
    m_nMode = selection <= 0 ? kNoPresetMode : selection - 1;
    m_strModeText.LoadString(kModeTexts[m_nMode]);
    const bool twin = m_nMode == kTwinMode;
    // Entering mode 6 from mode 0, 2, 3, 4 or 7 moves the lock from the first preset to the
    // second. It must happen before the first edit is enabled below, which goes by the moved lock.
    if (twin && !KeepsLockOnFirstPreset(previousMode) && m_bPreset1Locked) {
        m_bPreset1Locked = FALSE;
        m_bPreset2Locked = TRUE;
        m_editPreset2.EnableWindow(FALSE);
    }
    ShowTwinControls(twin);
    m_cbTimeBase1.EnableWindow(TRUE);
    m_editPreset1.EnableWindow(!m_bPreset1Locked);
    if (m_nMode == kNoPresetMode) {
        // Mode 7 still shows the first preset but does not let it be edited. Base and preset are
        // converted together so that they stay in step.
        const int previousBase = m_nWorkBase1;
        m_nWorkBase1 = m_cbTimeBase1.GetCurSel();
        m_fWorkPreset1 = TimerPresets::Convert(m_fWorkPreset1, previousBase, m_nWorkBase1);
        ShowPreset(Time1());
        m_cbTimeBase1.EnableWindow(FALSE);
        m_editPreset1.EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}

void CTimerDlg::OnTimeBase1Change()
{
    ChangeTimeBase(Time1());
}

void CTimerDlg::OnTimeBase2Change()
{
    ChangeTimeBase(Time2());
}

void CTimerDlg::ChangeTimeBase(const Time& time)
{
    const int previousBase = time.base;
    // An empty selection keeps the base, which turns the conversion below into a factor of 1.
    time.base = time.combo.GetCurSel() < 0 ? previousBase : time.combo.GetCurSel();
    CString unit;
    unit.LoadString(time.base == TimerPresets::kMinuteBase ? IDS_UNIT_MIN : IDS_UNIT_SEC);
    SetDlgItemText(time.unitId, unit);
    SetDlgItemText(time.currentUnitId, unit);
    time.preset = TimerPresets::Convert(time.preset, previousBase, time.base);
    ShowPreset(time);
    UpdateData(FALSE);
}

void CTimerDlg::ShowPreset(const Time& time)
{
    // A change notice raised while the text is set would run OnPreset1Change or OnPreset2Change
    // and replace the working preset with the displayed digits. The saved value is put back so
    // that digits cut by the format are not lost.
    const float preset = time.preset;
    time.edit.m_rule.SetMask(TimerPresets::Mask(time.base));
    time.edit.SetText(TimerPresets::Format(preset, time.base));
    time.preset = preset;
}

void CTimerDlg::OnPreset1Change()
{
    m_fWorkPreset1 = float(std::atof(m_editPreset1.GetText()));
}

void CTimerDlg::OnPreset2Change()
{
    m_fWorkPreset2 = float(std::atof(m_editPreset2.GetText()));
}

void CTimerDlg::OnNumberChange()
{
    m_number.OnChange(this);
}

bool CTimerDlg::IsOwnNumber(int number) const
{
    return number == m_nOpeningNumber || (m_nOpeningMode == kTwinMode && number == m_nOpeningNumber2);
}

// A block being placed takes two numbers for the twin mode; a block that
// has one already needs only the second.
bool CTimerDlg::HasRoomForTwinMode() const
{
    const int needed = m_nOpeningMode == -1 ? 2 : 1;
    return m_pResources->GetFamily(CResourceTable::FAMILY_TIMER).m_nFree >= needed;
}

void CTimerDlg::OnOK()
{
    m_fPreset1 = m_fWorkPreset1;
    m_fPreset2 = m_fWorkPreset2;
    m_nTimeBase1 = m_nWorkBase1;
    m_nTimeBase2 = m_nWorkBase2;
    if (!UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    GetDlgItemText(IDC_BLOCK_NUMBER, m_strNumber);
    // With number and mode unchanged nothing new is claimed, so the table is not asked.
    if (number == m_nOpeningNumber && m_nMode == m_nOpeningMode) {
        EndDialog(IDOK);
        return;
    }
    if (m_pResources && !IsOwnNumber(number)
        && m_pResources->GetFamily(CResourceTable::FAMILY_TIMER).IsUsed(number)) {
        RefuseNumber(this, m_number, NumberInUseText("T ", number));
        return;
    }
    if (m_pResources && m_nMode == kTwinMode && !HasRoomForTwinMode()) {
        CString text;
        text.LoadString(IDS_TIMER_MODE6_SHORT);
        RefuseNumber(this, m_number, text);
        return;
    }
    EndDialog(IDOK);
}
