#pragma once
// A font by description. Faces the programs name ("Courier New", "Arial",
// "MS Sans Serif") are found through fontconfig, which gives metric-compatible
// free faces; heights are in the logical units of the context drawn on.
#include "gdi/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
public:
    // pointSize in tenths of a point, converted with the LOGPIXELSY of dc
    // (of the screen when dc is null): 100 at 96 dpi is 13 pixels.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                    BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                    BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCTSTR faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);

    // Size of LOGFONT when the font is created, else 0.
    int GetLogFont(LOGFONT* logFont) const;
    const LOGFONT& GetLogFontRef() const { return m_logFont; }

private:
    LOGFONT m_logFont{};
};
