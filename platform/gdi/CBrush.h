/*
 * Keeps a brush as a style and a colour; a default-constructed one holds solid white, but only the
 * create calls mark it created.
 */
#pragma once
#include "gdi/CGdiObject.h"

struct LOGBRUSH {
    UINT lbStyle;  // BS_SOLID or BS_NULL
    COLORREF lbColor;
    // Not read when a brush is created.
    uintptr_t lbHatch;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);

    BOOL IsHollow() const { return m_nStyle == BS_NULL; }
    COLORREF GetColor() const { return m_color; }

private:
    UINT m_nStyle = BS_SOLID;
    COLORREF m_color = RGB(255, 255, 255);
};
