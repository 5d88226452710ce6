#pragma once
// A context that draws into its own picture of width x height pixels, white
// at first: for tests and off-screen pictures a person can look at.
#include "gdi/CDC.h"

class CImageDC : public CDC {
public:
    CImageDC(int width, int height);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // FALSE when the file cannot be written.
    BOOL WritePNG(const char* path) const;
    cairo_surface_t* GetSurface() const { return GetTargetSurface(); }

private:
    int m_nWidth;
    int m_nHeight;
};
