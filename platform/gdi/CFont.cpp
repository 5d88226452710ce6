/*
 * Collects a font description into a LOGFONT and keeps it; no font is looked up or loaded here.
 * CreatePointFont and CreateFont each fill a zeroed LOGFONT and pass it to CreateFontIndirect, the
 * one place that stores it and marks the object created. Until then GetLogFont returns 0.
 */
#include "gdi/CFont.h"

#include "gdi/CDC.h"
#include "gdi/ScreenCaps.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : ScreenDeviceCaps(LOGPIXELSY);
    LOGFONT lf{};
    // There are 720 tenths of a point to an inch, so 120 at 96 dpi gives 120 * 96 / 720 = 16. The
    // negative sign asks for character height, without the internal leading that a positive cell
    // height includes.
    lf.lfHeight = -LONG(std::lround(std::abs(pointSize) * double(dpi) / 720.0));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCTSTR faceName)
{
    // Starting from zeros keeps the face name terminated, since strncpy below writes at most
    // LF_FACESIZE - 1 characters and cuts longer names.
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    m_logFont = *logFont;
    // Whatever follows the face name is cleared, so equal fonts compare equal.
    char face[LF_FACESIZE] = {};
    std::strncpy(face, logFont->lfFaceName, LF_FACESIZE - 1);
    std::memcpy(m_logFont.lfFaceName, face, LF_FACESIZE);
    MarkCreated();
    return TRUE;
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!m_hObject || !logFont)
        return 0;
    *logFont = m_logFont;
    return int(sizeof(LOGFONT));
}
