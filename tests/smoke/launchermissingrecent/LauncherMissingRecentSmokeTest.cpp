// SuiteLauncher's File menu under a private X server: the program last
// opened through the launcher (its editor a stand-in of the test's) is
// deleted; choosing its entry then refuses it with the message that it was
// not found, starts no editor, and the entry is gone from the list.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/LauncherStandIns.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbDisplay.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kPicture[] = "launcher-missing-recent.png";
const int kOpenSteps = 2;   // the kept program, then the one deleted afterwards

struct Observed : SmokeWalkNotes {
    std::string kept;
    std::string gone;
    std::string runtimeDir;
    std::string logBeforeChoice;         // the editors' log once both were opened
    std::vector<std::string> entries;    // the File menu's recent-file items when the entry was chosen
    std::string refusal;
    std::vector<std::string> listAfter;  // the recent-file list once the refusal was answered
    std::string logAfterChoice;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CMissingRecentDriver : public CSmokeStepDriver {
public:
    CMissingRecentDriver() : CSmokeStepDriver("SuiteLauncher missing recent file") {}

protected:
    BOOL RunStep(int step) override
    {
        CWinApp* app = AfxGetApp();
        if (step < kOpenSteps) {
            app->OpenDocumentFile((step == 0 ? Seen().kept : Seen().gone).c_str());
            return TRUE;
        }
        if (step == kOpenSteps) {
            Seen().logBeforeChoice = StandInEditorLog(Seen().runtimeDir);
            unlink(Seen().gone.c_str());
            AnswerRefusalLater();
            return TRUE;
        }
        // The newest entry, the deleted program, chosen from the menu: the
        // refusal opens inside the click and is answered from its own loop.
        if (step == kOpenSteps + 1) {
            Seen().Note(ChooseRecentFile(*AfxGetMainWnd(), ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE8, 0, Seen().entries,
                                         Seen(), kPicture, [] { return !Seen().refusal.empty(); }));
            return TRUE;
        }
        for (int i = 0; app->m_pRecentFileList && i < app->m_pRecentFileList->GetCount(); ++i)
            Seen().listAfter.push_back((*app->m_pRecentFileList)[i].c_str());
        Seen().logAfterChoice = StandInEditorLog(Seen().runtimeDir);
        m_answerer.DestroyWindow();
        DestroyWindow();
        AfxGetMainWnd()->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    void AnswerRefusalLater()
    {
        AnswerOnLaterTicks(m_answerer, m_refusal, [](const CString& text) { Seen().refusal = text.c_str(); });
    }

    CLaterAction m_answerer;
    CMessageBoxAnswer m_refusal{VK_RETURN, "launcher-missing-recent-refused.png", Seen().pictures};
};

} // namespace

TEST(LauncherMissingRecentSmokeTest, ADeletedProgramsEntryIsRefusedAndLeavesTheList)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    CSmokeTempFolder folder("launcher-missing-recent");
    ASSERT_TRUE(folder.IsMade());
    const std::string run = folder.PathOf("run");
    ASSERT_EQ(mkdir(run.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    ASSERT_TRUE(WriteStandInEditor(folder.Path(), "RungStudio"));
    Observed& seen = Seen();
    seen.runtimeDir = run;
    seen.kept = folder.PathOf("kept.rng");
    seen.gone = folder.PathOf("gone.rng");
    std::ofstream(seen.kept) << "program\n";
    std::ofstream(seen.gone) << "program\n";

    char name[] = "SuiteLauncher";
    char* argv[] = {name, nullptr};
    int exitCode = -1;
    {
        CStandInLauncher<CMissingRecentDriver> app(folder.Path());
        exitCode = RunWxApplication(1, argv);
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_EQ(seen.entries.size(), 2u);
    EXPECT_EQ(seen.entries[0], "&1 /.../gone.rng") << "the deleted program was the newest entry";
    EXPECT_EQ(seen.refusal, "\"" + seen.gone + "\" was not found.") << "its entry is refused with the message";
    EXPECT_EQ(seen.listAfter, std::vector<std::string>{seen.kept}) << "the entry is gone from the list";
    EXPECT_EQ(seen.logAfterChoice, seen.logBeforeChoice) << "no editor started for the deleted program";
    EXPECT_EQ(seen.pictures.size(), 2u);
}
