// BlockStudio's File menu under a private X server: the first program
// opened and saved, its name longer than the menu's other items, is listed
// whole the first time the user opens the menu; three programs opened and
// saved one after another are listed by name, newest first, when the user
// opens the menu; with every program closed, choosing the oldest opens it
// again.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ProgramSteps.h"
#include "smoke/support/RecentFileEntries.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "fbd_app_ids.h"

#include "backend/wx/WxAutomation.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <string>
#include <vector>

namespace {

// The first name is wider than any other item of the File menu.
const char* const kNames[] = {"the-first-program-of-the-day-with-a-long-name.tbk", "second.tbk", "third.tbk"};
const char kPicture[] = "blockstudio-recent-files.png";
const char kFirstLookPicture[] = "blockstudio-recent-file-first-look.png";
// The File menu opened once, after the first program was opened and saved.
const int kFirstLookStep = 2;
// Open and save each program, then Close All.
const int kFileSteps = 7;

struct Observed : SmokeWalkNotes {
    std::vector<std::string> files;      // the programs, in the order opened
    std::vector<std::string> firstLook;  // the recent-file items the first opening of the menu showed whole
    std::vector<std::string> entries;    // the File menu's recent-file items as shown
    int openAfterClosing = -1;
    CString reopened;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CString ActiveProgramPath(CMainFrame& main)
{
    CTamblePCView* view = main.GetActiveProgramView();
    return view ? view->GetDocument()->GetPathName() : CString();
}

class CBlockRecentFilesDriver : public CSmokeStepDriver {
public:
    CBlockRecentFilesDriver() : CSmokeStepDriver("BlockStudio recent files") {}

protected:
    BOOL RunStep(int walkStep) override
    {
        CMainFrame* main = GetMainFrame();
        if (walkStep == kFirstLookStep) {
            Seen().firstLook = RecentFileEntriesOnOpeningMenu(*main, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE8, Seen(),
                                                              kFirstLookPicture);
            return TRUE;
        }
        const int step = walkStep > kFirstLookStep ? walkStep - 1 : walkStep;
        if (step < kFileSteps - 1) {
            if (step % 2 == 0)
                g_pDocTemplate->OpenDocumentFile(Seen().files[size_t(step / 2)].c_str());
            else
                main->PostMessage(WM_COMMAND, ID_FILE_SAVE);
            return TRUE;
        }
        if (step == kFileSteps - 1) {
            main->PostMessage(WM_COMMAND, ID_FILE_CLOSE_ALL);
            return TRUE;
        }
        if (step == kFileSteps) {
            Seen().openAfterClosing = g_pDocTemplate->GetDocumentCount();
            // The oldest entry chosen from the menu: its program opens.
            Seen().Note(ChooseRecentFile(*main, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE8, 2, Seen().entries, Seen(),
                                         kPicture,
                                         [main] { return ActiveProgramPath(*main) == Seen().files[0].c_str(); }));
            Seen().reopened = ActiveProgramPath(*main);
            return TRUE;
        }
        DestroyWindow();
        CloseUnsavedProgram(*main, main->GetActiveProgramView());
        return FALSE;
    }
};

using BlockRecentFilesSmokeTest = XvfbSmokeTest;

TEST_F(BlockRecentFilesSmokeTest, TheFileMenuNamesTheProgramsSavedNewestFirst)
{
    CSmokeTempFolder folder("block-recent");
    ASSERT_TRUE(folder.IsMade());
    for (const char* name : kNames) {
        Seen().files.push_back(folder.PathOf(name));
        ASSERT_TRUE(WriteBlockProgramFile(Seen().files.back(), [](CTamblePCView&) {}));
    }
    ExpectCleanDrivenRun<CBlockRecentFilesDriver>("block-recent-files-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input);
    // An entry cut short at the menu's edge ends the entries read.
    EXPECT_EQ(seen.firstLook.empty() ? std::string() : seen.firstLook.front(), std::string("&1 ") + kNames[0])
        << "the entry of the program just saved, whole the first time the menu opens";
    EXPECT_EQ(seen.openAfterClosing, 0);
    ASSERT_GE(seen.entries.size(), 3u) << "one item a file, not one placeholder";
    EXPECT_EQ(seen.entries[0], "&1 /.../third.tbk");
    EXPECT_EQ(seen.entries[1], "&2 /.../second.tbk");
    EXPECT_EQ(seen.entries[2], std::string("&3 ") + kNames[0]);
    EXPECT_STREQ(seen.reopened, seen.files[0].c_str()) << "the oldest entry chosen opens its program";
    EXPECT_EQ(seen.pictures.size(), 2u);
}

} // namespace
