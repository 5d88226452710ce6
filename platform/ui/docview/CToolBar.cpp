/*
 * Holds a toolbar's buttons as records of id, style and picture index, and works out their places
 * on demand. LoadToolBar feeds the sizes and ids of a resource to SetSizes and SetButtons.
 * GetItemRect derives positions from the styles and the button size, and both HitTest and
 * CalcFixedLayout build on it. Mouse messages go through HitTest to SetHotItem, which drives
 * prompt and tip. Replacing buttons or sizes goes through ButtonsChanged, which also asks the
 * docking frame for a new layout.
 */
#include "ui/docview/CToolBar.h"
#include "ui/CCmdUI.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CommandStrings.h"
#include "ui/detail/UiBackend.h"

#include "core/CResourceLibrary.h"
#include "core/ResToolbar.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

namespace {
const int kSeparatorWidth = 8;
const int kBarPadding = 4;
// A button is the picture with this much room around it.
const int kButtonMargin = 7;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar("TOOLBARWINDOW32", pParentWnd, dwStyle, nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    m_dwCtrlStyle = dwCtrlStyle;
    return Create(pParentWnd, dwStyle, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    ResToolbar toolbar;
    if (!toolbar.Load(nIDResource))
        return FALSE;
    CResourceLibrary* library = CResourceLibrary::GetCurrent();
    // Both resources are checked before the bar is touched, so a failed load leaves the earlier
    // buttons, sizes and bitmap id in place.
    if (!library || !library->FindBitmap(nIDResource))
        return FALSE;
    m_nIDBitmap = nIDResource;
    SetSizes(CSize(toolbar.m_nButtonWidth + kButtonMargin, toolbar.m_nButtonHeight + kButtonMargin),
             CSize(toolbar.m_nButtonWidth, toolbar.m_nButtonHeight));
    return SetButtons(toolbar.m_buttons.data(), int(toolbar.m_buttons.size()));
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    m_buttons.clear();
    // Counts pictures, not entries, since the bitmap has none for separators: ids 10, 0, 11 get
    // the images 0, -1, 1.
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        // Without an id array the bar gets nIDCount separators, places that SetButtonInfo can fill
        // later.
        const UINT id = lpIDArray ? lpIDArray[i] : 0;
        if (id == ID_SEPARATOR)
            m_buttons.push_back(Button{0, TBBS_SEPARATOR, -1});
        else
            m_buttons.push_back(Button{id, TBBS_BUTTON, image++});
    }
    ButtonsChanged();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    ButtonsChanged();
}

void CToolBar::ButtonsChanged()
{
    NotifyChanged(WC_CONTENT);
    if (m_pDockSite)
        m_pDockSite->DelayRecalcLayout();
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[size_t(nIndex)].id : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i) {
        // SetButtons gives separators the id 0, so without the style check a search for 0 would
        // find one.
        if (m_buttons[size_t(i)].id == nIDFind && !(m_buttons[size_t(i)].style & TBBS_SEPARATOR))
            return i;
    }
    return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[size_t(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount() || m_buttons[size_t(nIndex)].style == nStyle)
        return;
    m_buttons[size_t(nIndex)].style = nStyle;
    NotifyChanged(WC_CONTENT);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    const BOOL valid = nIndex >= 0 && nIndex < GetCount();
    nID = valid ? m_buttons[size_t(nIndex)].id : 0;
    nStyle = valid ? m_buttons[size_t(nIndex)].style : 0;
    iImage = valid ? m_buttons[size_t(nIndex)].image : -1;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_buttons[size_t(nIndex)] = Button{nID, nStyle, iImage};
    // The new style may turn a button into a separator or back, which changes widths, so a new
    // layout is needed too.
    ButtonsChanged();
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    // Adds up the widths before nIndex. With the default sizes and a button, a separator and a
    // button, the left edges are 4, 27 and 35. An index of GetCount() is allowed and gives the
    // place just after the last button, here 58.
    int left = kBarPadding;
    for (int i = 0; i < nIndex && i < GetCount(); ++i)
        left += (m_buttons[size_t(i)].style & TBBS_SEPARATOR) ? kSeparatorWidth : m_sizeButton.cx;
    const BOOL separator = nIndex >= 0 && nIndex < GetCount() && (m_buttons[size_t(nIndex)].style & TBBS_SEPARATOR);
    const int width = separator ? kSeparatorWidth : m_sizeButton.cx;
    *lpRect = CRect(left, kBarPadding / 2, left + width, kBarPadding / 2 + m_sizeButton.cy);
}

int CToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (!(m_buttons[size_t(i)].style & TBBS_SEPARATOR) && rect.PtInRect(point))
            return i;
    }
    return -1;
}

CFrameWnd* CToolBar::CommandFrame()
{
    CFrameWnd* frame = m_pDockSite ? m_pDockSite : GetParentFrame();
    return frame ? frame->GetTopLevelFrame() : nullptr;
}

void CToolBar::SetHotItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        nIndex = -1;
    // Moves within the same button end here, so prompt and tip are not sent again for each mouse
    // message.
    if (nIndex == m_nHot)
        return;
    m_nHot = nIndex;
    // For -1 GetItemID gives 0, so leaving the buttons takes the same two calls below with id 0.
    const UINT id = GetItemID(nIndex);
    if (m_dwStyle & CBRS_FLYBY) {
        if (CFrameWnd* frame = CommandFrame())
            frame->ShowCommandPrompt(id);
    }
    if ((m_dwStyle & CBRS_TOOLTIPS) && AfxGetBackend())
        AfxGetBackend()->ShowToolTip(this, CommandTip(id));
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    SetHotItem(HitTest(point));
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    SetHotItem(-1);
    return 0;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    BOOL changed = FALSE;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        Button& button = m_buttons[i];
        if (button.style & TBBS_SEPARATOR)
            continue;
        CCmdUI state(button.id);
        state.m_nIndex = UINT(i);
        state.m_pOther = this;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        UINT style = button.style;
        if (state.m_bEnableChanged)
            style = state.m_bEnabled ? style & ~TBBS_DISABLED : style | TBBS_DISABLED;
        if (state.m_bCheckChanged)
            style = state.m_nCheck ? style | TBBS_CHECKED : style & ~TBBS_CHECKED;
        changed = changed || style != button.style;
        button.style = style;
    }
    // One notice covers the whole bar, and none is sent when the styles came out unchanged.
    if (changed)
        NotifyChanged(WC_CONTENT);
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect last;
    // Asking for the item past the end yields the total width: in the example of GetItemRect 58 +
    // 4 = 62, with a height of 22 + 4 = 26.
    GetItemRect(GetCount(), &last);
    return CSize(last.left + kBarPadding, m_sizeButton.cy + kBarPadding);
}
