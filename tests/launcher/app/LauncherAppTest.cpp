// The launcher's application: the hand-over file, starting an editor with
// the window hidden, the file-type rule, the open dialogs, start-up.
#include "launcher/support/LauncherFixture.h"

#include "launcher_ids.h"

#include "core/CRegistry.h"
#include "ui/CDialog.h"
#include "ui/detail/MessageQueue.h"

#include <climits>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Compared whole with the text the fixture rebuilds from a dialog's filters, each as description,
// bar, patterns, bar. A dialog that offers a second kind yields a longer string and fails the
// comparison.
const char kLadderOnly[] = "QEV RungStudio files (*.rng)|*.rng|";
const char kFbdOnly[] = "QEV FBD Files (*.tbk)|*.tbk|";
const char kFormatMessage[] = "Can not be identified file format!";

// lstat reports on the path itself, so a symbolic link to a regular file gives false. That tells a
// hand-over file that replaced a link from one written through it.
bool IsRegularFile(const CString& path)
{
    struct stat status;
    return lstat(path, &status) == 0 && S_ISREG(status.st_mode);
}

CString CurrentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof(buffer)) ? CString(buffer) : CString();
}
} // namespace

using LauncherAppTest = LauncherFixture;

// Commands and opened files go through the same checks: one program started, the right hand-over
// bytes at that moment, and a window hidden only for the wait.
TEST_F(LauncherAppTest, StartsTheEditorOfEachCommandWithItsHandOverFileWhileTheWindowIsHidden)
{
    ASSERT_TRUE(Start());
    const CString ladderFile = WriteFile("pump.rng");
    const CString fbdFile = WriteFile("mixer.tbk");
    struct Case {
        const char* name;
        std::function<void()> command;
        CString program;
        std::string handOver;
    };
    // The first hand-over line tells the editor's task: 0 for a new document, with nothing after
    // it, and 1 for an opening, followed by the full path on a line of its own.
    const Case cases[] = {
        {"New FBD", [this] { Main()->SendMessage(WM_COMMAND, ID_NEW_FBD); }, m_strProgramDir + "/BlockStudio",
         "0\r\n"},
        {"New ladder", [this] { Main()->SendMessage(WM_COMMAND, ID_NEW_LADDER); }, m_strProgramDir + "/RungStudio",
         "0\r\n"},
        {"ladder file", [&] { m_app.OpenDocumentFile(ladderFile); }, m_strProgramDir + "/RungStudio",
         "1\r\n" + std::string(ladderFile) + "\r\n"},
        {"FBD file", [&] { m_app.OpenDocumentFile(fbdFile); }, m_strProgramDir + "/BlockStudio",
         "1\r\n" + std::string(fbdFile) + "\r\n"},
    };
    for (const Case& c : cases) {
        // The runner's records pile up over the whole test, so each case empties them and can then
        // expect exactly one entry at index 0.
        m_runner.m_started.clear();
        m_runner.m_handOvers.clear();
        m_runner.m_windowDuringWait.clear();
        c.command();
        // An assertion, not an expectation, because the next lines index element 0.
        ASSERT_EQ(m_runner.m_started.size(), 1u) << c.name;
        EXPECT_EQ(m_runner.m_started[0], c.program) << c.name;
        EXPECT_EQ(m_runner.m_handOvers[0], c.handOver) << c.name;
        // Comparing the whole vector proves two things: the launcher waited exactly once, and its
        // window was hidden during that wait.
        EXPECT_EQ(m_runner.m_windowDuringWait, std::vector<std::string>{"hidden"}) << c.name;
        EXPECT_TRUE(Main()->IsWindowVisible()) << c.name;
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(LauncherAppTest, ReplacesWhateverLiesAtTheHandOverPathWithoutFollowingALink)
{
    ASSERT_TRUE(Start());
    // The old content is longer than the three bytes written next. A write that did not drop the
    // old bytes would leave a tail behind "0\r\n" and fail the comparison.
    std::ofstream(HandOverPath().c_str()) << "1\r\n/home/ann/a/very/long/path/of/an/earlier/opening.rng\r\n";
    Main()->SendMessage(WM_COMMAND, ID_NEW_FBD);
    EXPECT_EQ(HandOverBytes(), "0\r\n");

    const CString target = WriteFile("precious.txt", "keep me");
    ASSERT_EQ(unlink(HandOverPath()), 0);
    // The hand-over path now leads to a file of the user. Writing through the link would overwrite
    // its "keep me", so both the path's own type and the target's text are checked afterwards.
    ASSERT_EQ(symlink(target, HandOverPath()), 0);
    Main()->SendMessage(WM_COMMAND, ID_NEW_LADDER);
    EXPECT_TRUE(IsRegularFile(HandOverPath()));
    EXPECT_EQ(HandOverBytes(), "0\r\n");
    std::ifstream kept(target.c_str());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "keep me");
}

TEST_F(LauncherAppTest, APathWithALineBreakStartsNothing)
{
    ASSERT_TRUE(Start());
    // The file exists and ends in a known type, so the line break alone is left as the reason to
    // refuse it. In the hand-over file such a path would spread over two lines.
    const CString path = WriteFile("two\nlines.tbk");
    m_app.OpenDocumentFile(path);
    EXPECT_TRUE(m_runner.m_started.empty());
    EXPECT_EQ(HandOverBytes(), "(none)");
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].Find("line break"), -1);
}

TEST_F(LauncherAppTest, AnEditorThatCannotStartLeavesNoHandOverFileAndSaysSo)
{
    ASSERT_TRUE(Start());
    // The runner still records each attempt when it is told to fail, so both programs appear in
    // m_started. An empty m_windowDuringWait shows that the launcher did not wait for an editor
    // that never ran.
    m_runner.m_bStarts = FALSE;
    const CString file = WriteFile("tank.tbk");
    Main()->SendMessage(WM_COMMAND, ID_NEW_LADDER);
    m_app.OpenDocumentFile(file);
    EXPECT_EQ(m_runner.m_started.size(), 2u);
    EXPECT_TRUE(m_runner.m_windowDuringWait.empty());
    EXPECT_EQ(HandOverBytes(), "(none)");
    ASSERT_EQ(MessageTexts().size(), 2u);
    for (const CString& text : MessageTexts())
        EXPECT_EQ(text.Find("CreateProcess failed."), 0) << text.c_str();
    // The messages stand in the order of the attempts, so the first belongs to the new ladder
    // command and names RungStudio.
    EXPECT_NE(MessageTexts()[0].Find(m_strProgramDir + "/RungStudio"), -1);
    EXPECT_TRUE(Main()->IsWindowVisible());
    // The opening still reaches the recent-file list.
    ASSERT_NE(m_app.m_pRecentFileList, nullptr);
    EXPECT_EQ((*m_app.m_pRecentFileList)[0], file);
}

TEST_F(LauncherAppTest, TheFileTypeRuleLooksAtTheLastThreeLettersOfExistingFiles)
{
    ASSERT_TRUE(Start());
    struct Case {
        const char* name;
        bool exists;
        const char* editor;  // nullptr: none
    };
    // Letter case does not count, and "xtbk" passes because its last three letters are "tbk". The
    // last two cases start nothing for different reasons: an unknown type, and a known type whose
    // file is missing.
    const Case cases[] = {
        {"a.TbK", true, "/BlockStudio"},
        {"x.xtbk", true, "/BlockStudio"},
        {"plant.rNg", true, "/RungStudio"},
        {"notes.txt", true, nullptr},
        {"gone.tbk", false, nullptr},
    };
    for (const Case& c : cases) {
        m_runner.m_started.clear();
        // For a missing file only the path is put together; nothing is written there.
        const CString path = c.exists ? WriteFile(c.name) : m_strDir + "/" + c.name;
        m_app.OpenDocumentFile(path);
        if (c.editor) {
            ASSERT_EQ(m_runner.m_started.size(), 1u) << c.name;
            EXPECT_EQ(m_runner.m_started[0], m_strProgramDir + c.editor) << c.name;
        } else {
            EXPECT_TRUE(m_runner.m_started.empty()) << c.name;
        }
    }
}

TEST_F(LauncherAppTest, OpenDialogsOfferTheirKindsAndRefuseAnyOther)
{
    ASSERT_TRUE(Start());
    // The file that OpenDocumentFile accepts by its last three letters is refused when it comes
    // from the dialog, with the format message and no editor started.
    AnswerFileDialogsWith(WriteFile("x.xtbk"));
    Main()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    EXPECT_TRUE(m_runner.m_started.empty());
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], kFormatMessage);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].type & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));

    // The open tiles' commands, posted to the thread: one kind each.
    const CString fbdFile = WriteFile("line.tbk");
    AnswerFileDialogsWith(fbdFile);
    // The last argument chooses the kind: 1 offers ladder files and 2 offers FBD files. Both
    // messages wait in the queue until PumpMessages runs them in this order.
    m_app.PostThreadMessage(WM_COMMAND, ID_FILE_OPEN, 1);
    m_app.PostThreadMessage(WM_COMMAND, ID_FILE_OPEN, 2);
    m_backend.PumpMessages();
    // The count includes the dialog of the File Open command above, so the two posted ones are at
    // indexes 1 and 2.
    ASSERT_EQ(m_offeredFilters.size(), 3u);
    EXPECT_EQ(m_offeredFilters[1], kLadderOnly);
    EXPECT_EQ(m_offeredFilters[2], kFbdOnly);
    // The ladder dialog refused the FBD file; the FBD dialog took it.
    EXPECT_EQ(MessageTexts().size(), 2u);
    ASSERT_EQ(m_runner.m_started.size(), 1u);
    EXPECT_EQ(m_runner.m_started[0], m_strProgramDir + "/BlockStudio");
}

TEST_F(LauncherAppTest, AKnownFileOnTheCommandLineRunsItsEditorBeforeTheWindowExists)
{
    // The App Paths directory becomes current; the relative name still
    // means the file of the directory the launcher was started in.
    const CString startDir = CurrentDirectory();
    // The current directory and the start directory must differ here, or a relative name resolved
    // too late would still find the file.
    const CString appDir = m_strDir + "/installed";
    ASSERT_EQ(mkdir(appDir, 0700), 0);
    ASSERT_EQ(chdir(m_strDir), 0);
    WriteFile("saved.tbk");
    CRegistry::GetUser().SetString(CQM5ClientApp::kAppPathsKey, "Path", appDir);

    const BOOL started = Start({"saved.tbk"});

    // The outcome is kept in locals, and the registry value and the current directory are put back
    // before anything is checked. Both outlast this test, and a failed assertion leaves the
    // function at once. The test's directory must also stop being the current one before TearDown
    // removes it.
    const CString currentDir = CurrentDirectory();
    CRegistry::GetUser().DeleteValue(CQM5ClientApp::kAppPathsKey, "Path");
    ASSERT_EQ(chdir(startDir), 0);
    ASSERT_TRUE(started);
    EXPECT_EQ(currentDir, appDir);
    ASSERT_EQ(m_runner.m_started.size(), 1u);
    // The argument was only "saved.tbk"; the hand-over file must hold the absolute path in the
    // start directory, not one under "installed".
    EXPECT_EQ(m_runner.m_handOvers[0], "1\r\n" + std::string(m_strDir) + "/saved.tbk\r\n");
    // The runner records "none" when there is no main window, which shows that the editor ran and
    // was waited for during start-up, before the window was made.
    EXPECT_EQ(m_runner.m_windowDuringWait, std::vector<std::string>{"none"});
    EXPECT_TRUE(Main()->IsWindowVisible());
}

TEST_F(LauncherAppTest, WithoutItsResourceLibraryItSaysSoAndShowsNoWindow)
{
    // With the second argument false the fixture does not link the resource library into the
    // program directory, so InitInstance has nothing to load and returns FALSE.
    EXPECT_FALSE(Start({}, false));
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"Can not open source DLL file!"});
}

TEST_F(LauncherAppTest, HowToOpensTheHelpBookAndSaysWhenItIsMissing)
{
    ASSERT_TRUE(Start());
    Main()->SendMessage(WM_COMMAND, ID_HELP_HOW_TO);
    ASSERT_EQ(m_backend.GetHelpRequests().size(), 1u);
    EXPECT_EQ(m_backend.GetHelpRequests()[0].file, m_strProgramDir + "/SuiteLauncher.chm");
    EXPECT_TRUE(MessageTexts().empty());
    // The first request found the book and gave no message, so the single text expected below can
    // only come from this second try.
    m_backend.SetHelpAvailable(FALSE);
    Main()->SendMessage(WM_COMMAND, ID_HELP_HOW_TO);
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"The help file was not found!"});
}

TEST_F(LauncherAppTest, AboutShowsItsBox)
{
    ASSERT_TRUE(Start());
    CString caption;
    // The handler must be in place before the command is sent, because the box opens and closes
    // inside SendMessage. It fills the caption by reference, and the caption stays empty if no
    // such box appears.
    m_backend.OnDialog(IDD_LAUNCHER_ABOUT, [&caption](CDialog& dialog) { caption = dialog.GetWindowText(); });
    Main()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    EXPECT_EQ(caption, "About QM5 Client");
}
