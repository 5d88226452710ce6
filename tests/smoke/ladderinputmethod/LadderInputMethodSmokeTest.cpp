// RungStudio typed into through the input method most desktops run (an
// IBus daemon of the walk's own), which takes a dead key and the key after
// it and commits what they compose after the key press. On a German layout
// with its IBus keyboard engine, File > Program Information: x, the dead ^,
// e, y, the dead ´, e and z type "xêyéz" into the company, and on a French
// and a Czech layout with theirs the dead ^ then e and the dead ´ then e
// type "ê" and "é" into the remarks; the HMI text screen editor's first
// cell: x, the dead ^, Space, y, the dead ^, x and z type "x^y^xz". Then,
// the system the mainland's, the pinyin engine: "zhong wen" and Space after
// each in the user glyph dialog's field, converted; then "zhong wen" again,
// a click between the two characters and "tian": the field shows 中天文 and
// Convert stores their pictures. The program saved holds it all.
#include "smoke/support/CDesktopInputMethod.h"
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/InputMethodTyping.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_print_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const FieldTyping kRemarksTypings[] = {
    {"xkb:fr::fra", {"fr", {{kDeadCircumflex, WX_KEY_PLAIN}, {'e', WX_KEY_PLAIN}}}, "ê"},
    {"xkb:cz::ces", {"cz", {{kDeadAcute, WX_KEY_PLAIN}, {'e', WX_KEY_PLAIN}}}, "êé"},
};
const int kCompanyText = 2;
const int kRemarksText = 5;
const char kRemarksSaved[] = "\xEA\xE9";   // in the program's character set

const std::vector<GlyphDialogRun> kGlyphRuns = {
    {"zh_CN.UTF-8", {{GlyphTextWay::Pinyin, "中文", -1}, {GlyphTextWay::PinyinAfterClick, "中天文", -1}}},
};
const UserGlyphEditor kEditor = {"Operation", "HMI Text Screens...", IDC_HMI_PALETTE_OWN, IDC_HMI_OWN_GLYPHS};
// The walk's own steps before the user glyph dialog's.
const int kTypingSteps = 7;

struct Observed : InputMethodSight {
    std::string savedPath;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CWnd* InfoFieldOnceOpened(UINT field)
{
    auto* info = FocusedWindowOf<CProgramInfoDlg>();
    CWnd* first = info ? info->GetDlgItem(IDC_INFO_FIRST) : nullptr;
    if (!first || CWnd::GetFocus() != first || !WxHasToolkitFocus(first))
        return nullptr;
    return info->GetDlgItem(field);
}

class CInputMethodDriver : public CNewLadderProgramDriver {
public:
    CInputMethodDriver() : CNewLadderProgramDriver("RungStudio typed into through a desktop's input method") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 2:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "File", "Program Information...")); });
            return TRUE;
        case 3: {
            CWnd* company = InfoFieldOnceOpened(IDC_INFO_FIRST + kCompanyText);
            if (!company)
                return StayOnStep();
            TypeThroughEngine(Seen(), company, kGermanDeadKeysTyping);
            CWnd* remarks = company->GetParent()->GetDlgItem(IDC_INFO_SIXTH);
            for (const FieldTyping& typing : kRemarksTypings)
                TypeThroughEngine(Seen(), remarks, typing);
            return EndByEnter(Seen(), [] { return !FocusedWindowOf<CProgramInfoDlg>(); });
        }
        case 4:
            UseEngine(Seen(), kGermanDeadKeysTyping.engine);
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 5:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "Operation", "HMI Text Screens...")); });
            return TRUE;
        case 6: {
            auto* editor = FocusedModalDialogOf<CLadderHmiTextDlg>();
            if (!editor || !WxHasKeyboard(editor))
                return StayOnStep();
            TypeDeadKeysInHmiEditor(Seen(), *editor, editor->m_LcdRects[0].CenterPoint(), [editor] {
                return std::string(reinterpret_cast<const char*>(editor->m_abText[0]), kHmiDeadKeysLength);
            });
            Seen().Note(ClickDialogControl(*editor, IDOK));
            AwaitBeforeNextStep([] { return !FocusedModalDialogOf<CLadderHmiTextDlg>(); });
            return TRUE;
        }
        case kTypingSteps:
            Seen().layouts = SetKeyboardLayout("us") && Seen().layouts;
            UseEngine(Seen(), "libpinyin");
            return RunGlyphStep(0, main, view);
        default:
            return RunGlyphStep(step - kTypingSteps, main, view);
        }
    }
    void FinishSteps() override
    {
        m_glyphs.Finish();
        m_later.DestroyWindow();
    }

private:
    BOOL RunGlyphStep(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        const GlyphWalkStep next = m_glyphs.Run(step, main, [view] {
            return view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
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
class LadderInputMethodSmokeTest : public XvfbSmokeTest {
protected:
    LadderInputMethodSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

TEST_F(LadderInputMethodSmokeTest, WhatTheDesktopsInputMethodCommitsIsTyped)
{
    const CSmokeTempFolder folder("ladderinputmethod-smoke");
    Observed& seen = Seen();
    seen.savedPath = folder.PathOf("typed.rng");
    UseFirstSystemLocale(kGlyphRuns);
    CDesktopInputMethod inputMethod;
    ASSERT_TRUE(inputMethod.IsRunning()) << "IBus could not be started (ibus-daemon and dbus-daemon)";
    seen.inputMethod = &inputMethod;
    ExpectCleanDrivenRungStudioRun<CInputMethodDriver>("ladderinputmethod-smoke");
    LeaveSystemLocale();
    EXPECT_TRUE(seen.layouts) << "a keyboard layout could not be set";
    EXPECT_TRUE(seen.engines) << "an IBus engine could not be chosen";
    EXPECT_EQ(seen.fieldsShown, (std::vector<std::string>{"xêyéz", "ê", "êé"}))
        << "the fields show what the dead keys compose, on German, French and Czech layouts";
    EXPECT_EQ(seen.hmiTyped, kHmiDeadKeysTyped) << "x, dead ^, Space, y, dead ^, x, z in the HMI text editor";
    std::vector<std::string> info;
    std::string hmiSaved;
    std::vector<unsigned char> glyphs;
    ASSERT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        info.assign(std::begin(view->m_ProgramInfo), std::end(view->m_ProgramInfo));
        hmiSaved.assign(reinterpret_cast<const char*>(view->m_HmiScreens[0]), kHmiDeadKeysLength);
        const auto* bytes = &view->m_UserGlyphs[0][0];
        glyphs.assign(bytes, bytes + sizeof view->m_UserGlyphs);
    }));
    EXPECT_EQ(info[kCompanyText], kGermanDeadKeysSaved);
    EXPECT_EQ(info[kRemarksText], kRemarksSaved);
    EXPECT_EQ(hmiSaved, kHmiDeadKeysTyped);
    ExpectGlyphsOfTheFont(seen, kGlyphRuns, glyphs, CLcdTextDlg::kMaxCells);
}
