// RungStudio under a private X server: the pointer resting on a timer's
// coil shows its element label, a click pins it, and panel mode shows the
// relay's picture in place of the grid, which comes back after it. Pictures
// of every stage land in the test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL hovered = FALSE;
    BOOL pinned = FALSE;
    BOOL pinnedAfterLeaving = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CLabelDriver : public CNewLadderProgramDriver {
public:
    CLabelDriver() : CNewLadderProgramDriver("RungStudio labels and panel") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1: {
            Seen().newProgram = TRUE;
            // A timer coil T05 in mode 1 on the first rung.
            std::memcpy(view->m_Text, "----", 4);
            char* coil = view->m_Text + 12;
            coil[0] = 7;
            std::memcpy(coil + 1, "T05", 3);
            BYTE* record = view->m_TimerTable.Record(5);
            record[1] = 0x12;
            record[2] = 0x01;
            record[3] = 0x23;
            view->Invalidate();
            Seen().Note(WxMoveMouseTo(view, GridPoint(view, 6, 0)));
            Seen().Stage("ladderlabels-hover.png");
            Seen().hovered = view->m_LabelHover[0] == 1;
            return TRUE;
        }
        case 2:
            Seen().Note(WxClickAt(view, GridPoint(view, 6, 0)));
            Seen().Note(WxMoveMouseTo(view, GridPoint(view, 2, 3)));
            Seen().Stage("ladderlabels-pinned.png");
            Seen().pinned = view->m_LabelPinned[0] == 1;
            Seen().pinnedAfterLeaving = view->m_LabelHover[0] == 0;
            return TRUE;
        case 3:
            // Panel mode, as its command leaves the view.
            view->m_bPanelMode = TRUE;
            view->Invalidate();
            Seen().Stage("ladderlabels-panel.png");
            return TRUE;
        case 4:
            view->m_bPanelMode = FALSE;
            view->Invalidate();
            Seen().Stage("ladderlabels-grid-again.png");
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
};

} // namespace

using LadderLabelsSmokeTest = XvfbSmokeTest;

TEST_F(LadderLabelsSmokeTest, AHoveredCoilShowsItsLabelAndPanelModeShowsThePanel)
{
    ExpectCleanDrivenRungStudioRun<CLabelDriver>("ladderlabels-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_TRUE(seen.hovered);
    EXPECT_TRUE(seen.pinned);
    EXPECT_TRUE(seen.pinnedAfterLeaving);
    EXPECT_EQ(seen.pictures.size(), 4u);
}
