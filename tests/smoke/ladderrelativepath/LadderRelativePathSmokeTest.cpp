// RungStudio started on a program named by a path relative to the folder it
// was started in (through another folder and "..") keeps that program by
// its whole, tidy path, in its recent-file list too: started again in
// another folder, the program's entry in the File menu opens it.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/WalkProgramFile.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "document/CQM5LADDERDoc.h"

#include "rungstudio_ids.h"

#include <string>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char kRelativePath[] = "run/b.rng";
// The same program as named on the command line, through another folder.
const char kCommandLinePath[] = "elsewhere/../run/b.rng";
const char kPicture[] = "ladder-recent-relative.png";

struct Observed : SmokeWalkNotes {
    CString openedFirst;                 // the program the command line opened
    std::vector<std::string> entries;    // the File menu's recent-file items as shown later
    CString reopened;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CString CurrentProgramPath()
{
    auto* app = dynamic_cast<CQM5LADDERApp*>(AfxGetApp());
    return app && app->m_pCurrentDoc ? app->m_pCurrentDoc->GetPathName() : CString();
}

void EndRun(CWnd& driver)
{
    driver.DestroyWindow();
    AfxGetMainWnd()->PostMessage(WM_CLOSE);
}

// The first run only notes what its command line opened.
class CCommandLineRunDriver : public CSmokeStepDriver {
public:
    CCommandLineRunDriver() : CSmokeStepDriver("RungStudio on a relative path") {}

protected:
    BOOL RunStep(int) override
    {
        Seen().openedFirst = CurrentProgramPath();
        EndRun(*this);
        return FALSE;
    }
};

// The second run chooses the newest entry of the File menu.
class CRecentEntryRunDriver : public CSmokeStepDriver {
public:
    CRecentEntryRunDriver() : CSmokeStepDriver("RungStudio in another folder") {}

protected:
    BOOL RunStep(int step) override
    {
        if (step == 0) {
            Seen().Note(ChooseRecentFile(*AfxGetMainWnd(), ID_LADDER_MRU_FIRST, ID_LADDER_MRU_LAST, 0, Seen().entries,
                                         Seen(), kPicture, [] { return !CurrentProgramPath().IsEmpty(); }));
            Seen().reopened = CurrentProgramPath();
            return TRUE;
        }
        EndRun(*this);
        return FALSE;
    }
};

// The current folder for the life of the object, the old one back afterwards.
class CCurrentFolder {
public:
    explicit CCurrentFolder(const std::string& folder) : m_bEntered(getcwd(m_old, sizeof m_old) != nullptr)
    {
        m_bEntered = m_bEntered && chdir(folder.c_str()) == 0;
    }
    ~CCurrentFolder()
    {
        if (m_bEntered && chdir(m_old) != 0)
            ADD_FAILURE() << "the test's folder could not be entered again";
    }
    bool IsEntered() const { return m_bEntered; }

private:
    char m_old[4096] = {};
    bool m_bEntered;
};

using LadderRelativePathSmokeTest = XvfbSmokeTest;

TEST_F(LadderRelativePathSmokeTest, AProgramOpenedByARelativePathReopensFromAnotherFolder)
{
    CSmokeTempFolder folder("ladder-relative");
    ASSERT_TRUE(folder.IsMade());
    ASSERT_EQ(mkdir(folder.PathOf("run").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(folder.PathOf("elsewhere").c_str(), 0700), 0);
    const std::string program = folder.PathOf(kRelativePath);
    ASSERT_TRUE(WriteWalkProgram(program));
    // The first run is a process of its own, as a program run once is.
    const pid_t first = fork();
    if (first == 0) {
        CCurrentFolder started(folder.Path());
        const int exitCode = RunDrivenProgram<CQM5LADDERApp, CCommandLineRunDriver>("RungStudio", "ladder-relative-first",
                                                                                   {kCommandLinePath});
        std::_Exit(started.IsEntered() && exitCode == 0 && Seen().openedFirst == program.c_str() ? 0 : 1);
    }
    ASSERT_GT(first, 0);
    int status = -1;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the command line's program opened under its whole, tidy path and the run ended";
    {
        CCurrentFolder started(folder.PathOf("elsewhere"));
        ASSERT_TRUE(started.IsEntered());
        ExpectCleanDrivenRungStudioRun<CRecentEntryRunDriver>("ladder-relative-second");
    }
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input);
    ASSERT_FALSE(seen.entries.empty());
    EXPECT_EQ(seen.entries[0], "&1 /.../run/b.rng") << "the entry names the program by its whole path";
    EXPECT_STREQ(seen.reopened, program.c_str()) << "the entry opens the program from the other folder";
    EXPECT_EQ(seen.pictures.size(), 1u);
}

} // namespace
