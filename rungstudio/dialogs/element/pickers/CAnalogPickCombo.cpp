/*
 * Turns a choice in the family list into an open picker. The selection handler creates both
 * pickers if needed, hides the unwanted one, resets and places the other, and posts the change to
 * the page last. The picker objects live as long as the list, so the page can read mode and index
 * from them when a posted message arrives. The page and the focus handler both judge an open
 * picker by m_hWnd and m_bVisible, so the flag must change with every ShowWindow.
 */
#include "dialogs/element/pickers/CAnalogPickCombo.h"
#include "dialogs/element/pickers/AnalogPickerMessages.h"
#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"

namespace {

// The picker stands to the right of the list's left edge, at its top.
const int kPickerOffset = 80;

} // namespace

BEGIN_MESSAGE_MAP(CAnalogPickCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelchange)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CAnalogPickCombo::CAnalogPickCombo()
    : m_pInPicker(std::make_unique<CAnalogInPickerDlg>()), m_pRegPicker(std::make_unique<CAnalogRegPickerDlg>())
{
}

CAnalogPickCombo::~CAnalogPickCombo()
{
    // The windows go before the members that own their dialog objects are freed. A picker that was
    // never created has no handle and is skipped.
    if (m_pInPicker->m_hWnd)
        m_pInPicker->DestroyWindow();
    if (m_pRegPicker->m_hWnd)
        m_pRegPicker->DestroyWindow();
}

void CAnalogPickCombo::CreatePickers()
{
    if (!m_pInPicker->m_hWnd)
        m_pInPicker->Create(CAnalogInPickerDlg::IDD, this);
    if (!m_pRegPicker->m_hWnd)
        m_pRegPicker->Create(CAnalogRegPickerDlg::IDD, this);
}

void CAnalogPickCombo::OnSelchange()
{
    // Has to come first: every branch below calls ShowWindow on both pickers.
    CreatePickers();
    const CString family = GetWindowText();
    if (family == "A") {
        ShowInPicker();
    } else if (family == "AT" || family == "AQ") {
        ShowRegPicker(family == "AQ" ? CAnalogRegPickerDlg::kFamilyAQ : CAnalogRegPickerDlg::kFamilyAT);
    } else {
        m_pInPicker->ShowWindow(SW_HIDE);
        m_pInPicker->m_bVisible = 0;
        m_pRegPicker->ShowWindow(SW_HIDE);
        m_pRegPicker->m_bVisible = 0;
    }
    PostToAnalogOwner(GetParent(), kAnalogListChanged, m_nOwnerId);
}

void CAnalogPickCombo::ShowInPicker()
{
    m_pRegPicker->ShowWindow(SW_HIDE);
    m_pRegPicker->m_bVisible = 0;
    CAnalogInPickerDlg& picker = *m_pInPicker;
    // Mode 0 means nothing is picked yet, and the timer page ignores a picker in that mode until a
    // radio is clicked.
    picker.m_nMode = 0;
    picker.m_nRadio = 0;
    picker.m_nCodeIndex = 0;
    picker.m_nOwnerId = m_nOwnerId;
    picker.m_pOwner = GetParent();
    PlaceBeside(picker);
    // Shown without activation so the focus stays on the list; losing it would run OnKillFocus.
    picker.ShowWindow(SW_SHOWNOACTIVATE);
    picker.m_bVisible = 1;
}

void CAnalogPickCombo::ShowRegPicker(int family)
{
    m_pInPicker->ShowWindow(SW_HIDE);
    m_pInPicker->m_bVisible = 0;
    CAnalogRegPickerDlg& picker = *m_pRegPicker;
    picker.m_nFamily = family;
    picker.SetFamilyTexts();
    picker.m_nMode = 0;
    picker.m_nRadio = 0;
    picker.m_nCodeIndex = 0;
    picker.m_nOwnerId = m_nOwnerId;
    picker.m_pOwner = GetParent();
    // Called directly since the window already exists. It refills the codes and label from the
    // family and index set above, so those must be set before it.
    picker.OnInitDialog();
    PlaceBeside(picker);
    picker.ShowWindow(SW_SHOWNOACTIVATE);
    picker.m_bVisible = 1;
}

void CAnalogPickCombo::PlaceBeside(CWnd& picker)
{
    CRect list;
    CRect own;
    GetWindowRect(&list);
    picker.GetWindowRect(&own);
    // Only the position changes: a list at left 200, top 50 puts the picker at 280, 50 in its own
    // size.
    picker.MoveWindow(list.left + kPickerOffset, list.top, own.Width(), own.Height(), TRUE);
}

void CAnalogPickCombo::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    // The handle is tested first because the list can lose the focus before any choice has created
    // the pickers.
    if (m_pInPicker->m_hWnd && m_pInPicker->m_bVisible && !KeepsPickerOpen(pNewWnd, *m_pInPicker, TRUE)) {
        m_pInPicker->ShowWindow(SW_HIDE);
        m_pInPicker->m_bVisible = 0;
    }
    if (m_pRegPicker->m_hWnd && m_pRegPicker->m_bVisible && !KeepsPickerOpen(pNewWnd, *m_pRegPicker, FALSE)) {
        m_pRegPicker->ShowWindow(SW_HIDE);
        m_pRegPicker->m_bVisible = 0;
    }
}

// The focus may move from the list into its picker without closing it.
BOOL CAnalogPickCombo::KeepsPickerOpen(CWnd* focus, CDialog& picker, BOOL withThirdRadio) const
{
    // A null focus, as when another program takes over, closes the picker.
    if (!focus || focus == this || focus == &picker)
        return focus != nullptr;
    // Id 0 fills the slot for the register picker, which has no third radio, and the loop skips
    // it.
    const int ids[] = {IDC_PICKER_FIRST, IDC_PICKER_SECOND, IDC_PICKER_CODES, IDC_PICKER_LABEL, IDOK,
                       withThirdRadio ? IDC_PICKER_THIRD : 0};
    for (int id : ids)
        if (id && picker.GetDlgItem(id) == focus)
            return TRUE;
    return FALSE;
}
