/*
 * Both ways to make a brush end in CreateBrushIndirect, which leaves the brush as it was when it
 * refuses a style.
 */
#include "gdi/CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    const LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush || (logBrush->lbStyle != BS_SOLID && logBrush->lbStyle != BS_NULL))
        return FALSE;
    m_nStyle = logBrush->lbStyle;
    m_color = logBrush->lbColor;
    MarkCreated();
    return TRUE;
}
