/*
 * Chooses between buffered and direct drawing once, at construction, and the destructor follows
 * the same choice when it finishes.
 */
#include "view/drawing/CMemoryDC.h"

CMemoryDC::CMemoryDC(CDC* pDC) : m_pDC(pDC), m_bMemDC(!pDC->IsPrinting())
{
    pDC->GetClipBox(&m_rect);
    if (m_bMemDC) {
        CreateCompatibleDC(pDC);
        m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height());
        m_pOldBitmap = SelectObject(&m_bitmap);
        // Callers keep the target's coordinates: with a clip box at (100, 50), that point lands on
        // the bitmap's (0, 0).
        SetWindowOrg(m_rect.left, m_rect.top);
        return;
    }
    // Printing: the printer's own context, with its mapping.
    Attach(pDC->GetCairo(), m_rect.Width(), m_rect.Height());
    SetPrinting(TRUE);
    SetMapMode(pDC->GetMapMode());
    SetViewportOrg(pDC->GetViewportOrg());
    SetWindowOrg(pDC->GetWindowOrg());
}

CMemoryDC::~CMemoryDC()
{
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        // A bitmap must be deselected before it is deleted.
        SelectObject(m_pOldBitmap);
    } else {
        Detach();
    }
    m_bitmap.DeleteObject();
    DeleteDC();
}
