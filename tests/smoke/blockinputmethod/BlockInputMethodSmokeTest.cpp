// BlockStudio typed into through the input method most desktops run (an
// IBus daemon of the walk's own, its toolkit module waiting for the
// daemon's answer to each key), which takes a dead key and the key after
// it and commits what they compose after the key press. On a German layout
// with its IBus keyboard engine, File > Title Block: x, the dead ^, e, y,
// the dead ´, e and z type "xêyéz" into the title; Tools > HMI/Text, the
// LCD's first cell: x, the dead ^, Space, y, the dead ^, x and z type
// "x^y^xz". Then, the system the mainland's, the pinyin engine: "zhong
// wen" and Space after each in the user glyph dialog's field, converted;
// then "zhong wen" again, a click between the two characters and "tian":
// the field shows 中天文 and Convert stores their pictures; and once more
// on Taiwan's system "tian wen" from the sixth slot on, which its Big5
// makes glyphs of. The program saved holds it all.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/InputMethodTyping.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/TitleBlockField.h"
#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "dialogs/hmi/CHmiTextDlg.h"
#include "dialogs/hmi/HmiPalettes.h"
#include "view/CTamblePCView.h"

#include "fbd_hmi_dialog_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kTitleText = 0;
const int kSlots = HmiPalettes::kUserEntries;
const std::vector<GlyphDialogRun> kGlyphRuns = {
    {"zh_CN.UTF-8", {{GlyphTextWay::Pinyin, "中文", -1}, {GlyphTextWay::PinyinAfterClick, "中天文", -1}}},
    {"zh_TW.UTF-8", {{GlyphTextWay::Pinyin, "天文", 5}}},
};
const UserGlyphEditor kEditor = {"Tools", "HMI/Text...", IDC_HMI_PALETTE_USER, IDC_HMI_USER_GLYPHS};
// The HMI/Text editor edits the screens of the program's HMI blocks.
const char kHmiName[] = "H01";
// The walk's own steps before the user glyph dialog's.
const int kTypingSteps = 6;

struct Observed : InputMethodSight {
    std::string savedPath;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CInputMethodDriver : public CNewProgramDriver {
public:
    CInputMethodDriver() : CNewProgramDriver("BlockStudio typed into through a desktop's input method") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (!view)
            return step == 1 ? StayOnStep() : FALSE;
        switch (step) {
        case 1:
            AddUnwiredBlock(*view, BlockType::Hmi, kHmiName, 300, 100);
            Seen().Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 2:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "File", "Title Block...")); });
            return TRUE;
        case 3: {
            CWnd* title = TitleBlockFieldOnceOpened(IDC_TITLE_TEXT);
            if (!title)
                return StayOnStep();
            TypeThroughEngine(Seen(), title, kGermanDeadKeysTyping);
            return EndByEnter(Seen(), [] { return !FocusedModalDialog(); });
        }
        case 4:
            Seen().Note(WxClickMenuTitle(&main, "Tools"));
            return TRUE;
        case 5:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "Tools", "HMI/Text...")); });
            return TRUE;
        case kTypingSteps: {
            auto* editor = FocusedModalDialogOf<CHmiTextDlg>();
            if (!editor || !WxHasKeyboard(editor))
                return StayOnStep();
            TypeDeadKeysInHmiEditor(Seen(), *editor, editor->m_LcdCells.front().CenterPoint(), [editor] {
                return std::string(reinterpret_cast<const char*>(editor->m_Screens[0].m_achText), kHmiDeadKeysLength);
            });
            Seen().Note(ClickDialogControl(*editor, IDOK));
            AwaitBeforeNextStep([] { return !FocusedModalDialogOf<CHmiTextDlg>(); });
            return TRUE;
        }
        case kTypingSteps + 1:
            Seen().layouts = SetKeyboardLayout("us") && Seen().layouts;
            UseEngine(Seen(), "libpinyin");
            return RunGlyphStep(0, main, *view);
        default:
            return RunGlyphStep(step - kTypingSteps - 1, main, *view);
        }
    }
    void FinishSteps(CTamblePCView*) override
    {
        m_glyphs.Finish();
        m_later.DestroyWindow();
    }

private:
    BOOL RunGlyphStep(int step, CMainFrame& main, CTamblePCView& view)
    {
        const GlyphWalkStep next = m_glyphs.Run(step, main, [&view] {
            return view.GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
        });
        if (next.awaited)
            AwaitBeforeNextStep(next.awaited);
        return next.stay ? StayOnStep() : next.more;
    }

    CLaterAction m_later;
    CUserGlyphWalk m_glyphs{kEditor, kGlyphRuns, Seen()};
};

} // namespace

// On a desktop: its window manager gives the keyboard focus to the window
// the user works in, and the input method follows that focus.
class BlockInputMethodSmokeTest : public XvfbSmokeTest {
protected:
    BlockInputMethodSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

TEST_F(BlockInputMethodSmokeTest, WhatTheDesktopsInputMethodCommitsIsTyped)
{
    const CSmokeTempFolder folder("blockinputmethod-smoke");
    Observed& seen = Seen();
    seen.savedPath = folder.PathOf("typed.tbk");
    UseFirstSystemLocale(kGlyphRuns);
    CDesktopInputMethod inputMethod(true);
    ASSERT_TRUE(inputMethod.IsRunning()) << "IBus could not be started (ibus-daemon and dbus-daemon)";
    seen.inputMethod = &inputMethod;
    ExpectCleanDrivenRun<CInputMethodDriver>("blockinputmethod-smoke");
    LeaveSystemLocale();
    EXPECT_TRUE(seen.layouts) << "a keyboard layout could not be set";
    EXPECT_TRUE(seen.engines) << "an IBus engine could not be chosen";
    EXPECT_EQ(seen.fieldsShown, std::vector<std::string>{kGermanDeadKeysTyping.shown})
        << "the title shows what the dead keys compose on a German layout";
    EXPECT_EQ(seen.hmiTyped, kHmiDeadKeysTyped) << "x, dead ^, Space, y, dead ^, x, z in the HMI/Text editor";
    std::string title;
    std::string hmiSaved;
    std::vector<unsigned char> glyphs;
    ASSERT_TRUE(ReadBlockProgramFile(seen.savedPath, [&](CTamblePCView& view) {
        title = view.m_strTitle[kTitleText].c_str();
        if (const auto* hmi = dynamic_cast<const CHMI*>(view.m_Items.FindByName(kHmiName)))
            hmiSaved.assign(hmi->m_chText, kHmiDeadKeysLength);
        glyphs.assign(view.m_CharPoints, view.m_CharPoints + kSlots * 32);
    }));
    EXPECT_EQ(title, kGermanDeadKeysSaved);
    EXPECT_EQ(hmiSaved, kHmiDeadKeysTyped);
    ExpectGlyphsOfTheFont(seen, kGlyphRuns, glyphs, kSlots);
}
