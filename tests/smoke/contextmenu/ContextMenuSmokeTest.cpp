// BlockStudio under a private X server: a right press on empty sheet opens
// the sheet's menu with Paste Here offered after a Copy, and a right press
// on a block opens the selection's menu for that block; both pictured for
// a person to judge and closed with Escape.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    int menusClosed = 0;
    std::vector<CString> selectedAfterBlockPress;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void RightPress(CTamblePCView& view, int x, int y)
{
    const CPoint at = ViewClientPoint(view, CPoint(x, y));
    view.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("context menu smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            AddUnwiredBlock(*view, BlockType::Input, "I01", 100, 100);
            AddUnwiredBlock(*view, BlockType::And, "B001", 300, 100);
            view->OnEditSelectAll();
            view->OnEditCopy();
            view->ClearSelection();
            view->Redraw(TRUE);
            return TRUE;
        case 2:
            CloseOnceShown("blockstudio-context-menu-sheet.png");
            RightPress(*view, 500, 400);
            return TRUE;
        case 3:
            CloseOnceShown("blockstudio-context-menu-block.png");
            RightPress(*view, 320, 120);
            for (int index : view->m_SelItems)
                Seen().selectedAfterBlockPress.push_back(view->m_Items.m_items[size_t(index)]->m_strName);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView*) override { m_closer.DestroyWindow(); }

private:
    // Pictures the menu the right press opens and closes it with Escape,
    // from inside the menu's own loop, once it is on the screen.
    void CloseOnceShown(const char* picture)
    {
        ActOnceShown(m_closer, [] { return WxIsPopupMenuShown() != FALSE; }, [picture] {
            SaveScreen(picture, Seen().pictures);
            WxPressKey(VK_ESCAPE);
            if (WaitForProgram([] { return !WxIsPopupMenuShown(); }))
                ++Seen().menusClosed;
        });
    }

    CLaterAction m_closer;
};

}  // namespace

using ContextMenuSmokeTest = XvfbSmokeTest;

TEST_F(ContextMenuSmokeTest, RightPressesOpenTheSheetAndSelectionMenus)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-contextmenu");
    const Observed& seen = Seen();
    EXPECT_EQ(seen.menusClosed, 2);
    EXPECT_EQ(seen.selectedAfterBlockPress, std::vector<CString>{"B001"});
    EXPECT_EQ(seen.pictures.size(), 2u);
}
