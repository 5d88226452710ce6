#pragma once
// A row of picture buttons with command ids, loaded from a toolbar resource
// (button ids, 0 for a separator) and the bitmap of the same id holding the
// button pictures side by side. Buttons are enabled and checked by the
// update handlers of their commands. Under the pointer a button is hot: a
// bar with CBRS_FLYBY shows its command's prompt in the frame's status bar,
// one with CBRS_TOOLTIPS its tip beside the pointer.
#include "ui/docview/CControlBar.h"

#include <vector>

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    struct Button {
        UINT id;
        UINT style;   // TBBS_ bits: separator, checkbox, checked, disabled
        int image;    // index of the picture in the bitmap, -1 for separators
    };

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // FALSE when the library has no such toolbar or no bitmap for it.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int GetCount() const { return int(m_buttons.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }
    // The resource id of the button pictures (0 when none).
    UINT GetBitmapID() const { return m_nIDBitmap; }
    DWORD GetControlStyle() const { return m_dwCtrlStyle; }
    const std::vector<Button>& GetButtons() const { return m_buttons; }

    // The button (not a separator) under a point of the bar, or -1.
    int HitTest(CPoint point) const;
    // The button under the pointer (-1: none): shows or ends its prompt and
    // its tip.
    void SetHotItem(int nIndex);
    int GetHotItem() const { return m_nHot; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseLeave(WPARAM, LPARAM);

private:
    void ButtonsChanged();
    CFrameWnd* CommandFrame();

    std::vector<Button> m_buttons;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    UINT m_nIDBitmap = 0;
    DWORD m_dwCtrlStyle = 0;
    int m_nHot = -1;

    DECLARE_MESSAGE_MAP()
};
