// RungStudio's main road under a private X server with real clicks and
// keys, on a saved program named on its command line (I01 switches H01, I02
// starts T01, T01 switches Q01; H01 shows a line of text and T01's set
// value). The panel from the View menu shows the idle relay; on the relay's
// picture Escape opens the main menu, Down, Down and OK show T01's labelled
// page, Down, Select, Up and OK raise its preset, and Escape goes back to
// the status screen. The HMI editor from the Operation menu takes typed text
// on H01's first line and a T01 current value field from the timer list on
// its third. Back on the panel, the Simulator from the Relay menu runs the
// program: clicks on input terminals 1 and 2 bring H01 with T01 running;
// key 1 picks the set value field and begins its edit, Up and OK raise it
// again. The grid comes back with the new preset in T01's label, File >
// Save writes the program and File > Exit ends RungStudio. Pictures of each
// stage land in the test-picture folder.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/LadderLabelText.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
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

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What the relay's LCD shows at a moment: its mode, page, edit state and
// cursor, and the text of its first four lines.
struct Lcd {
    int mode = 0;
    int page = -1;
    int edit = -9;
    int cursor = -1;
    std::string lines;
};

struct Observed {
    BOOL input = TRUE;
    BOOL opened = FALSE;
    BOOL panelShown = FALSE;
    Lcd menu;
    Lcd menuOnLine2;
    Lcd timerPage;
    Lcd presetReached;
    Lcd presetSelected;
    Lcd presetRaised;
    Lcd presetWritten;
    std::vector<BYTE> presetAfterPage;
    Lcd statusBack;
    BOOL editorShown = FALSE;
    std::string typedLine;
    std::string fieldLine;
    std::string storedLines;
    BOOL simulating = FALSE;
    int screenShown = 0;
    int timerRunning = 0;
    std::string hmiLines;
    Lcd fieldPicked;
    BOOL fieldPickedCursor = FALSE;
    BOOL valueEdit = FALSE;
    Lcd fieldRaised;
    Lcd fieldCommitted;
    BOOL editEnded = FALSE;
    std::vector<BYTE> presetAfterHmi;
    BOOL gridBack = FALSE;
    BOOL labelShown = FALSE;
    int newLabelMismatch = -1;
    int oldLabelMismatch = -1;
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
    SaveScreen(picture, Seen().pictures);
}


void ClickKey(CQM5LADDERView* view, int key)
{
    Note(ClickLadderPanelKey(*view, key));
}

// The LCD as the user reads it: the blinking cursor's cell shows its own
// glyph.
Lcd Look(CQM5LADDERView* view)
{
    return Lcd{view->m_nPanelMode, view->m_nPanelPage, view->m_nPanelEdit, view->m_nLcdCursor,
               LadderLcdTextAsShown(*view, 0, 64)};
}

Lcd LookAndStage(CQM5LADDERView* view, const char* picture)
{
    Stage(picture);
    return Look(view);
}

// T01's preset as its record holds it: three BCD bytes.
std::vector<BYTE> TimerPreset(const CQM5LADDERView* view)
{
    const BYTE* record = view->m_TimerTable.Record(1);
    return record ? std::vector<BYTE>{record[2], record[3], record[6]} : std::vector<BYTE>{};
}

// T01's coil ends the second rung; the pointer resting on the grid column
// past it shows its label, whose preset stands at these offsets.
const int kTimerLine = 1;
const int kLabelColumn = 6;
const int kPresetDx = 705;
const int kPresetDy = 48;

class CWalkDriver : public CSmokeStepDriver {
public:
    CWalkDriver() : CSmokeStepDriver("RungStudio main road") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main ? main->GetActiveLadderView() : nullptr;
        if (!m_pEditor && step == 16)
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
            ClickKey(view, kEscapeKey);
            return TRUE;
        case 3:
            WaitForProgram([view] { return view->m_nPanelMode == 2; });
            Seen().menu = LookAndStage(view, "ladderwalk-main-menu.png");
            ClickKey(view, kDownKey);
            return TRUE;
        case 4:
            ClickKey(view, kDownKey);
            return TRUE;
        case 5:
            WaitForProgram([view] { return view->m_nLcdCursor == 32; });
            Seen().menuOnLine2 = LookAndStage(view, "ladderwalk-menu-line-2.png");
            ClickKey(view, kOkKey);
            return TRUE;
        case 6:
            WaitForProgram([view] { return view->m_nPanelPage == 3; });
            Seen().timerPage = LookAndStage(view, "ladderwalk-t01-page.png");
            ClickKey(view, kDownKey);   // from the kind letter to the preset
            return TRUE;
        case 7:
            Seen().presetReached = Look(view);
            ClickKey(view, kSelectKey);
            return TRUE;
        case 8:
            Seen().presetSelected = LookAndStage(view, "ladderwalk-t01-preset-selected.png");
            ClickKey(view, kUpKey);
            return TRUE;
        case 9:
            Seen().presetRaised = LookAndStage(view, "ladderwalk-t01-preset-raised.png");
            ClickKey(view, kOkKey);
            return TRUE;
        case 10:
            // A press while a notice shows only removes it.
            WaitForProgram([view] { return view->m_nPanelEdit != 4 && !view->m_bNoticeShown; });
            Seen().presetAfterPage = TimerPreset(view);
            Seen().presetWritten = LookAndStage(view, "ladderwalk-t01-preset-written.png");
            ClickKey(view, kEscapeKey);
            return TRUE;
        case 11:
            WaitForProgram([view] { return view->m_nPanelPage == 0 && !view->m_bNoticeShown; });
            ClickKey(view, kEscapeKey);
            return TRUE;
        case 12:
            WaitForProgram([view] { return view->m_nPanelMode == 1; });
            Seen().statusBack = LookAndStage(view, "ladderwalk-status-back.png");
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 13:
            Note(WxPressKey('G'));
            return TRUE;
        case 14:
            Note(WxClickMenuTitle(main, "Operation"));
            return TRUE;
        case 15:
            m_later.Arm([this, main] {
                Note(WxClickMenuItem(main, "Operation", "HMI Text Screens..."));
                m_bMenuClickEnded = TRUE;
            });
            return TRUE;
        case 16:
            // The editor comes up from the later click on its menu item,
            // late on a loaded machine: the step waits for it while that
            // click has not come back.
            if (!editor && !m_bMenuClickEnded)
                return StayOnStep();
            Seen().editorShown = editor != nullptr;
            if (!editor)
                return Finish(main);
            Note(WxClickAt(editor, LcdPoint(0)));
            return TRUE;
        case 17:
            Note(WxTypeText("TANK"));
            return TRUE;
        case 18:
            Seen().typedLine = std::string(reinterpret_cast<const char*>(editor->m_abText[0]), 16);
            Note(WxClickAt(editor, LcdPoint(32)));
            Note(ClickArrow(editor->GetDlgItem(IDC_HMI_TIMER_LIST)));
            return TRUE;
        case 19:
            Note(PressDown(1));   // T01's second item: its current value over the line
            return TRUE;
        case 20:
            Seen().fieldLine = std::string(reinterpret_cast<const char*>(editor->m_abText[0]) + 32, 16);
            Stage("ladderwalk-hmi-editor.png");
            ClickControl(editor, IDOK);
            m_pEditor = nullptr;
            return TRUE;
        case 21:
            Seen().storedLines = std::string(reinterpret_cast<const char*>(view->m_HmiScreens[0]), 64);
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 22:
            Note(WxPressKey('P'));
            return TRUE;
        case 23:
            Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 24:
            Note(WxClickMenuItem(main, "Relay", "Simulator"));
            return TRUE;
        case 25:
            Seen().simulating = view->m_bSimulating && view->m_bPanelMode;
            if (!Seen().simulating)
                return Finish(main);
            Stage("ladderwalk-simulating.png");
            Note(WxClickAt(view, Centre(view->m_InputRects.at(0))));
            Note(WxClickAt(view, Centre(view->m_InputRects.at(1))));
            return TRUE;
        case 26:
            // The scans run on their own timers: H01 comes, T01 counts.
            WaitForProgram([view] { return view->m_nHmiScreen == 1 && view->m_TimerState[0].nValue >= 20; });
            Seen().screenShown = view->m_nHmiScreen;
            Seen().timerRunning = view->m_TimerState[0].nValue;
            Seen().hmiLines = LadderLcdText(*view, 0, 64);
            Stage("ladderwalk-hmi-h01-running.png");
            ClickKey(view, kSelectKey);   // key 1 picks the first value field
            return TRUE;
        case 27:
            Seen().fieldPickedCursor = view->m_bHmiCursor;
            Seen().fieldPicked = LookAndStage(view, "ladderwalk-hmi-field-picked.png");
            ClickKey(view, kSelectKey);   // and begins its edit
            return TRUE;
        case 28:
            Seen().valueEdit = view->m_bHmiValueEdit;
            ClickKey(view, kUpKey);
            return TRUE;
        case 29:
            Seen().fieldRaised = LookAndStage(view, "ladderwalk-hmi-field-raised.png");
            ClickKey(view, kOkKey);
            return TRUE;
        case 30:
            Seen().editEnded = WaitForProgram([view] { return !view->m_bHmiValueEdit; });
            Seen().presetAfterHmi = TimerPreset(view);
            Seen().fieldCommitted = LookAndStage(view, "ladderwalk-hmi-field-committed.png");
            Note(WxClickMenuTitle(main, "Relay"));
            return TRUE;
        case 31:
            Note(WxClickMenuItem(main, "Relay", "Simulator"));
            return TRUE;
        case 32:
            Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 33:
            Note(WxPressKey('G'));
            return TRUE;
        case 34:
            Seen().gridBack = !view->m_bPanelMode && !view->m_bSimulating;
            Note(WxMoveMouseTo(view, GridPoint(view, kLabelColumn, kTimerLine)));
            Seen().labelShown = WaitForProgram([view] { return view->m_LabelHover[kTimerLine] == 1; });
            Seen().newLabelMismatch = LadderLabelMismatch(*view, kTimerLine, kPresetDx, kPresetDy, "205.0");
            Seen().oldLabelMismatch = LadderLabelMismatch(*view, kTimerLine, kPresetDx, kPresetDy, "005.0");
            Stage("ladderwalk-grid-back.png");
            Note(WxPressKey('S', WX_KEY_CONTROL));
            return TRUE;
        case 35:
            Stage("ladderwalk-saved.png");
            Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 36:
            // Exit ends the program and this walk with it. While the program
            // runs on, the click on Exit was lost: the next try, said on the
            // standard error, opens File's menu again as needed, and the
            // watchdog stays armed over every try.
            if (Seen().ended)
                std::fprintf(stderr, "smoke action: the program runs on after the click on File > Exit; "
                             "Exit clicked again\n");
            Seen().ended = TRUE;
            m_later.DestroyWindow();
            WxClickMenuItem(main, "File", "Exit");
            return StayOnStep();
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
    BOOL m_bMenuClickEnded = FALSE;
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
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.panelShown);

    // On the idle relay: the menu, T01's labelled page, its preset raised.
    EXPECT_EQ(seen.menu.mode, 2);
    EXPECT_EQ(seen.menu.page, 0);
    EXPECT_EQ(seen.menu.cursor, 0);
    EXPECT_EQ(seen.menuOnLine2.cursor, 32) << seen.menuOnLine2.lines;
    EXPECT_EQ(seen.timerPage.page, 3);
    EXPECT_EQ(seen.timerPage.edit, 3);
    EXPECT_EQ(seen.timerPage.lines.substr(13, 3), "T01") << seen.timerPage.lines;
    EXPECT_EQ(seen.timerPage.lines.substr(36, 8), "005.0Sec") << seen.timerPage.lines;
    EXPECT_EQ(seen.presetReached.cursor, 36) << "Down goes from the kind letter to the preset's first digit";
    EXPECT_EQ(seen.presetSelected.edit, 4);
    EXPECT_EQ(seen.presetRaised.lines.substr(36, 5), "105.0") << seen.presetRaised.lines;
    EXPECT_EQ(seen.presetAfterPage, (std::vector<BYTE>{0x10, 0x50, 0x00}));
    EXPECT_EQ(seen.presetWritten.edit, 3);
    EXPECT_EQ(seen.presetWritten.lines.substr(36, 5), "105.0") << seen.presetWritten.lines;
    EXPECT_EQ(seen.statusBack.mode, 1);

    ASSERT_TRUE(seen.editorShown);
    EXPECT_EQ(seen.typedLine.substr(0, 4), "TANK");
    EXPECT_EQ(seen.fieldLine, std::string("\xF1T01 1          "));
    EXPECT_EQ(seen.storedLines.substr(0, 4), "TANK");
    EXPECT_EQ(seen.storedLines.substr(32, 6), "\xF1T01 1");

    // In the simulator: H01 with T01 running, its set value raised again.
    ASSERT_TRUE(seen.simulating);
    EXPECT_EQ(seen.screenShown, 1);
    EXPECT_GE(seen.timerRunning, 20);
    EXPECT_EQ(seen.hmiLines.substr(0, 4), "TANK");
    EXPECT_TRUE(seen.fieldPickedCursor);
    EXPECT_EQ(seen.fieldPicked.cursor, 21) << seen.fieldPicked.lines;
    EXPECT_TRUE(seen.valueEdit);
    EXPECT_EQ(seen.fieldRaised.lines.substr(21, 5), "205.0") << seen.fieldRaised.lines;
    EXPECT_TRUE(seen.editEnded);
    EXPECT_EQ(seen.presetAfterHmi, (std::vector<BYTE>{0x20, 0x50, 0x00}));
    EXPECT_EQ(seen.fieldCommitted.lines.substr(21, 5), "205.0") << seen.fieldCommitted.lines;

    // The grid: T01's label shows the new preset, and the file keeps it.
    EXPECT_TRUE(seen.gridBack);
    EXPECT_TRUE(seen.labelShown);
    EXPECT_EQ(seen.newLabelMismatch, 0) << "T01's label shows 205.0";
    EXPECT_GT(seen.oldLabelMismatch, 10) << "T01's label no longer shows 005.0";
    EXPECT_TRUE(seen.ended);
    const std::string saved = ReadFile(program);
    EXPECT_NE(saved.find("TANK"), std::string::npos) << "the typed text was saved";
    std::vector<BYTE> savedPreset;
    EXPECT_TRUE(ReadLadderProgramFile(program, [&savedPreset](CQM5LADDERDoc&, CQM5LADDERView* view) {
        savedPreset = TimerPreset(view);
    }));
    EXPECT_EQ(savedPreset, (std::vector<BYTE>{0x20, 0x50, 0x00}));
    EXPECT_EQ(seen.pictures.size(), 17u);
    std::system(("rm -rf '" + dir + "'").c_str());
}
