// RungStudio's main road under a private X server with real clicks and
// keys, on a saved program named on its command line (I01 switches H01, I02
// starts T01, T01 switches Q01; H01 shows a line of text and T01's set
// value): the panel from the View menu shows the idle relay; the HMI editor from the Operation menu takes typed text on
// H01's first line and a T01 current value field from the timer list on its
// third; back on the panel, the Simulator from the Relay menu runs the
// program, and clicks on input terminals 1 and 2 bring H01 with T01
// running; the grid comes back,
// File > Save writes the program and File > Exit ends RungStudio. Pictures
// of each stage land in the test-picture folder.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/WalkProgramFile.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"
#include "rungstudio_hmi_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL input = TRUE;
    BOOL opened = FALSE;
    BOOL panelShown = FALSE;
    BOOL editorShown = FALSE;
    std::string typedLine;
    std::string fieldLine;
    std::string storedLines;
    BOOL simulating = FALSE;
    int screenShown = 0;
    std::string hmiLines;
    BOOL gridBack = FALSE;
    BOOL ended = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Note(BOOL done)
{
    Seen().input = Seen().input && done;
}

CPoint Centre(const RECT& rect)
{
    return CRect(rect).CenterPoint();
}

void ClickControl(CWnd* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    CRect rect;
    if (control)
        control->GetClientRect(&rect);
    Note(control && WxClickAt(control, rect.CenterPoint()));
}

CPoint LcdPoint(int cell)
{
    return CPoint(30 + 12 * (cell % 16), 62 + 20 * (cell / 16));
}

void Stage(const char* picture)
{
    WxProcessEventsFor(100);
    SaveScreen(picture, Seen().pictures);
}

class CWalkDriver : public CSmokeStepDriver {
public:
    CWalkDriver() : CSmokeStepDriver("RungStudio main road") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main ? main->GetActiveLadderView() : nullptr;
        if (!m_pEditor && step == 8)
            m_pEditor = dynamic_cast<CLadderHmiTextDlg*>(FocusedModalDialog());
        CLadderHmiTextDlg* editor = m_pEditor;
        switch (step) {
        case 0:
            Seen().opened = view && std::memcmp(view->m_HmiScreens[0], "PUMP", 4) == 0;
            if (!Seen().opened)
                return Finish(main);
            Stage("ladderwalk-opened.png");
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 1:
            Note(WxPressKey('P'));
            return TRUE;
        case 2:
            Seen().panelShown = view->m_bPanelMode;
            Stage("ladderwalk-panel-idle.png");
            return TRUE;
        case 3:
            return TRUE;
        case 4:
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 5:
            Note(WxPressKey('G'));
            return TRUE;
        case 6:
            Note(WxClickMenuTitle(main, "Operation"));
            return TRUE;
        case 7:
            m_later.Arm([main] { Note(WxClickMenuItem(main, "Operation", "HMI Text Screens...")); });
            return TRUE;
        case 8:
            Seen().editorShown = editor != nullptr;
            if (!editor)
                return Finish(main);
            Note(WxClickAt(editor, LcdPoint(0)));
            return TRUE;
        case 9:
            Note(WxTypeText("TANK"));
            return TRUE;
        case 10:
            Seen().typedLine = std::string(reinterpret_cast<const char*>(editor->m_abText[0]), 16);
            Note(WxClickAt(editor, LcdPoint(32)));
            Note(ClickArrow(editor->GetDlgItem(IDC_HMI_TIMER_LIST)));
            return TRUE;
        case 11:
            Note(PressDown(1));   // T01's second item: its current value over the line
            return TRUE;
        case 12:
            Seen().fieldLine = std::string(reinterpret_cast<const char*>(editor->m_abText[0]) + 32, 16);
            Stage("ladderwalk-hmi-editor.png");
            ClickControl(editor, IDOK);
            m_pEditor = nullptr;
            return TRUE;
        case 13:
            Seen().storedLines = std::string(reinterpret_cast<const char*>(view->m_HmiScreens[0]), 64);
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 14:
            Note(WxPressKey('P'));
            return TRUE;
        case 15:
            Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 16:
            Note(WxClickMenuItem(main, "Relay", "Simulator"));
            return TRUE;
        case 17:
            Seen().simulating = view->m_bSimulating && view->m_bPanelMode;
            if (!Seen().simulating)
                return Finish(main);
            Stage("ladderwalk-simulating.png");
            Note(WxClickAt(view, Centre(view->m_InputRects.at(0))));
            Note(WxClickAt(view, Centre(view->m_InputRects.at(1))));
            return TRUE;
        case 18:
            // The scans run on their own timers: H01 comes, T01 counts.
            WxProcessEventsFor(1500);
            Seen().screenShown = view->m_nHmiScreen;
            Seen().hmiLines = LadderLcdText(*view, 0, 64);
            Stage("ladderwalk-hmi-h01-running.png");
            Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 19:
            Note(WxClickMenuItem(main, "Relay", "Simulator"));
            return TRUE;
        case 20:
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 21:
            Note(WxPressKey('G'));
            return TRUE;
        case 22:
            Seen().gridBack = !view->m_bPanelMode && !view->m_bSimulating;
            Stage("ladderwalk-grid-back.png");
            Note(WxPressKey('S', WX_KEY_CONTROL));
            return TRUE;
        case 23:
            Stage("ladderwalk-saved.png");
            Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 24:
            Seen().ended = TRUE;
            DestroyWindow();
            m_later.DestroyWindow();
            Note(WxClickMenuItem(main, "File", "Exit"));
            return FALSE;
        default:
            return Finish(main);
        }
    }

private:
    BOOL Finish(CMainFrame* main)
    {
        m_later.DestroyWindow();
        DestroyWindow();
        if (main && main->GetActiveLadderView())
            main->GetActiveLadderView()->GetDocument()->SetModifiedFlag(FALSE);
        if (main)
            main->PostMessage(WM_CLOSE);
        return FALSE;
    }

    CLaterAction m_later;
    CLadderHmiTextDlg* m_pEditor = nullptr;
};

class CDrivenRungStudio : public CQM5LADDERApp {
public:
    BOOL InitInstance() override
    {
        if (!CQM5LADDERApp::InitInstance())
            return FALSE;
        m_driver.Start();
        return TRUE;
    }
    CWalkDriver m_driver;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

TEST(LadderWalkSmokeTest, AProgramRunsThroughThePanelTheHmiEditorAndTheSimulator)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/ladderwalk-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string program = dir + "/walk.rng";
    ASSERT_TRUE(WriteWalkProgram(program));

    char name[] = "RungStudio";
    std::string file = program;
    char* argv[] = {name, file.data(), nullptr};
    int exitCode = -1;
    {
        CDrivenRungStudio app;
        exitCode = RunWxApplication(2, argv);
    }
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.input) << "input cannot be simulated on this display";
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.panelShown);
    ASSERT_TRUE(seen.editorShown);
    EXPECT_EQ(seen.typedLine.substr(0, 4), "TANK");
    EXPECT_EQ(seen.fieldLine, std::string("\xF1T01 1          "));
    EXPECT_EQ(seen.storedLines.substr(0, 4), "TANK");
    EXPECT_EQ(seen.storedLines.substr(32, 6), "\xF1T01 1");
    ASSERT_TRUE(seen.simulating);
    EXPECT_EQ(seen.screenShown, 1);
    EXPECT_EQ(seen.hmiLines.substr(0, 4), "TANK");
    EXPECT_TRUE(seen.gridBack);
    EXPECT_TRUE(seen.ended);
    const std::string saved = ReadFile(program);
    EXPECT_NE(saved.find("TANK"), std::string::npos) << "the typed text was saved";
    EXPECT_EQ(seen.pictures.size(), 7u);
    std::system(("rm -rf '" + dir + "'").c_str());
}
