#pragma once
// Push buttons, check boxes, radio buttons and group boxes. A click
// (BM_CLICK, which a backend sends for the user's click) checks an automatic
// check box or radio button and tells the parent with BN_CLICKED. An
// owner-drawn button gets the mouse itself: pressed while the left button
// is held over it, clicked when the button is released over it.
#include "ui/CWnd.h"

// What an owner-drawn button's DrawItem gets: the context to draw on
// (pDC; hDC is its handle), the rectangle and the state (ODS_ flags).
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    void* hDC;
    RECT rcItem;
    DWORD_PTR itemData;
    CDC* pDC;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    BOOL IsOwnerDraw() const { return GetButtonStyle() == BS_OWNERDRAW; }
    // BST_PUSHED while held down, BST_FOCUS with the focus, and the check.
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    // Paints an owner-drawn (BS_OWNERDRAW) button; called on WM_PAINT.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The picture of a BS_BITMAP button (a bitmap handle of the drawing layer).
    void* SetBitmap(void* hBitmap) { return SetPicture(hBitmap); }
    void* GetBitmap() const { return GetPicture(); }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    UINT KindCode() const;
    void PaintOwnerDrawn();
    void Press();
    void FollowPointer(LPARAM lParam);
    void Release();
    void Click();
    void CheckInRadioGroup();
};
