#pragma once
// A text or picture label.
#include "ui/CWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    // The picture of an SS_BITMAP label (a bitmap handle of the drawing layer).
    void* SetBitmap(void* hBitmap) { return SetPicture(hBitmap); }
    void* GetBitmap() const { return GetPicture(); }
};
