// The window layer on the real backend under a private X server: a frame
// with menus, toolbar, status bar and a child window with a drawn view, a
// dialog from a template that takes typed keys through the layer, lists and
// tabs whose items change every way, pictures of the screen, and a clean
// end.
#include "SmokeApp.h"
#include "smoke/support/XvfbDisplay.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

TEST(SmokeTest, FrameViewAndDialogComeUpTakeInputAndEndCleanly)
{
    XvfbDisplay display;
    if (!display.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char program[] = "smoke";
    char* argv[] = {program, nullptr};
    int exitCode = -1;
    {
        CSmokeApp app(SMOKE_FIXTURE_RES);
        exitCode = RunWxApplication(1, argv);
    }
    const SmokeResults& results = Results();
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(results.timedOut);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_GT(results.viewPaints, 0);
    EXPECT_TRUE(results.typedBySimulator);
    EXPECT_EQ(results.typedNumber, "1293") << "the layer's edit decides what the text becomes";
    EXPECT_EQ(results.dialogResult, IDOK);
    EXPECT_EQ(results.viewClicks, 1);
    EXPECT_EQ(results.gridCommands, 1);
    EXPECT_EQ(results.openDocuments, 2) << "Ctrl+N goes through the frame's accelerators";
    EXPECT_EQ(results.messageAnswer, IDYES);
    EXPECT_FALSE(results.missingHelpShown);
    EXPECT_GT(results.zoomUpdates, 0) << "a menu about to open asks the update handlers";
    EXPECT_EQ(results.partsResult, IDOK);
    EXPECT_EQ(results.selectedTab, 1) << "the user's tab change reaches the dialog";
    EXPECT_EQ(results.spinCount, "13") << "the spin's up arrow steps its buddy";
    EXPECT_EQ(results.clickedRow, 4) << "a click lands on the row the layer has there";
    EXPECT_EQ(results.selectedRow, 4);
    EXPECT_EQ(results.workerMessage, 4242u) << "a message posted by another thread is delivered";
    EXPECT_EQ(results.clipboard, "AND I1 Q1");
    EXPECT_EQ(results.itemsNotShown, "") << "the native control shows other items than the layer after this change";
    EXPECT_EQ(results.pictures.size(), 7u);
}
