/*
 * Edits a counter block, with the mode deciding which values are visible and open to typing.
 * OnInitDialog prepares the edits and the mode list, then calls OnModeChange, which does the same
 * work for the first display as for a later selection. The list is shifted against the mode
 * numbers: item 0 stands for kNoPresetMode and item n for mode n - 1. OnOK reads the value edits
 * itself, fetches the rest through the data exchange, and closes if the number does not belong to
 * another counter.
 */
#include "dialogs/function/CCounterDlg.h"
#include "blocks/DecimalText.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/DialogControls.h"
#include "dialogs/blocks/ValueTexts.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

#include <cstdlib>

namespace {

// Indexed by the mode number, not by the list item, so the text of kNoPresetMode comes last.
const UINT kModeTexts[] = {IDS_COUNTER_MODE0, IDS_COUNTER_MODE1, IDS_COUNTER_MODE2, IDS_COUNTER_MODE3,
                           IDS_COUNTER_MODE4, IDS_COUNTER_MODE5, IDS_COUNTER_MODE6, IDS_COUNTER_MODE7,
                           IDS_NO_PRESET_MODE};
const int kCompareControls[] = {IDC_COUNTER_FIXED_TIME, IDC_COUNTER_UPPER, IDC_COUNTER_LOWER,
                                IDC_COUNTER_FIXED_CAPTION, IDC_COUNTER_UPPER_CAPTION, IDC_COUNTER_LOWER_CAPTION};
const int kPresetFrame[] = {IDC_COUNTER_PRESET_CAPTION, IDC_COUNTER_PRESET_RANGE, IDC_COUNTER_PRESET_GROUP};
const int kValueEdits[] = {IDC_COUNTER_PRESET, IDC_COUNTER_FIXED_TIME, IDC_COUNTER_UPPER, IDC_COUNTER_LOWER};
// Items "1" to "6" are modes 0 to 5, so stopping here leaves out modes 6 and 7, which would be
// items "7" and "8".
const int kItemsWithoutFastModes = 7;   // "0" to "6"
const int kPresetDigits = 6;

} // namespace

BEGIN_MESSAGE_MAP(CCounterDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_COUNTER_MODE, OnModeChange)
    ON_EN_CHANGE(IDC_BLOCK_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

CCounterDlg::CCounterDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

// A third counter cannot count the fast input; a counter in a 1 kHz mode
// keeps being offered its own modes.
bool CCounterDlg::OffersFastModes(int modelFlags, int fastCounterCount, int mode)
{
    // The model flag is tested first and overrides the exception for a counter already in a fast
    // mode.
    if (modelFlags & kNoFastModesFlag)
        return false;
    return fastCounterCount < kMaxFastCounters || mode == kFastMode || mode == kFastCompareMode;
}

void CCounterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COUNTER_MODE, m_cbMode);
    DDX_Control(pDX, IDC_COUNTER_PRESET, m_editPreset);
    DDX_Control(pDX, IDC_COUNTER_FIXED_TIME, m_editFixedTime);
    DDX_Control(pDX, IDC_COUNTER_UPPER, m_editUpper);
    DDX_Control(pDX, IDC_COUNTER_LOWER, m_editLower);
    DDX_Text(pDX, IDC_BLOCK_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_MODE_TEXT, m_strModeText);
    DDX_Text(pDX, IDC_COUNTER_CURRENT, m_nCurrent);
}

BOOL CCounterDlg::OnInitDialog()
{
    // Kept for OnOK, which must not take the block's own number for one in use by another counter;
    // "1F" is read as 31.
    m_nOpeningNumber = std::strtol(m_strNumber, nullptr, 16);
    if (m_pModel)
        m_number.SetBound(m_pModel->m_nCounter);
    m_number.GiveRoom(this);
    // The masks and the mode list below need their controls attached, which happens in the data
    // exchange run by this call.
    CDialog::OnInitDialog();
    m_editPreset.m_rule.SetMask("######");
    m_editFixedTime.m_rule.SetMask("##.##");
    m_editUpper.m_rule.SetMask("######");
    m_editLower.m_rule.SetMask("######");
    FillModes();
    // Mode 3 selects item 4, and kNoPresetMode selects item 0.
    m_cbMode.SetCurSel(m_nMode == kNoPresetMode ? 0 : m_nMode + 1);
    OnModeChange();
    m_cbMode.EnableWindow(m_bEditable);
    if (m_nMode == kNoPresetMode) {
        for (int id : kValueEdits)
            EnableControl(this, id, false);
    }
    // This has to follow OnModeChange, which enables edits by their locks alone and would open
    // them again.
    if (!m_bEditable) {
        for (int id : kValueEdits)
            EnableControl(this, id, false);
        EnableControl(this, IDC_BLOCK_NUMBER, false);
    }
    return TRUE;
}

void CCounterDlg::FillModes()
{
    m_cbMode.ResetContent();
    const int items = OffersFastModes(m_nModelFlags, m_nFastCounterCount, m_nMode) ? kNoPresetMode + 1
                                                                                    : kItemsWithoutFastModes;
    for (int item = 0; item < items; ++item)
        m_cbMode.AddString(DecimalText(item));
}

void CCounterDlg::ShowCompareControls(bool show)
{
    for (int id : kCompareControls)
        ShowControl(this, id, show);
}

void CCounterDlg::EnablePresetFrame(bool enable)
{
    for (int id : kPresetFrame)
        EnableControl(this, id, enable);
}

void CCounterDlg::ShowCompareValues()
{
    m_editFixedTime.SetText(TwoDecimalText(m_fFixedTime));
    m_editUpper.SetText(DecimalText(m_nUpper));
    m_editLower.SetText(DecimalText(m_nLower));
}

void CCounterDlg::ShowPreset()
{
    CString text = DecimalText(m_nPreset);
    // Outside mode 6 a longer preset is cut to its first six digits, so 1234567 shows as 123456; a
    // short one is padded in front, 42 becoming 000042.
    if (m_nMode != kFastMode && text.GetLength() > kPresetDigits)
        text = text.Left(kPresetDigits);
    while (text.GetLength() < kPresetDigits)
        text = "0" + text;
    m_editPreset.SetText(text);
}

void CCounterDlg::OnModeChange()
{
    m_nPreviousMode = m_nMode;
    // Fetches the typed number and label first, because the UpdateData(FALSE) at the end writes
    // the members back over the edits.
    UpdateData(TRUE);
    const int selection = m_cbMode.GetCurSel();
    // With no selection the mode stays as it was. Otherwise item 4 gives mode 3.
    if (selection >= 0)
        m_nMode = selection == 0 ? kNoPresetMode : selection - 1;
    m_strModeText.LoadString(kModeTexts[m_nMode]);
    // Here the three locks belong to three separate edits, and the preset with its frame is out of
    // use. In the other modes lock 1 alone matters, and it guards the preset.
    if (m_nMode == kFastCompareMode) {
        ShowCompareControls(true);
        m_editFixedTime.EnableWindow(!m_bLock1);
        m_editUpper.EnableWindow(!m_bLock2);
        m_editLower.EnableWindow(!m_bLock3);
        m_editPreset.EnableWindow(FALSE);
        EnablePresetFrame(false);
        ShowCompareValues();
    } else if (m_nMode == kNoPresetMode) {
        ShowCompareControls(false);
        m_editPreset.EnableWindow(FALSE);
        EnablePresetFrame(true);
    } else {
        ShowCompareControls(false);
        m_editPreset.EnableWindow(!m_bLock1);
        EnablePresetFrame(true);
        ShowPreset();
    }
    UpdateData(FALSE);
}

void CCounterDlg::OnNumberChange()
{
    m_number.OnChange(this);
}

void CCounterDlg::OnOK()
{
    m_nPreset = std::atoi(m_editPreset.GetText());
    m_fFixedTime = float(std::atof(m_editFixedTime.GetText()));
    m_nUpper = std::atoi(m_editUpper.GetText());
    m_nLower = std::atoi(m_editLower.GetText());
    // A failed exchange leaves the dialog open.
    if (!UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    // Read again after Confirm, so that m_strNumber holds what the edit shows at that point.
    GetDlgItemText(IDC_BLOCK_NUMBER, m_strNumber);
    // A taken number is refused and the dialog stays open; without a resource table this check is
    // skipped.
    if (m_pResources
        && IsNumberOfAnother(m_pResources->GetFamily(CResourceTable::FAMILY_COUNTER), number, m_nOpeningNumber)) {
        RefuseNumber(this, m_number, NumberInUseText("C ", number));
        return;
    }
    EndDialog(IDOK);
}
