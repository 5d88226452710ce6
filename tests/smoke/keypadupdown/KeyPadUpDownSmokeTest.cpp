// BlockStudio under a private X server, driven with the mouse on the
// emulated relay's Up and Down keys: Down steps the status display from
// page 0 to 9 and 8, Up from 8 skips the page the option word hides back to
// 0; Escape opens the main menu, Down scrolls it to its last line and Up
// back to its first; pictured for a person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "view/panel/CBlockRelayPanel.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/PanelKeyClick.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kOptionMaskEntry = 15;
const int kHidePageNine = 1 << 13;
const int kLastMenuLine = 12;

struct Observed {
    BOOL clicked = TRUE;
    std::vector<int> statusPages;
    int menuOpened = 0;
    int lastLineReached = 0;
    int firstLineShownAtEnd = -1;
    int backAtTop = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void ClickKey(CTamblePCView& view, int key)
{
    Seen().clicked = ClickPanelKey(view, key) && Seen().clicked;
}

class CKeyPadUpDownDriver : public CNewProgramDriver {
public:
    CKeyPadUpDownDriver() : CNewProgramDriver("key pad up and down smoke test") {}

protected:
    // From step 6 Down is pressed once per menu line and once more, then
    // Up as many times as there are lines below the first.
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        CPanelState& panel = view->Panel().m_Panel;
        const int menuDownFirst = 6;
        const int menuUpFirst = menuDownFirst + kLastMenuLine + 1;
        if (step == 1) {
            Seen().clicked = ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD);
            return TRUE;
        }
        if (step == 2 || step == 3) {
            Seen().statusPages.push_back(panel.StatusPage());
            ClickKey(*view, kDownKey);
            return TRUE;
        }
        if (step == 4) {
            Seen().statusPages.push_back(panel.StatusPage());
            SaveScreen("blockstudio-keypad-status-page-8.png", Seen().pictures);
            view->m_nDeviceData[kOptionMaskEntry] = kHidePageNine;
            ClickKey(*view, kUpKey);
            return TRUE;
        }
        if (step == 5) {
            Seen().statusPages.push_back(panel.StatusPage());
            SaveScreen("blockstudio-keypad-status-page-0.png", Seen().pictures);
            ClickKey(*view, kEscapeKey);
            return TRUE;
        }
        if (step >= menuDownFirst && step < menuDownFirst + kLastMenuLine) {
            if (step == menuDownFirst && panel.DisplayMode() == 2 && panel.MenuState() == 0)
                ++Seen().menuOpened;
            ClickKey(*view, kDownKey);
            return TRUE;
        }
        if (step == menuDownFirst + kLastMenuLine) {
            // One press more than the menu has lines: the cursor stays.
            ClickKey(*view, kDownKey);
            return TRUE;
        }
        if (step == menuUpFirst) {
            if (panel.LcdCursor() == 16 * kLastMenuLine)
                ++Seen().lastLineReached;
            Seen().firstLineShownAtEnd = panel.MainMenuFirstLine();
            SaveScreen("blockstudio-keypad-menu-last-line.png", Seen().pictures);
        }
        if (step >= menuUpFirst && step < menuUpFirst + kLastMenuLine) {
            ClickKey(*view, kUpKey);
            return TRUE;
        }
        if (step == menuUpFirst + kLastMenuLine) {
            if (panel.LcdCursor() == 0 && panel.MainMenuFirstLine() == 0)
                ++Seen().backAtTop;
            SaveScreen("blockstudio-keypad-menu-first-line.png", Seen().pictures);
            return TRUE;
        }
        return FALSE;
    }
};

}  // namespace

using KeyPadUpDownSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadUpDownSmokeTest, UpAndDownStepTheStatusPagesAndScrollTheMenu)
{
    ExpectCleanDrivenRun<CKeyPadUpDownDriver>("blockstudio-keypad-updown");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.statusPages, (std::vector<int>{0, 9, 8, 0}));
    EXPECT_EQ(seen.menuOpened, 1);
    EXPECT_EQ(seen.lastLineReached, 1);
    EXPECT_EQ(seen.firstLineShownAtEnd, kLastMenuLine - 3);
    EXPECT_EQ(seen.backAtTop, 1);
    EXPECT_EQ(seen.pictures.size(), 4u);
}
