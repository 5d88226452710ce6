// RungStudio's relay panel on its main menu under a private X server, linked
// to the test relay on a pseudo-terminal that the suite's extra-port setting
// names. The menu is put on a line as Escape leaves it, then the OK key of
// the relay's picture is clicked with the mouse: the password page opens,
// the system page after reading the relay's settings, the analog page after
// reading its analog records, the parameter list on the first timer; with a
// program password set the program line shows its refusal. Pictures of each
// stage land in the test-picture folder for a person to look at.
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/LadderRelayWalkDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "hmi/LcdGlyphConversions.h"
#include "relay/CTestRelayMemory.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Page {
    int page = -1;
    std::string lines;
};

struct Observed : SmokeWalkNotes {
    BOOL linked = FALSE;
    Page password;
    Page system;
    Page analog;
    Page refusal;
    Page element;
    int refusalMark = 0;
    std::vector<std::string> systemFrames;
    std::vector<std::string> analogFrames;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The first four lines of the LCD, where the pages looked at begin.
std::string LcdLines(const CQM5LADDERView* view)
{
    std::string text;
    for (int cell = 0; cell < 64; ++cell)
        text += GlyphToChar(view->m_anLcdGlyph[cell]);
    return text;
}

// The two letters (three for SRM and SR 'U') of each request from `first`.
std::vector<std::string> CommandsFrom(size_t first)
{
    std::vector<std::string> commands;
    const std::vector<std::string> requests = SmokeTestRelay().Requests();
    for (size_t k = first; k < requests.size(); ++k) {
        const std::string letters = requests[k].substr(5, 2);
        const bool third = (letters == "SR" && (requests[k][7] == 'M' || requests[k][7] == 'U')) || letters == "AR";
        commands.push_back(requests[k].substr(5, third ? 3 : 2));
    }
    return commands;
}

class CMenuDriver : public CLadderRelayWalkDriver {
public:
    CMenuDriver() : CLadderRelayWalkDriver("RungStudio relay menu") {}

protected:
    BOOL RunPhase(int phase, CMainFrame& mainFrame, CQM5LADDERView* view) override
    {
        CMainFrame* main = &mainFrame;
        switch (phase) {
        case 0:
            AfxGetApp()->WriteProfileString("Link", "ExtraPorts", SmokeTestRelayPort().c_str());
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            // The Select Model dialog's first model, once the dialog is open.
            return PressInModalDialog(VK_RETURN) ? TRUE : Wait();
        case 2:
            if (!view)
                return FALSE;
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 3:
            Seen().linked = LinkToExtraPort(*view);
            return Seen().linked;
        case 4:
            ClickOkOnLine(view, 11);
            return TRUE;
        case 5:
            Seen().password = Shown(view, "laddermenu-password.png");
            ClickOkOnLine(view, 8);
            return TRUE;
        case 6:
            Seen().system = Shown(view, "laddermenu-system.png");
            Seen().systemFrames = CommandsFrom(m_nRequestsBefore);
            ClickOkOnLine(view, 10);
            return TRUE;
        case 7:
            Seen().analog = Shown(view, "laddermenu-analog.png");
            Seen().analogFrames = CommandsFrom(m_nRequestsBefore);
            ClickOkOnLine(view, 1);   // the parameter list, on the first timer
            return TRUE;
        case 8:
            Seen().element = Shown(view, "laddermenu-element-t01.png");
            // The refusal lasts a second: read the moment it shows, before
            // its timer ends it on a loaded machine.
            view->m_nPassword = 0x12AB;
            ClickOkOnLine(view, 0, [view] { return RefusalRead(view); });
            SavePicture(view, "laddermenu-refusal.png");
            view->m_nPassword = 0;
            return FALSE;
        default:
            return FALSE;
        }
    }

private:
    // The link as the Link command leaves it, on the port the suite's
    // extra-port setting names.
    static BOOL LinkToExtraPort(CQM5LADDERView& view)
    {
        const CString port = AfxGetApp()->GetProfileString("Link", "ExtraPorts", "");
        return !port.IsEmpty() && LinkLadderViewToPort(view, port.str(), 3.1f, "3.1");
    }
    // The main menu with its cursor on the line, as Escape leaves it, then
    // a real click on the relay's OK key.
    void ClickOkOnLine(CQM5LADDERView* view, int line, std::function<bool()> shown = {})
    {
        ShowMainMenuAtLine(*view, line);
        m_nRequestsBefore = SmokeTestRelay().Requests().size();
        Seen().Note(ClickLadderPanelKey(*view, kOkKey, std::move(shown)));
    }
    static bool RefusalRead(CQM5LADDERView* view)
    {
        if (view->m_bNoticeShown && Seen().refusal.page < 0) {
            Seen().refusal = {view->m_nPanelPage, LcdLines(view)};
            Seen().refusalMark = view->m_anLcdGlyph[11];
        }
        return Seen().refusal.page >= 0;
    }
    static void SavePicture(CQM5LADDERView* view, const char* picture)
    {
        view->Invalidate();
        SaveScreen(picture, Seen().pictures);
    }
    static Page Shown(CQM5LADDERView* view, const char* picture)
    {
        SavePicture(view, picture);
        return {view->m_nPanelPage, LcdLines(view)};
    }

    size_t m_nRequestsBefore = 0;
};

} // namespace

using LadderMenuSmokeTest = XvfbSmokeTest;

TEST_F(LadderMenuSmokeTest, OkClickedOnTheMenuOpensThePagesTheElementListAndRefusesALockedLine)
{
    CTestRelayMemory memory = LadderRelayMemory("31", "310");
    // A01: gain 123, offset -5; A02: gain 50, offset +10 (as written there).
    memory.m_Ladder.m_Program["AW1"] = "AW1123-05";
    memory.m_Ladder.m_Program["AW2"] = "AW2050+10";
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    ExpectCleanDrivenRungStudioRun<CMenuDriver>("laddermenu-smoke");
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.linked);
    EXPECT_EQ(seen.password.page, 12);
    EXPECT_EQ(seen.password.lines.substr(0, 8), "PASSWORD");
    EXPECT_EQ(seen.password.lines.substr(36, 3), "000") << "the fourth under the blinking cursor";
    EXPECT_EQ(seen.system.page, 9);
    EXPECT_EQ(seen.systemFrames, (std::vector<std::string>{"IR", "SR", "SRM", "XR"}));
    EXPECT_EQ(seen.analog.page, 11);
    EXPECT_EQ(seen.analog.lines.substr(12, 2), "23") << "the hundreds under the cursor";
    // The text shows digits, letters and '-' only.
    EXPECT_EQ(seen.analog.lines.substr(27, 3), "-05");
    EXPECT_EQ(seen.analog.lines.substr(43, 3), "050");
    EXPECT_EQ(seen.analog.lines.substr(59, 3), " 10");
    EXPECT_EQ(seen.refusal.page, 0);
    EXPECT_EQ(seen.refusal.lines.substr(0, 8), "PASSWORD");
    EXPECT_EQ(seen.refusalMark, 498);
    EXPECT_EQ(seen.element.page, 2);
    // T01's block: its preset, and its number beside the name's letter,
    // where the cursor stands.
    EXPECT_NE(seen.element.lines.find("00.00Sec"), std::string::npos) << seen.element.lines;
    EXPECT_EQ(seen.element.lines.substr(46, 2), "01");
    EXPECT_EQ(seen.pictures.size(), 5u);
}
