// RungStudio's user glyph dialog on Chinese systems, as their users make
// glyphs (see UserGlyphWalk.h): on the mainland's (the program starts under
// zh_CN) "中文温度" pasted by Ctrl+V, "abc中文" by the field's own menu and
// "度" committed by the toolkit's input method, each converted in turn;
// then, the system now Taiwan's, the dialog opened again on its
// second-to-last cell with "中文溫度", "abc中文" and "溫" in Big5. Each text
// shows in the field as it was brought in, and the program saved holds,
// from each starting cell on and wrapping past the last, the LCD font's
// picture of each Chinese character (in Taiwan through the Big5 table), the
// letters storing none.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "rungstudio_hmi_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<GlyphDialogRun> kRuns = {
    {"zh_CN.UTF-8",
     {{GlyphTextWay::CtrlV, "中文温度", -1},
      {GlyphTextWay::FieldMenu, "abc中文", -1},
      {GlyphTextWay::InputMethod, "度", -1}}},
    {"zh_TW.UTF-8",
     {{GlyphTextWay::CtrlV, "中文溫度", CLcdTextDlg::kMaxCells - 2},
      {GlyphTextWay::FieldMenu, "abc中文", -1},
      {GlyphTextWay::InputMethod, "溫", -1}}},
};
const UserGlyphEditor kEditor = {"Operation", "HMI Text Screens...", IDC_HMI_PALETTE_OWN, IDC_HMI_OWN_GLYPHS};

struct Observed : UserGlyphWalkSight {
    std::string savedPath;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CUserGlyphDriver : public CNewLadderProgramDriver {
public:
    CUserGlyphDriver() : CNewLadderProgramDriver("RungStudio user glyphs on Chinese systems") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        const GlyphWalkStep next = m_walk.Run(step - 1, main, [view] {
            return view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
        });
        if (next.awaited)
            AwaitBeforeNextStep(next.awaited);
        return next.stay ? StayOnStep() : next.more;
    }
    void FinishSteps() override { m_walk.Finish(); }

private:
    CUserGlyphWalk m_walk{kEditor, kRuns, Seen()};
};

} // namespace

using LadderUserGlyphsSmokeTest = XvfbSmokeTest;

TEST_F(LadderUserGlyphsSmokeTest, ChineseTypedOrPastedMakesTheGlyphsOfTheFont)
{
    const CSmokeTempFolder folder("ladderuserglyphs-smoke");
    Seen().savedPath = folder.PathOf("glyphs.rng");
    UseFirstSystemLocale(kRuns);
    ExpectCleanDrivenRungStudioRun<CUserGlyphDriver>("ladderuserglyphs-smoke");
    LeaveSystemLocale();
    const Observed& seen = Seen();
    std::vector<unsigned char> saved;
    ASSERT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        const auto* bytes = &view->m_UserGlyphs[0][0];
        saved.assign(bytes, bytes + sizeof view->m_UserGlyphs);
    }));
    ExpectGlyphsOfTheFont(seen, kRuns, saved, CLcdTextDlg::kMaxCells);
}
