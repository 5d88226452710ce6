// Block and comment texts on a printer: the print scale already holds the
// printer's resolution, so a block drawn at a scale on a 600 dpi device
// context looks exactly as on the screen's at that scale (texts six times
// too large were the fault).
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blockstudio/BlockDrawingFixture.h"
#include "diagram/CComment.h"

#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace {

const int kPrinterDpi = 600;
const float kPrintScale = 600.0f / 96.0f;
const int kDrawingWidth = 900, kDrawingHeight = 700;

class PrinterResolution : public BlockDrawingFixture {
protected:
    // The timer with a label and the comment, drawn on a device context of
    // the resolution given.
    void DrawAt(CImageDC& dc, int dpi)
    {
        dc.SetDeviceCaps(LOGPIXELSX, dpi);
        dc.SetDeviceCaps(LOGPIXELSY, dpi);
        dc.FillSolidRect(0, 0, kDrawingWidth, kDrawingHeight, RGB(255, 255, 255));
        CItemBase* timer = m_view.CreateItem(BlockType::Timer);
        timer->m_strName = "B001";
        timer->m_strLabel = "Pump";
        timer->m_nX = 10;
        timer->m_nY = 40;
        timer->Draw(&dc, 0, 0, 0, 0, kPrintScale, m_view);
        delete timer;
        CComment comment;
        comment.m_strText = "Tank";
        comment.m_nX = 10;
        comment.m_nY = 105;
        comment.Draw(&dc, 0, 0, 0, 0, kPrintScale, m_view);
    }
};

TEST_F(PrinterResolution, TextsOnA600DpiPrinterMatchTheScreenAtTheSameScale)
{
    CImageDC screen(kDrawingWidth, kDrawingHeight);
    CImageDC printer(kDrawingWidth, kDrawingHeight);
    DrawAt(screen, 96);
    DrawAt(printer, kPrinterDpi);
    SaveTestPicture(printer, "print-texts-600dpi.png");
    EXPECT_TRUE(SamePixels(screen, printer, CRect(0, 0, kDrawingWidth, kDrawingHeight)));
}

} // namespace
