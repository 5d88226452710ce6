/*
 * Shows the view's status bits as buttons captioned 0 or 1 and flips a bit when its button is
 * clicked. The dialog holds a copy in bits: RefreshBits fills it from the view, and ToggleBit
 * writes the changed bit back.
 */
#include "toolwindows/CStatusPanelDlg.h"

#include "toolwindows/CToolWindowView.h"

BOOL CStatusPanelDlg::IsForModel(int modelCode)
{
    return modelCode == 0x30 || modelCode == 0x34 || modelCode == 0x70 || modelCode == 0x74;
}

// Needs view to be set already.
void CStatusPanelDlg::RefreshBits()
{
    for (int i = 0; i < CStatusBits::kCount; ++i) {
        bits[i] = view->StatusBits().values[i];
        ShowBit(i);
    }
}

void CStatusPanelDlg::ShowBit(int i)
{
    if (CWnd* button = GetDlgItem(IDC_STATUS_BIT_FIRST + i))
        button->SetWindowText(bits[i] ? "1" : "0");
}

void CStatusPanelDlg::ToggleBit(int i)
{
    bits[i] = !bits[i];
    view->StatusBits().values[i] = bits[i];
    ShowBit(i);
}

BOOL CStatusPanelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Button ids run on from IDC_STATUS_BIT_FIRST, so first + 3 means bit 3; ids outside the range
    // change no bit.
    const int i = int(LOWORD(wParam)) - IDC_STATUS_BIT_FIRST;
    if (i >= 0 && i < CStatusBits::kCount && view && !view->IsMonitoringRelay())
        ToggleBit(i);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CStatusPanelDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
