#pragma once
// The mode picture of an element page: a 302 x 115 bitmap of the resource
// library drawn with AND (black lines on white leave the page's ground
// where the picture is white), stretched over the rectangle the page's
// placeholders give: from the top-left corner of 1218, as wide as the frame
// 1212 less 30 pixels, as high as from the top of 1214 to the frame's
// bottom less 15 pixels.
#include "core/CRect.h"
#include "core/Types.h"

class CDC;
class CWnd;

inline constexpr int kPagePictureWidth = 302;
inline constexpr int kPagePictureHeight = 115;

// The rectangle in the page's client coordinates; empty without the
// placeholders.
CRect PagePictureRect(const CWnd& page);

// Draws bitmap `bitmapId` there; nothing when the library lacks it.
void PaintPagePicture(const CWnd& page, CDC& dc, UINT bitmapId);

// The rectangle of a picture drawn at its own size from the top-left corner
// of 1218, in the page's client coordinates; empty without 1218.
CRect PagePictureAtCorner(const CWnd& page);
// Draws bitmap `bitmapId` there, with AND, at its own size.
void PaintPagePictureAtCorner(const CWnd& page, CDC& dc, UINT bitmapId);
