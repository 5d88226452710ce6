// BlockStudio's main window and its modeless windows under a private X
// server with a window manager, as a user's desktop has one. On a saved
// program, a click on the status bar leaves the keys with the window:
// Ctrl+S saves at once; Alt+T and H open HMI/Text from the Tools menu, and
// after a click on the LCD's first cell, "k" and Enter, Ctrl+S saves the
// screen's text. The saved file judges both. The symbol table opened from
// the Tools menu, then About from the Help menu beside it, stay above the
// main window after a click in the diagram, belong to the main window and
// are not listed in the window manager's task list. The program is closed
// with both open. The stacking is read from the X server.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModelessStanding.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/hmi/CHmiTextDlg.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A point of the diagram clear of the windows that open over its middle.
const CPoint kDiagramPoint(40, 40);

// The program's HMI block, saved with the program, and the block added
// after that, which only a later save writes.
const char kHmiName[] = "H01";
const char kAddedName[] = "B001";
// A point of the status bar's first pane, clear of its text.
const CPoint kStatusBarPoint(300, 8);

struct Observed : SmokeWalkNotes {
    std::string savedPath;       // the program's file, read again once the run ended
    std::string firstSavePath;   // a copy of it after the first Ctrl+S
    BOOL hmiShown = FALSE;
    BOOL tableShown = FALSE;
    BOOL aboutShown = FALSE;
    // After a click in the main window with the table open, then with the
    // table and About open.
    ModelessStanding table;
    ModelessStanding tableBesideAbout;
    ModelessStanding about;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CModelessDriver : public CNewProgramDriver {
public:
    CModelessDriver() : CNewProgramDriver("BlockStudio main and modeless windows") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (!view)
            return FALSE;
        const int kKeySteps = 6;
        return step <= kKeySteps ? RunKeyStep(step, main, *view) : RunModelessStep(step - kKeySteps, main, view);
    }
    void FinishSteps(CTamblePCView*) override { m_later.DestroyWindow(); }

private:
    // A click on the status bar, then Ctrl+S; Alt+T and H for HMI/Text,
    // "k" in its first cell and Enter, then Ctrl+S.
    BOOL RunKeyStep(int step, CMainFrame& main, CTamblePCView& view)
    {
        switch (step) {
        case 1:
            SaveProgram(view);
            Seen().Note(ActOnShownWindow(WindowTarget(main.m_wndStatusBar, "the status bar's frame"),
                                         [&main] { return WxClickAt(&main.m_wndStatusBar, kStatusBarPoint); },
                                         WholeClickTaken()));
            return TRUE;
        case 2:
            SaveByKeys(main, view);
            return TRUE;
        case 3:
            KeepFirstSave();
            Seen().Note(ActOnShownWindow(WindowTarget(main, "the main window"),
                                         [] { return WxPressKey('T', WX_KEY_ALT); },
                                         [&main] { return WxIsMenuShown(&main, "Tools") != FALSE; }));
            return TRUE;
        case 4:
            // The key returns only once the editor it opens has ended.
            m_later.Arm([] { Seen().Note(WxPressKey('H')); });
            return TRUE;
        case 5:
            return TypeInHmiEditor(view);
        case 6:
            SaveByKeys(main, view);
            return TRUE;
        default:
            return FALSE;
        }
    }

    BOOL RunModelessStep(int step, CMainFrame& main, CTamblePCView* view)
    {
        switch (step) {
        case 1:
            Seen().Note(WxClickMenuTitle(&main, "Tools"));
            return TRUE;
        case 2:
            Seen().Note(WxClickMenuItem(&main, "Tools", "Symbol..."));
            AwaitBeforeNextStep(
                [&table = view->m_dlgSymbol] { return table.GetSafeHwnd() && WxIsShownOnScreen(&table); });
            return TRUE;
        case 3:
            Seen().tableShown = view->m_dlgSymbol.IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 4:
            Seen().table = StandingOf(view->m_dlgSymbol);
            Seen().Note(WxClickMenuTitle(&main, "Help"));
            return TRUE;
        case 5:
            Seen().Note(WxClickMenuItem(&main, "Help", "About BlockStudio..."));
            AwaitBeforeNextStep([] { return g_AboutDlg.GetSafeHwnd() && WxIsShownOnScreen(&g_AboutDlg); });
            return TRUE;
        case 6:
            Seen().aboutShown = g_AboutDlg.IsWindowVisible();
            ClickInDiagram(view);
            return TRUE;
        case 7:
            Seen().tableBesideAbout = StandingOf(view->m_dlgSymbol);
            Seen().about = StandingOf(g_AboutDlg);
            Seen().Stage("blockmodeless-symbol-table-about.png");
            return TRUE;
        default:
            // The program ends with the table and About open.
            return FALSE;
        }
    }

    // The program with its HMI block is saved under its name, as Save As
    // leaves it; a block added afterwards makes it changed.
    static void SaveProgram(CTamblePCView& view)
    {
        AddUnwiredBlock(view, BlockType::Hmi, kHmiName, 300, 100);
        CTamblePCDoc* document = view.GetDocument();
        document->m_bUntitled = FALSE;
        document->SetPathName(Seen().savedPath.c_str());
        document->OnSaveDocument(Seen().savedPath.c_str());
        AddUnwiredBlock(view, BlockType::And, kAddedName, 300, 300);
        document->SetModifiedFlag(TRUE);
    }

    // What the first Ctrl+S left in the file, for the test to read.
    static void KeepFirstSave()
    {
        std::error_code failed;
        std::filesystem::copy_file(Seen().savedPath, Seen().firstSavePath, failed);
    }

    static void SaveByKeys(CMainFrame& main, CTamblePCView& view)
    {
        CTamblePCDoc* document = view.GetDocument();
        Seen().Note(ActOnShownWindow(WindowTarget(main, "the main window"),
                                     [] { return WxPressKey('S', WX_KEY_CONTROL); },
                                     [document] { return !document->IsModified(); }));
    }

    BOOL TypeInHmiEditor(CTamblePCView& view)
    {
        auto* editor = ShownModalDialogOf<CHmiTextDlg>();
        if (!editor)
            return StayOnStep();
        Seen().hmiShown = TRUE;
        Seen().Note(WxClickAt(editor, editor->m_LcdCells.front().CenterPoint()) && WxTypeText("k"));
        CTamblePCDoc* document = view.GetDocument();
        return EndByEnter(Seen(), [document] { return !FocusedModalDialog() && document->IsModified(); });
    }

    // The next step once the keys go to the main window.
    void ClickInDiagram(CTamblePCView* view)
    {
        Seen().Note(WxClickAt(view, kDiagramPoint));
        AwaitBeforeNextStep([] { return WxHasKeyboard(AfxGetMainWnd()); });
    }

    CLaterAction m_later;
};

} // namespace

class BlockModelessSmokeTest : public XvfbSmokeTest {
protected:
    BlockModelessSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

// What a saved file holds: the block added after the program was first
// saved, and the first character of its HMI block's text.
struct SavedProgram {
    BOOL read = FALSE;
    BOOL hasAdded = FALSE;
    char hmiFirst = 0;
};

SavedProgram ReadSavedProgram(const std::string& path)
{
    SavedProgram saved;
    saved.read = ReadBlockProgramFile(path, [&saved](CTamblePCView& view) {
        saved.hasAdded = view.m_Items.FindByName(kAddedName) != nullptr;
        if (const auto* hmi = dynamic_cast<const CHMI*>(view.m_Items.FindByName(kHmiName)))
            saved.hmiFirst = hmi->m_chText[0];
    });
    return saved;
}

TEST_F(BlockModelessSmokeTest, AStatusBarClickLeavesTheKeysAndModelessWindowsStayAboveTheMainWindow)
{
    const CSmokeTempFolder folder("blockmodeless-smoke");
    Seen().savedPath = folder.PathOf("saved.tbk");
    Seen().firstSavePath = folder.PathOf("first-save.tbk");
    ExpectCleanDrivenRun<CModelessDriver>("blockmodeless-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    const SavedProgram first = ReadSavedProgram(seen.firstSavePath);
    ASSERT_TRUE(first.read);
    EXPECT_TRUE(first.hasAdded) << "Ctrl+S after a click on the status bar saved nothing";
    ASSERT_TRUE(seen.hmiShown);
    const SavedProgram last = ReadSavedProgram(seen.savedPath);
    ASSERT_TRUE(last.read);
    EXPECT_EQ(last.hmiFirst, 'k') << "HMI/Text's \"k\" and Enter, then Ctrl+S, after a click on the status bar";
    ASSERT_TRUE(seen.tableShown);
    ExpectStaysWithMainWindow(seen.table, "The symbol table");
    ASSERT_TRUE(seen.aboutShown);
    ExpectStaysWithMainWindow(seen.about, "About");
    ExpectStaysWithMainWindow(seen.tableBesideAbout, "The symbol table beside About");
    EXPECT_EQ(seen.pictures.size(), 1u);
}
