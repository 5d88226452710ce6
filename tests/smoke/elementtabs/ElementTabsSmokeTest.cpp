// The element dialog's row of tabs under a private X server, as a user
// works it: the dialog opened on Q03 of a new program shows the first tabs
// of a row too long for it. The right scroll arrow is clicked, as a person
// clicks, at a slow and at a fast pace until the last tab, without moving
// the pointer; every click must show the next tab's page, which the screen
// must show too (its pixels differ from the page before), and the dialog
// keeps its size and place. Only a click the program held past the
// arrow's repeat delay may go further, as a held arrow does. Then a fresh dialog's half-shown last tab
// is clicked once, and Ctrl+Tab, Ctrl+PageDown and their Shift and PageUp
// forms move between the tabs from the keyboard. On the slow walk each page
// is looked at as the user sees it, inside its row of tabs after it was
// filled: every control whole and in its place (see DialogFitFaults.h), and
// the pages whose texts once ran past their row of tabs are pictured.
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/ElementTabs.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxTabAutomation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

const int kLastModel = 7;
// The height in the tab control at which its tabs and arrows lie, and how
// far from the row's right end its right arrow is.
const int kTabRowY = 12;
const int kRightArrowInset = 9;
const int kSlowPaceMs = 600;
const int kFastPaceMs = 150;
// A tab row's arrow held this long steps on by itself, as GTK's arrows do.
const long kArrowRepeatMs = 500;
// The pages pictured on the slow walk.
const char* const kPicturedPages[] = {"P", "R", "G", "AR"};

// What one click or key showed: the tab the native row marks, the layer's
// tab, the kind whose page the dialog shows and whether its page is the only
// one shown, and the page's picture on the screen.
struct TabSight {
    int shownTab = -1;
    int layerTab = -1;
    CString kindLabel;
    CString tabLabel;
    BOOL onlyItsPage = FALSE;
    unsigned long long picture = 0;
    // How long the program held the click, from taking its press to taking
    // its release.
    long heldMs = -1;
    // Where the dialog lies on the screen.
    CRect dialog;
};

struct Observed : SmokeWalkNotes {
    int tabCount = 0;
    std::vector<TabSight> slow;
    std::vector<TabSight> fast;
    int partlyShownTab = -1;
    TabSight afterPartClick;
    std::vector<TabSight> keys;
    std::vector<std::string> fitFaults;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CTabRowDriver : public CElementDialogDriver {
public:
    CTabRowDriver() : CElementDialogDriver("RungStudio element dialog tabs") {}

protected:
    // The TR-12D-N, the last model: its row of tabs is the longest.
    void ChooseModel() override { PressDown(kLastModel); }

    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView*) override
    {
        switch (step) {
        case 1:
        case 4:
        case 7:
        case 10:
            OpenElementDialog(kKindOutput, 3);
            return TRUE;
        case 2:
            Seen().tabCount = m_pDialog->m_tabCtrl.GetItemCount();
            Seen().Stage("element-tabs-q03.png");
            WalkRightArrow(kSlowPaceMs, Seen().slow);
            return TRUE;
        case 5:
            WalkRightArrow(kFastPaceMs, Seen().fast);
            Seen().Stage("element-tabs-last.png");
            return TRUE;
        case 8:
            ClickPartlyShownTab();
            return TRUE;
        case 11:
            WalkKeys();
            return TRUE;
        case 3:
        case 6:
        case 9:
        case 12:
            Seen().Note(WxPressKey(VK_ESCAPE));
            AwaitBeforeNextStep([this] { return m_pDialog == nullptr; });
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    CPoint RightArrow() const
    {
        CRect row;
        m_pDialog->m_tabCtrl.GetClientRect(&row);
        return CPoint(row.right - kRightArrowInset, kTabRowY);
    }

    TabSight Look() const
    {
        TabSight sight;
        CTabCtrl& tabs = m_pDialog->m_tabCtrl;
        sight.shownTab = WxShownTab(&tabs);
        sight.layerTab = tabs.GetCurSel();
        sight.tabLabel = tabs.GetItemText(sight.shownTab);
        const ElementTab* tab = ElementTabOf(m_pDialog->m_nKind);
        sight.kindLabel = tab ? tab->pszLabel : "";
        CElementPageDlg* page = m_pDialog->PageOfKind(m_pDialog->m_nKind);
        sight.onlyItsPage = page == nullptr || (page->m_hWnd && page->IsWindowVisible());
        for (int kind : ElementTabKinds(false, m_pDialog->m_pDoc ? m_pDialog->m_pDoc->m_nModelCode : 0)) {
            CElementPageDlg* other = m_pDialog->PageOfKind(kind);
            if (other && other != page && other->m_hWnd && other->IsWindowVisible())
                sight.onlyItsPage = FALSE;
        }
        if (page && page->m_hWnd)
            sight.picture = WxScreenDigest(page);
        m_pDialog->GetWindowRect(&sight.dialog);
        return sight;
    }

    // Clicks the right arrow where the dialog showed it as it opened, each
    // click `paceMs` after the one before, until the row shows its last tab
    // (a bounded number of clicks): the pointer stays where it is.
    void WalkRightArrow(int paceMs, std::vector<TabSight>& sights)
    {
        const int clicks = m_pDialog->m_tabCtrl.GetItemCount() + 3;
        CPoint pointer = RightArrow();
        m_pDialog->m_tabCtrl.ClientToScreen(&pointer);
        sights.push_back(Look());
        WxLastPressHeldMs();   // watching from here
        for (int click = 0; click < clicks; ++click) {
            const auto clickedAt = std::chrono::steady_clock::now();
            CPoint onRow = pointer;
            m_pDialog->m_tabCtrl.ScreenToClient(&onRow);
            Seen().Note(WxClickAt(&m_pDialog->m_tabCtrl, onRow));
            const long heldMs = WxLastPressHeldMs();
            const auto clickMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - clickedAt);
            WxProcessEventsFor(std::max(0, paceMs - int(clickMs.count())));
            WxSettle();
            sights.push_back(Look());
            sights.back().heldMs = heldMs;
            if (paceMs == kSlowPaceMs)
                LookAtFit(sights.back().tabLabel);
            if (sights.back().shownTab == m_pDialog->m_tabCtrl.GetItemCount() - 1)
                return;
        }
    }

    void LookAtFit(const CString& tab)
    {
        const std::string name = std::string("element dialog, tab ") + tab.str();
        const std::vector<std::string> faults = DialogFitFaults(*m_pDialog, name);
        Seen().fitFaults.insert(Seen().fitFaults.end(), faults.begin(), faults.end());
        for (const char* pictured : kPicturedPages) {
            if (tab == pictured)
                Seen().Stage((std::string("element-page-") + pictured + ".png").c_str());
        }
    }

    // The last tab the row shows at least in part, clicked once.
    void ClickPartlyShownTab()
    {
        CRect row;
        m_pDialog->m_tabCtrl.GetClientRect(&row);
        CPoint last(-1, kTabRowY);
        for (int x = 0; x < row.right; ++x) {
            const int tab = WxTabAt(&m_pDialog->m_tabCtrl, CPoint(x, kTabRowY));
            if (tab > Seen().partlyShownTab) {
                Seen().partlyShownTab = tab;
                last.x = x;
            }
        }
        if (last.x < 0)
            return;
        Seen().Note(WxClickAt(&m_pDialog->m_tabCtrl, CPoint(last.x + 2, kTabRowY)));
        WxSettle();
        Seen().afterPartClick = Look();
        Seen().Stage("element-tabs-part-click.png");
    }

    // Ctrl+Tab and Ctrl+PageDown forward, Ctrl+Shift+Tab and Ctrl+PageUp
    // back, from the page's number list where the dialog opens.
    void WalkKeys()
    {
        const std::pair<UINT, UINT> keys[] = {{VK_TAB, WX_KEY_CONTROL},
                                              {VK_NEXT, WX_KEY_CONTROL},
                                              {VK_NEXT, WX_KEY_CONTROL},
                                              {VK_TAB, WX_KEY_CONTROL | WX_KEY_SHIFT},
                                              {VK_PRIOR, WX_KEY_CONTROL}};
        for (const auto& [key, modifiers] : keys) {
            Seen().Note(WxPressKey(key, modifiers));
            WxSettle();
            Seen().keys.push_back(Look());
        }
    }
};

// Every sight of a walk shows one tab further than the one before, its
// page alone and on the screen. A click the program held past the arrow's
// repeat delay (a machine too busy to take the release in time) may have
// gone on further, as a held arrow does; returns the tabs so passed.
int ExpectEachStepShowsTheNextPage(const std::vector<TabSight>& sights, const char* walk)
{
    int expected = sights.front().shownTab;
    int passedByHolding = 0;
    unsigned long long previous = sights.front().picture;
    for (size_t step = 1; step < sights.size(); ++step) {
        const TabSight& sight = sights[step];
        ++expected;
        if (sight.heldMs >= kArrowRepeatMs && sight.shownTab > expected) {
            std::printf("smoke note: %s: the program held a click %ld ms and the row went on to tab %d\n", walk,
                        sight.heldMs, sight.shownTab);
            passedByHolding += sight.shownTab - expected;
            expected = sight.shownTab;
        }
        EXPECT_EQ(sight.shownTab, expected) << walk << " (the program held the click " << sight.heldMs << " ms)";
        EXPECT_EQ(sight.layerTab, sight.shownTab) << walk << ": the dialog's tab differs from the row's";
        EXPECT_EQ(sight.kindLabel, sight.tabLabel) << walk << ": the page shown is not the tab's";
        EXPECT_TRUE(sight.onlyItsPage) << walk << " at tab " << static_cast<const char*>(sight.tabLabel);
        if (sight.picture) {
            EXPECT_NE(sight.picture, previous) << walk << ": the screen still shows the page before "
                                               << static_cast<const char*>(sight.tabLabel);
        }
        previous = sight.picture;
        EXPECT_EQ(sight.dialog, sights.front().dialog)
            << walk << ": at tab " << static_cast<const char*>(sight.tabLabel) << " the dialog moved or changed its size";
    }
    return passedByHolding;
}

using ElementTabsSmokeTest = XvfbSmokeTest;

TEST_F(ElementTabsSmokeTest, EveryTabIsReachedByArrowsClicksAndKeys)
{
    ExpectCleanDrivenRungStudioRun<CTabRowDriver>("element-tabs-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_GT(seen.tabCount, 12);
    for (const auto* walk : {&seen.slow, &seen.fast}) {
        const char* name = walk == &seen.slow ? "slow arrow clicks" : "fast arrow clicks";
        ASSERT_GT(walk->size(), 1u) << name;
        EXPECT_EQ(walk->front().shownTab, 0) << name << " did not start on the first tab";
        EXPECT_EQ(walk->back().shownTab, seen.tabCount - 1) << name << " never reached the last tab";
        const int passedByHolding = ExpectEachStepShowsTheNextPage(*walk, name);
        EXPECT_EQ(int(walk->size()) - 1 + passedByHolding, seen.tabCount - 1) << name << ": one tab further per click";
    }
    EXPECT_TRUE(seen.fitFaults.empty()) << FaultLines(seen.fitFaults);
    EXPECT_EQ(seen.pictures.size(), 3 + std::size(kPicturedPages));
    ASSERT_GT(seen.partlyShownTab, 1) << "the row shows no tab cut off at its end";
    EXPECT_EQ(seen.afterPartClick.shownTab, seen.partlyShownTab) << "the first click on a half-shown tab";
    EXPECT_EQ(seen.afterPartClick.layerTab, seen.partlyShownTab);
    EXPECT_EQ(seen.afterPartClick.kindLabel, seen.afterPartClick.tabLabel);
    EXPECT_TRUE(seen.afterPartClick.onlyItsPage);
    const int keyTabs[] = {1, 2, 3, 2, 1};
    ASSERT_EQ(seen.keys.size(), std::size(keyTabs));
    for (size_t i = 0; i < seen.keys.size(); ++i) {
        EXPECT_EQ(seen.keys[i].shownTab, keyTabs[i]) << "key " << i;
        EXPECT_EQ(seen.keys[i].layerTab, keyTabs[i]) << "key " << i;
        EXPECT_EQ(seen.keys[i].kindLabel, seen.keys[i].tabLabel) << "key " << i;
    }
}

} // namespace
