/*
 * Paints a button's background in its lit colour while it is on, and in the usual hover look while
 * it is off.
 */
#include "toolwindows/CLampButton.h"

#include "gdi/CBrush.h"

void CLampButton::SetOn(BOOL on)
{
    // Any nonzero value becomes TRUE, so 2 after 1 counts as no change.
    on = on ? TRUE : FALSE;
    if (on == m_bOn)
        return;
    m_bOn = on;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

DWORD CLampButton::DrawBackground(CDC* pDC, RECT* pRect)
{
    if (!m_bOn)
        return CHoverButton::DrawBackground(pDC, pRect);
    CBrush brush(m_crLit);
    pDC->FillRect(pRect, &brush);
    return 0;
}
