// RungStudio itself on the real backend under a private X server: started
// with a saved program on its command line, it comes up maximised with its
// bars and status panes, the program window and the program's menu; the
// window shows the ladder grid at the top and after a turn of the wheel, and
// a 6-cell program opens and shows its grid too; File > Save As, clicked on
// the menu bar, saves the program under a typed name;
// About and Select Model (with the model picture) open and close by the
// keyboard; it ends cleanly when its main window is closed. Pictures of the
// screen land in the test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/FileChooser.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "comments/CElemNoteList.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What became of one File > Save As given by clicks.
struct SaveAsSeen {
    BOOL fileClicked = FALSE;
    BOOL saveAsClicked = FALSE;
    BOOL nameTyped = FALSE;
    BOOL saved = FALSE;
    CString fileName;
};

struct Observed {
    std::string sixCellProgram;
    int scrolledTo = 0;
    int sixCellFormat = 0;
    BOOL maximised = FALSE;
    BOOL bars = FALSE;
    BOOL programWindow = FALSE;
    BOOL programMenu = FALSE;
    CString fileName;
    SaveAsSeen openedSavedAs;
    BOOL newProgram = FALSE;
    SaveAsSeen newSavedAs;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CRungStudioDriver : public CSmokeStepDriver {
public:
    explicit CRungStudioDriver(const std::string& dir) : CSmokeStepDriver("RungStudio"), m_dir(dir) {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        switch (step) {
        case 0: {
            Seen().maximised = main->IsZoomed();
            Seen().bars = main->m_wndToolBar.IsWindowVisible() && main->m_wndToolBar4.IsWindowVisible()
                && main->m_wndStatusBar.IsWindowVisible();
            CQM5LADDERView* view = main->GetActiveLadderView();
            Seen().programWindow = view != nullptr && view->GetParentFrame()->IsWindowVisible();
            Seen().programMenu = main->GetMenu() != nullptr
                && main->GetMenu()->GetMenuState(ID_LADDER_FILE_SAVE_AS, MF_BYCOMMAND) != 0xFFFFFFFFu;
            Seen().fileName = main->m_wndStatusBar.GetPaneText(0);
            SaveScreen("rungstudio-program.png", Seen().pictures);
            // Three notches of the wheel down over the grid, as the toolkit
            // delivers them.
            if (view) {
                CPoint point(600, 300);
                view->ClientToScreen(&point);
                for (int notch = 0; notch < 3; ++notch) {
                    MSG wheel{view->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), MAKELPARAM(point.x, point.y)};
                    CWnd::DeliverInput(wheel);
                }
                Seen().scrolledTo = view->GetScrollPosition().y;
            }
            return TRUE;
        }
        case 1:
            SaveScreen("rungstudio-program-scrolled.png", Seen().pictures);
            AfxGetApp()->OpenDocumentFile(Seen().sixCellProgram.c_str());
            return TRUE;
        case 2:
            if (CQM5LADDERView* view = main->GetActiveLadderView())
                Seen().sixCellFormat = view->m_nRowFormat;
            SaveScreen("rungstudio-program-6cell.png", Seen().pictures);
            Seen().openedSavedAs.fileClicked = WxClickMenuTitle(main, "File");
            return TRUE;
        case 3:
            SaveScreen("rungstudio-file-menu.png", Seen().pictures);
            ClickSaveAs(main, "second.rng", "rungstudio-save-as.png", Seen().openedSavedAs);
            return TRUE;
        case 4:
            NoteSaved(main, "second.rng", Seen().openedSavedAs);
            main->PostMessage(WM_COMMAND, ID_LADDER_APP_ABOUT);
            return TRUE;
        case 5: {
            if (!FocusedModalDialog())
                return StayOnStep();
            std::vector<std::string>& pictures = Seen().pictures;
            EndModalDialogBy([](CDialog&) { return WxPressKey(VK_ESCAPE); }, "rungstudio-about.png", pictures);
            return TRUE;
        }
        case 6:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 7: {
            if (!FocusedModalDialog())
                return StayOnStep();
            std::vector<std::string>& pictures = Seen().pictures;
            EndModalDialogBy([](CDialog&) { return WxPressKey(VK_RETURN); }, "rungstudio-select-model.png", pictures);
            return TRUE;
        }
        case 8:
            Seen().newProgram = main->GetActiveLadderView() != nullptr
                && main->GetActiveLadderView()->GetDocument()->GetPathName().Find("second.rng") < 0;
            Seen().newSavedAs.fileClicked = WxClickMenuTitle(main, "File");
            return TRUE;
        case 9:
            ClickSaveAs(main, "third.rng", "rungstudio-new-save-as.png", Seen().newSavedAs);
            return TRUE;
        case 10:
            NoteSaved(main, "third.rng", Seen().newSavedAs);
            SaveScreen("rungstudio-new-saved.png", Seen().pictures);
            return TRUE;
        default:
            m_typer.DestroyWindow();
            DestroyWindow();
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    // Clicks Save As in the open File menu; the chooser runs within the
    // click, and once it has the keys the new name is typed into it,
    // pictured and taken by Enter.
    void ClickSaveAs(CMainFrame* main, const char* name, const char* picture, SaveAsSeen& seen)
    {
        const std::string path = m_dir + "/" + name;
        ActOnceShown(m_typer, FileChooserHasKeys, [path, picture, &seen] {
            seen.nameTyped = WxPressKey('A', WX_KEY_CONTROL) && WxTypeText(path.c_str());
            SaveScreen(picture, Seen().pictures);
            seen.nameTyped = WxPressKey(VK_RETURN) && seen.nameTyped
                && WaitForProgram([] { return !FileChooserHasKeys(); });
        });
        seen.saveAsClicked = WxClickMenuItem(main, "File", "Save As...");
    }
    void NoteSaved(CMainFrame* main, const char* name, SaveAsSeen& seen) const
    {
        seen.saved = access((m_dir + "/" + name).c_str(), F_OK) == 0;
        seen.fileName = main->m_wndStatusBar.GetPaneText(0);
    }

    std::string m_dir;
    CLaterAction m_typer;
};

class CSmokeRungStudio : public CQM5LADDERApp {
public:
    explicit CSmokeRungStudio(const std::string& dir) : m_driver(dir) {}

    BOOL InitInstance() override
    {
        if (!CQM5LADDERApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }

    CRungStudioDriver m_driver;
};

// An operand comment, by the operand's name as the grid names it ("I01").
void NoteOperand(CQM5LADDERView* view, const char* name, int number, const char* text)
{
    const int type = CElemNote::TypeFromLetters(name[0], name[1]);
    CElemNoteList* list = view->m_pElemNotes->FindList(type);
    if (!list)
        list = view->m_pElemNotes->AddList(type);
    list->SetText(number - 1, text);
}

// Every contact kind, wires and links (one below a comment line), normal,
// set, reset, pulse and AS coils, comment lines and operand comments.
void FillFourCellProgram(CQM5LADDERView* view)
{
    PutCell(view, 0, 0, "I01-");
    PutCell(view, 0, 1, "i02-");
    PutCell(view, 0, 2, "M03-");
    PutCell(view, 0, 3, "\x07Q01");
    PutCell(view, 1, 0, "X01-");
    view->m_Link[16 + 2] = 3;
    PutCell(view, 1, 1, "----");
    PutCell(view, 1, 2, "----");
    PutCell(view, 1, 3, "\xE2M01");
    PutCell(view, 2, 0, "D01-");
    PutCell(view, 2, 1, "d02-");
    PutCell(view, 2, 2, "T01-");
    PutCell(view, 2, 3, "\xE3M01");
    PutCell(view, 3, 0, "Z01-");
    PutCell(view, 3, 1, "c01-");
    PutCell(view, 3, 2, "G01-");
    PutCell(view, 3, 3, "PT02");
    PutCell(view, 4, 0, "R01-");
    PutCell(view, 4, 1, "n01-");
    PutCell(view, 4, 2, "y01-");
    PutCell(view, 4, 3, "AS01");
    // A comment line before row 5, whose first contact links up past it.
    view->m_LineFlags[5] = 1;
    std::strcpy(view->m_CommentText[5][0], "Pump station: start with I01, stop with X01");
    std::strcpy(view->m_CommentText[5][1], "Second text of the comment line");
    view->m_nLineCount += 1;
    PutCell(view, 5, 0, "q01-");
    view->m_Link[5 * 16 + 2] = 3;
    PutCell(view, 5, 1, "H01-");
    PutCell(view, 5, 2, "L01-");
    PutCell(view, 5, 3, "\x07Y01");
    for (int row = 6; row < 40; ++row) {
        PutCell(view, row, 0, "I03-");
        PutCell(view, row, 3, "\x07M04");
    }
    NoteOperand(view, "I01", 1, "Start button");
    NoteOperand(view, "Q01", 1, "Pump motor contactor");
}

void FillSixCellProgram(CQM5LADDERView* view)
{
    view->m_nRowFormat = 1;
    view->SetProgramFormat();
    view->m_nLineCount = g_RowCount;
    for (int row = 0; row < 12; ++row) {
        for (int cell = 0; cell < 5; ++cell)
            PutCell(view, row, cell, (row + cell) % 3 ? "I01-" : "m02-");
        PutCell(view, row, 5, "\x07Q02");
    }
    view->m_Link[24 + 4 * 2 + 2] = 3;
}

// A saved program, written as the editor writes it.
bool WriteProgram(const std::string& path, void (*fill)(CQM5LADDERView*))
{
    return WriteLadderProgramFile(path, [fill](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        // The large model with data links: every operand family.
        doc.m_nModelIndex = 7;
        doc.m_nModelCode = 0x34;
        fill(view);
    });
}

} // namespace

TEST(RungStudioSmokeTest, OpensAProgramShowsItsWindowsAndEndsCleanly)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/rungstudio-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string program = dir + "/first.rng";
    ASSERT_TRUE(WriteProgram(program, FillFourCellProgram));
    Seen().sixCellProgram = dir + "/wide.rng";
    ASSERT_TRUE(WriteProgram(Seen().sixCellProgram, FillSixCellProgram));

    char name[] = "RungStudio";
    std::string file = program;
    char* argv[] = {name, file.data(), nullptr};
    int exitCode = -1;
    {
        CSmokeRungStudio app(dir);
        exitCode = RunWxApplication(2, argv);
    }
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.maximised);
    EXPECT_TRUE(seen.bars);
    EXPECT_TRUE(seen.programWindow);
    EXPECT_EQ(seen.fileName, CString(program.c_str()));
    EXPECT_TRUE(seen.programMenu);
    EXPECT_TRUE(seen.newProgram);
    const struct {
        const SaveAsSeen& seen;
        const char* name;
    } savesAs[] = {{seen.openedSavedAs, "second.rng"}, {seen.newSavedAs, "third.rng"}};
    for (const auto& saveAs : savesAs) {
        EXPECT_TRUE(saveAs.seen.fileClicked) << saveAs.name << ": " << WhyInputFailed();
        EXPECT_TRUE(saveAs.seen.saveAsClicked) << saveAs.name << ": Save As not found in the open File menu";
        EXPECT_TRUE(saveAs.seen.nameTyped) << saveAs.name;
        EXPECT_TRUE(saveAs.seen.saved) << saveAs.name;
        EXPECT_EQ(saveAs.seen.fileName, saveAs.name);
    }
    EXPECT_EQ(seen.scrolledTo, 3 * 62);   // the ladder view scrolls one line a notch
    EXPECT_EQ(seen.sixCellFormat, 1);
    EXPECT_EQ(seen.pictures.size(), 9u);
    std::system(("rm -rf '" + dir + "'").c_str());
}
