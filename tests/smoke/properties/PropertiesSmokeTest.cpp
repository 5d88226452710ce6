// BlockStudio under a private X server: a double click on a timer's symbol
// opens the timer's dialog on the program's window, pictured for a person
// to judge, and Escape closes it with one undo step.
#include "smoke/support/CModalDialogCloser.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

namespace {

// A scripted driver adds a timer block, double-clicks it and records the undo counts and picture
// count in one static record, which the test checks once the run is over.
struct Observed {
    BOOL clicked = TRUE;
    // Both counts start at -1 so that a skipped step 2 fails the test: it expects -1 + 1 = 0 and
    // finds -1.
    int stepsBefore = -1;
    int stepsAfter = -1;
    size_t pictures = 0;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("properties smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                AddUnwiredBlock(*view, BlockType::Timer, "B001", 100, 100);
                view->Redraw(TRUE);
            }
            return TRUE;
        case 2:
            if (view) {
                // Read after step 1 has added the block, so the difference covers the double click
                // alone.
                Seen().stepsBefore = view->m_History.m_nItemUndoCount;
                // Armed before the click, because the next lines read the results as soon as the
                // click call returns.
                m_closer.Arm("blockstudio-timer-properties.png");
                // The point lies 30 right of and 30 below the 100, 100 given in step 1; move both
                // together.
                Seen().clicked = WxDoubleClickAt(view, ViewClientPoint(*view, CPoint(130, 130)));
                Seen().stepsAfter = view->m_History.m_nItemUndoCount;
                Seen().pictures = m_closer.m_pictures.size();
            }
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    CModalDialogCloser m_closer;
};

}  // namespace

using PropertiesSmokeTest = XvfbSmokeTest;

TEST_F(PropertiesSmokeTest, DoubleClickOnATimerOpensItsDialog)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-properties");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.stepsAfter, seen.stepsBefore + 1);
    EXPECT_EQ(seen.pictures, 1u);
}
