/*
 * Validates and stores a pen's description; rejected values leave the earlier one intact.
 */
#include "gdi/CPen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME || width < 0)
        return FALSE;
    m_nStyle = style;
    m_nWidth = width;
    m_color = color;
    MarkCreated();
    return TRUE;
}
