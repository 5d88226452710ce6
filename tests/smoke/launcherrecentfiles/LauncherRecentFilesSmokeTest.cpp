// SuiteLauncher's File menu under a private X server: three programs of
// both kinds opened through the launcher (each starting its editor, stand-ins
// of the test's) are listed by name, newest first, when the user opens the
// menu; the first, its name longer than the menu's other items, is listed
// whole the first time the menu opens after it; a program file that is
// missing is refused and not listed; choosing the oldest entry starts its
// editor on it.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/LauncherStandIns.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbDisplay.h"

#include "app/CMainFrame.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The first name is wider than any other item of the File menu.
const char* const kNames[] = {"the-first-program-of-the-day-with-a-long-name.rng", "second.tbk", "third.rng"};
const char kMissingName[] = "gone.rng";
const char kPicture[] = "launcher-recent-files.png";
const char kFirstLookPicture[] = "launcher-recent-file-first-look.png";
// The File menu opened once, after the first program was opened.
const int kFirstLookStep = 1;
const int kOpenSteps = 4;   // the three programs, then the missing one

struct Observed : SmokeWalkNotes {
    std::vector<std::string> files;      // the programs, in the order opened
    std::vector<std::string> firstLook;  // the recent-file items the first opening of the menu showed whole
    std::string missing;
    std::string runtimeDir;
    std::string refusal;                 // the message that refused the missing one
    std::string logBeforeChoice;         // the editors' log once the four were opened
    std::vector<std::string> entries;    // the File menu's recent-file items as shown
    std::string logAfterChoice;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CLauncherRecentFilesDriver : public CSmokeStepDriver {
public:
    CLauncherRecentFilesDriver() : CSmokeStepDriver("SuiteLauncher recent files") {}

protected:
    // The programs are opened as the open dialog's OK opens the file it
    // chose; the missing one is refused with a message, answered from
    // inside the message's own loop.
    BOOL RunStep(int walkStep) override
    {
        CWinApp* app = AfxGetApp();
        CWnd* main = AfxGetMainWnd();
        if (walkStep == kFirstLookStep) {
            Seen().firstLook = RecentFileEntriesOnOpeningMenu(*main, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE8, Seen(),
                                                              kFirstLookPicture);
            return TRUE;
        }
        const int step = walkStep > kFirstLookStep ? walkStep - 1 : walkStep;
        if (step < kOpenSteps - 1) {
            app->OpenDocumentFile(Seen().files[size_t(step)].c_str());
            return TRUE;
        }
        if (step == kOpenSteps - 1) {
            AnswerRefusalLater();
            app->OpenDocumentFile(Seen().missing.c_str());
            Seen().logBeforeChoice = StandInEditorLog(Seen().runtimeDir);
            return TRUE;
        }
        if (step == kOpenSteps) {
            // The oldest entry chosen from the menu: an editor starts for it.
            Seen().Note(ChooseRecentFile(*main, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE8, 2, Seen().entries, Seen(),
                                         kPicture, [] {
                                             return StandInEditorLog(Seen().runtimeDir) != Seen().logBeforeChoice;
                                         }));
            return TRUE;
        }
        Seen().logAfterChoice = StandInEditorLog(Seen().runtimeDir);
        m_answerer.DestroyWindow();
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    void AnswerRefusalLater()
    {
        AnswerOnLaterTicks(m_answerer, m_refusal, [](const CString& text) { Seen().refusal = text.c_str(); });
    }

    CLaterAction m_answerer;
    CMessageBoxAnswer m_refusal{VK_RETURN, "launcher-missing-file.png", Seen().pictures};
};

} // namespace

TEST(LauncherRecentFilesSmokeTest, TheFileMenuNamesTheProgramsOpenedNewestFirst)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    CSmokeTempFolder folder("launcher-recent");
    ASSERT_TRUE(folder.IsMade());
    const std::string run = folder.PathOf("run");
    ASSERT_EQ(mkdir(run.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    ASSERT_TRUE(WriteStandInEditor(folder.Path(), "BlockStudio"));
    ASSERT_TRUE(WriteStandInEditor(folder.Path(), "RungStudio"));
    Observed& seen = Seen();
    seen.runtimeDir = run;
    for (const char* name : kNames) {
        seen.files.push_back(folder.PathOf(name));
        std::ofstream(seen.files.back()) << "program\n";
    }
    seen.missing = folder.PathOf(kMissingName);

    char name[] = "SuiteLauncher";
    char* argv[] = {name, nullptr};
    int exitCode = -1;
    {
        CStandInLauncher<CLauncherRecentFilesDriver> app(folder.Path());
        exitCode = RunWxApplication(1, argv);
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.refusal, "\"" + seen.missing + "\" was not found.") << "the missing program is refused";
    EXPECT_EQ(seen.logBeforeChoice, "RungStudio 0\n1\r\n" + seen.files[0] + "\r\nBlockStudio 0\n1\r\n" + seen.files[1]
                                        + "\r\nRungStudio 0\n1\r\n" + seen.files[2] + "\r\n")
        << "each program opened in its editor, none for the missing one";
    // An entry cut short at the menu's edge ends the entries read.
    EXPECT_EQ(seen.firstLook.empty() ? std::string() : seen.firstLook.front(), std::string("&1 ") + kNames[0])
        << "the entry of the program just opened, whole the first time the menu opens";
    ASSERT_EQ(seen.entries.size(), 3u) << "the three programs, not the missing one";
    EXPECT_EQ(seen.entries[0], "&1 /.../third.rng");
    EXPECT_EQ(seen.entries[1], "&2 /.../second.tbk");
    EXPECT_EQ(seen.entries[2], std::string("&3 ") + kNames[0]);
    EXPECT_EQ(seen.logAfterChoice, seen.logBeforeChoice + "RungStudio 0\n1\r\n" + seen.files[0] + "\r\n")
        << "the oldest entry chosen starts its editor on it";
    EXPECT_EQ(seen.pictures.size(), 3u);
}
