// The document/view program: command routing with update handlers, frames
// with bars and accelerators, documents saved and reopened, recent files.
#include "TestApp.h"
#include "support/TestPictures.h"
#include "UiTestFixture.h"

#include "core/CFile.h"
#include "gdi/GdiTypes.h"
#include "ui/CCmdUI.h"
#include "ui/CFileDialog.h"
#include "ui/KeyState.h"
#include "ui/controls/CEdit.h"
#include "ui/docview/CScrollView.h"

#include <cairo.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives a small document/view program through a headless backend: the tests send commands, keys,
// mouse moves and dialog answers to its main frame, then check what the command log, windows,
// files and backend hold. The fixture starts the program after the base set-up, keeps its frame in
// m_pMain and makes a fresh temporary folder, m_strDir, for the files of one test. TearDown undoes
// this in reverse, so the windows go before the folder and before the base fixture. NewDocument
// and PathOf supply untitled documents and paths inside that folder. The command log lives outside
// the fixture, so SetUp empties it.
class DocViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CommandLog().clear();
        ASSERT_TRUE(m_app.InitInstance());
        // The cast is unchecked and relies on InitInstance having made a CTestMainFrame, which is
        // why the assertion comes first.
        m_pMain = static_cast<CTestMainFrame*>(m_app.m_pMainWnd);
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/ui-docview-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_strDir = pattern;
    }

    void TearDown() override
    {
        // The frame can be missing here when InitInstance failed, because tear-down still runs
        // after a failed assertion in SetUp.
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        // The quotes keep the path one word for the shell.
        std::string command = "rm -rf '" + m_strDir.str() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        UiTest::TearDown();
    }

    // A null path asks the template for a new untitled document instead of one read from disk. The
    // result can be tested for null before use, as several tests do.
    CTestDoc* NewDocument() { return static_cast<CTestDoc*>(m_app.m_pTemplate->OpenDocumentFile(nullptr)); }

    CString PathOf(const char* name) const { return m_strDir + "/" + name; }

    // Reads in binary mode so that the bytes come back unchanged; a file that cannot be opened
    // gives an empty string, not an error.
    static std::string FileBytes(const CString& path)
    {
        std::ifstream in(path.c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CTestApp m_app;
    CTestMainFrame* m_pMain = nullptr;
    CString m_strDir;
};

// The first case sends a command that more than one object handles, and the nearest one must take
// it. The others reach further down the route one step at a time.
TEST_F(DocViewTest, CommandsGoViewDocumentChildMainApplication)
{
    NewDocument();
    struct Case {
        UINT id;
        const char* handler;
    };
    const Case cases[] = {
        {ID_ROUTE_ALL, "view"},
        {ID_ROUTE_DOC, "doc"},
        {ID_ROUTE_CHILD, "child"},
        {ID_ROUTE_MAIN, "main"},
        {ID_ROUTE_APP, "app"},
    };
    for (const Case& route : cases) {
        // The log is emptied for each case, so comparing it with a one-element vector also proves
        // that routing stopped at the first handler.
        CommandLog().clear();
        m_pMain->SendMessage(WM_COMMAND, route.id);
        EXPECT_EQ(CommandLog(), std::vector<std::string>{route.handler}) << route.id;
    }
}

// With no child frame open, the main frame takes the same ID_ROUTE_ALL that goes to the view in
// the test above.
TEST_F(DocViewTest, WithoutADocumentCommandsGoToMainAndApplication)
{
    CommandLog().clear();
    m_pMain->SendMessage(WM_COMMAND, ID_ROUTE_ALL);
    m_pMain->SendMessage(WM_COMMAND, ID_ROUTE_APP);
    EXPECT_EQ(CommandLog(), (std::vector<std::string>{"main", "app"}));
}

TEST_F(DocViewTest, UpdateHandlersDecideWhatCanRun)
{
    CTestDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);

    CCmdUI state(ID_DISABLED_BY_DOC);
    // The result says whether an update handler answered, not whether the command may run: here it
    // is TRUE while m_bEnabled ends up false.
    EXPECT_TRUE(state.DoUpdate(m_pMain, TRUE));
    EXPECT_FALSE(state.m_bEnabled);
    // Running the command asks the same update handler first, so a disabled command is refused and
    // nothing reaches the log.
    EXPECT_FALSE(m_pMain->ExecuteCommand(ID_DISABLED_BY_DOC));
    EXPECT_TRUE(CommandLog().empty());

    CCmdUI unhandled(ID_TOOL_RUN);
    // No update handler answers for this id. The TRUE argument asks for such a command to be
    // disabled when nothing handles it either, and m_bEnableChanged shows that the state was set
    // on purpose.
    EXPECT_FALSE(unhandled.DoUpdate(m_pMain, TRUE));
    EXPECT_TRUE(unhandled.m_bEnableChanged);
    EXPECT_FALSE(unhandled.m_bEnabled);
    // The other half of that rule: under the same TRUE argument, a command that has a handler
    // stays enabled.
    CCmdUI handledOnly(ID_ROUTE_MAIN);
    handledOnly.DoUpdate(m_pMain, TRUE);
    EXPECT_TRUE(handledOnly.m_bEnabled);

    // Menus: the view checks Grid from its own state and enables Zoom.
    CMenu* view = m_pMain->m_menuDefault.GetSubMenu(1);
    ASSERT_NE(view, nullptr);
    // The item must start out checked, or the unchecked state after the update pass below would
    // prove nothing.
    EXPECT_TRUE(view->GetMenuState(ID_VIEW_GRID, MF_BYCOMMAND) & MF_CHECKED);
    m_pMain->UpdateMenuItems(&m_pMain->m_menuDefault);
    EXPECT_FALSE(view->GetMenuState(ID_VIEW_GRID, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(view->GetMenuState(ID_VIEW_ZOOM, MF_BYCOMMAND) & MF_GRAYED);
    // Running the command flips the view's grid state; the pass after it carries the new state
    // over to the menu.
    EXPECT_TRUE(m_pMain->ExecuteCommand(ID_VIEW_GRID));
    m_pMain->UpdateMenuItems(&m_pMain->m_menuDefault);
    EXPECT_TRUE(view->GetMenuState(ID_VIEW_GRID, MF_BYCOMMAND) & MF_CHECKED);

    // Bars: toolbar buttons and status panes follow the same handlers.
    m_pMain->OnIdleUpdateCmdUI();
    CToolBar& toolbar = m_pMain->m_wndToolBar;
    // Button styles are looked up by position, so the command id is turned into an index first.
    EXPECT_TRUE(toolbar.GetButtonStyle(toolbar.CommandToIndex(ID_VIEW_GRID)) & TBBS_CHECKED);
    EXPECT_TRUE(toolbar.GetButtonStyle(toolbar.CommandToIndex(ID_TOOL_RUN)) & TBBS_DISABLED);
    EXPECT_FALSE(toolbar.GetButtonStyle(toolbar.CommandToIndex(ID_FILE_NEW)) & TBBS_DISABLED);
    // Before an update pass this pane reads "Mode: Idle", so the new text comes from a handler.
    EXPECT_EQ(m_pMain->m_wndStatusBar.GetPaneText(1), "Mode: Run");
}

// Checks the frame as InitInstance leaves it, with no document open: the title has no document
// name yet and the frame shows its own menu.
TEST_F(DocViewTest, FrameLoadsTitleMenuBarsAndLaysThemOut)
{
    EXPECT_EQ(m_pMain->GetWindowText(), "Fixture App");
    EXPECT_EQ(m_pMain->GetMenu(), &m_pMain->m_menuDefault);
    CToolBar& toolbar = m_pMain->m_wndToolBar;
    // The count includes separators, such as the one at index 1.
    EXPECT_EQ(toolbar.GetCount(), 4);
    EXPECT_EQ(toolbar.GetItemID(1), UINT(ID_SEPARATOR));
    EXPECT_EQ(toolbar.GetBitmapID(), UINT(IDR_MAIN));
    CStatusBar& status = m_pMain->m_wndStatusBar;
    EXPECT_EQ(status.GetCount(), 2);
    // With no update pass so far, the pane still shows the string stored under its indicator id.
    EXPECT_EQ(status.GetPaneText(1), "Mode: Idle");
    EXPECT_EQ(status.CommandToIndex(ID_INDICATOR_MODE), 1);
    m_pMain->SetMessageText("Ready");
    EXPECT_EQ(status.GetPaneText(0), "Ready");

    // Toolbar on top, status bar at the bottom, the MDI area between them.
    CRect client, top, bottom, area;
    // The client rectangle is already in client coordinates, while GetWindowRect answers in screen
    // coordinates. The three window rectangles are converted below so that their edges can be
    // compared.
    m_pMain->GetClientRect(&client);
    toolbar.GetWindowRect(&top);
    status.GetWindowRect(&bottom);
    m_pMain->GetMDIClient()->GetWindowRect(&area);
    m_pMain->ScreenToClient(&top);
    m_pMain->ScreenToClient(&bottom);
    m_pMain->ScreenToClient(&area);
    EXPECT_EQ(top.top, 0);
    // Neighbouring edges must be equal, which rules out both a gap and an overlap.
    EXPECT_EQ(area.top, top.bottom);
    EXPECT_EQ(area.bottom, bottom.top);
    EXPECT_EQ(bottom.bottom, client.bottom);

    // The last FALSE asks for the change at once and not at the next idle, so the layout can be
    // read straight away. The hidden bar's room goes to the MDI area, whose top moves up to 0.
    m_pMain->ShowControlBar(&toolbar, FALSE, FALSE);
    m_pMain->GetMDIClient()->GetWindowRect(&area);
    m_pMain->ScreenToClient(&area);
    EXPECT_EQ(area.top, 0);
}

// A command's string holds its prompt and, after a line break, its tip.
// The prompt shows over pane 0's own text, which comes back afterwards.
TEST_F(DocViewTest, ButtonsAndMenuItemsShowTheirPromptsAndTips)
{
    CToolBar& toolbar = m_pMain->m_wndToolBar;
    CStatusBar& status = m_pMain->m_wndStatusBar;
    // The pane gets a text of its own first, so that the prompt covering it and the text coming
    // back can be told apart. GetPaneText gives the stored text, GetShownText what the user sees.
    status.SetPaneText(0, "pump.fxt");
    // Takes a position and not a command id, so it can point at a separator too.
    const auto middleOf = [&toolbar](int index) {
        CRect button;
        toolbar.GetItemRect(index, &button);
        return button.CenterPoint();
    };
    struct Case {
        UINT id;
        const char* prompt;
        const char* tip;
    };
    // The last string has no tip part, so the tip must become empty and not stay at the "Grid" of
    // the button before it.
    const Case cases[] = {
        {ID_FILE_NEW, "Create a new document", "New"},
        {ID_VIEW_GRID, "Show or hide the grid", "Grid"},
        {ID_TOOL_RUN, "Run the tool", ""},
    };
    for (const Case& button : cases) {
        m_backend.MoveMouse(&toolbar, middleOf(toolbar.CommandToIndex(button.id)));
        EXPECT_EQ(status.GetShownText(0), button.prompt) << button.id;
        EXPECT_EQ(m_backend.GetShownToolTip(), button.tip) << button.id;
    }
    // The program writes the pane while the prompt shows: its text waits.
    status.SetPaneText(0, "tank.fxt");
    // The mouse still rests on the last button of the loop, so its prompt goes on covering the new
    // text.
    EXPECT_EQ(status.GetShownText(0), "Run the tool");
    // Index 1 is the separator. It has no command, so moving there ends the prompt and uncovers
    // the text written meanwhile.
    m_backend.MoveMouse(&toolbar, middleOf(1));
    EXPECT_EQ(status.GetShownText(0), "tank.fxt");
    EXPECT_EQ(m_backend.GetShownToolTip(), "");

    // Highlighted menu items use the same command strings, and one prompt replaces the other
    // directly as the highlight moves.
    EXPECT_TRUE(CHeadlessBackend::HighlightMenuItem(m_pMain, ID_VIEW_GRID));
    EXPECT_EQ(status.GetShownText(0), "Show or hide the grid");
    EXPECT_TRUE(CHeadlessBackend::HighlightMenuItem(m_pMain, ID_FILE_NEW));
    EXPECT_EQ(status.GetShownText(0), "Create a new document");
    // Closing the menu ends the prompt. That the stored and the shown text now agree proves that
    // prompts never overwrote the pane's own text.
    CHeadlessBackend::CloseMenu(m_pMain);
    EXPECT_EQ(status.GetShownText(0), "tank.fxt");
    EXPECT_EQ(status.GetPaneText(0), "tank.fxt");
}

TEST_F(DocViewTest, AcceleratorsRunTheirCommands)
{
    CTestDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    // GetNextView moves the position on, so it needs a variable to write to.
    POSITION pos = document->GetFirstViewPosition();
    CTestView* view = static_cast<CTestView*>(document->GetNextView(pos));

    // The key goes to the view, yet the command runs: accelerators are tried on the way, before
    // the key counts as input to the window.
    CHeadlessBackend::PressKey(view, VK_F1);
    EXPECT_EQ(CommandLog(), std::vector<std::string>{"help"});
    CHeadlessBackend::TypeText(view, "g");
    EXPECT_TRUE(view->m_bGrid);

    // The modifier is a state set by hand, not a key press, and it stays until it is cleared, so
    // it is released right after the key.
    AfxSetKeyState(VK_CONTROL, TRUE);
    CHeadlessBackend::PressKey(view, 'N');
    AfxSetKeyState(VK_CONTROL, FALSE);
    // One document comes from the start of the test, the second from Ctrl+N.
    EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), 2);
}

// Keys typed into an edit of a window of its own above the frame (a
// dialog) belong to that edit: the frame's accelerators leave them alone,
// caret keys with Shift select, and Ctrl+A selects the whole text.
TEST_F(DocViewTest, KeysInADialogAboveTheFrameActOnItsEdit)
{
    // With one document open, a count that stays at 1 shows that Ctrl+N did not reach the frame.
    ASSERT_NE(NewDocument(), nullptr);
    CWnd dialog;
    // WS_POPUP makes this a window of its own although the frame is passed as its parent, which is
    // the arrangement a dialog has.
    ASSERT_TRUE(dialog.Create("HOST", "", WS_POPUP, CRect(0, 0, 200, 60), m_pMain, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 120, 20), &dialog, 1));
    edit.SetWindowText("Blink");
    // The caret starts at the end with nothing selected, so a selection of 0 to 5 can come from
    // Ctrl+A alone.
    edit.SetSel(5, 5);

    AfxSetKeyState(VK_CONTROL, TRUE);
    CHeadlessBackend::PressKey(&edit, 'N');
    CHeadlessBackend::PressKey(&edit, 'A');
    AfxSetKeyState(VK_CONTROL, FALSE);
    EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), 1) << "Ctrl+N stays with the edit";
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);

    // Shift keeps one end of the selection at 5 while the caret moves 4, 3, 2 and then back to 3.
    // That leaves 3 to 5, the letters "nk", and Delete turns "Blink" into "Bli".
    edit.SetSel(5, 5);
    AfxSetKeyState(VK_SHIFT, TRUE);
    CHeadlessBackend::PressKey(&edit, VK_LEFT);
    CHeadlessBackend::PressKey(&edit, VK_LEFT);
    CHeadlessBackend::PressKey(&edit, VK_LEFT);
    CHeadlessBackend::PressKey(&edit, VK_RIGHT);
    AfxSetKeyState(VK_SHIFT, FALSE);
    edit.GetSel(start, end);
    // The smaller position comes first, although the caret sits at the start of the selection.
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 5);
    CHeadlessBackend::PressKey(&edit, VK_DELETE);
    EXPECT_EQ(edit.GetWindowText(), "Bli");
    AfxSetKeyState(VK_SHIFT, TRUE);
    // The deletion left the caret at 3, so Shift+Home selects 0 to 3 and the next Delete empties
    // the edit.
    CHeadlessBackend::PressKey(&edit, VK_HOME);
    AfxSetKeyState(VK_SHIFT, FALSE);
    CHeadlessBackend::PressKey(&edit, VK_DELETE);
    EXPECT_EQ(edit.GetWindowText(), "");
}

TEST_F(DocViewTest, NewDocumentsGetTitlesFramesAndAnInitialUpdate)
{
    CTestDoc* first = NewDocument();
    CTestDoc* second = NewDocument();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), "Untitled1");
    EXPECT_EQ(second->GetTitle(), "Untitled2");

    // Starts as TRUE so that the FALSE checked below must have been written by MDIGetActive.
    BOOL maximized = TRUE;
    CMDIChildWnd* active = m_pMain->MDIGetActive(&maximized);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetActiveDocument(), second);
    EXPECT_FALSE(maximized);
    EXPECT_EQ(active->GetWindowText(), "Untitled2");
    // The frame's title is its own name followed by that of the active document.
    EXPECT_EQ(m_pMain->GetWindowText(), "Fixture App - Untitled2");
    CTestView* view = static_cast<CTestView*>(active->GetActiveView());
    // A second initial update would reset the view's state, so the count must be exactly one.
    EXPECT_EQ(view->m_nInitialUpdates, 1);
    EXPECT_EQ(view->GetTotalSize(), CSize(2000, 1500));

    // The x of 300 is in range and is kept, but 5000 lies below the end. The furthest position is
    // the total height less the visible height: a client area 400 high would stop at 1100.
    view->ScrollToPosition(CPoint(300, 5000));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(300, 1500 - client.Height()));

    // Closing the active child activates the other and deletes its document.
    active->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), 1);
    EXPECT_EQ(m_pMain->MDIGetActive()->GetActiveDocument(), first);
}

// The menu bar follows the active child: its template's menu while one is
// active, the frame's own once the last has gone.
TEST_F(DocViewTest, MenuBarShowsTheActiveDocumentsMenuElseTheFramesOwn)
{
    // An item found in the document menu and not in the frame's own, used to tell the two apart by
    // content as well as by address.
    const UINT kSaveAs = 0xE104;
    NewDocument();
    CMenu* documentMenu = m_pMain->GetMenu();
    ASSERT_NE(documentMenu, nullptr);
    EXPECT_NE(documentMenu, &m_pMain->m_menuDefault);
    // GetMenuState answers 0xFFFFFFFF for an item the menu does not have.
    EXPECT_NE(documentMenu->GetMenuState(kSaveAs, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_EQ(m_pMain->m_menuDefault.GetMenuState(kSaveAs, MF_BYCOMMAND), 0xFFFFFFFFu);

    // Documents of one template share one menu object, so the pointer stays the same when a second
    // opens and when one of the two closes.
    NewDocument();
    EXPECT_EQ(m_pMain->GetMenu(), documentMenu);
    m_pMain->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pMain->GetMenu(), documentMenu);
    m_pMain->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(m_pMain->GetMenu(), &m_pMain->m_menuDefault);
}

TEST_F(DocViewTest, DocumentIsSavedAndReopenedThroughTheArchive)
{
    CTestDoc* document = NewDocument();
    document->m_nValue = 1234;
    document->m_strText = "coil";
    document->SetModifiedFlag();
    const CString path = PathOf("first.fxt");
    ASSERT_TRUE(document->DoSave(path));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetTitle(), "first.fxt");
    // 1234 is 0x04D2, stored low byte first as D2 04 00 00; then come the length 4 and the
    // letters. The length 9 is passed because the zero bytes would otherwise end the string early,
    // and the literal is split so that the "c" of "coil" is not read as part of \x04.
    EXPECT_EQ(FileBytes(path), std::string("\xD2\x04\x00\x00\x04" "coil", 9));

    // Opening the same path again brings the open document forward.
    EXPECT_EQ(m_app.OpenDocumentFile(path), document);
    // The document must be closed first, or opening the path would return the same object again
    // and read nothing from disk.
    document->OnCloseDocument();
    CTestDoc* reopened = static_cast<CTestDoc*>(m_app.OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->m_nValue, 1234);
    EXPECT_EQ(reopened->m_strText, "coil");
    EXPECT_EQ(reopened->GetPathName(), path);
}

TEST_F(DocViewTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    // The failures below put up message boxes, so the answer is set before any of them can appear.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    CTestDoc* document = NewDocument();
    document->m_nValue = 7;
    document->m_strText = "old";
    const CString path = PathOf("keep.fxt");
    ASSERT_TRUE(document->DoSave(path));
    const std::string before = FileBytes(path);

    // The value changes too, so even a partly written file would differ from the bytes kept above.
    document->m_nValue = 8;
    document->m_bFailSave = TRUE;
    document->SetModifiedFlag();
    // The document already has a path, so this saves there without asking for a name. After the
    // failure it must stay modified, or the change could be lost on closing.
    EXPECT_FALSE(document->DoFileSave());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(FileBytes(path), before);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);

    // A file that cannot be read is refused with a message and no document.
    const int documents = m_app.m_pTemplate->GetDocumentCount();
    // The temporary stream closes at the end of this statement, so its bytes are on disk before
    // the open. Two bytes are fewer than the four the document's number takes, so reading runs out
    // of data.
    std::ofstream(PathOf("short.fxt").c_str()) << "ab";
    EXPECT_EQ(m_app.OpenDocumentFile(PathOf("short.fxt")), nullptr);
    // The count shows that the half-made document was removed again.
    EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), documents);
    EXPECT_EQ(m_backend.GetMessageBoxes().size(), 2u);
}

TEST_F(DocViewTest, ClosingAModifiedDocumentAsksFirst)
{
    // The cancelled document stays open into the second round. There the count before closing is 2
    // and No brings it down to 1.
    const int answers[] = {IDCANCEL, IDNO};
    for (int answer : answers) {
        CTestDoc* document = NewDocument();
        document->SetModifiedFlag();
        // Copied before the close, because after No the document is gone and can no longer be
        // asked.
        const CString title = document->GetTitle();
        m_backend.SetMessageBoxAnswer([answer](const CString&, UINT) { return answer; });
        const int before = m_app.m_pTemplate->GetDocumentCount();
        m_pMain->MDIGetActive()->SendMessage(WM_CLOSE);
        EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), answer == IDCANCEL ? before : before - 1);
        EXPECT_EQ(m_backend.GetMessageBoxes().back().text, "Save changes to " + title + "?");
        // The flag is cleared so that the document still open does not ask again when the frame is
        // destroyed.
        if (answer == IDCANCEL)
            document->SetModifiedFlag(FALSE);
    }
}

TEST_F(DocViewTest, RecentFilesKeepTheEightNewestNewestFirst)
{
    // Ten paths go into a list of eight, so programs 1 and 2 fall off the end and 10 down to 3
    // remain.
    for (int i = 1; i <= 10; ++i) {
        CString path;
        path.Format("/data/program%d.fxt", i);
        m_app.AddToRecentFileList(path);
    }
    // Program 5 is already listed, so it moves to the front and nothing else is pushed out.
    m_app.AddToRecentFileList("/data/program5.fxt");
    CRecentFileList& recent = *m_app.m_pRecentFileList;
    ASSERT_EQ(recent.GetCount(), 8);
    const char* expected[] = {"/data/program5.fxt", "/data/program10.fxt", "/data/program9.fxt",
                              "/data/program8.fxt", "/data/program7.fxt", "/data/program6.fxt",
                              "/data/program4.fxt", "/data/program3.fxt"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(recent[i], expected[i]) << i;

    // The list is kept in the settings file at exit; a later start reads it.
    m_app.ExitInstance();
    // A separate list object with the same section name and entry pattern, so what it holds can
    // come from the settings alone.
    CRecentFileList later(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 8);
    later.ReadList();
    ASSERT_EQ(later.GetCount(), 8);
    EXPECT_EQ(later[0], "/data/program5.fxt");
    EXPECT_EQ(later[7], "/data/program3.fxt");
}

TEST_F(DocViewTest, RecentFilesKeepWholePathsWhateverFolderTheyWereNamedFrom)
{
    char folder[] = "/tmp/recent-paths-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char started[4096];
    ASSERT_NE(getcwd(started, sizeof started), nullptr);
    // The working folder belongs to the whole process. The paths are added while it is changed and
    // checked after it is restored, so they must have been completed when they were added.
    ASSERT_EQ(chdir(folder), 0);
    m_app.AddToRecentFileList("run/b.rng");
    m_app.AddToRecentFileList("./c.rng");
    m_app.AddToRecentFileList("/data/a.rng");
    ASSERT_EQ(chdir(started), 0);
    // The folder is still empty because adding a path creates no file, so rmdir is enough.
    rmdir(folder);
    CRecentFileList& recent = *m_app.m_pRecentFileList;
    // Not an exact count, since the list may hold older entries behind these three.
    ASSERT_GE(recent.GetCount(), 3);
    EXPECT_EQ(recent[0], "/data/a.rng");
    EXPECT_EQ(recent[1], CString(folder) + "/c.rng");
    EXPECT_EQ(recent[2], CString(folder) + "/run/b.rng");
}

// A file named with "." and ".." parts, or relative to the folder the
// program runs in, is one document and one recent entry under its whole,
// tidy path, however it is opened again.
TEST_F(DocViewTest, OneFileIsOneDocumentAndOneRecentEntryHoweverItIsNamed)
{
    CRecentFileList& recent = *m_app.m_pRecentFileList;
    // Removing the first entry moves the rest up, so index 0 is right until none are left. The
    // test ends with an exact count and needs an empty start.
    while (recent.GetCount() > 0)
        recent.Remove(0);
    // The folder has to exist for "sub/.." to lead back to its parent.
    ASSERT_EQ(mkdir(PathOf("sub").c_str(), 0700), 0);
    CTestDoc* saved = NewDocument();
    ASSERT_TRUE(saved->DoSave(PathOf("b.fxt")));
    saved->OnCloseDocument();
    // Saving listed the path, so the list is emptied again and the entry found later comes from
    // the open below.
    while (recent.GetCount() > 0)
        recent.Remove(0);

    char started[4096];
    ASSERT_NE(getcwd(started, sizeof started), nullptr);
    ASSERT_EQ(chdir(m_strDir.c_str()), 0);
    // "sub/.." cancels out, and the "." and the doubled slash drop away, leaving b.fxt in the
    // current folder.
    CDocument* opened = m_app.m_pTemplate->OpenDocumentFile("sub/.././/b.fxt");
    // The folder is restored before the result is checked, so a failed open does not leave the
    // process in a folder about to be deleted.
    ASSERT_EQ(chdir(started), 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), PathOf("b.fxt"));

    // Reopens the file by its recent entry, then through the file dialog; last, a path with ".."
    // is added directly. None of these may add a document or an entry.
    EXPECT_TRUE(m_pMain->ExecuteCommand(ID_FILE_MRU_FILE1));
    m_backend.SetFileDialogAnswer([&](CFileDialog& dialog) {
        dialog.SetChosenPath(PathOf("b.fxt"));
        return TRUE;
    });
    m_app.OnFileOpen();
    m_app.AddToRecentFileList(PathOf("sub/../b.fxt"));

    EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), 1);
    ASSERT_EQ(recent.GetCount(), 1);
    EXPECT_EQ(recent[0], PathOf("b.fxt"));
}

// The File menu's items as the user reads them, greyed ones in brackets.
std::vector<std::string> MenuTexts(const CMenu& menu)
{
    std::vector<std::string> texts;
    // Separators have no text and come out as empty strings, which is what the empty entries in
    // the expected lists stand for.
    for (const CMenu::Item& item : menu.GetItems())
        texts.push_back((item.flags & MF_GRAYED) ? "[" + item.text.str() + "]" : item.text.str());
    return texts;
}

TEST_F(DocViewTest, TheFileMenuNamesTheRecentFilesAfterTheUpdatePass)
{
    CRecentFileList& recent = *m_app.m_pRecentFileList;
    while (recent.GetCount() > 0)
        recent.Remove(0);
    CMenu& file = *m_pMain->m_menuDefault.GetSubMenu(0);
    m_pMain->UpdateMenuItems(&m_pMain->m_menuDefault);
    // With no recent files the placeholder item stays in the menu, greyed.
    EXPECT_EQ(MenuTexts(file), (std::vector<std::string>{"&New\tCtrl+N", "", "[Recent File]", "", "E&xit"}));

    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    CTestDoc* document = NewDocument();
    ASSERT_TRUE(document->DoSave(PathOf("first.fxt")));
    ASSERT_TRUE(document->DoSave(PathOf("a&b.fxt")));
    // Listed last, so it becomes entry 1, ahead of the two saves. The file does not exist, which
    // matters further down.
    m_app.AddToRecentFileList("/home/user/programs/plant/line three/pumps.fxt");
    EXPECT_EQ(m_app.OpenDocumentFile(PathOf("missing.fxt")), nullptr);
    // The folder's path is 22 characters long: the one name fits whole in
    // the 30 the menu shows, the other loses its folders.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass must give the same items again, not insert the names once more.
        m_pMain->UpdateMenuItems(&m_pMain->m_menuDefault);
        // Folder, slash and "a&b.fxt" make 22 + 1 + 7 = 30 characters, counted before the "&" is
        // doubled to keep it from marking a shortcut; "first.fxt" would make 32. The pumps path
        // keeps one folder and has 25 characters, as "plant/" would bring it to 31.
        EXPECT_EQ(MenuTexts(file), (std::vector<std::string>{"&New\tCtrl+N", "", "&1 /.../line three/pumps.fxt",
                                                              "&2 " + PathOf("a&&b.fxt").str(),
                                                              "&3 /.../first.fxt", "", "E&xit"}))
            << "a file that failed to open is not listed; pass " << pass;
    }
    // Position 4 is the third name, after New, a separator and two names; the ids count up from
    // the first recent-file id.
    EXPECT_EQ(file.GetMenuItemID(4), UINT(ID_FILE_MRU_FILE1 + 2));

    // Choosing an entry opens its file; one gone since is dropped.
    document->OnCloseDocument();
    // The third entry is first.fxt. Opening it moves it to the front, so the order becomes
    // first.fxt, pumps.fxt, a&b.fxt.
    EXPECT_TRUE(m_pMain->ExecuteCommand(ID_FILE_MRU_FILE1 + 2));
    CFrameWnd* child = m_pMain->GetActiveFrame();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->GetActiveDocument(), nullptr);
    EXPECT_EQ(child->GetActiveDocument()->GetPathName(), PathOf("first.fxt"));
    // The second entry is now the pumps file, which is not on disk. The command still counts as
    // run, but the entry leaves the list.
    EXPECT_TRUE(m_pMain->ExecuteCommand(ID_FILE_MRU_FILE1 + 1));
    m_pMain->UpdateMenuItems(&m_pMain->m_menuDefault);
    EXPECT_EQ(file.GetItems()[2].text, "&1 /.../first.fxt");
    EXPECT_EQ(file.GetItems()[3].text, "&2 " + PathOf("a&&b.fxt"));
    EXPECT_EQ(file.GetItems()[4].text, "") << "the file that is gone has left the list";
}

// The colour of a pixel of a headless window's picture.
COLORREF PixelAt(cairo_surface_t* surface, int x, int y)
{
    // cairo may hold drawing back, so it is flushed before the pixels are read directly from
    // memory.
    cairo_surface_flush(surface);
    // The stride is in bytes and can be more than the width needs, so the row is found with byte
    // arithmetic before the cast to 32-bit pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    // The pixel has red in bits 16 to 23 while a COLORREF has it lowest, so the channels are taken
    // apart and put together again: 0x00FF0000 becomes RGB(255, 0, 0).
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

TEST_F(DocViewTest, ViewPaintsAtItsScrollPositionAndPrintsItsPage)
{
    NewDocument();
    CView* view = m_pMain->MDIGetActive()->GetActiveView();
    ASSERT_NE(view, nullptr);
    view->Invalidate();
    m_backend.Paint(view);
    EXPECT_FALSE(view->NeedsPaint());
    cairo_surface_t* surface = m_backend.GetSurface(view);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(PixelAt(surface, 50, 50), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(surface, 150, 50), RGB(255, 255, 255));

    // Scrolling by 60 puts document x 90 at pixel 30, still red, and 110 at pixel 50, already
    // white. Before the scroll pixel 50 was red, so the drawing really moved.
    static_cast<CScrollView*>(view)->ScrollToPosition(CPoint(60, 0));
    m_backend.Paint(view);
    surface = m_backend.GetSurface(view);
    EXPECT_EQ(PixelAt(surface, 30, 50), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(surface, 50, 50), RGB(255, 255, 255));
    EXPECT_TRUE(m_backend.WritePNG(view, TestPicturePath("ui-scrolled-view.png")));

    m_pMain->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // One print command makes one job, and the document fills a single page.
    EXPECT_EQ(m_backend.GetPrintJobCount(), 1);
    EXPECT_EQ(m_backend.GetPrintedPageCount(), 1);
}

// Views set their scroll sizes as they paint; the same sizes again must not
// ask for another paint, or an idle program paints without end.
TEST_F(DocViewTest, TheSameScrollSizesAgainAskForNoPaint)
{
    NewDocument();
    auto* view = static_cast<CScrollView*>(m_pMain->MDIGetActive()->GetActiveView());
    ASSERT_NE(view, nullptr);
    // Opening the document has already counted changes, so the test compares with this number and
    // not with zero.
    const int changesBefore = m_backend.GetContentChanges(view);

    // These are the sizes the view received when it opened.
    view->SetScrollSizes(MM_TEXT, CSize(2000, 1500));
    EXPECT_EQ(m_backend.GetContentChanges(view), changesBefore);

    view->SetScrollSizes(MM_TEXT, CSize(2400, 1500));
    EXPECT_EQ(m_backend.GetContentChanges(view), changesBefore + 1);
    EXPECT_EQ(view->GetTotalSize(), CSize(2400, 1500));
    // No page size was passed, so it defaults to a tenth of the total: 2400 / 10 and 1500 / 10.
    EXPECT_EQ(view->GetPageSize(), CSize(240, 150));
}

TEST_F(DocViewTest, FileDialogsChooseWhereDocumentsGoAndComeFrom)
{
    CTestDoc* document = NewDocument();
    document->m_nValue = 5;
    std::vector<std::pair<CString, CString>> filtersSeen;
    // One answer serves both the save and the open dialog. It writes to a local by reference, so
    // it must not be called after the test ends; it is replaced further down.
    m_backend.SetFileDialogAnswer([&](CFileDialog& dialog) {
        filtersSeen = dialog.GetFilters();
        // A save without an extension gets the template's.
        dialog.SetChosenPath(dialog.IsOpenDialog() ? PathOf("named.fxt") : PathOf("named"));
        return TRUE;
    });
    // A new document has no path, so saving has to ask for one.
    ASSERT_TRUE(document->DoFileSave());
    EXPECT_EQ(document->GetPathName(), PathOf("named.fxt"));
    ASSERT_FALSE(filtersSeen.empty());
    EXPECT_EQ(filtersSeen[0], std::make_pair(CString("Fixture Files (*.fxt)"), CString("*.fxt")));
    // Closed so that the open below must read the value 5 back from the file.
    document->OnCloseDocument();

    m_app.OnFileOpen();
    ASSERT_EQ(m_app.m_pTemplate->GetDocumentCount(), 1);
    POSITION pos = m_app.m_pTemplate->GetFirstDocPosition();
    EXPECT_EQ(static_cast<CTestDoc*>(m_app.m_pTemplate->GetNextDoc(pos))->m_nValue, 5);

    // A cancelled dialog opens nothing.
    m_backend.SetFileDialogAnswer([](CFileDialog&) { return FALSE; });
    m_app.OnFileOpen();
    EXPECT_EQ(m_app.m_pTemplate->GetDocumentCount(), 1);
}

TEST_F(DocViewTest, MessageBoxesAndHelpGoThroughTheBackend)
{
    // The answer depends on the buttons asked for, so the two boxes can be told apart by their
    // results.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT type) { return type == MB_YESNO ? IDNO : IDOK; });
    // Passing an id instead of a text loads the message from the string table.
    EXPECT_EQ(AfxMessageBox(ID_INDICATOR_MODE), IDOK);
    EXPECT_EQ(AfxMessageBox("Stop the relay?", MB_YESNO), IDNO);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 2u);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, "Mode: Idle");
    EXPECT_EQ(m_backend.GetMessageBoxes()[1].answer, IDNO);

    EXPECT_TRUE(AfxShowHelp("/opt/suite/Help.chm", "::/Function Block/timer.htm"));
    ASSERT_EQ(m_backend.GetHelpRequests().size(), 1u);
    EXPECT_EQ(m_backend.GetHelpRequests()[0].topic, "::/Function Block/timer.htm");
}

}  // namespace
