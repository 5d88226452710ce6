#pragma once
// A row of equally wide pictures cut from one bitmap, drawn with one colour
// of the bitmap left out (the mask colour), as list controls show their row
// icons. Drawing goes through the device context's own raster operations,
// so it looks the same on a window, a memory bitmap and a test's image.
#include "gdi/CBitmap.h"
#include "core/CRect.h"

class CDC;

// Creation flags and drawing styles.
enum : UINT {
    ILC_MASK = 0x0001,
    ILC_COLOR24 = 0x0018,
    ILD_NORMAL = 0x0000,
    ILD_TRANSPARENT = 0x0001,
};

struct IMAGEINFO {
    RECT rcImage;   // the picture's place in the list's bitmap
};

class CImageList {
public:
    // Images cx pixels wide, as high as the bitmap resource nBitmapID;
    // pixels of crMask are left out. The list does not grow by itself.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // An empty list of cx x cy images.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Appends the images of the bitmap (its width cut into image widths);
    // the index of the first one, -1 when the bitmap does not fit the list.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    BOOL DeleteImageList();

    int GetImageCount() const { return m_nCount; }
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    // The size of every image (0 x 0 before Create).
    CSize GetImageSize() const { return CSize(m_cx, m_cy); }
    // Draws image nImage with its top left corner at pt; FALSE for an
    // index outside the list.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);

private:
    // The mask is white where the picture is left out and black where it
    // is drawn; the picture is black where it is left out, so ANDing the
    // mask and then ORing the picture draws it over whatever lies below.
    CBitmap m_picture;
    CBitmap m_mask;
    int m_cx = 0;
    int m_cy = 0;
    int m_nCount = 0;
};
