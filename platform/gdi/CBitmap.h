#pragma once
// A colour bitmap held as a cairo image surface (24 bits per pixel).
#include "gdi/CGdiObject.h"
#include <cstddef>
#include <memory>
#include <vector>

class CDC;

class CBitmap : public CGdiObject {
public:
    ~CBitmap() override;

    // The bitmap resource with this id from CResourceLibrary::GetCurrent().
    // FALSE when there is no library, no such bitmap, or it is malformed.
    // The pixels are decoded when first drawn: a window loads many pictures
    // and shows a few.
    BOOL LoadBitmap(UINT id);
    // A packed bitmap in memory: BITMAPINFOHEADER, colour table, bits; 1, 4,
    // 8, 16, 24 or 32 bits per pixel, bottom-up or top-down. The size bounds
    // every read; FALSE when the data is malformed or too short.
    BOOL LoadPackedDib(const void* data, size_t size);
    // A bitmap of w x h device pixels, black, drawable through a memory DC.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);

    int GetBitmap(BITMAP* info) const;
    int GetWidth() const;
    int GetHeight() const;

    // The pixels, for the backends (nullptr while empty). The bitmap keeps
    // its own reference.
    cairo_surface_t* GetSurface() const;
    // Takes over one reference of an RGB24 image surface.
    BOOL AttachSurface(cairo_surface_t* surface);

protected:
    void ReleaseContents() override;

private:
    // A loaded resource's bytes until its pixels are first asked for.
    mutable std::shared_ptr<const std::vector<BYTE>> m_pending;
    int m_pendingWidth = 0;
    int m_pendingHeight = 0;
    mutable cairo_surface_t* m_surface = nullptr;
};
