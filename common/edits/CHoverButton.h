#pragma once
// An owner-drawn push button with its own raised or sunken frame. It can be
// shown latched down by its owner, follows the mouse entering and leaving
// it, and can act as a check box or open a popup menu when clicked.
#include "gdi/CDC.h"
#include "ui/controls/CButton.h"
#include "ui/controls/CToolTipCtrl.h"

class CHoverButton : public CButton {
    DECLARE_DYNAMIC(CHoverButton)
public:
    // Indexes of m_crColors.
    enum {
        kColorHoverBack, kColorHoverText,   // mouse over the button, or pressed
        kColorNormalBack, kColorNormalText,
        kColorFocusBack, kColorFocusText,
        kColorCount
    };

    CHoverButton();
    ~CHoverButton() override;

    DWORD SetHoverTracking(BOOL bOn, BOOL bRepaint);
    // Back to the system's button face and text colours.
    DWORD ResetColors(BOOL bRepaint = TRUE);

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual DWORD DrawBackground(CDC* pDC, RECT* pRect);
    // A plain 3-D outline; the drawing above draws its own frame.
    virtual DWORD DrawBorder(CDC* pDC, RECT* pRect);

    BOOL m_bLatched = FALSE;  // drawn pressed and tinted, whatever the mouse does
    BOOL m_bHoverTracking = TRUE;
    BOOL m_bMouseOver = FALSE;
    BOOL m_bTransparent = FALSE;  // no background of its own unless latched
    BOOL m_bPressed = FALSE;
    BOOL m_bFocused = FALSE;
    BOOL m_bDefault = FALSE;
    BOOL m_bCheckBox = FALSE;
    BOOL m_bFocusWhenHover = FALSE;
    COLORREF m_crColors[kColorCount];
    HMENU m_hMenu = nullptr;
    HWND m_hMenuOwner = nullptr;
    BOOL m_bMenuShown = FALSE;
    CToolTipCtrl m_ToolTip;
    BOOL m_bAlwaysTrack = FALSE;
    BOOL m_bChecked = FALSE;
    UINT m_nTypeStyle = 31;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    UINT OnGetDlgCode();
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    void OnKillFocus(CWnd* pNewWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    LRESULT OnCancelMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    // Reflected BN_CLICKED; the parent is told as well.
    void OnClicked();

    DECLARE_MESSAGE_MAP()

private:
    // Takes the button type from the style and makes the button owner-drawn.
    void TakeButtonType();
    void CancelHover();
    void InitToolTip();
    void DrawFrame(CDC* pDC, const CRect& rect, BOOL bSunken);
    void DrawCaption(CDC* pDC, const CRect& rect);
    void ShowMenu();
    void FocusNextControl();
};
