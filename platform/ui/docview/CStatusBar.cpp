/*
 * Keeps the panes of a status bar as plain records and calls NotifyChanged when their content is
 * set. SetIndicators builds the list, the setters alter single panes by index, and OnUpdateCmdUI
 * lets command handlers change the text and the disabled state of panes other than separators. The
 * prompt is stored apart from the panes and laid over pane 0 only when GetShownText is asked. For
 * an index out of range the setters do nothing and the getters give zero or empty values.
 */
#include "ui/docview/CStatusBar.h"
#include "ui/CCmdUI.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {
const int kBarHeight = 20;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar("MSCTLS_STATUSBAR32", pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    return Create(pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    m_panes.clear();
    BOOL allFound = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane{lpIDArray[i], 0, 0, CString()};
        // LoadString stands left of && so that it runs even after an earlier indicator failed; the
        // other way round, one missing string would leave the later panes empty.
        if (pane.id != ID_SEPARATOR)
            allFound = pane.text.LoadString(pane.id) && allFound;
        // An estimate, not a measurement: a text of 3 characters gets 3 * 7 = 21, and a separator,
        // having no text, gets 0 until SetPaneInfo widens it.
        pane.width = pane.text.GetLength() * kAverageCharWidth;
        m_panes.push_back(pane);
    }
    NotifyChanged(WC_CONTENT);
    return allFound;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[size_t(nIndex)].id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[size_t(i)].id == nIDFind)
            return i;
    }
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (!IsPane(nIndex))
        return FALSE;
    // The width stays as it was, so a longer text does not widen the pane.
    m_panes[size_t(nIndex)].text = lpszNewText ? lpszNewText : "";
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[size_t(nIndex)].text : CString();
}

void CStatusBar::SetPrompt(const CString& prompt)
{
    if (prompt == m_strPrompt)
        return;
    m_strPrompt = prompt;
    NotifyChanged(WC_CONTENT);
}

CString CStatusBar::GetShownText(int nIndex) const
{
    if (nIndex == 0 && !m_strPrompt.IsEmpty() && IsPane(0))
        return m_strPrompt;
    return GetPaneText(nIndex);
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!IsPane(nIndex))
        return;
    Pane& pane = m_panes[size_t(nIndex)];
    pane.id = nID;
    pane.style = nStyle;
    pane.width = cxWidth;
    NotifyChanged(WC_CONTENT);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const BOOL valid = IsPane(nIndex);
    nID = valid ? m_panes[size_t(nIndex)].id : 0;
    nStyle = valid ? m_panes[size_t(nIndex)].style : 0;
    cxWidth = valid ? m_panes[size_t(nIndex)].width : 0;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[size_t(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (IsPane(nIndex)) {
        m_panes[size_t(nIndex)].style = nStyle;
        NotifyChanged(WC_CONTENT);
    }
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (size_t i = 0; i < m_panes.size(); ++i) {
        Pane& pane = m_panes[i];
        if (pane.id == ID_SEPARATOR)
            continue;
        CCmdUI state(pane.id);
        state.m_nIndex = UINT(i);
        state.m_pOther = this;
        if (!state.DoUpdate(pTarget, FALSE))
            continue;
        // Only what was changed through the state is carried over, and the other style bits
        // survive. The two setters neither add nor remove panes, so the pane reference stays
        // valid.
        if (state.m_bEnableChanged)
            SetPaneStyle(int(i), state.m_bEnabled ? pane.style & ~SBPS_DISABLED : pane.style | SBPS_DISABLED);
        if (state.m_bTextChanged)
            SetPaneText(int(i), state.m_strText);
    }
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    int width = 0;
    for (const Pane& pane : m_panes)
        width += pane.width;
    return CSize(width, kBarHeight);
}
