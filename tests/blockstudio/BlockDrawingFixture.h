#pragma once
// What the block drawing tests share: the resource library and a view being
// drawn, and pixel comparisons against reference pictures.
#include "view/CTamblePCView.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

#include <gtest/gtest.h>

// BlockStudio's resource library is the current one for the length of a
// test; m_view is the diagram the blocks are drawn for.
class BlockDrawingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override
    {
        CResourceLibrary::SetCurrent(nullptr);
    }

    CResourceLibrary m_library;
    CTamblePCView m_view;
};

inline bool SamePixels(const CDC& a, const CDC& b, const CRect& area)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
    return true;
}

// A bitmap of the library as the screen shows a symbol: stretched into the
// rectangle with AND.
inline void DrawBitmapReference(CDC* dc, UINT id, const CRect& rect, int bitmapWidth = 48,
                                int bitmapHeight = 48)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(id)) << id;
    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(dc));
    memDC.SelectObject(&bitmap);
    dc->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memDC, 0, 0, bitmapWidth,
                   bitmapHeight, SRCAND);
}
