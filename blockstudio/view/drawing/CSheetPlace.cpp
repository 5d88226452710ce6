#include "view/drawing/CSheetPlace.h"

#include <algorithm>

void CSheetPlace::Seen(const CPoint& onScreen, const CSize& sheet)
{
    m_bSeen = true;
    m_ptSeen = onScreen;
    m_sizeSeen = sheet;
}

void CSheetPlace::Forget()
{
    m_bSeen = false;
    m_bKept = false;
}

bool CSheetPlace::Keep(const CPoint& clientOrigin, const CSize& client, const CSize& sheet, CPoint& scroll)
{
    if (!m_bSeen || sheet != m_sizeSeen) {
        Forget();
        return false;
    }
    // Where the sheet's corner has to be in the client area to stay put: a
    // corner above or left of the area is reached by scrolling.
    const CPoint place = m_ptSeen - clientOrigin;
    m_ptKeptOffset = CPoint(std::max(place.x, 0), std::max(place.y, 0));
    scroll = CPoint(std::max(-place.x, 0), std::max(-place.y, 0));
    m_bKept = true;
    m_sizeKeptClient = client;
    m_sizeKeptSheet = sheet;
    return true;
}

bool CSheetPlace::KeptOffset(const CSize& client, const CSize& sheet, CPoint& offset) const
{
    if (!m_bKept || client != m_sizeKeptClient || sheet != m_sizeKeptSheet)
        return false;
    offset = m_ptKeptOffset;
    return true;
}
