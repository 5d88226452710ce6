/*
 * Lets the user change one block's value by slider, spin or typing. The slider and spin set
 * m_nPosition and call Synchronise, which rewrites the text; the text's change message runs
 * OnEditChange, and WriteValue passes the value to the view and the block. In decimal mode a
 * position is a hundredth, up to 999 for 9.99; otherwise it is the whole value, up to 1000.
 * m_nMode, m_fValue, m_nItem and m_pView must be set before the window is created.
 */
#include "view/toolwindows/CVSliderDlg.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHSInput.h"
#include "blocks/CV.h"
#include "view/CTamblePCView.h"
#include "toolwindows/ToolScrolling.h"

#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

#include <cstdlib>

namespace {

const int kPageStep = 100;
const int kDecimalMax = 999;
const int kWholeMax = 1000;
const int kTypedDigitsKept = 3;   // a typed whole value above 1000 keeps its first three digits

} // namespace

BEGIN_MESSAGE_MAP(CVSliderDlg, CDialog)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_EN_CHANGE(IDC_VSLIDER_EDIT, OnEditChange)
END_MESSAGE_MAP()

CVSliderDlg::CVSliderDlg() : CDialog(IDD)
{
}

BOOL CVSliderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_VSLIDER_EDIT, this);
    SetupRange();
    return TRUE;
}

int CVSliderDlg::MaxPosition() const
{
    return m_nMode == kDecimalMode ? kDecimalMax : kWholeMax;
}

int CVSliderDlg::PositionOfValue(float value) const
{
    // The small offset guards the cut to int: 4.99f lies slightly below 4.99 and would give 498
    // instead of 499.
    return m_nMode == kDecimalMode ? int((value + 0.00001f) * 100.0f) : int(value);
}

void CVSliderDlg::SetupRange()
{
    const bool decimal = m_nMode == kDecimalMode;
    m_edit.m_rule.SetMask(decimal ? "#.##" : "####");
    SetDlgItemText(IDC_VSLIDER_RANGE, decimal ? "9.99" : "1000");
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_VSLIDER_SLIDER)))
        slider->SetRange(0, MaxPosition());
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_VSLIDER_SPIN)))
        spin->SetRange32(0, MaxPosition());
    m_nPosition = PositionOfValue(m_fValue);
    Synchronise();
}

void CVSliderDlg::Synchronise()
{
    ShowPosition(*this, IDC_VSLIDER_SLIDER, IDC_VSLIDER_SPIN, m_nPosition);
    // The extra 0.001 keeps a position from slipping down when its value is converted back: 499
    // becomes 4.991, and PositionOfValue gives 499 again.
    m_fValue = m_nMode == kDecimalMode ? float(m_nPosition) * 0.01f + 0.001f : float(m_nPosition);
    CString text;
    text.Format("%f", m_fValue);
    if (m_edit.GetSafeHwnd()) {
        m_edit.SetWindowText(text);
        m_edit.SetSel(0, -1);
    }
}

void CVSliderDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!MovesValue(nSBCode))
        return;
    m_nPosition = int(ScrolledValue(nSBCode, float(m_nPosition), float(nPos), float(kPageStep), 0.0f,
                                    float(MaxPosition())));
    Synchronise();
}

void CVSliderDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (nSBCode != SB_THUMBPOSITION)
        return;
    m_nPosition = int(nPos);
    Synchronise();
}

void CVSliderDlg::OnEditChange()
{
    m_fValue = ControlNumber(*this, IDC_VSLIDER_EDIT);
    // A typed 1234 becomes 123; the value is read again so that it matches the shortened text.
    if (m_nMode != kDecimalMode && m_fValue > float(kWholeMax)) {
        CString text;
        GetDlgItemText(IDC_VSLIDER_EDIT, text);
        m_edit.SetWindowText(text.Left(kTypedDigitsKept));
        m_fValue = ControlNumber(*this, IDC_VSLIDER_EDIT);
    }
    m_nPosition = PositionOfValue(m_fValue);
    // Only the slider and spin follow here; Synchronise would rewrite the text during typing and
    // raise another change.
    ShowPosition(*this, IDC_VSLIDER_SLIDER, IDC_VSLIDER_SPIN, m_nPosition);
    WriteValue();
}

// The value goes to the block at once: a V block's channel volts, or a
// whole value.
void CVSliderDlg::WriteValue()
{
    if (!m_pView || m_nItem < 0 || m_nItem >= m_pView->m_Items.m_nCount)
        return;
    CTamblePCView& view = *m_pView;
    CItemBase& block = *view.m_Items.m_items[size_t(m_nItem)];
    // The block's number is the last two characters of its name, read as hexadecimal: a name
    // ending in 02 gives 2 and so index 1 of the channel arrays.
    const int n = int(std::strtol(block.m_strName.Right(2).c_str(), nullptr, 16));
    const bool channel = n >= 1 && n <= CProgramDiagram::kAnalogChannels;
    if (m_nMode == kDecimalMode) {
        if (channel)
            view.m_fAnalogIn[n - 1] = m_fValue;
        if (auto* v = dynamic_cast<CV*>(&block))
            v->m_fValue = m_fValue;
    } else if (auto* fast = dynamic_cast<CHSInput*>(&block)) {
        fast->m_nFrequency = int(m_fValue);
    } else {
        block.m_nValue = int(m_fValue);
        if (channel && block.m_nType == BlockType::VInput)
            view.m_fVValue[n - 1] = float(int(m_fValue));
    }
    view.Invalidate(FALSE);
}
