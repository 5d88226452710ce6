// RungStudio under a private X server: a saved program opened, the relay
// panel chosen from the View menu by keys, left to tick for a while, the
// grid chosen again the same way. Looking at the panel changes nothing in
// the program: the document stays unmodified, and Ctrl+S writes the file
// byte for byte as it was.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Steps the panel is left to run: its blink timer and its clock tick
// several times meanwhile.
const int kPanelSteps = 4;

struct Observed : SmokeWalkNotes {
    std::string program;
    BOOL opened = FALSE;
    BOOL panelShown = FALSE;
    BOOL gridBack = FALSE;
    BOOL modifiedAfterPanel = TRUE;
    BOOL saved = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The offsets where two files differ, with both bytes, at most the first
// sixteen; empty when they are the same.
std::string DifferingBytes(const std::string& after, const std::string& before)
{
    std::string listed;
    int count = 0;
    for (size_t k = 0; k < std::min(after.size(), before.size()) && count < 16; ++k) {
        if (after[k] == before[k])
            continue;
        char line[64];
        std::snprintf(line, sizeof line, "%zu: %02X was %02X\n", k, unsigned(BYTE(after[k])), unsigned(BYTE(before[k])));
        listed += line;
        ++count;
    }
    return listed;
}

// A program with what the panel's clock pages and status screen read: a
// clock switch in date mode on a rung, an HMI screen showing it, a
// summer-time rule. FALSE when it could not be written.
bool WriteClockProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelCode = 8;
        PutRung(view, 0, "I01-", "\x07H01");
        PutRung(view, 1, "R01-", "\x07Q02");
        PutRung(view, 2, "I02-", "\x07R01");
        const BYTE dateWindow[] = {0x81, 0x35, 0x26, 0x27, 0x12, 0x24, 0x01, 0x06};
        std::memcpy(view->m_RtcTable.Record(1), dateWindow, sizeof dateWindow);
        view->m_nDstMode = 1;
        BYTE* screen = view->m_HmiScreens[0];
        std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        std::memcpy(screen, "PUMP", 4);
        std::memcpy(screen + 16, "\xF0R01 1", 6);
    });
}

class CPanelSaveDriver : public CSmokeStepDriver {
public:
    CPanelSaveDriver() : CSmokeStepDriver("RungStudio panel and save") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        if (!view)
            return step == 0 ? StayOnStep() : Finish(*main, view);
        const int afterPanel = 3 + kPanelSteps;
        if (step == 0) {
            Seen().opened = !view->GetDocument()->IsModified();
            Seen().Note(WxPressKey('V', WX_KEY_ALT));
        } else if (step == 1) {
            Seen().Note(WxPressKey('P'));
        } else if (step == 2) {
            if (!view->m_bPanelMode)
                return StayOnStep();
            Seen().panelShown = TRUE;
        } else if (step < afterPanel) {
            if (step == afterPanel - 1)
                Seen().Stage("ladderpanelsave-panel.png");
        } else if (step == afterPanel) {
            Seen().Note(WxPressKey('V', WX_KEY_ALT));
        } else if (step == afterPanel + 1) {
            Seen().Note(WxPressKey('G'));
        } else if (step == afterPanel + 2) {
            if (view->m_bPanelMode)
                return StayOnStep();
            Seen().gridBack = TRUE;
            Seen().modifiedAfterPanel = view->GetDocument()->IsModified();
            // Gone before the save, so that only the save can bring it back.
            std::remove(Seen().program.c_str());
            Seen().Note(WxPressKey('S', WX_KEY_CONTROL));
        } else if (step == afterPanel + 3) {
            if (FileBytes(Seen().program).empty())
                return StayOnStep();
            Seen().saved = !view->GetDocument()->IsModified();
            Seen().Stage("ladderpanelsave-saved.png");
        } else {
            return Finish(*main, view);
        }
        return TRUE;
    }

private:
    BOOL Finish(CMainFrame& main, CQM5LADDERView* view)
    {
        DestroyWindow();
        if (view)
            view->GetDocument()->SetModifiedFlag(FALSE);
        main.PostMessage(WM_CLOSE);
        return FALSE;
    }
};

using LadderPanelSaveSmokeTest = XvfbSmokeTest;

TEST_F(LadderPanelSaveSmokeTest, LookingAtThePanelLeavesTheSavedFileAsItWas)
{
    CSmokeTempFolder folder("ladderpanelsave-smoke");
    ASSERT_TRUE(folder.IsMade());
    Seen().program = folder.PathOf("clock.rng");
    ASSERT_TRUE(WriteClockProgram(Seen().program));
    const std::string original = FileBytes(Seen().program);
    ASSERT_FALSE(original.empty());

    ExpectCleanDrivenRungStudioRunOn<CPanelSaveDriver>("ladderpanelsave-smoke", Seen().program);

    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.panelShown);
    EXPECT_TRUE(seen.gridBack);
    EXPECT_FALSE(seen.modifiedAfterPanel);
    EXPECT_TRUE(seen.saved);
    const std::string after = FileBytes(seen.program);
    EXPECT_EQ(after.size(), original.size());
    EXPECT_EQ(DifferingBytes(after, original), "");
    EXPECT_EQ(seen.pictures.size(), 2u);
}

} // namespace
