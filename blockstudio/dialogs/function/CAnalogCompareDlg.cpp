/*
 * Edits an analog comparison: its number, label, mode and constants. The constants are put into
 * masked edits at opening and read back at OK, apart from UpdateData, which carries the number,
 * label, mode text and current values. Each mode change first enables the constants the mode uses
 * and then disables the locked ones. OK closes the dialog only when the number does not belong to
 * another block.
 */
#include "dialogs/function/CAnalogCompareDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/DialogControls.h"
#include "dialogs/blocks/ValueTexts.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

#include <cstdlib>

namespace {

const UINT kModeTexts[] = {IDS_COMPARE_MODE0, IDS_COMPARE_MODE1, IDS_COMPARE_MODE2, IDS_COMPARE_MODE3,
                           IDS_COMPARE_MODE4, IDS_COMPARE_MODE5, IDS_COMPARE_MODE6, IDS_COMPARE_MODE7};
const int kModeCount = 8;
// Leaves items 0 to 5, so modes 6 and 7 cannot be chosen.
const int kCompactModeCount = 6;
const int kAyControls[] = {IDC_COMPARE_CURRENT_B, IDC_COMPARE_AY_CAPTION, IDC_COMPARE_VALUE_B,
                           IDC_COMPARE_AY_CURRENT_CAPTION};
// The label is not among these, so locking the settings leaves it alone.
const int kSettingControls[] = {IDC_COMPARE_NUMBER, IDC_COMPARE_VALUE_A, IDC_COMPARE_VALUE_B,
                                IDC_COMPARE_REFERENCE, IDC_COMPARE_SETTING, IDC_COMPARE_MODE};
// Nudged up before printing so that a value stored a hair below two
// decimals shows as typed.
const double kShowRounding = 0.0001;

// Item 0 is the shown-only mode, items 1 to 5 are modes 0 to 4, and from 6 on both numbers agree:
// item 3 gives mode 2, item 6 mode 6. ItemOfMode is the inverse.
int ModeOfItem(int item)
{
    return item == 0 ? CAnalogCompareDlg::kShownOnlyMode : item >= 6 ? item : item - 1;
}

int ItemOfMode(int mode)
{
    return mode == CAnalogCompareDlg::kShownOnlyMode ? 0 : mode >= 6 ? mode : mode + 1;
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogCompareDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_COMPARE_MODE, OnModeChange)
    ON_EN_CHANGE(IDC_COMPARE_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

CAnalogCompareDlg::CAnalogCompareDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

// In these modes ShowControlsOfMode hides the Ay controls, while Ax and the reference stay.
bool CAnalogCompareDlg::UsesReferenceOnly(int mode)
{
    return mode == 3 || mode == 4 || mode == 6 || mode == 7;
}

void CAnalogCompareDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPARE_MODE, m_cbMode);
    DDX_Control(pDX, IDC_COMPARE_VALUE_A, m_editValueA);
    DDX_Control(pDX, IDC_COMPARE_VALUE_B, m_editValueB);
    DDX_Control(pDX, IDC_COMPARE_REFERENCE, m_editReference);
    DDX_Control(pDX, IDC_COMPARE_SETTING, m_editSetting);
    DDX_Text(pDX, IDC_COMPARE_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_MODE_TEXT, m_strModeText);
    DDX_Text(pDX, IDC_COMPARE_CURRENT_A, m_fCurrentA);
    DDX_Text(pDX, IDC_COMPARE_CURRENT_B, m_fCurrentB);
}

BOOL CAnalogCompareDlg::OnInitDialog()
{
    // The number text is hexadecimal: 1F gives 31. It is kept so that OnOK can tell the block's
    // own number from another's.
    m_nOpeningNumber = std::strtol(m_strNumber, nullptr, 16);
    if (m_pModel)
        m_number.SetBound(m_pModel->m_nAnalogCompare);
    m_number.GiveRoom(this);
    CDialog::OnInitDialog();
    const int modes = m_nModelFamily == kCompactFamily ? kCompactModeCount : kModeCount;
    for (int item = 0; item < modes; ++item) {
        CString text;
        text.Format("%d", item);
        m_cbMode.AddString(text);
    }
    m_editSetting.m_rule.SetMask("###");
    for (CMaskedEdit* edit : {&m_editReference, &m_editValueA, &m_editValueB})
        edit->m_rule.SetMask("##.##");
    CString setting;
    setting.Format("%d", m_nSetting);
    m_editSetting.SetText(setting);
    m_editReference.SetText(TwoDecimalText(m_fReference + kShowRounding));
    m_editValueA.SetText(TwoDecimalText(m_fValueA + kShowRounding));
    m_editValueB.SetText(TwoDecimalText(m_fValueB + kShowRounding));
    m_cbMode.SetCurSel(ItemOfMode(m_nMode));
    OnModeChange();
    m_cbMode.EnableWindow(m_bEditable);
    // Has to follow OnModeChange, which enables edits by mode and would undo the lock.
    if (!m_bEditable) {
        for (int id : kSettingControls)
            EnableControl(this, id, false);
    }
    return TRUE;
}

void CAnalogCompareDlg::ShowControlsOfMode()
{
    const bool referenceOnly = UsesReferenceOnly(m_nMode);
    for (int id : kAyControls)
        ShowControl(this, id, !referenceOnly);
    const bool constants = referenceOnly || m_nMode != kShownOnlyMode;
    m_editValueA.EnableWindow(constants);
    m_editValueB.EnableWindow(constants);
    m_editReference.EnableWindow(m_nMode != kShownOnlyMode);
}

// Wired pins, and the compact model family for Ax and Ay, leave no
// constant to type.
void CAnalogCompareDlg::DisableFixedValues()
{
    if (m_bLockReference)
        m_editReference.EnableWindow(FALSE);
    if (m_bLockA || m_nModelFamily == kCompactFamily)
        m_editValueA.EnableWindow(FALSE);
    if (m_bLockB || m_nModelFamily == kCompactFamily)
        m_editValueB.EnableWindow(FALSE);
}

void CAnalogCompareDlg::OnModeChange()
{
    UpdateData(TRUE);
    const int item = m_cbMode.GetCurSel();
    // Without a selection the mode stays as stored, as when mode 6 opens in the compact family,
    // whose list ends at item 5. ModeOfItem(-1) would give -2, outside kModeTexts.
    if (item >= 0)
        m_nMode = ModeOfItem(item);
    m_strModeText.LoadString(kModeTexts[m_nMode]);
    // Enables edits regardless of the locks, so DisableFixedValues must run after it each time.
    ShowControlsOfMode();
    DisableFixedValues();
    UpdateData(FALSE);
}

void CAnalogCompareDlg::OnNumberChange()
{
    m_number.OnChange(this);
}

void CAnalogCompareDlg::OnOK()
{
    // These members change even if a later step keeps the dialog open; the next OK reads them
    // afresh.
    m_nSetting = std::atoi(m_editSetting.GetText());
    m_fReference = float(std::atof(m_editReference.GetText()));
    m_fValueA = float(std::atof(m_editValueA.GetText()));
    m_fValueB = float(std::atof(m_editValueB.GetText()));
    if (!UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    // Read again so that the stored text is what the control shows after Confirm, not what
    // UpdateData took before it.
    GetDlgItemText(IDC_COMPARE_NUMBER, m_strNumber);
    // Without a resource table the number is not compared with those in use.
    if (m_pResources
        && IsNumberOfAnother(m_pResources->GetFamily(CResourceTable::FAMILY_COMPARE), number, m_nOpeningNumber)) {
        RefuseNumber(this, m_number, NumberInUseText("G ", number));
        return;
    }
    EndDialog(IDOK);
}
