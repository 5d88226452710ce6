// The element pages as the panel draws them: the parameter list's first
// page, and a running timer's page at two moments, redrawn from its live
// value, and the labelled pages of the first timer and of a PID; saved to
// the test-picture folder to be looked at.
#include "rungstudio/view/panel/RelayPanelFixture.h"

#include "support/TestPictures.h"

#include "gdi/CImageDC.h"
#include "hmi/LcdGlyphCodes.h"

#include <memory>

namespace {

const COLORREF kGround = RGB(0, 128, 0);

class ElementPagePictures : public RelayPanelFixture {
protected:
    void SetUp() override
    {
        RelayPanelFixture::SetUp();
        auto panel = std::make_unique<CLadderRelayPanel>(*m_view);
        m_pages = panel.get();
        m_view->SetPanel(std::move(panel));
        m_panel = nullptr;
        m_view->InitElementTables();
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 2;
        m_view->m_bBlinkPhase = 0;
    }
    // Paints the panel as the view's repaint does (a running element page
    // is built again from its live values) and saves it; the LCD window's
    // dark dots.
    int DrawAndSave(const char* name)
    {
        m_image.FillSolidRect(0, 0, 1000, 700, kGround);
        m_view->DrawPanelScreen(&m_image);
        SaveTestPicture(m_image, name);
        const CRect first(m_view->m_LcdCellRects.front());
        const CRect last(m_view->m_LcdCellRects.back());
        int dark = 0;
        for (int y = first.top; y < last.bottom; ++y)
            for (int x = first.left; x < last.right; ++x)
                dark += m_image.GetPixel(x, y) == RGB(0, 0, 0);
        return dark;
    }

    CLadderRelayPanel* m_pages = nullptr;
    CImageDC m_image{1000, 700};
};

TEST_F(ElementPagePictures, ParameterListAndARunningTimer)
{
    LayOut(0, false);
    BYTE* timer = m_view->m_TimerTable.Record(1);
    timer[1] = 0x22, timer[2] = 0x01, timer[3] = 0x23, timer[6] = 0;
    m_pages->OpenParamListPage();
    EXPECT_GT(DrawAndSave("ladder_element_t01.png"), 0);

    LayOut(0, true);
    m_view->m_TimerState[0].nPreset = 123;
    m_view->m_TimerState[0].nValue = 5;
    const int early = DrawAndSave("ladder_element_t01_live_early.png");
    m_view->m_TimerState[0].nValue = 87;
    const int later = DrawAndSave("ladder_element_t01_live_later.png");
    EXPECT_NE(early, later) << "the page follows the running value";
    EXPECT_EQ(m_view->m_anLcdGlyph[16 + 6], LcdGlyph::FirstDigit + 8);
}

TEST_F(ElementPagePictures, LabelledPagesOfATimerAndAPid)
{
    LayOut(0, false);
    m_view->m_nPanelPage = 3;
    BYTE* timer = m_view->m_TimerTable.Record(1);
    timer[1] = 0x22, timer[2] = 0x01, timer[3] = 0x23, timer[6] = 0;
    m_pages->OpenParamEditPage();
    const int timerDots = DrawAndSave("ladder_element_edit_t01.png");
    EXPECT_GT(timerDots, 0);
    BYTE* pid = m_view->m_PidTable.Record(1);
    pid[15] = 0x01, pid[16] = 0x23;
    m_pages->BuildBlockEditPage(' ', 'I', 1);
    m_pages->BuildBlockEditPage(' ', 'I', 1);
    // As the keys that build the page do: the cursor shows the new glyph.
    m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[m_view->m_nLcdCursor];
    EXPECT_NE(DrawAndSave("ladder_element_edit_pi01_second.png"), timerDots);
}

} // namespace
