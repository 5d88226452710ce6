// Start-up and exit: the main window, the font file, the shell registration
// and the launcher's hand-over file.
#include "blockstudio/support/AppFixture.h"
#include "app/AppGlobals.h"
#include "startup/HandOverFile.h"

#include "core/CRegistry.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Runs the program from start to exit and checks what each stage leaves behind: windows, messages,
// registry entries, open documents and global handles. The hand-over tests write a small request
// file, pass it to TakeHandOver, and then check both which document is open and that the file is
// gone. In that file the first line picks the action and the second holds the path. Start has to
// come before such a call, and the tests choose through its arguments which files are present.
const UINT kSelectModelDialog = 153;

bool Exists(const CString& path)
{
    // lstat looks at the entry itself and does not follow links, so a link counts as existing even
    // when its target does not.
    struct stat status;
    return lstat(path, &status) == 0;
}

CString OnlyDocumentPath()
{
    // Tells three states apart: a path for an opened file, an empty string for a new program not
    // saved yet, and "(none)" when no document is open.
    POSITION position = g_pDocTemplate->GetFirstDocPosition();
    return position ? g_pDocTemplate->GetNextDoc(position)->GetPathName() : CString("(none)");
}
} // namespace

using StartupTest = AppFixture;

TEST_F(StartupTest, ShowsTheMaximisedMainFrameWithTheStartBarOnly)
{
    ASSERT_TRUE(Start());
    CMainFrame* main = Main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsZoomed());
    EXPECT_TRUE(main->IsWindowVisible());
    EXPECT_EQ(main->GetTitle(), "QM5 FBD Version:1.7");
    ASSERT_NE(main->GetMenu(), nullptr);
    EXPECT_EQ(main->GetMenu()->GetMenuItemCount(), 3u);
    EXPECT_TRUE(main->m_wndToolBar128.IsWindowVisible());
    // The casts give the braced list a single element type, which the loop needs in order to
    // deduce it.
    for (CControlBar* bar : {static_cast<CControlBar*>(&main->m_wndToolBar131), static_cast<CControlBar*>(&main->m_wndToolBar634),
                             static_cast<CControlBar*>(&main->m_wndToolBar133), static_cast<CControlBar*>(&main->m_wndStatusBar)})
        EXPECT_FALSE(bar->IsWindowVisible()) << bar->GetDlgCtrlID();
    EXPECT_EQ(main->m_wndStatusBar.GetCount(), CMainFrame::kStatusPanes);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 0);
    EXPECT_NE(g_pFontFile, nullptr);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(StartupTest, WithoutTheFontFileShowsMessage62104AndEnds)
{
    EXPECT_FALSE(Start(false));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can not  find the relative files,You should reinstall QM5!");
    EXPECT_EQ(g_pFontFile, nullptr);
}

TEST_F(StartupTest, RegistersAShellOpenCommandThatQuotesProgramAndFile)
{
    ASSERT_TRUE(Start());
    CString command, dde;
    // The empty value name reads the default value of the key, which is where the shell looks for
    // the command.
    ASSERT_TRUE(CRegistry::GetUser().GetString("HKEY_CLASSES_ROOT\\FBD.Document\\shell\\open\\command", "", command));
    // The quotes keep a path with spaces together as one argument; the shell puts the file's path
    // in place of %1.
    EXPECT_EQ(command, "\"" + m_strProgramDir + "/BlockStudio\" /dde \"%1\"");
    ASSERT_TRUE(CRegistry::GetUser().GetString("HKEY_CLASSES_ROOT\\FBD.Document\\shell\\open\\ddeexec\\application",
                                               "", dde));
    EXPECT_EQ(dde, "Pendo02FBD");
}

TEST_F(StartupTest, HandOverFileSaysWhatToOpenAndIsGoneAfterwards)
{
    ASSERT_TRUE(Start());
    const CString program = MakeProgramFile("pump.tbk");
    // A new program asks for its relay model.
    m_backend.OnDialog(kSelectModelDialog, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); });
    struct Case {
        const char* name;
        CString text;
        int documents;
        CString path;
    };
    // Only 0, or 1 followed by a path, opens something. The remaining cases must open nothing, yet
    // their file is removed all the same.
    const Case cases[] = {
        {"new program", "0\n", 1, ""},
        {"open a file", "1\n" + program + "\n", 1, program},
        {"open without a path", "1\n", 0, "(none)"},
        {"anything else", "2\n" + program + "\n", 0, "(none)"},
        {"empty", "", 0, "(none)"},
    };
    const CString handOver = m_strTempDir + "/curfile.ini";
    EXPECT_EQ(GetHandOverFilePath(), handOver);
    for (const Case& request : cases) {
        SCOPED_TRACE(request.name);
        // The temporary stream is destroyed at the end of this statement, so the file is written
        // and closed before it is taken over.
        std::ofstream(handOver.c_str()) << request.text;
        m_app.TakeHandOver(handOver);
        EXPECT_FALSE(Exists(handOver));
        EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), request.documents);
        EXPECT_EQ(OnlyDocumentPath(), request.path);
        // Closes whatever this case opened, so that the next one counts from zero again.
        g_pDocTemplate->CloseAllDocuments(FALSE);
    }
}

TEST_F(StartupTest, HandOverFileAsksForModelFilesBeforeANewProgram)
{
    ASSERT_TRUE(Start(true, false));
    const CString handOver = WriteFile("curfile.ini", "0\n");
    m_app.TakeHandOver(handOver);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can not  find the relative files,You should reinstall QM5!");
}

// A link is not followed (its target stays as it was) and a pipe is not
// waited on; either is removed.
TEST_F(StartupTest, RefusesAHandOverLinkOrPipe)
{
    ASSERT_TRUE(Start());
    const CString program = MakeProgramFile("pump.tbk");
    // The target holds a valid request, so following the link would open the program and the count
    // below would show it.
    const CString target = WriteFile("elsewhere.ini", ("1\n" + program + "\n").c_str());
    const CString handOver = m_strTempDir + "/curfile.ini";
    struct Case {
        const char* name;
        std::function<int()> make;
    };
    // Both cases use the same path. The pipe can be made only if the link was removed first, since
    // mkfifo fails on an existing name.
    const Case cases[] = {
        {"link", [&] { return symlink(target, handOver); }},
        {"pipe", [&] { return mkfifo(handOver, 0600); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        ASSERT_EQ(entry.make(), 0);
        // Opening a pipe for reading normally blocks until a writer appears; none ever does here,
        // so waiting on it would hang the test.
        m_app.TakeHandOver(handOver);
        EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 0);
        EXPECT_FALSE(Exists(handOver));
    }
    EXPECT_TRUE(Exists(target));
}

TEST_F(StartupTest, RefusesAHandOverFileOfAnotherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    ASSERT_TRUE(Start());
    const CString handOver = WriteFile("curfile.ini", "0\n");
    // The content is a valid request for a new program, so the different owner is the one reason
    // for it to be turned down.
    ASSERT_EQ(chown(handOver, 65534, 65534), 0);
    m_app.TakeHandOver(handOver);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 0);
    EXPECT_FALSE(Exists(handOver));
}

TEST_F(StartupTest, ExitClosesTheFontFileAndReleasesTheLibrary)
{
    ASSERT_TRUE(Start());
    // The about box is brought up first, so that its missing window at the end says something
    // about the exit.
    m_app.OnAppAbout();
    m_app.m_pMainWnd->DestroyWindow();
    m_app.ExitInstance();
    // The exit has already been run by hand here, so the fixture's flag is brought into line with
    // it.
    m_bStarted = false;
    EXPECT_EQ(g_pFontFile, nullptr);
    EXPECT_EQ(m_app.m_hResourceDll, nullptr);
    EXPECT_EQ(g_AboutDlg.m_hWnd, nullptr);
}
