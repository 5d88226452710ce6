// RungStudio under a private X server with a window manager, as a user's
// desktop has one: Operation > Set Analog opens centred as the run's first
// dialog and again after Help > About was ended with Escape; Operation >
// HMI Text Screens, opened from the view, opens centred on the main window
// with its frame whole on the work area, capped to it from the largest
// text size on, where the screen is a small one; the
// Simulator button starts a run of a program for a model with status
// values, View > Status Panel, clicked on the menu bar, shows the panel at
// the view's right edge; the panel is dragged by its caption, then hidden
// and shown again by the menu three times, each time where it was left, as
// the X server shows it. View > Simulation Analog Inputs, made anew at each
// opening, is closed and shown again by the menu three times, each time of
// the size it was left with. The pictures land in the test-picture folder
// for a person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/RectPrinting.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CLadderAboutDlg.h"
#include "dialogs/analog/CLadderSetAnalogDlg.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kStatusPanelModel = 0x30;
// The panel is dragged by a point of its caption.
const CPoint kCaptionPoint(30, -8);
const CPoint kDragBy(-160, 90);
const int kReshowings = 3;
// How far, doubled, a centred frame's centre may stand from its owner's: a
// window manager says before a dialog is shown what frame it will get, and
// openbox counts a grip along the bottom for resizing that it sizes anew
// once it sees the dialog's size hints (up to 7 px: 3.5 px off the centre,
// and half a pixel of rounding). Off-centre placements were 13 px and more.
const int kCentringSlack = 8;

// A window as the X server shows it: its own window and its frame.
struct ServerPlace {
    CRect window;
    CRect frame;
};

struct Observed {
    BOOL simulating = FALSE;
    BOOL clicks = TRUE;
    BOOL firstShown = FALSE;
    CRect first;
    CRect client;
    // Set Analog as the run's first dialog, and again after About.
    std::vector<ServerPlace> setAnalog;
    ServerPlace mainWindow;
    // The HMI text screens' dialog, wider than a small screen, and the work
    // area it opened on.
    ServerPlace hmiText;
    CRect workArea;
    ServerPlace dragged;
    // The panel shown again after each hiding.
    std::vector<ServerPlace> shownAgain;
    // Simulation Analog Inputs as it first opened, and again after each
    // closing.
    ServerPlace simAnalog;
    std::vector<ServerPlace> simAnalogAgain;
    BOOL hidden = TRUE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CRect ScreenRect(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

BOOL IsShown(const CWnd* window)
{
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

ServerPlace ServerPlaceOf(CWnd& window)
{
    ServerPlace place;
    WxServerPlaceOf(&window, &place.window, &place.frame);
    return place;
}

class CStatusPanelDriver : public CSmokeStepDriver {
public:
    CStatusPanelDriver() : CSmokeStepDriver("RungStudio status panel") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        if (step < kDialogSteps)
            return RunDialogStep(step, *main);
        step -= kDialogSteps;
        CStatusPanelDlg* panel = view->m_pStatusPanelDlg.get();
        switch (step) {
        case 0:
            view->GetDocument()->m_nModelCode = kStatusPanelModel;
            Click(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 1:
            Seen().simulating = view->m_bSimulating;
            Click(WxClickMenuTitle(main, "View"));
            return TRUE;
        case 2:
            Click(WxClickMenuItem(main, "View", "Status Panel"));
            AwaitBeforeNextStep([panel = &view->m_pStatusPanelDlg] { return *panel && WxIsShownOnScreen(panel->get()); });
            return TRUE;
        case 3:
            Seen().firstShown = IsShown(panel);
            Seen().first = ScreenRect(*panel);
            Seen().client = view->ClientRectOnScreen();
            SaveScreen(RunPictureName("rungstudio-status-panel-shown").c_str(), Seen().pictures);
            Click(WxDragTo(panel, kCaptionPoint, kCaptionPoint + kDragBy));
            AwaitBeforeNextStep([panel] { return ScreenRect(*panel) != Seen().first; });
            return TRUE;
        case 4:
            Seen().dragged = ServerPlaceOf(*panel);
            SaveScreen(RunPictureName("rungstudio-status-panel-moved").c_str(), Seen().pictures);
            return TRUE;
        default:
            break;
        }
        step -= 5;
        if (step < kReshowings * kClicksPerReshowing) {
            Reshow(step, *main, "Status Panel", *panel, Seen().shownAgain);
            return TRUE;
        }
        step -= kReshowings * kClicksPerReshowing;
        if (step == 0)
            SaveScreen(RunPictureName("rungstudio-status-panel-again").c_str(), Seen().pictures);
        // Simulation Analog Inputs shown, then closed and shown again.
        CLadderToolDlg& simAnalog = *view->m_pSimAnalogDlg;
        if (step < 2) {
            OpenFromViewMenu(step, *main, "Simulation Analog Inputs", simAnalog, [&simAnalog] {
                Seen().simAnalog = ServerPlaceOf(simAnalog);
            });
            return TRUE;
        }
        step -= 2;
        if (step < kReshowings * kClicksPerReshowing) {
            Reshow(step, *main, "Simulation Analog Inputs", simAnalog, Seen().simAnalogAgain);
            return TRUE;
        }
        SaveScreen(RunPictureName("rungstudio-sim-analog-again").c_str(), Seen().pictures);
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    static const int kDialogSteps = 8;
    // The menu's title, then its Status Panel item that hides the panel;
    // the same again, which shows it.
    static const int kClicksPerReshowing = 4;

    // Set Analog, ended by Escape; About, ended by Escape; Set Analog again;
    // the HMI text screens, ended by Escape.
    BOOL RunDialogStep(int step, CMainFrame& main)
    {
        switch (step) {
        case 0:
        case 4:
            Click(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 1:
        case 5:
            EndOnceShown<CLadderSetAnalogDlg>([](CLadderSetAnalogDlg& dialog) {
                Seen().setAnalog.push_back(ServerPlaceOf(dialog));
                Seen().mainWindow = ServerPlaceOf(*AfxGetMainWnd());
            });
            Click(WxClickMenuItem(&main, "Operation", "Set Analog..."));
            return TRUE;
        case 2:
            Click(WxClickMenuTitle(&main, "Help"));
            return TRUE;
        case 3:
            EndOnceShown<CLadderAboutDlg>({});
            Click(WxClickMenuItem(&main, "Help", "About RungStudio..."));
            return TRUE;
        case 6:
            Click(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 7:
            EndOnceShown<CLadderHmiTextDlg>([](CLadderHmiTextDlg& dialog) {
                Seen().hmiText = ServerPlaceOf(dialog);
                Seen().workArea = WxServerWorkArea();
            });
            Click(WxClickMenuItem(&main, "Operation", "HMI Text Screens..."));
            return TRUE;
        default:
            return FALSE;
        }
    }

    // The dialog the next click opens, looked at by `seen` once the X server
    // shows it, then ended by Escape.
    template <class Dialog>
    void EndOnceShown(std::function<void(Dialog&)> seen)
    {
        AnswerModalDialogOnceShown<Dialog>(m_later, [](Dialog& dialog) { return WxIsShownOnScreen(&dialog); }, seen, VK_ESCAPE, nullptr,
                                           Seen().pictures, [](BOOL ended) { Click(ended); });
    }

    // The tool window of the View menu's `item` hidden, then shown again
    // and looked at where the X server shows it.
    void Reshow(int click, CMainFrame& main, const char* item, CWnd& window, std::vector<ServerPlace>& shown)
    {
        const int phase = click % kClicksPerReshowing;
        if (phase == 1) {
            Click(WxClickMenuItem(&main, "View", item));
            AwaitBeforeNextStep([&window] { return !IsShown(&window); });
            return;
        }
        OpenFromViewMenu(phase == 3, main, item, window, [&window, &shown] { shown.push_back(ServerPlaceOf(window)); });
    }

    // The View menu's title, then its `item`, which shows the window; `seen`
    // once the X server shows it.
    void OpenFromViewMenu(BOOL onItem, CMainFrame& main, const char* item, CWnd& window, std::function<void()> seen)
    {
        if (!onItem) {
            Click(WxClickMenuTitle(&main, "View"));
            return;
        }
        Click(WxClickMenuItem(&main, "View", item));
        AwaitBeforeNextStep([&window, seen = std::move(seen)] {
            if (!window.GetSafeHwnd() || !WxIsShownOnScreen(&window))
                return FALSE;
            seen();
            return TRUE;
        });
    }

    static void Click(BOOL simulated) { Seen().clicks = Seen().clicks && simulated; }

    CLaterAction m_later;
};

// An empty program of a model with status values.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView*) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = kStatusPanelModel;
    });
}

} // namespace

// Under the window manager the run names, which frames each window as a
// user's desktop does; from the largest text size on, on a small screen
// (800x600).
class LadderToolWindowsSmokeTest : public XvfbSmokeTest {
protected:
    LadderToolWindowsSmokeTest()
        : XvfbSmokeTest(LargestTextSize() ? "800x600x24" : "1024x768x24", XvfbDisplay::Desktop::WindowManaged)
    {
    }
};

// The frame's centre, doubled so that a half pixel shows.
CPoint DoubledCentre(const CRect& rect)
{
    return CPoint(rect.left + rect.right, rect.top + rect.bottom);
}

void ExpectCentredOn(const ServerPlace& owner, const ServerPlace& dialog, const char* name)
{
    const CPoint off = DoubledCentre(dialog.frame) - DoubledCentre(owner.frame);
    EXPECT_LE(std::abs(off.x), kCentringSlack) << name << "'s frame " << testing::PrintToString(dialog.frame)
                                               << " centred on the main window's "
                                               << testing::PrintToString(owner.frame);
    EXPECT_LE(std::abs(off.y), kCentringSlack) << name << "'s frame " << testing::PrintToString(dialog.frame)
                                               << " centred on the main window's "
                                               << testing::PrintToString(owner.frame);
}

TEST_F(LadderToolWindowsSmokeTest, SetAnalogOpensCentredAndTheStatusPanelComesBackWhereItWasLeft)
{
    CSmokeTempFolder folder("laddertools-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("status.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CStatusPanelDriver>("laddertools-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.clicks) << WhyInputFailed();
    ASSERT_EQ(seen.setAnalog.size(), 2u);
    for (const ServerPlace& setAnalog : seen.setAnalog)
        ExpectCentredOn(seen.mainWindow, setAnalog, "Set Analog");
    EXPECT_EQ(seen.setAnalog[1].frame, seen.setAnalog[0].frame) << "after About as where it first opened";
    CRect onArea;
    onArea.IntersectRect(seen.hmiText.frame, seen.workArea);
    EXPECT_EQ(seen.hmiText.frame, onArea) << "the HMI text screens' dialog opens with its frame whole on the work area "
                                          << testing::PrintToString(seen.workArea);
    // Opened from the view, it is centred on the main window that holds
    // the view, as the desktop owns it; capped, it fills the work area.
    if (LargestTextSize())
        EXPECT_EQ(seen.hmiText.frame.Width(), seen.workArea.Width()) << "capped to the work area, frame and all";
    else
        ExpectCentredOn(seen.mainWindow, seen.hmiText, "the HMI text screens' dialog");
    EXPECT_TRUE(seen.simulating);
    EXPECT_TRUE(seen.firstShown);
    EXPECT_EQ(seen.first.right, seen.client.right) << "right-aligned with the view";
    EXPECT_EQ(seen.first.top, seen.client.top + 200);
    EXPECT_NE(seen.dragged.window.TopLeft(), seen.first.TopLeft()) << "dragged by its caption";
    ASSERT_EQ(seen.shownAgain.size(), size_t(kReshowings));
    for (int k = 0; k < kReshowings; ++k) {
        EXPECT_EQ(seen.shownAgain[k].window, seen.dragged.window)
            << "shown again " << k + 1 << " times, the panel stands where it was dragged";
        EXPECT_EQ(seen.shownAgain[k].frame, seen.dragged.frame) << "and so does its frame";
    }
    // Made anew at each opening, it has the size it was left with, at every
    // text size.
    ASSERT_EQ(seen.simAnalogAgain.size(), size_t(kReshowings));
    for (int k = 0; k < kReshowings; ++k) {
        const CRect& again = seen.simAnalogAgain[k].window;
        EXPECT_EQ(again.Width(), seen.simAnalog.window.Width())
            << "Simulation Analog Inputs shown again " << k + 1 << " times keeps the width it was left with";
        EXPECT_EQ(again.Height(), seen.simAnalog.window.Height()) << "and its height";
    }
    EXPECT_EQ(seen.pictures.size(), 4u);
}
