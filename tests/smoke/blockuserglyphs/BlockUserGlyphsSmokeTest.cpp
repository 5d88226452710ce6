// BlockStudio's user glyph dialog on Chinese systems, as their users make
// glyphs (see UserGlyphWalk.h): on Taiwan's (the program starts under
// zh_TW) "中文溫度" pasted by Ctrl+V, "abc中文" by the field's own menu and
// "溫" committed by the toolkit's input method, each converted in turn;
// then, the system now the mainland's, the dialog opened again on its
// second-to-last slot with "中文温度", "abc中文" and "度". Each text shows
// in the field as it was brought in, and the program saved holds, from
// each starting slot on and wrapping past the last, the LCD font's picture
// of each Chinese character (in Taiwan through the Big5 table), the letters
// storing none.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "dialogs/hmi/HmiPalettes.h"
#include "view/CTamblePCView.h"

#include "fbd_hmi_dialog_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kSlots = HmiPalettes::kUserEntries;
const std::vector<GlyphDialogRun> kRuns = {
    {"zh_TW.UTF-8",
     {{GlyphTextWay::CtrlV, "中文溫度", -1},
      {GlyphTextWay::FieldMenu, "abc中文", -1},
      {GlyphTextWay::InputMethod, "溫", -1}}},
    {"zh_CN.UTF-8",
     {{GlyphTextWay::CtrlV, "中文温度", kSlots - 2},
      {GlyphTextWay::FieldMenu, "abc中文", -1},
      {GlyphTextWay::InputMethod, "度", -1}}},
};
const UserGlyphEditor kEditor = {"Tools", "HMI/Text...", IDC_HMI_PALETTE_USER, IDC_HMI_USER_GLYPHS};
// The editor edits the screens of the program's HMI blocks.
const char kHmiName[] = "H01";

struct Observed : UserGlyphWalkSight {
    std::string savedPath;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CUserGlyphDriver : public CNewProgramDriver {
public:
    CUserGlyphDriver() : CNewProgramDriver("BlockStudio user glyphs on Chinese systems") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (!view)
            return step == 1 ? StayOnStep() : FALSE;
        if (step == 1)
            AddUnwiredBlock(*view, BlockType::Hmi, kHmiName, 300, 100);
        const GlyphWalkStep next = m_walk.Run(step - 1, main, [view] {
            return view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
        });
        if (next.awaited)
            AwaitBeforeNextStep(next.awaited);
        return next.stay ? StayOnStep() : next.more;
    }
    void FinishSteps(CTamblePCView*) override { m_walk.Finish(); }

private:
    CUserGlyphWalk m_walk{kEditor, kRuns, Seen()};
};

} // namespace

using BlockUserGlyphsSmokeTest = XvfbSmokeTest;

TEST_F(BlockUserGlyphsSmokeTest, ChineseTypedOrPastedMakesTheGlyphsOfTheFont)
{
    const CSmokeTempFolder folder("blockuserglyphs-smoke");
    Seen().savedPath = folder.PathOf("glyphs.tbk");
    UseFirstSystemLocale(kRuns);
    ExpectCleanDrivenRun<CUserGlyphDriver>("blockuserglyphs-smoke");
    LeaveSystemLocale();
    const Observed& seen = Seen();
    std::vector<unsigned char> saved;
    ASSERT_TRUE(ReadBlockProgramFile(seen.savedPath, [&](CTamblePCView& view) {
        saved.assign(view.m_CharPoints, view.m_CharPoints + kSlots * 32);
    }));
    ExpectGlyphsOfTheFont(seen, kRuns, saved, kSlots);
}
