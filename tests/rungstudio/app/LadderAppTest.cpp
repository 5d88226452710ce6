// RungStudio's start-up, file commands, frames and help, driven headless.
#include "LadderAppFixture.h"

#include "app/LadderHelpTopics.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "startup/HandOverFile.h"
#include "support/CommandStrings.h"
#include "support/TestPictures.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CImageDC.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_link_ids.h"
#include "ui/CFileDialog.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// Reads the expected wording from the string resources, so the tests name a message by its number
// and do not repeat its text.
CString Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

TEST_F(LadderAppFixture, StartsWithoutAProgramWindow)
{
    ASSERT_TRUE(Start());
    EXPECT_NE(Main(), nullptr);
    EXPECT_EQ(Main()->GetActiveLadderView(), nullptr);
    EXPECT_TRUE(m_messages.empty());
    // One button on the first and on the fourth bar is enough to show that the toolbars were
    // filled.
    EXPECT_EQ(Main()->m_wndToolBar.GetCount() > 0 && Main()->m_wndToolBar4.GetCount() > 0, true);
}

// Every command the user can reach on a menu or a toolbar says what it
// does in the status bar and names itself in a tip.
TEST(LadderCommandStrings, EveryMenuAndToolbarCommandHasAPromptAndATip)
{
    // Loads the library by itself, without starting the application. The check returns the
    // commands that fall short, so a failure prints which ones they are.
    CResourceLibrary library;
    ASSERT_TRUE(library.Load(SUITE_BIN_DIR "/RungStudiodll"));
    EXPECT_EQ(CommandsWithoutPromptAndTip(library, {IDR_LADDER_MAINFRAME, IDR_LADDER_TYPE, IDR_LADDER_GRID_MENU},
                                          {IDR_LADDER_MAINFRAME, IDR_LADDER_TOOLBAR_EDIT, IDR_LADDER_TOOLBAR_COILS,
                                           IDR_LADDER_TOOLBAR_RUN}),
              std::vector<std::string>{});
}

// The four toolbars' pictures, twice their size, for a person to look at;
// each holds one 24 x 24 picture a button.
TEST_F(LadderAppFixture, ToolbarPicturesAreSavedForAPersonToLookAt)
{
    ASSERT_TRUE(Start());
    CToolBar* bars[] = {&Main()->m_wndToolBar, &Main()->m_wndToolBar2, &Main()->m_wndToolBar3,
                        &Main()->m_wndToolBar4};
    for (CToolBar* bar : bars) {
        CBitmap pictures;
        ASSERT_TRUE(pictures.LoadBitmap(bar->GetBitmapID()));
        cairo_surface_t* surface = pictures.GetSurface();
        ASSERT_NE(surface, nullptr);
        // Entries with a negative image have no picture and are left out. Ten buttons with
        // pictures need a bitmap 240 wide.
        const int buttons = int(std::count_if(bar->GetButtons().begin(), bar->GetButtons().end(),
                                              [](const CToolBar::Button& button) { return button.image >= 0; }));
        // An expectation, not an assertion, so a bar of the wrong size is still saved and can be
        // looked at.
        EXPECT_EQ(cairo_image_surface_get_width(surface), 24 * buttons) << bar->GetBitmapID();
        EXPECT_EQ(cairo_image_surface_get_height(surface), 24) << bar->GetBitmapID();
        CImageDC image(2 * cairo_image_surface_get_width(surface), 2 * cairo_image_surface_get_height(surface));
        cairo_t* cr = cairo_create(image.GetSurface());
        cairo_scale(cr, 2, 2);
        cairo_set_source_surface(cr, surface, 0, 0);
        // Takes the nearest pixel, so each one becomes a sharp 2 x 2 block where smoothing would
        // blur it.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_destroy(cr);
        const std::string name = "rungstudio-toolbar-" + std::to_string(bar->GetBitmapID()) + ".png";
        SaveTestPicture(image, name.c_str());
    }
}

// The pointer resting on the Sim button shows the button's tip and its
// prompt over the program's name in pane 0; off the button the name shows.
TEST_F(LadderAppFixture, TheSimButtonShowsItsTipAndPrompt)
{
    ASSERT_TRUE(Start());
    // Pane 0 needs a program's name, which must be there to come back when the pointer leaves the
    // button.
    ASSERT_TRUE(NewProgram());
    CToolBar& run = Main()->m_wndToolBar4;
    CRect sim, beyond;
    run.GetItemRect(run.CommandToIndex(ID_LADDER_SIMULATOR), &sim);
    // The index one past the last button stands for a place on the bar where no button is.
    run.GetItemRect(run.GetCount(), &beyond);
    // Taken before the pointer moves, as the text that must show again at the end.
    const CString name = Pane(0);
    m_backend.MoveMouse(&run, sim.CenterPoint());
    EXPECT_EQ(m_backend.GetShownToolTip(), "Simulate");
    EXPECT_EQ(Main()->m_wndStatusBar.GetShownText(0), "Simulate the program on this computer, or end the simulation");
    m_backend.MoveMouse(&run, beyond.CenterPoint());
    EXPECT_EQ(m_backend.GetShownToolTip(), "");
    EXPECT_EQ(Main()->m_wndStatusBar.GetShownText(0), name);
}

TEST_F(LadderAppFixture, StartWithoutResourceLibraryEndsSilently)
{
    // Both lists must stay empty: the start fails without a message dialog or a message box.
    EXPECT_FALSE(Start(false, true));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LadderAppFixture, StartWithoutFontFileShowsTheMissingFileMessage)
{
    EXPECT_FALSE(Start(true, false));
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], Text(61502));
}

TEST_F(LadderAppFixture, HandOverFileIsTakenOnceAndAlwaysRemoved)
{
    ASSERT_TRUE(Start());
    // This leaves a program open, so the cases below run with a program window already there.
    const CString program = MakeProgramFile("kept.rng");
    const CString other = WriteFile("other.xyz", "");
    // Another extension is opened without the check: it is no program, so
    // the open fails with its message.
    const struct {
        const char* what;
        std::string text;
        bool newProgram;
        bool opened;
    } cases[] = {
        {"new", "0\r\n", true, false},
        {"open", "1\r\n" + std::string(program.c_str()) + "\r\n", false, true},
        {"open, any extension", "1\r\n" + std::string(other.c_str()) + "\r\n", false, false},
        {"open without a path", "1\r\n", false, false},
        {"garbage", "what\r\n", false, false},
    };
    const CString handOver = GetHandOverFilePath();
    for (const auto& c : cases) {
        // Each case starts from zero questions and no current document, so what is found
        // afterwards comes from this hand-over alone.
        m_nSelectModels = 0;
        AnswerSelectModel(1);
        m_app.m_pCurrentDoc = nullptr;
        std::ofstream(handOver.c_str(), std::ios::binary) << c.text;
        // Sets the mode outright, whatever the umask made of the new file.
        chmod(handOver, 0600);
        m_app.TakeHandOver(handOver);
        // Holds for every case, the garbage one included: the file is gone whether or not it could
        // be used.
        EXPECT_NE(access(handOver, F_OK), 0) << c.what;
        // The Select Model question is the sign that a new program was asked for.
        EXPECT_EQ(m_nSelectModels > 0, c.newProgram) << c.what;
        if (!c.newProgram)
            EXPECT_EQ(m_app.m_pCurrentDoc != nullptr, c.opened) << c.what;
    }
    // A link is never followed, and goes all the same.
    ASSERT_EQ(symlink(program, handOver), 0);
    m_app.m_pCurrentDoc = nullptr;
    m_app.TakeHandOver(handOver);
    EXPECT_EQ(m_app.m_pCurrentDoc, nullptr);
    struct stat info {};
    // lstat looks at the link itself, so it would find a link left behind even if its target were
    // gone.
    EXPECT_NE(lstat(handOver, &info), 0);
}

TEST_F(LadderAppFixture, FileNewTakesTheChosenCapacity)
{
    ASSERT_TRUE(Start());
    // Capacity 0 gives 300 lines and 1 gives 200. With four cells a line that makes 1200 and 800
    // cells.
    for (int capacity : {0, 1}) {
        // The first program, then one made in place of it.
        for (int round = 0; round < 2; ++round) {
            CQM5LADDERView* view = NewProgram(capacity);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->m_nCapacityMode, capacity);
            EXPECT_EQ(g_RowCount, capacity ? 200 : 300) << round;
            EXPECT_EQ(view->m_nLineCount, capacity ? 200 : 300) << round;
            EXPECT_EQ(view->m_nCellCount, capacity ? 800 : 1200) << round;
            EXPECT_EQ(view->GetDocument()->m_nModelIndex, 2);
            EXPECT_FALSE(view->GetDocument()->IsModified());
            EXPECT_EQ(g_pCurrentView, view);
        }
        // Closes the program window, so that the next capacity again begins with a first program
        // and not with one made in place of another.
        Main()->GetActiveLadderView()->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(LadderAppFixture, LaterFileNewAsksToStopAndClosesTheLink)
{
    ASSERT_TRUE(Start());
    CQM5LADDERView* view = NewProgram();
    // Marks the first cell, so that a look at these four characters tells whether the program was
    // replaced.
    std::memcpy(view->m_Text, " I01", 4);
    view->m_bMonitoring = TRUE;
    m_nBoxAnswer = IDNO;
    // NewProgram has already counted one question, so the count starts afresh before the command
    // under test.
    m_nSelectModels = 0;
    Command(57600);
    // Answering No must end the command before Select Model, with the marked cell untouched.
    EXPECT_EQ(m_nSelectModels, 0);
    EXPECT_EQ(std::string(view->m_Text, 4), " I01");
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), Text(61630));

    view->m_bMonitoring = FALSE;
    // Second half: a program that is linked but not monitored. The handler set by NewProgram still
    // answers Select Model.
    view->m_bLinked = TRUE;
    m_messages.clear();
    Command(57600);
    EXPECT_EQ(m_nSelectModels, 1);
    // The new program is made in the same view, so the pointer taken at the start stays good.
    EXPECT_EQ(Main()->GetActiveLadderView(), view);
    // The length is given on both sides because a cleared cell is three blanks and a zero byte,
    // and a plain C string would stop at the zero.
    EXPECT_EQ(std::string(view->m_Text, 4), std::string("   \0", 4));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], Text(61632));
    EXPECT_FALSE(view->m_bLinked);
}

// A program made in place of one shown on the relay panel is shown there
// too, its panel's cursor blinking again.
TEST_F(LadderAppFixture, LaterFileNewInPanelModeStaysOnThePanel)
{
    ASSERT_TRUE(Start());
    CQM5LADDERView* view = NewProgram();
    // Set directly on the view, so the test does not depend on the command that switches to the
    // panel.
    view->m_bPanelMode = TRUE;
    Command(57600);
    ASSERT_EQ(Main()->GetActiveLadderView(), view);
    EXPECT_TRUE(view->m_bPanelMode);
    // Timer 10 of the view must be running again, at 400 ms.
    EXPECT_EQ(m_backend.GetTimerInterval(view, 10), 400u);
}

TEST_F(LadderAppFixture, LaterFileNewHidesFindAndReplace)
{
    ASSERT_TRUE(Start());
    CQM5LADDERView* view = NewProgram();
    view->OnFind();
    view->OnReplace();
    ASSERT_TRUE(view->m_pFindDlg->IsWindowVisible());
    Command(57600);
    // Asserted first, since the dialogs are reached through this view.
    ASSERT_EQ(Main()->GetActiveLadderView(), view);
    EXPECT_FALSE(view->m_pFindDlg->IsWindowVisible());
    EXPECT_FALSE(view->m_pReplaceDlg->IsWindowVisible());
}

// No keeps the program running and the program; Yes stops the run (its
// timers and state go) before the new program comes.
TEST_F(LadderAppFixture, FileNewWhileSimulatingStopsTheRunAfterItsQuestion)
{
    ASSERT_TRUE(Start());
    CQM5LADDERView* view = NewProgram();
    // The assertion that follows makes sure the run has really started; without it the No case
    // would prove nothing.
    view->SendMessage(WM_COMMAND, 32777, 0);
    ASSERT_TRUE(view->m_bSimulating);
    // First round, answered No: the run goes on and Select Model does not come up.
    m_nBoxAnswer = IDNO;
    m_nSelectModels = 0;
    Command(57600);
    EXPECT_TRUE(view->m_bSimulating);
    EXPECT_EQ(m_nSelectModels, 0);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), Text(61631));

    // Second round, answered Yes. The question count was last cleared before the No, so the 1
    // expected below covers both rounds.
    m_nBoxAnswer = IDYES;
    Command(57600);
    EXPECT_FALSE(view->m_bSimulating);
    // An interval of 0 means that the timer is no longer set.
    EXPECT_EQ(m_backend.GetTimerInterval(view, 1), 0u);
    EXPECT_EQ(m_nSelectModels, 1);
}

TEST_F(LadderAppFixture, FileOpenChecksTheExtensionAndKeepsTheProgramOnFailure)
{
    ASSERT_TRUE(Start());
    const CString saved = MakeProgramFile("prog.rng");
    // MakeProgramFile leaves its program open, and this is the one a failed open must keep.
    CQM5LADDERView* first = Main()->GetActiveLadderView();
    // The empty file only provides the path: rename then puts the saved program in its place. The
    // upper-case extension must be accepted like the lower-case one.
    const CString upper = WriteFile("COPY.RNG", std::string());
    rename(saved, upper);
    const CString wrong = WriteFile("x.txt", "text");
    // Has an accepted extension but ends after its first words, so it gets past the extension
    // check and fails while it is read.
    const CString damaged = WriteFile("damaged.rng", "RungStudio V28 and nothing after");
    // The path is captured by value in the inner function, which the backend keeps after this one
    // has returned.
    auto open = [this](const CString& path) {
        m_backend.SetFileDialogAnswer([path](CFileDialog& dialog) {
            dialog.SetChosenPath(path);
            return TRUE;
        });
        Command(57601);
    };

    // A wrong extension is answered with a message dialog, the damaged file below with a message
    // box, so the two are looked for in different lists.
    open(wrong);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], Text(61457));
    EXPECT_EQ(Main()->GetActiveLadderView(), first);

    // Earlier steps may have shown boxes, so the test looks for one more and not for a fixed
    // number.
    const size_t boxes = m_boxes.size();
    open(damaged);
    EXPECT_EQ(m_boxes.size(), boxes + 1);
    EXPECT_EQ(Main()->GetActiveLadderView(), first);
    // Both global pointers must be back at the program still shown; left at the view of the failed
    // open, they would lead later commands astray.
    EXPECT_EQ(g_pCurrentView, first);
    EXPECT_EQ(g_pMonitorView, first);

    open(upper);
    CQM5LADDERView* opened = Main()->GetActiveLadderView();
    ASSERT_NE(opened, nullptr);
    // A successful open brings a view of its own, unlike a later File New, which keeps the old
    // one.
    EXPECT_NE(opened, first);
    EXPECT_EQ(g_pCurrentView, opened);
    EXPECT_EQ(Pane(0), "COPY.RNG");
}

// While a program window is open the menu bar is the program's (with Save
// As, which saves under the chosen name); the frame's own menu comes back
// once no program window is left.
TEST_F(LadderAppFixture, ProgramWindowShowsTheProgramMenu)
{
    const UINT kSaveAs = 57604;
    ASSERT_TRUE(Start());
    // GetMenuState returns 0xFFFFFFFF for a command the menu does not have, which is how the two
    // menus are told apart.
    auto menuHasSaveAs = [this] { return Main()->GetMenu()->GetMenuState(kSaveAs, MF_BYCOMMAND) != 0xFFFFFFFFu; };
    EXPECT_FALSE(menuHasSaveAs());
    NewProgram();
    EXPECT_TRUE(menuHasSaveAs());

    const CString path = m_strDir + "/named.rng";
    m_backend.SetFileDialogAnswer([path](CFileDialog& dialog) {
        dialog.SetChosenPath(path);
        return TRUE;
    });
    // The grey state is only as fresh as the last update, so the items are updated before it is
    // read.
    Main()->UpdateMenuItems(Main()->GetMenu());
    EXPECT_FALSE(Main()->GetMenu()->GetMenuState(kSaveAs, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(Main()->ExecuteCommand(kSaveAs));
    EXPECT_EQ(access(path, F_OK), 0);

    // An opened program replaces the window, and the menu stays the program's.
    CQM5LADDERView* first = Main()->GetActiveLadderView();
    // The file dialog still answers with named.rng, so this opens the file that Save As has just
    // written.
    Command(57601);
    ASSERT_NE(Main()->GetActiveLadderView(), first);
    EXPECT_TRUE(menuHasSaveAs());

    // Closes the only program window, after which the frame must be back at its own menu.
    Main()->MDIGetActive()->DestroyWindow();
    EXPECT_EQ(Main()->GetMenu(), &Main()->m_menuDefault);
}

// The menu bar is brought up to date again and again (at idle, as a menu
// opens): a command greyed while monitoring comes back once monitoring ends.
TEST_F(LadderAppFixture, MonitorLockedCommandsComeBackAfterMonitoring)
{
    ASSERT_TRUE(Start());
    NewProgram();
    CQM5LADDERView* view = Main()->GetActiveLadderView();
    ASSERT_NE(view, nullptr);
    // Updates the menu before each look, as changing the view's flag does not by itself change the
    // items.
    auto greyed = [this](UINT id) {
        Main()->UpdateMenuItems(Main()->GetMenu());
        return (Main()->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    // The conversions give the list a single type, which the loop needs to work out what it runs
    // over.
    for (UINT id : {UINT(ID_LADDER_SYSTEM_SETTINGS), UINT(ID_LADDER_HMI_TEXT), UINT(ID_LADDER_SET_ANALOG)}) {
        SCOPED_TRACE(id);
        view->m_bMonitoring = TRUE;
        EXPECT_TRUE(greyed(id));
        // The order matters: the command is greyed first, so this shows that a later update can
        // also enable it again.
        view->m_bMonitoring = FALSE;
        EXPECT_FALSE(greyed(id));
    }
}

TEST_F(LadderAppFixture, FailedRecentEntryLeavesTheList)
{
    ASSERT_TRUE(Start());
    // No such file is ever written, so opening the entry fails.
    m_app.AddToRecentFileList(m_strDir + "/gone.rng");
    ASSERT_EQ(m_app.m_pRecentFiles->GetCount(), 1);
    Command(57616);
    EXPECT_EQ(m_app.m_pRecentFiles->GetCount(), 0);
}

TEST_F(LadderAppFixture, StatusPanesCarryTheirLabels)
{
    ASSERT_TRUE(Start());
    // What is set and what is shown differ by a label that belongs to the pane: "3.2" in pane 1
    // reads " Version:3.2". Panes 0 and 3 add only a blank.
    const struct {
        int pane;
        const char* value;
        const char* shown;
    } cases[] = {
        {0, "a.rng", " a.rng"},          {1, "3.2", " Version:3.2"}, {2, "Run", " Status:Run"},
        {3, "Linked", " Linked"},        {4, "TR-12D", " Model:TR-12D"}, {5, "07", "ID:07"},
    };
    for (const auto& c : cases) {
        Main()->SetStatusText(c.pane, c.value);
        EXPECT_EQ(Pane(c.pane), c.shown) << c.pane;
    }
    // No pane is expected to show this; the call only has to return.
    Main()->SetStatusText(6, "nothing");
}

TEST_F(LadderAppFixture, HelpOpensTheOperandUnderTheCursor)
{
    ASSERT_TRUE(Start());
    // Asked before there is a program, so the help must open without a topic.
    Command(32811);
    CQM5LADDERView* view = NewProgram();
    std::memcpy(view->m_Text, "i01-", 4);
    std::memcpy(view->m_Text + 12, "MD01", 4);
    std::memcpy(view->m_Text + 16, " T01", 4);
    view->m_LineFlags[2] = 1;
    const struct {
        int column;
        int line;
        const char* topic;
    } cases[] = {{6, 0, "FunctionBlock.html#MD"}, {0, 0, ""}, {0, 2, ""}, {2, 1, ""}};
    for (const auto& c : cases) {
        view->SetCursor(c.column, c.line);
        Command(32811);
    }
    const auto& requests = m_backend.GetHelpRequests();
    // One request from before the program and one for each of the four cases, which is why the
    // comparison below uses i + 1.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].topic, "");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(requests[i + 1].topic, cases[i].topic) << i;
    // The help file asked for ends in .htb, although Start gave the application a name ending in
    // .hlp.
    EXPECT_EQ(requests[0].file, m_strProgramDir + "/RungStudio.htb");
}

// While printing the frame does not ask; the document's own question on
// closing still guards the changes.
TEST_F(LadderAppFixture, CloseAsksToSaveAChangedProgram)
{
    ASSERT_TRUE(Start());
    // The case that closes the window must stay last, as the loop returns there and later cases
    // would not run.
    const struct {
        const char* what;
        bool printing;
        bool refusedCheck;
        int answer;
        bool closed;
    } cases[] = {
        {"printing", true, false, IDCANCEL, false},
        {"cancel", false, false, IDCANCEL, false},
        {"yes, refused check", false, true, IDYES, false},
        {"no", false, false, IDNO, true},
    };
    for (const auto& c : cases) {
        CQM5LADDERView* view = NewProgram();
        // Blanks the 32 characters that hold both places used for the refused check, at offsets 12
        // and 28.
        std::memset(view->m_Text + 12, ' ', 32);
        if (c.refusedCheck) {
            std::memcpy(view->m_Text + 12, "\x07T05", 4);
            std::memcpy(view->m_Text + 28, "\x07T05", 4);
        }
        view->GetDocument()->SetModifiedFlag(TRUE);
        Main()->m_bPrinting = c.printing;
        m_nBoxAnswer = c.answer;
        // Cleared after NewProgram, so the first box in the list is the first one that closing
        // brings up.
        m_boxes.clear();
        Main()->SendMessage(WM_CLOSE, 0, 0);
        // Closing may clear the main window pointer or only destroy its window; either counts as
        // closed.
        const bool closed = !Main() || !Main()->m_hWnd;
        EXPECT_EQ(closed, c.closed) << c.what;
        // Only the first box is looked at, because the document may ask its own question after the
        // frame's.
        const bool asked = !m_boxes.empty() && m_boxes.front() == Text(61622);
        EXPECT_EQ(asked, !c.printing) << c.what;
        if (closed) {
            // Keeps TearDown from touching the frame that is already closed.
            m_app.m_pMainWnd = nullptr;
            return;
        }
        // A close that was called off must not lose the mark that the program has changes.
        EXPECT_TRUE(view->GetDocument()->IsModified()) << c.what;
    }
}

TEST_F(LadderAppFixture, MonitorStoppedWhileNotMonitoringChangesNothing)
{
    ASSERT_TRUE(Start());
    CQM5LADDERView* view = NewProgram();
    // The pane's text is taken beforehand, so the test needs no fixed wording.
    const CString link = Pane(3);
    // Sent straight to the frame while nothing is being monitored; neither the view's flag nor the
    // link pane may change.
    Main()->SendMessage(WM_USER + 1, 0, 0);
    EXPECT_FALSE(view->m_bMonitoring);
    EXPECT_EQ(Pane(3), link);
}
