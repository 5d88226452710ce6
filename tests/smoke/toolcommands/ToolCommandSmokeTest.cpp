// BlockStudio under a private X server: Parameters List, Table Editor and
// Set Analog chosen from the Tools menu by real clicks, and the "Par"
// button of the palette bar, each open their dialog on the program's
// window; each is pictured for a person to judge and closed with Escape.
#include "smoke/support/CModalDialogCloser.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "dialogs/analog/CSetAnalogDlg.h"
#include "dialogs/paramlist/CParamListDlg.h"
#include "dialogs/tables/CTableTabDlg.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Observed {
    BOOL clicked = TRUE;
    std::vector<UINT> opened;
    size_t pictures = 0;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

struct MenuCommand {
    const char* item;
    const char* picture;
};
const MenuCommand kToolsCommands[] = {
    {"Parameters List...", "blockstudio-parameters-list-menu.png"},
    {"Table Editor...", "blockstudio-table-editor-menu.png"},
    {"Set Analog...", "blockstudio-set-analog-menu.png"},
};
const int kMenuSteps = 2 * int(sizeof(kToolsCommands) / sizeof(kToolsCommands[0]));

// The bar of the main frame that holds the command's button.
CToolBar* BarWithButton(CMainFrame& main, UINT command)
{
    CToolBar* const bars[] = {&main.m_wndToolBar131, &main.m_wndToolBar634, &main.m_wndToolBar133,
                              &main.m_wndToolBar135, &main.m_wndToolBar137, &main.m_wndToolBar139};
    for (CToolBar* bar : bars) {
        if (bar->IsWindowVisible() && bar->CommandToIndex(command) >= 0)
            return bar;
    }
    return nullptr;
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("tool command smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (step == 1) {
            // A block for the Parameters List to show.
            if (view) {
                AddUnwiredBlock(*view, BlockType::Timer, "B001", 100, 100);
                view->Redraw(TRUE);
            }
            return TRUE;
        }
        const int menuStep = step - 2;
        if (menuStep < kMenuSteps) {
            const MenuCommand& command = kToolsCommands[menuStep / 2];
            if (menuStep % 2 == 0) {
                Seen().clicked = WxClickMenuTitle(&main, "Tools") && Seen().clicked;
            } else {
                m_closer.Arm(command.picture);
                Seen().clicked = WxClickMenuItem(&main, "Tools", command.item) && Seen().clicked;
            }
            return TRUE;
        }
        if (menuStep == kMenuSteps) {
            CToolBar* bar = BarWithButton(main, ID_PARAMETERS_LIST);
            m_closer.Arm("blockstudio-parameters-list-button.png");
            Seen().clicked = bar && ClickToolBarButton(*bar, ID_PARAMETERS_LIST) && Seen().clicked;
            return TRUE;
        }
        Seen().opened = m_closer.m_closedTemplates;
        Seen().pictures = m_closer.m_pictures.size();
        return FALSE;
    }

private:
    CModalDialogCloser m_closer;
};

}  // namespace

using ToolCommandSmokeTest = XvfbSmokeTest;

TEST_F(ToolCommandSmokeTest, TheMenuAndTheParButtonOpenTheirDialogs)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-tool-commands");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    const std::vector<UINT> expected = {UINT(CParamListDlg::IDD), UINT(CTableTabDlg::IDD), UINT(CSetAnalogDlg::IDD),
                                        UINT(CParamListDlg::IDD)};
    EXPECT_EQ(seen.opened, expected);
    EXPECT_EQ(seen.pictures, expected.size());
}
