// RungStudio's user glyph dialog on Chinese systems, as their users make
// glyphs: on the mainland's (the program starts under zh_CN) "中文温度"
// pasted by Ctrl+V, "abc中文" by the field's own menu and "度" committed by
// the toolkit's input method, each converted in turn; then, the system
// now Taiwan's, the dialog opened again on its second-to-last cell with
// "中文溫度", "abc中文" and "溫" in Big5. Each text shows in the field as
// it was brought in, and the program saved holds, from each starting cell
// on and wrapping past the last, the LCD font's picture of each Chinese
// character (in Taiwan through the Big5 table), the letters storing none.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "dialogs/hmi/CLadderLcdTextDlg.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_hmi_ids.h"

#include <gtest/gtest.h>

#include <cstring>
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
const int kStepsPerRun = 6;

struct Observed : SmokeWalkNotes {
    int glyphDialogs = 0;
    GlyphDialogSight sight;
    BOOL saved = FALSE;
    std::string savedPath;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

template <class Dialog>
Dialog* ShownModalDialog()
{
    Dialog* dialog = FocusedModalDialogOf<Dialog>();
    return dialog && WxIsShownOnScreen(dialog) ? dialog : nullptr;
}

class CUserGlyphDriver : public CNewLadderProgramDriver {
public:
    CUserGlyphDriver() : CNewLadderProgramDriver("RungStudio user glyphs on Chinese systems") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        const size_t run = size_t(step - 1) / kStepsPerRun;
        if (run >= kRuns.size())
            return FALSE;
        switch ((step - 1) % kStepsPerRun) {
        case 0:
            UseSystemLocale(kRuns[run].locale);
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 1:
            // The click returns once the editor it opens has ended.
            m_bEditorEnded = FALSE;
            m_later.Arm([this, &main] {
                Seen().Note(WxClickMenuItem(&main, "Operation", "HMI Text Screens..."));
                m_bEditorEnded = TRUE;
            });
            return TRUE;
        case 2: {
            auto* editor = ShownModalDialog<CLadderHmiTextDlg>();
            if (!editor)
                return StayOnStep();
            m_pEditor = editor;
            Seen().Note(ClickControlBox(editor->GetDlgItem(IDC_HMI_PALETTE_OWN)));
            m_later.Arm([editor] { Seen().Note(ClickDialogControl(*editor, IDC_HMI_OWN_GLYPHS)); });
            return TRUE;
        }
        case 3: {
            auto* glyphs = ShownModalDialog<CLadderLcdTextDlg>();
            if (!glyphs)
                return StayOnStep();
            ++Seen().glyphDialogs;
            Seen().Note(RunGlyphConversions(*glyphs, kRuns[run], Seen().sight));
            Seen().Note(ClickDialogControl(*glyphs, IDOK));
            AwaitBeforeNextStep([] { return !FocusedModalDialogOf<CLadderLcdTextDlg>(); });
            return TRUE;
        }
        case 4:
            Seen().Note(ClickDialogControl(*m_pEditor, IDOK));
            AwaitBeforeNextStep([this] { return m_bEditorEnded; });
            return TRUE;
        default:
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            return TRUE;
        }
    }
    void FinishSteps() override { m_later.DestroyWindow(); }

private:
    CLaterAction m_later;
    CLadderHmiTextDlg* m_pEditor = nullptr;   // while it runs
    BOOL m_bEditorEnded = FALSE;
};

} // namespace

using LadderUserGlyphsSmokeTest = XvfbSmokeTest;

TEST_F(LadderUserGlyphsSmokeTest, ChineseTypedOrPastedMakesTheGlyphsOfTheFont)
{
    const CSmokeTempFolder folder("ladderuserglyphs-smoke");
    Seen().savedPath = folder.PathOf("glyphs.rng");
    UseSystemLocale(kRuns.front().locale);
    UseToolkitInputMethod();
    ExpectCleanDrivenRungStudioRun<CUserGlyphDriver>("ladderuserglyphs-smoke");
    unsetenv("LANG");
    unsetenv("GTK_IM_MODULE");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_EQ(seen.glyphDialogs, int(kRuns.size()));
    ASSERT_TRUE(seen.saved);
    size_t conversion = 0;
    for (const GlyphDialogRun& run : kRuns) {
        for (const GlyphConversion& brought : run.conversions) {
            ASSERT_LT(conversion, seen.sight.shown.size());
            EXPECT_EQ(seen.sight.shown[conversion], brought.text) << run.locale << ": the field shows what came in";
            EXPECT_EQ(seen.sight.left[conversion], "") << run.locale << ": Convert empties the field";
            ++conversion;
        }
    }
    std::vector<unsigned char> saved;
    ASSERT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        const auto* bytes = &view->m_UserGlyphs[0][0];
        saved.assign(bytes, bytes + sizeof view->m_UserGlyphs);
    }));
    const std::vector<unsigned char> expected = ExpectedUserGlyphs(kRuns, {}, CLcdTextDlg::kMaxCells);
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t slot = 0; slot < expected.size() / 32; ++slot)
        EXPECT_TRUE(std::equal(saved.begin() + long(slot * 32), saved.begin() + long(slot * 32 + 32),
                               expected.begin() + long(slot * 32)))
            << "user glyph " << slot << " is the font's picture of its character";
}
