// RungStudio's print preview under a private X server: a program of
// fourteen lines (two ladder pages, then four pages of HMI screens) is
// previewed from the File menu by real clicks, then the preview's "last
// page" and "first page" buttons are clicked; the last page is chosen while
// a timer keeps the program from being idle for a second. Each time the
// page box, the status line and the page drawn on the screen must agree:
// the page asked for, "Page n of 6", and that page drawn, not a blank one
// or the page shown before. Pictures land in the test-picture folder for a
// person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

const int kProgramLines = 14;
const int kExpectedPages = 6;
// Bounded waits for the preview to draw a page, in rounds of 50 ms.

// What the preview showed once it had settled on a page (or the wait ran out).
struct PageSight {
    int pageBox = 0;
    int pages = 0;
    std::string status;
    long inkPixels = 0;
    unsigned long long digest = 0;
};

struct Observed : SmokeWalkNotes {
    BOOL previewShown = FALSE;
    PageSight first;
    int disagreeingWhileBusy = -1;
    PageSight last;
    PageSight backToFirst;
    BOOL previewClosed = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string StatusOf(int page, int pages)
{
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

PageSight Read()
{
    WxPrintPreviewSight sight;
    PageSight seen;
    if (!WxReadPrintPreview(sight))
        return seen;
    seen.pageBox = sight.pageBox;
    seen.pages = sight.pages;
    seen.status = static_cast<const char*>(sight.status);
    seen.inkPixels = sight.inkPixels;
    seen.digest = sight.pageDigest;
    return seen;
}

// Waits, a bounded while, for the preview to show page `page` drawn: the
// box and the status line name it and the page holds ink. A page drawn
// before (`other`) does not count as this one. Returns what it saw last.
PageSight AwaitPage(int page, unsigned long long other)
{
    PageSight seen;
    WaitForProgram([&] {
        seen = Read();
        return seen.pageBox == page && seen.status == StatusOf(page, seen.pages) && seen.inkPixels > 0
            && seen.digest != other;
    });
    return seen;
}

void WriteProgram(CQM5LADDERView* view)
{
    for (int line = 0; line < kProgramLines; ++line)
        WriteLadderRow(view, line, {"I01-", "----", "----", "\x07Q01"});
    view->RebuildAddressUsage();
    view->RebuildUsageTables();
    view->Invalidate();
}

// Keeps the program busy for a while once the preview has left its first
// page, with a timer whose work outlasts its period, as a linked relay's
// polls do on a loaded machine: the program is not idle meanwhile. Each
// tick it reads the preview as the user sees it and counts the ticks on
// which the page box shows a page the status line does not name.
class CBusyTimer : public CWnd {
public:
    void Start()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kBusyTimer, kBusyPeriodMs);
    }
    void OnTimer(UINT_PTR)
    {
        WxPrintPreviewSight sight;
        if (!WxReadPrintPreview(sight, FALSE) || sight.pageBox <= 1)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (!m_bBusy) {
            m_bBusy = TRUE;
            m_until = now + std::chrono::milliseconds(kBusyForMs);
        }
        if (now >= m_until) {
            KillTimer(kBusyTimer);
            return;
        }
        if (std::string(static_cast<const char*>(sight.status)) != StatusOf(sight.pageBox, sight.pages))
            ++m_nDisagreeing;
        const auto workDone = now + std::chrono::milliseconds(kBusyWorkMs);
        while (std::chrono::steady_clock::now() < workDone)
            continue;
    }
    int Disagreeing() const { return m_nDisagreeing; }

private:
    static constexpr UINT_PTR kBusyTimer = 1;
    static constexpr UINT kBusyPeriodMs = 1;
    static constexpr int kBusyWorkMs = 3;
    static constexpr int kBusyForMs = 1000;
    BOOL m_bBusy = FALSE;
    std::chrono::steady_clock::time_point m_until;
    int m_nDisagreeing = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBusyTimer, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CPreviewPagesDriver : public CNewLadderProgramDriver {
public:
    CPreviewPagesDriver() : CNewLadderProgramDriver("RungStudio print preview pages") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            WriteProgram(view);
            Seen().Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 2:
            Seen().Note(WxClickMenuItem(&main, "File", "Print Preview"));
            return TRUE;
        case 3:
            Seen().first = AwaitPage(1, 0);
            Seen().previewShown = Seen().first.pages > 0;
            Seen().Stage("ladderpreviewpages-first.png");
            // The last page chosen while the program is busy.
            m_busy.Start();
            Seen().Note(WxClickPrintPreviewButton(WxPreviewButton::Last));
            return TRUE;
        case 4:
            Seen().disagreeingWhileBusy = m_busy.Disagreeing();
            Seen().last = AwaitPage(Seen().first.pages, Seen().first.digest);
            Seen().Stage("ladderpreviewpages-last.png");
            Seen().Note(WxClickPrintPreviewButton(WxPreviewButton::First));
            return TRUE;
        case 5:
            Seen().backToFirst = AwaitPage(1, Seen().last.digest);
            Seen().Stage("ladderpreviewpages-first-again.png");
            Seen().previewClosed = WxClosePrintPreviews();
            return TRUE;
        case 6:
            // The closed preview goes at the toolkit's next idle time.
            WaitForProgram([&main] { return !main.m_bPrinting; });
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override
    {
        if (m_busy.GetSafeHwnd())
            m_busy.DestroyWindow();
    }

private:
    CBusyTimer m_busy;
};

} // namespace

using LadderPreviewPagesSmokeTest = XvfbSmokeTest;

TEST_F(LadderPreviewPagesSmokeTest, ThePageBoxTheStatusLineAndTheDrawnPageAgree)
{
    ExpectCleanDrivenRungStudioRun<CPreviewPagesDriver>("ladderpreviewpages-smoke");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.previewShown);
    EXPECT_EQ(seen.first.pages, kExpectedPages);
    EXPECT_EQ(seen.first.pageBox, 1);
    EXPECT_EQ(seen.first.status, StatusOf(1, kExpectedPages));
    EXPECT_GT(seen.first.inkPixels, 0);

    EXPECT_EQ(seen.disagreeingWhileBusy, 0)
        << "the status line names the page the page box shows, also while the program is busy";

    EXPECT_EQ(seen.last.pageBox, kExpectedPages);
    EXPECT_EQ(seen.last.status, StatusOf(kExpectedPages, kExpectedPages));
    EXPECT_GT(seen.last.inkPixels, 0) << "the last page is drawn, not blank";
    EXPECT_NE(seen.last.digest, seen.first.digest) << "the last page, not the first, is drawn";

    EXPECT_EQ(seen.backToFirst.pageBox, 1);
    EXPECT_EQ(seen.backToFirst.status, StatusOf(1, kExpectedPages));
    EXPECT_EQ(seen.backToFirst.digest, seen.first.digest) << "the first page is drawn as it was";
    EXPECT_TRUE(seen.previewClosed);
    EXPECT_EQ(seen.pictures.size(), 3u);
}
