// The relay's menu pages as the panel draws them: the main menu, the
// password, system and analog pages and a refused line, each saved to the
// test-picture folder to be looked at.
#include "RelayPanelFixture.h"

#include "support/TestPictures.h"

#include "gdi/CImageDC.h"
#include "PanelScreenLook.h"

#include <memory>

namespace {

class MenuPictures : public RelayPanelFixture {
protected:
    void SetUp() override
    {
        RelayPanelFixture::SetUp();
        auto panel = std::make_unique<CLadderRelayPanel>(*m_view);
        m_menu = panel.get();
        m_view->SetPanel(std::move(panel));
        m_panel = nullptr;
        LayOut(0, false);
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 0;
        m_view->m_nPanelEdit = 0;
        m_view->m_bBlinkPhase = 0;
        m_menu->RefreshLcdPage();
        m_view->m_nLcdCursor = 0;
        m_view->m_nCursorGlyph = 309;
    }
    // Draws the panel and saves it; the dark dots the LCD window shows.
    int DrawAndSave(const char* name)
    {
        m_image.FillSolidRect(0, 0, 1000, 700, kGround);
        m_view->DrawPanel(&m_image);
        SaveTestPicture(m_image, name);
        const CRect first(m_view->m_LcdCellRects.front());
        const CRect last(m_view->m_LcdCellRects.back());
        int dark = 0;
        for (int y = first.top; y < last.bottom; ++y)
            for (int x = first.left; x < last.right; ++x)
                dark += m_image.GetPixel(x, y) == RGB(0, 0, 0);
        return dark;
    }
    void OkOnLine(int line)
    {
        m_view->m_nLcdCursor = 16 * line;
        m_menu->PanelKeyOk();
    }

    CLadderRelayPanel* m_menu = nullptr;
    CImageDC m_image{1000, 700};
};

TEST_F(MenuPictures, MenuAndPagesOnTheLcd)
{
    EXPECT_GT(DrawAndSave("ladder_menu_main.png"), 0);
    m_view->m_nPassword = 0x1234;
    OkOnLine(11);
    EXPECT_GT(DrawAndSave("ladder_menu_password.png"), 0);
    m_view->m_nPanelPage = 0;
    m_menu->RefreshLcdPage();
    OkOnLine(0);
    EXPECT_EQ(m_view->m_bNoticeShown, 1);
    EXPECT_GT(DrawAndSave("ladder_menu_refused.png"), 0);
    m_view->KillTimer(8);
    m_view->m_bNoticeShown = 0;
    m_view->m_nPanelPage = 0;
    OkOnLine(8);
    EXPECT_GT(DrawAndSave("ladder_menu_system.png"), 0);
    m_view->m_nPanelPage = 0;
    OkOnLine(10);
    EXPECT_GT(DrawAndSave("ladder_menu_analog.png"), 0);
}

} // namespace
