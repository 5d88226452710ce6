// BlockStudio under a private X server: the symbol table of a small program
// with a label being edited in place, pictured for a person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    long rows = 0;
    BOOL editShown = FALSE;
    CRect edit;              // the in-place edit, on the screen
    CRect grid;              // the grid, on the screen
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void AddBlock(CTamblePCView& view, int type, const char* name, const char* label, int x, int y)
{
    AddUnwiredBlock(view, type, name, x, y).m_strLabel = label;
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("symbol table smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                AddBlock(*view, BlockType::Input, "I01", "Start", 100, 100);
                AddBlock(*view, BlockType::Input, "I02", "Stop", 100, 220);
                AddBlock(*view, BlockType::And, "B001", "", 260, 100);
                AddBlock(*view, BlockType::Timer, "B002", "Run-on", 420, 100);
                AddBlock(*view, BlockType::Output, "Q01", "Pump", 580, 100);
                view->Invalidate(TRUE);
                view->SendMessage(WM_COMMAND, ID_SYMBOL);
            }
            return TRUE;
        case 2:
            if (view && view->m_dlgSymbol.GetSafeHwnd())
                view->m_dlgSymbol.m_Grid.UserDoubleClickCell(4, 1);
            return TRUE;
        case 3:
            if (view && view->m_dlgSymbol.GetSafeHwnd()) {
                CSymbolDlg& table = view->m_dlgSymbol;
                Seen().rows = table.m_Grid.GetRows();
                Seen().editShown = table.m_Edit.IsWindowVisible();
                table.m_Edit.GetWindowRect(&Seen().edit);
                table.m_Grid.GetWindowRect(&Seen().grid);
            }
            SaveScreen("blockstudio-symbol-table.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        if (view)
            view->m_dlgSymbol.DestroyWindow();
    }
};

}  // namespace

using SymbolTableSmokeTest = XvfbSmokeTest;

TEST_F(SymbolTableSmokeTest, TheTableShowsTheBlocksAndEditsALabelInPlace)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-symbol-table");
    const Observed& seen = Seen();
    EXPECT_EQ(seen.rows, 6);
    EXPECT_TRUE(seen.editShown);
    EXPECT_TRUE(seen.grid.PtInRect(seen.edit.TopLeft()));
    EXPECT_EQ(seen.pictures.size(), 1u);
}
