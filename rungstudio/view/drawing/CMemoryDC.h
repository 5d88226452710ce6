#pragma once
// A drawing context that draws into an off-screen bitmap the size of the
// target's clip box and copies the picture to the target in one transfer
// when it is destroyed, so a repaint never flickers. On a printer it draws
// straight onto the printer's context.
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

class CMemoryDC : public CDC {
public:
    explicit CMemoryDC(CDC* pDC);
    ~CMemoryDC() override;
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

private:
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
