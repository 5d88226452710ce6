// Window objects: child controls by id.
#include "ui/CCmdUI.h"
#include "ui/CWnd.h"
#include "ui/detail/DialogGroup.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_hWnd)
        return nullptr;
    for (HWND child : m_hWnd->children) {
        if (int(child->id) == nID)
            return FromHandle(child);
    }
    return nullptr;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    CWnd* item = GetDlgItem(nID);
    rString = item ? item->GetWindowText() : CString();
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", int(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    BOOL ok = !text.IsEmpty() && end && *end == '\0' && errno == 0;
    if (bSigned)
        ok = ok && value >= INT32_MIN && value <= INT32_MAX;
    else
        ok = ok && text[0] != '-' && value >= 0 && value <= UINT32_MAX;
    if (lpTrans)
        *lpTrans = ok;
    return ok ? UINT(value) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* item = GetDlgItem(nIDButton);
    return item ? UINT(item->SendMessage(BM_GETCHECK)) : 0;
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (CWnd* child : GetChildren()) {
        const int id = child->GetDlgCtrlID();
        if (id >= nIDFirstButton && id <= nIDLastButton)
            child->SendMessage(BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (CWnd* child : GetChildren()) {
        const int id = child->GetDlgCtrlID();
        if (id >= nIDFirstButton && id <= nIDLastButton && child->SendMessage(BM_GETCHECK) == BST_CHECKED)
            return id;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

namespace {
// A list without rows has nothing to mark the focus on, so a user who
// tabbed into it would not see where the keys went.
BOOL IsEmptyList(const CWnd& child)
{
    return child.m_hWnd->className == "SYSLISTVIEW32" && child.m_hWnd->report.rows.empty();
}

BOOL IsTabStop(const CWnd& child)
{
    const DWORD stopStyle = WS_TABSTOP | WS_VISIBLE;
    return (child.GetStyle() & stopStyle) == stopStyle && child.IsWindowEnabled() && !IsEmptyList(child);
}

// A dialog inside a dialog (the page under a row of tabs) is no stop of its
// own: its controls take their turns where it lies among its siblings.
BOOL HoldsTabStops(const CWnd& child)
{
    return child.m_hWnd->className == "#32770" && IsShownAndEnabled(child);
}

// A group of radio buttons is one stop, on its chosen button, wherever the
// template put its tab stops (a radio button statement has one of its own):
// the chosen button stands in for each stop of its group, which runs from
// the control that starts it to the next one that starts another.
CWnd* StopOfGroup(CWnd* control)
{
    if (!IsRadioButton(*control))
        return control;
    for (CWnd* member : ControlsOfGroup(*control)) {
        if (IsRadioButton(*member) && member->SendMessage(BM_GETCHECK) == BST_CHECKED && IsShownAndEnabled(*member))
            return member;
    }
    return control;
}

// The stops under `parent` in template order, pages' controls in their
// page's place; the control holding `pWndCtl` (itself, or the list whose
// cell editor has the focus) counts as a stop so the walk knows where it is.
void CollectTabStops(const CWnd& parent, const CWnd* pWndCtl, std::vector<CWnd*>& stops, CWnd*& current)
{
    for (CWnd* child : parent.GetChildren()) {
        if (HoldsTabStops(*child)) {
            CollectTabStops(*child, pWndCtl, stops, current);
            continue;
        }
        const BOOL holdsControl = child == pWndCtl || child->IsChild(pWndCtl);
        CWnd* stop = holdsControl ? child : IsTabStop(*child) ? StopOfGroup(child) : nullptr;
        if (!stop || std::find(stops.begin(), stops.end(), stop) != stops.end())
            continue;
        if (stop == pWndCtl || stop->IsChild(pWndCtl))
            current = stop;
        stops.push_back(stop);
    }
}
}  // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    std::vector<CWnd*> stops;
    CWnd* currentStop = nullptr;
    CollectTabStops(*this, pWndCtl, stops, currentStop);
    const int count = int(stops.size());
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (stops[size_t(i)] == currentStop)
            current = i;
    }
    for (int step = 1; step <= count; ++step) {
        const int index = current < 0 ? (bPrevious ? count - step : step - 1)
                                      : ((current + (bPrevious ? -step : step)) % count + count) % count;
        if (stops[size_t(index)] != currentStop)
            return stops[size_t(index)];
    }
    return nullptr;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    for (CWnd* child : GetChildren()) {
        const int id = child->GetDlgCtrlID();
        if (id <= 0 || id == IDC_STATIC)
            continue;
        CCmdUI state{UINT(id)};
        state.m_pOther = child;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        if (state.m_bEnableChanged)
            child->EnableWindow(state.m_bEnabled);
        if (state.m_bCheckChanged)
            child->SendMessage(BM_SETCHECK, WPARAM(state.m_nCheck));
        if (state.m_bTextChanged)
            child->SetWindowText(state.m_strText);
    }
}
