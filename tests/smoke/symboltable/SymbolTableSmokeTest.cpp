// BlockStudio under a private X server: the symbol table of a small program,
// opened from the Tools menu, with a label being edited in place, pictured
// for a person to judge. The table stays open while an undo in the diagram
// frees and remakes every block: a label then typed for a block the undo
// kept reaches that block and is in the saved file, and the label typed
// before for the block the undo took away is named in a message. Each row
// is as tall as its text at the desktop's text size (the program runs at
// 1.5 too): the label "Pump" shows whole, descenders included, with ground
// between it and the grid lines.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blockstudio/support/PlacedBlocks.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxTabAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kQ01Row = 4;    // rows in list order: I01, I02, B001, Q01, B002
const int kB002Row = 5;
const int kLabelColumn = 1;

struct Observed {
    BOOL input = TRUE;       // every click and key could be simulated and was taken
    long rows = 0;
    BOOL editShown = FALSE;
    CRect edit;              // the in-place edit, on the screen
    CRect grid;              // the grid, on the screen
    BOOL labelSeen = FALSE;  // Q01's label cell could be read from the screen
    CRect labelCell;         // Q01's label cell as drawn, without its grid lines
    CRect labelInk;          // the ink of its text "Pump" in it
    BOOL undone = FALSE;     // the undo took B002 away
    std::string goneMessage;
    std::string savedLabel;  // Q01's label in the saved program, read back
    std::string savedGone;   // "gone" when the saved program has no B002
    std::vector<std::string> pictures;

    void Note(BOOL done) { input = input && done; }
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void AddBlock(CTamblePCView& view, int type, const char* name, const char* label, int x, int y)
{
    PlaceBlock(view, type, name, x, y).m_strLabel = label;
}

// The middle of a label cell of the grid, in the grid's client area.
CPoint LabelCellPoint(CSymbolDlg& table, int row)
{
    const CMSFlexGrid& grid = table.m_Grid;
    const int left = CSymbolDlg::TwipsToPixelsX(int(grid.GetColWidth(0)));
    const int width = CSymbolDlg::TwipsToPixelsX(int(grid.GetColWidth(1)));
    const int top = CSymbolDlg::TwipsToPixelsY(int(row * grid.GetRowHeight()));
    const int height = CSymbolDlg::TwipsToPixelsY(int(grid.GetRowHeight()));
    return CPoint(left + width / 2, top + height / 2);
}

CString EditText(CSymbolDlg& table)
{
    CString text;
    table.m_Edit.GetWindowText(text);
    return text;
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("symbol table smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (!view)
            return FALSE;
        CSymbolDlg& table = view->m_dlgSymbol;
        switch (step) {
        case 1:
            // Placed as the user places them: four blocks, one undo step,
            // then the timer B002, another.
            AddBlock(*view, BlockType::Input, "I01", "Start", 100, 100);
            AddBlock(*view, BlockType::Input, "I02", "Stop", 100, 220);
            AddBlock(*view, BlockType::And, "B001", "", 260, 100);
            AddBlock(*view, BlockType::Output, "Q01", "Pump", 580, 100);
            view->SaveUndoState();
            AddBlock(*view, BlockType::Timer, "B002", "Run-on", 420, 100);
            view->SaveUndoState();
            view->Invalidate(TRUE);
            Seen().Note(WxClickMenuTitle(&main, "Tools"));
            return TRUE;
        case 2:
            Seen().Note(WxClickMenuItem(&main, "Tools", "Symbol..."));
            return TRUE;
        case 3:
            if (!table.GetSafeHwnd() || !WxIsShownOnScreen(&table))
                return StayOnStep();
            Seen().labelSeen = WxGridCellInk(&table.m_Grid, kQ01Row, kLabelColumn, Seen().labelCell,
                                             Seen().labelInk);
            // The timer's label, double-clicked and typed over.
            DoubleClickLabel(table, kB002Row);
            Seen().Note(WxTypeText("Delay"));
            Seen().Note(WaitForProgram([&] { return EditText(table) == "Delay"; }));
            Seen().rows = table.m_Grid.GetRows();
            Seen().editShown = table.m_Edit.IsWindowVisible();
            table.m_Edit.GetWindowRect(&Seen().edit);
            table.m_Grid.GetWindowRect(&Seen().grid);
            SaveScreen("blockstudio-symbol-table.png", Seen().pictures);
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 4:
            // Undo, with the table open: B002 goes, the others are made anew.
            Seen().Note(WxClickMenuItem(&main, "Edit", "Undo"));
            Seen().undone = WaitForProgram([&] { return view->m_Items.FindByName("B002") == nullptr; });
            view->Redraw(TRUE);
            return TRUE;
        case 5:
            DoubleClickLabel(table, kQ01Row);
            Seen().Note(WxTypeText("Motor"));
            Seen().Note(WaitForProgram([&] { return EditText(table) == "Motor"; }));
            SaveScreen("blockstudio-symbol-table-after-undo.png", Seen().pictures);
            // OK: the message about B002 opens inside the click; only that
            // message is answered, so any other stays up and fails the walk.
            AnswerModalDialogOnceShown<CMessageDlg>(
                m_answerer, [](CMessageDlg& message) { return message.m_strText.Find("B002 is no longer") >= 0; },
                [](CMessageDlg& message) { Seen().goneMessage = message.m_strText.c_str(); }, VK_RETURN,
                "blockstudio-symbol-table-gone.png", Seen().pictures, [](BOOL ended) { Seen().Note(ended); });
            Seen().Note(ClickDialogControl(table, IDOK));
            return TRUE;
        case 6:
            SaveAndReadBack(*view, main);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        m_answerer.DestroyWindow();
        if (view)
            view->m_dlgSymbol.DestroyWindow();
    }

private:
    // A double click on the label cell of the row, until its edit shows.
    void DoubleClickLabel(CSymbolDlg& table, int row)
    {
        const CPoint cell = LabelCellPoint(table, row);
        Seen().Note(ActOnShownWindow(
            WindowTarget(table, "the symbol table"), [&] { return WxDoubleClickAt(&table.m_Grid, cell); },
            [&] { return table.m_Edit.IsWindowVisible() && table.m_nEditRow == row; }));
    }

    void SaveAndReadBack(CTamblePCView& view, CMainFrame& main)
    {
        const CString path = m_folder.PathOf("labels.tbk").c_str();
        if (!view.GetDocument()->OnSaveDocument(path) || !view.GetDocument()->OnOpenDocument(path))
            return;
        CTamblePCView* reopened = main.GetActiveProgramView();
        const CItemBase* output = reopened ? reopened->m_Items.FindByName("Q01") : nullptr;
        Seen().savedLabel = output ? output->m_strLabel.c_str() : "(no Q01)";
        Seen().savedGone = reopened && !reopened->m_Items.FindByName("B002") ? "gone" : "kept";
        reopened->Redraw(TRUE);
        SaveScreen("blockstudio-symbol-table-saved.png", Seen().pictures);
    }

    CSmokeTempFolder m_folder{"symbol-table-smoke"};
    CLaterAction m_answerer;
};

}  // namespace

using SymbolTableSmokeTest = XvfbSmokeTest;

TEST_F(SymbolTableSmokeTest, ALabelEditedAfterAnUndoReachesItsBlockInTheSavedFile)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-symbol-table");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.rows, 6);
    EXPECT_TRUE(seen.editShown);
    EXPECT_TRUE(seen.grid.PtInRect(seen.edit.TopLeft()));
    EXPECT_TRUE(seen.undone);
    EXPECT_EQ(seen.goneMessage, "Block B002 is no longer in the program:\nthe label typed for it was not applied.");
    EXPECT_EQ(seen.savedLabel, "Motor");
    EXPECT_EQ(seen.savedGone, "gone");
    EXPECT_EQ(seen.pictures.size(), 4u);
    // "Pump" whole in its row: ground above and below its ink, inside the
    // grid lines.
    ASSERT_TRUE(seen.labelSeen);
    EXPECT_GT(seen.labelInk.top, seen.labelCell.top) << "the label's top is cut";
    EXPECT_LT(seen.labelInk.bottom, seen.labelCell.bottom) << "the label's descenders are cut: ink to "
                                                           << seen.labelInk.bottom << " in a cell to "
                                                           << seen.labelCell.bottom;
}
