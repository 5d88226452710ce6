#pragma once
// How diagram units reach the device while a diagram is drawn: a diagram
// coordinate v lands at (int)(zoom * v - scroll + origin), computed in single
// precision and truncated toward zero. The origin is where the sheet starts in
// the window, the scroll the window's scroll position.

class CDiagramMapping {
public:
    CDiagramMapping(int originX, int originY, int scrollX, int scrollY, float zoom)
        : m_nOriginX(originX), m_nOriginY(originY), m_nScrollX(scrollX), m_nScrollY(scrollY),
          m_fZoom(zoom)
    {
    }

    int X(int x) const { return int(m_fZoom * float(x) - float(m_nScrollX) + float(m_nOriginX)); }
    int Y(int y) const { return int(m_fZoom * float(y) - float(m_nScrollY) + float(m_nOriginY)); }
    // A length of diagram units on the device.
    int Length(int units) const { return int(float(units) * m_fZoom); }

    int m_nOriginX;
    int m_nOriginY;
    int m_nScrollX;
    int m_nScrollY;
    float m_fZoom;
};
