// RungStudio's File menu under a private X server: three programs opened
// and saved one after another are listed by name, newest first, when the
// user opens the menu; choosing the oldest opens it again.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/WalkProgramFile.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "document/CQM5LADDERDoc.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <string>
#include <vector>

namespace {

const char* const kNames[] = {"first.rng", "second.rng", "third.rng"};
const char kPicture[] = "ladder-recent-files.png";

struct Observed : SmokeWalkNotes {
    std::vector<std::string> files;      // the programs, in the order opened
    std::vector<std::string> entries;    // the File menu's recent-file items as shown
    CString reopened;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CLadderRecentFilesDriver : public CSmokeStepDriver {
public:
    CLadderRecentFilesDriver() : CSmokeStepDriver("RungStudio recent files") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* app = dynamic_cast<CQM5LADDERApp*>(AfxGetApp());
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        if (step < 6) {
            if (step % 2 == 0)
                app->OpenDocumentFile(Seen().files[size_t(step / 2)].c_str());
            else
                main->PostMessage(WM_COMMAND, ID_LADDER_FILE_SAVE);
            return TRUE;
        }
        if (step == 6) {
            // The oldest entry chosen from the menu: its program opens.
            const auto current = [app] {
                return app->m_pCurrentDoc ? app->m_pCurrentDoc->GetPathName() : CString();
            };
            Seen().Note(ChooseRecentFile(*main, ID_LADDER_MRU_FIRST, ID_LADDER_MRU_LAST, 2, Seen().entries, Seen(),
                                         kPicture, [current] { return current() == Seen().files[0].c_str(); }));
            Seen().reopened = current();
            return TRUE;
        }
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }
};

using LadderRecentFilesSmokeTest = XvfbSmokeTest;

TEST_F(LadderRecentFilesSmokeTest, TheFileMenuNamesTheProgramsSavedNewestFirst)
{
    CSmokeTempFolder folder("ladder-recent");
    ASSERT_TRUE(folder.IsMade());
    for (const char* name : kNames) {
        Seen().files.push_back(folder.PathOf(name));
        ASSERT_TRUE(WriteWalkProgram(Seen().files.back()));
    }
    ExpectCleanDrivenRungStudioRun<CLadderRecentFilesDriver>("ladder-recent-files-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input);
    ASSERT_GE(seen.entries.size(), 3u) << "one item a file, not one placeholder";
    EXPECT_EQ(seen.entries[0], "&1 /.../third.rng");
    EXPECT_EQ(seen.entries[1], "&2 /.../second.rng");
    EXPECT_EQ(seen.entries[2], "&3 /.../first.rng");
    EXPECT_STREQ(seen.reopened, seen.files[0].c_str()) << "the oldest entry chosen opens its program";
    EXPECT_EQ(seen.pictures.size(), 1u);
}

} // namespace
