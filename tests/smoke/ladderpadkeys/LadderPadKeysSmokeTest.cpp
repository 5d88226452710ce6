// RungStudio's relay panel under a private X server worked with the PC's
// numeric pad alone (Num Lock on): each pad key pressed and let go by the X
// server moves the main menu's cursor one line, opens the line's page or
// goes back, exactly once: with the panel clicked, with the program's
// window clicked on its caption, and with the focus handed to the main
// frame (as a closing window hands it back).
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderPanelKeys.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_edit_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class FocusOn { Panel, Caption, Frame };

// Where the relay shows itself: its mode (2 the menus), page (0 the main
// menu) and the menu cursor's line.
struct PanelPlace {
    int mode = -1;
    int page = -1;
    int line = -1;

    bool operator==(const PanelPlace& other) const
    {
        return mode == other.mode && page == other.page && line == other.line;
    }
};

std::ostream& operator<<(std::ostream& out, const PanelPlace& place)
{
    return out << "mode " << place.mode << ", page " << place.page << ", line " << place.line;
}

struct PadPress {
    UINT key;
    FocusOn focus;
    PanelPlace after;
    const char* what;
};

const int kMenuMode = 2;
const int kMainMenu = 0;

// From the main menu's first line; OK on the third line opens its page, the
// element pages (page 3).
const PadPress kPresses[] = {
    {VK_NUMPAD2, FocusOn::Panel, {kMenuMode, kMainMenu, 1}, "2 (down) on the panel"},
    {VK_NUMPAD2, FocusOn::Panel, {kMenuMode, kMainMenu, 2}, "2 (down) again on the panel"},
    {VK_NUMPAD8, FocusOn::Panel, {kMenuMode, kMainMenu, 1}, "8 (up) on the panel"},
    {VK_NUMPAD2, FocusOn::Caption, {kMenuMode, kMainMenu, 2}, "2 (down) after a click on the caption"},
    {VK_NUMPAD2, FocusOn::Frame, {kMenuMode, kMainMenu, 3}, "2 (down) on the frame"},
    {VK_NUMPAD8, FocusOn::Frame, {kMenuMode, kMainMenu, 2}, "8 (up) on the frame"},
    {VK_NUMPAD3, FocusOn::Frame, {kMenuMode, 3, 0}, "3 (OK) on the frame"},
    {VK_NUMPAD1, FocusOn::Panel, {kMenuMode, kMainMenu, 2}, "1 (Escape) on the panel"},
};

struct Observed : SmokeWalkNotes {
    std::vector<PanelPlace> places;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

PanelPlace PlaceOf(const CQM5LADDERView& view)
{
    return {view.m_nPanelMode, view.m_nPanelPage, view.m_nLcdCursor / 16};
}

class CPadKeysDriver : public CNewLadderProgramDriver {
public:
    CPadKeysDriver() : CNewLadderProgramDriver("RungStudio numeric pad") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        const int firstPress = 3;
        const int presses = int(std::size(kPresses));
        if (step == 1) {
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        }
        if (step == 2) {
            ShowMainMenuAtLine(*view, 0);
            Seen().Note(WxToggleNumLock());
            return TRUE;
        }
        if (step >= firstPress && step < firstPress + presses) {
            Press(kPresses[step - firstPress], main, *view);
            return TRUE;
        }
        if (step == firstPress + presses) {
            Seen().Note(WxToggleNumLock());
            return TRUE;
        }
        return FALSE;
    }

private:
    // A click on the document window's caption, a few pixels above its
    // client area.
    static void ClickCaption(CWnd& childFrame)
    {
        Seen().Note(ActOnShownWindow(WindowTarget(childFrame, "the program's window"),
                                     [&childFrame] { return WxClickAt(&childFrame, CPoint(40, -8)); }));
    }

    // The focus goes where the row says (the panel by a click beside the
    // relay's picture, as the user gives it), then the pad key goes down
    // and up; the press has acted once the panel moved.
    static void Press(const PadPress& press, CMainFrame& main, CQM5LADDERView& view)
    {
        if (press.focus == FocusOn::Panel)
            Seen().Note(ActOnShownWindow(WindowTarget(view, "the relay panel"),
                                         [&view] { return WxClickAt(&view, CPoint(5, 5)); }));
        else if (press.focus == FocusOn::Caption)
            ClickCaption(*view.GetParentFrame());
        else
            main.SetFocus();
        const PanelPlace before = PlaceOf(view);
        Seen().Note(ActOnShownWindow(
            WindowTarget(view, "the relay panel"), [&press] { return WxPressKey(press.key); },
            [&view, before] { return !(PlaceOf(view) == before); }));
        Seen().places.push_back(PlaceOf(view));
    }
};

} // namespace

using LadderPadKeysSmokeTest = XvfbSmokeTest;

TEST_F(LadderPadKeysSmokeTest, EachPadPressActsOnceOnThePanelWhereverTheFocusIs)
{
    ExpectCleanDrivenRungStudioRun<CPadKeysDriver>("ladderpadkeys-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_EQ(seen.places.size(), std::size(kPresses));
    for (size_t i = 0; i < std::size(kPresses); ++i)
        EXPECT_EQ(seen.places[i], kPresses[i].after) << kPresses[i].what;
}
