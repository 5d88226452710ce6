#pragma once
// A device context: draws with the selected tools onto a cairo context, in
// whole device pixels as the programs expect (one-pixel lines on pixel
// centres, rectangles without their right and bottom edges, no smoothing of
// lines and shapes; text is smoothed).
//
// The same code draws on a window (the backend attaches the window's cairo
// context), on the printer (the print job's context), into memory bitmaps
// (CreateCompatibleDC and a selected CBitmap) and, in tests, into a CImageDC.
// Logical coordinates are mapped to device ones by the window and viewport
// origins (MM_TEXT).
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "gdi/GdiTypes.h"

#include <memory>
#include <string>

class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;
class CPalette;
struct DCImpl;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // ---- Target ----------------------------------------------------------
    // Draws on a context the caller owns. Its current transformation makes
    // one unit one device pixel; width and height are the drawable area in
    // device pixels (the extent when nothing is clipped).
    BOOL Attach(cairo_t* cr, int width, int height);
    cairo_t* Detach();
    cairo_t* GetCairo() const;
    // A memory context that draws into the CBitmap selected into it.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // Non-null while the context has something to draw on.
    void* GetSafeHdc() const;

    BOOL IsPrinting() const;
    void SetPrinting(BOOL printing);

    // HORZRES, VERTRES, HORZSIZE, VERTSIZE, LOGPIXELSX, LOGPIXELSY, ...: the
    // context's own values where set, else the screen's.
    int GetDeviceCaps(int index) const;
    void SetDeviceCaps(int index, int value);
    // The screen stand-in the backend fills in (default 1024 x 768, 96 dpi).
    static void SetScreenCaps(int width, int height, int dpi);

    // ---- Tools -----------------------------------------------------------
    // Each returns the tool that was selected before (a stock tool at first).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Same as SelectClipRgn.
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);

    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();

    // ---- Attributes ------------------------------------------------------
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    // Space added after each character of the texts drawn; returns the last.
    int SetTextCharacterExtra(int extra);
    int GetTextCharacterExtra() const;
    UINT GetTextAlign() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;

    // ---- Mapping ---------------------------------------------------------
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const;
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;

    // ---- Saved states ----------------------------------------------------
    // SaveDC returns the level of the saved state; RestoreDC(-1) takes the
    // last one back, RestoreDC(level) that level (and drops later ones).
    int SaveDC();
    BOOL RestoreDC(int savedDC);

    // ---- Clipping (results NULLREGION, SIMPLEREGION, COMPLEXREGION) -------
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    // The region in device coordinates replaces the clipping; null removes it.
    int SelectClipRgn(CRgn* region);
    // The bounding box of what can be drawn on, in logical coordinates.
    int GetClipBox(LPRECT rect) const;

    // ---- Lines and shapes ------------------------------------------------
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Draws from the current position up to, not including, the end point.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    // Outline with the pen, inside filled with the brush; the right and
    // bottom edges lie outside (with a null pen the fill is one pixel
    // smaller still, as the class library draws it).
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);
    void FillRect(LPCRECT rect, CBrush* brush);
    // Also makes the colour the background colour, as the class library does.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    // The dotted frame that marks the control with the keyboard focus, on
    // every other pixel of the rectangle's edge, in the text colour.
    void DrawFocusRect(LPCRECT rect);
    // CLR_INVALID outside the surface or where pixels cannot be read (a
    // window or a printer).
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    // ---- Text ------------------------------------------------------------
    // Text is a program's, in its character set (Windows-1252), whatever
    // its bytes would read as elsewhere.
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const char* text, int count);
    // Characters the program's set lacks (its own signs: arrows, kana).
    BOOL TextOutW(int x, int y, const std::wstring& text);
    // Returns the height of the text; DT_CALCRECT only measures, setting the
    // right and bottom of rect. Lines break at "\n" (unless DT_SINGLELINE)
    // and, with DT_WORDBREAK, between words at the right edge. "&" marks a
    // mnemonic and is not shown (DT_NOPREFIX shows it; "&&" shows one).
    int DrawText(const CString& text, LPRECT rect, UINT format);
    int DrawText(const char* text, int count, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // ---- Bitmaps and raster operations -----------------------------------
    // Any raster operation works exactly where the target's pixels can be
    // read (memory bitmaps, image surfaces). On a window or a printer the
    // common ones are drawn by their visible effect: SRCAND multiplies,
    // SRCPAINT lightens, SRCINVERT, DSTINVERT and PATINVERT invert.
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    // Stretching takes the nearest source pixel.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, DWORD rop);
    // The pattern is the selected brush.
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // bits and info describe a packed bitmap as in a .bmp file; the source
    // rectangle counts rows from the bottom for bottom-up bitmaps. Returns
    // the number of source rows drawn, 0 on failure.
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                      int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info,
                      UINT usage, DWORD rop);

protected:
    // For contexts that own their target (CImageDC).
    void AttachOwnedSurface(cairo_surface_t* surface);
    cairo_surface_t* GetTargetSurface() const;

private:
    BOOL TextOutUtf8(int x, int y, const std::string& utf8);

    friend struct DCImpl;
    std::unique_ptr<DCImpl> m_impl;
};
