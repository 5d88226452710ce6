// Up and Down on the element pages as the panel draws them: a timer's time
// base stepped on the parameter list, the kind letter stepped to the
// counter, and the labelled timer's unit; saved to the test-picture folder
// to be looked at.
#include "rungstudio/view/panel/RelayPanelFixture.h"

#include "support/TestPictures.h"

#include "gdi/CImageDC.h"

#include <memory>

namespace {

const COLORREF kGround = RGB(0, 128, 0);

class ElementPageKeysPictures : public RelayPanelFixture {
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
        m_view->m_bBlinkPhase = 0;
        BYTE* timer = m_view->m_TimerTable.Record(1);
        timer[1] = 0x11, timer[2] = 0x12, timer[3] = 0x34, timer[6] = 0;
        LayOut(0, false);
    }
    void Key(bool up, int state, int cell)
    {
        m_view->m_nPanelEdit = state;
        m_view->m_nLcdCursor = cell;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cell];
        EXPECT_TRUE(m_pages->ElementPageKeyUpDown(up));
    }
    // The panel painted and saved; the LCD window's dark dots.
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

TEST_F(ElementPageKeysPictures, TheTimeBaseTheKindAndTheUnitStepOnTheLcd)
{
    m_view->m_nPanelPage = 2;
    m_pages->OpenParamListPage();
    const int hundredths = DrawAndSave("ladder_updown_t01_hundredths.png");
    Key(true, 4, 18);
    const int minutes = DrawAndSave("ladder_updown_t01_tenths.png");
    EXPECT_NE(minutes, hundredths);
    Key(true, 5, 45);
    EXPECT_NE(DrawAndSave("ladder_updown_c01.png"), minutes);

    m_view->m_nPanelPage = 3;
    m_pages->OpenParamEditPage();
    const int labelled = DrawAndSave("ladder_updown_edit_t01.png");
    Key(false, 4, 16 * 2 + 9);
    EXPECT_NE(DrawAndSave("ladder_updown_edit_t01_minutes.png"), labelled);
}

} // namespace
