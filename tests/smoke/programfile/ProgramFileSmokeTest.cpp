// BlockStudio under a private X server opens the program file given on its
// command line and shows its diagram: a dozen blocks, their wires, a pair
// of split points and a comment, pictured at two zooms for a person to
// judge, then ends cleanly when its main window is closed.
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ProgramSteps.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kBlocks = 12;

struct Observed {
    int blocksShown = 0;
    int wiresShown = 0;
    int commentsShown = 0;
    CString title;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// ---- the program file ---------------------------------------------------------

void Join(CTamblePCView& view, const char* from, const char* to, const char* input)
{
    view.ConnectPins(PinIndexOf(view, from, "0"), PinIndexOf(view, to, input));
}

// Four switches into two AND gates and an OR gate that drive three
// outputs, one of them through a wire the cutter split into a pair of
// split points.
void FillDiagram(CTamblePCView& view)
{
    const char* inputs[] = {"I01", "I02", "I03", "I04"};
    for (int i = 0; i < 4; ++i)
        PlaceBlock(view, BlockType::Input, inputs[i], 80, 80 + 120 * i);
    PlaceBlock(view, BlockType::And, "B001", 300, 100);
    PlaceBlock(view, BlockType::And, "B002", 300, 340);
    PlaceBlock(view, BlockType::Or, "B003", 520, 220);
    const char* outputs[] = {"Q01", "Q02", "Q03"};
    for (int i = 0; i < 3; ++i)
        PlaceBlock(view, BlockType::Output, outputs[i], 900, 100 + 160 * i);
    Join(view, "I01", "B001", "1");
    Join(view, "I02", "B001", "2");
    Join(view, "I03", "B002", "1");
    Join(view, "I04", "B002", "2");
    Join(view, "B001", "B003", "1");
    Join(view, "B002", "B003", "2");
    Join(view, "B001", "Q01", "1");
    Join(view, "B003", "Q02", "1");
    Join(view, "B003", "Q03", "1");
    view.SplitWire(view.m_Wires.m_nCount - 1);
    CComment comment;
    comment.m_nX = 80;
    comment.m_nY = 30;
    comment.m_strText = "Pump station: either pair of switches starts the pump";
    view.m_Comments.m_comments.push_back(comment);
    view.m_Comments.m_nCount = 1;
}

// ---- the run --------------------------------------------------------------------

class CSmokeDriver : public CSmokeStepDriver {
public:
    CSmokeDriver() : CSmokeStepDriver("program file smoke test") {}

protected:
    BOOL RunStep(int step) override
    {
        CMainFrame* main = GetMainFrame();
        CTamblePCView* view = main ? main->GetActiveProgramView() : nullptr;
        switch (step) {
        case 0:
            if (view) {
                Seen().blocksShown = view->m_Items.m_nCount;
                Seen().wiresShown = view->m_Wires.m_nCount;
                Seen().commentsShown = view->m_Comments.m_nCount;
                Seen().title = view->GetDocument()->GetTitle();
            }
            SaveScreen("blockstudio-opened-zoom-0.8.png", Seen().pictures);
            if (view) {
                view->OnZoomIn();
                view->OnZoomIn();
            }
            return TRUE;
        case 1:
            SaveScreen("blockstudio-opened-zoom-1.25.png", Seen().pictures);
            return TRUE;
        default:
            DestroyWindow();
            CloseUnsavedProgram(*main, view);
            return FALSE;
        }
    }
};

}  // namespace

using ProgramFileSmokeTest = XvfbSmokeTest;

TEST_F(ProgramFileSmokeTest, AProgramGivenOnTheCommandLineIsOpenedAndShown)
{
    char pattern[] = "/tmp/blockstudio-program-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string path = dir + "/pump.tbk";
    ASSERT_TRUE(WriteBlockProgramFile(path, FillDiagram));

    // As the shell starts it for a program file.
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-open", {"/dde", path});
    const Observed& seen = Seen();
    EXPECT_EQ(seen.blocksShown, kBlocks);
    EXPECT_EQ(seen.wiresShown, 10);
    EXPECT_EQ(seen.commentsShown, 1);
    EXPECT_NE(std::string(seen.title.c_str()).find("pump"), std::string::npos) << seen.title.c_str();
    EXPECT_EQ(seen.pictures.size(), 2u);
    std::system(("rm -rf '" + dir + "'").c_str());
}
