// RungStudio's element pages worked by the keyboard alone under a private X
// server, on a saved program with a timer coil T01 and a MODBUS coil MU01:
// a double click on T01's coil opens its page, Tab goes on until "Single
// timer" has the focus, Right chooses "Timer pair (with the next timer)"
// and Enter ends the dialog with OK; the same on MU01's page with
// "Constant", Down choosing "Data register DR". Ctrl+S saves the program,
// and the saved file holds T01 paired with T02 and MU01 reading DR01.
// Pictures of both pages land in the test-picture folder.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "grid/TimerRecord.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_element_ids.h"
#include "rungstudio_register_page_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const UINT kDoubleClickCoil = WM_USER + 200;
const int kTimerLine = 0;
const int kModbusLine = 1;
// Tab presses a user may need from the number list to the radio buttons.
const int kMostTabs = 12;

struct Observed : SmokeWalkNotes {
    std::string program;
    BOOL singleFocused = FALSE;
    BOOL pairChosen = FALSE;
    int timerModeAfterOk = -1;
    BOOL constantFocused = FALSE;
    BOOL registerChosen = FALSE;
    int modbusSourceAfterOk = -1;
    BOOL saved = FALSE;
    int savedTimerMode = -1;
    int savedPairMode = -1;
    int savedModbusSource = -1;
    int savedModbusRegister = -1;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

BOOL FileWritten(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file.good() && file.peek() != std::ifstream::traits_type::eof();
}

class CRadioKeysDriver : public CSmokeStepDriver {
public:
    CRadioKeysDriver() : CSmokeStepDriver("RungStudio radio keys") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        m_pView = main->GetActiveLadderView();
        if (!m_pView)
            return step == 0 ? StayOnStep() : Finish(*main);
        CCoilParamDlg* dialog = FocusedWindowOf<CCoilParamDlg>();
        switch (step) {
        case 0:
            PostMessage(kDoubleClickCoil, kTimerLine);
            return TRUE;
        case 1:
            if (!dialog || !dialog->m_pageT.IsWindowVisible())
                return StayOnStep();
            return TabUntilFocused(dialog->m_pageT, IDC_TIMER_SINGLE, Seen().singleFocused, VK_RIGHT);
        case 2:
            if (!dialog)
                return Finish(*main);
            Seen().pairChosen = dialog->m_pageT.IsDlgButtonChecked(IDC_TIMER_PAIR)
                                && CWnd::GetFocus() == dialog->m_pageT.GetDlgItem(IDC_TIMER_PAIR);
            SaveScreen("radio-keys-timer-pair.png", Seen().pictures);
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        case 3:
            if (dialog)
                return StayOnStep();
            Seen().timerModeAfterOk = TimerMode(m_pView->m_TimerTable.Record(1));
            PostMessage(kDoubleClickCoil, kModbusLine);
            return TRUE;
        case 4:
            if (!dialog || !dialog->m_pageMU.IsWindowVisible())
                return StayOnStep();
            return TabUntilFocused(dialog->m_pageMU, IDC_MU_CONSTANT_RADIO, Seen().constantFocused, VK_DOWN);
        case 5:
            if (!dialog)
                return Finish(*main);
            Seen().registerChosen = dialog->m_pageMU.IsDlgButtonChecked(IDC_MU_REGISTER_RADIO)
                                    && dialog->m_pageMU.GetDlgItem(IDC_MU_REGISTER)->IsWindowEnabled();
            SaveScreen("radio-keys-modbus-register.png", Seen().pictures);
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        case 6:
            if (dialog)
                return StayOnStep();
            Seen().modbusSourceAfterOk = m_pView->m_ModbusTable.Record(1)[2];
            // Gone before the save, so that only the save can bring it back.
            std::remove(Seen().program.c_str());
            Seen().Note(WxPressKey('S', WX_KEY_CONTROL));
            return TRUE;
        case 7:
            if (!FileWritten(Seen().program))
                return StayOnStep();
            Seen().saved = !m_pView->GetDocument()->IsModified();
            return Finish(*main);
        default:
            return Finish(*main);
        }
    }

private:
    // Tab, one press a step, until the radio button has the focus, as a
    // user looks for the frame on it; then `arrow`.
    BOOL TabUntilFocused(CWnd& page, int radio, BOOL& focused, UINT arrow)
    {
        if (CWnd::GetFocus() != page.GetDlgItem(radio)) {
            if (m_nTabs++ >= kMostTabs)
                return TRUE;
            Seen().Note(WxPressKey(VK_TAB));
            return StayOnStep();
        }
        m_nTabs = 0;
        focused = TRUE;
        Seen().Note(WxPressKey(arrow));
        return TRUE;
    }

    BOOL Finish(CMainFrame& main)
    {
        DestroyWindow();
        main.PostMessage(WM_CLOSE);
        return FALSE;
    }

    // The double click opens a modal dialog, so it runs from a message of
    // its own and the steps go on inside the dialog's loop.
    LRESULT OnDoubleClickCoil(WPARAM line, LPARAM)
    {
        Seen().Note(WxDoubleClickAt(m_pView, GridPoint(m_pView, 6, int(line))));
        return 0;
    }

    CQM5LADDERView* m_pView = nullptr;
    int m_nTabs = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRadioKeysDriver, CSmokeStepDriver)
    ON_MESSAGE(kDoubleClickCoil, OnDoubleClickCoil)
END_MESSAGE_MAP()

// A timer coil T01 (on-delay) and a MODBUS coil MU01 reading a constant,
// on the model with MODBUS elements.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelIndex = 7;
        doc.m_nModelCode = 0x34;
        PutRung(view, kTimerLine, "I01-", "\x07T01");
        PutRung(view, kModbusLine, "I02-", "MU01");
    });
}

} // namespace

using LadderRadioKeysSmokeTest = XvfbSmokeTest;

TEST_F(LadderRadioKeysSmokeTest, ArrowKeysChooseThePagesRadiosAndTheChoiceIsSaved)
{
    CSmokeTempFolder folder("ladderradiokeys-smoke");
    ASSERT_TRUE(folder.IsMade());
    Seen().program = folder.PathOf("radios.rng");
    ASSERT_TRUE(WriteProgram(Seen().program));
    ExpectCleanDrivenRungStudioRunOn<CRadioKeysDriver>("ladderradiokeys-smoke", Seen().program);
    Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_TRUE(seen.singleFocused) << "Tab reaches the timer's radio buttons";
    EXPECT_TRUE(seen.pairChosen) << "Right checks the pair radio and moves the focus to it";
    EXPECT_EQ(seen.timerModeAfterOk, kTimerPairMode);
    EXPECT_TRUE(seen.constantFocused) << "Tab reaches the MODBUS page's radio buttons";
    EXPECT_TRUE(seen.registerChosen) << "Down checks the data register radio, which enables its list";
    EXPECT_EQ(seen.modbusSourceAfterOk, 0x80);
    EXPECT_TRUE(seen.saved);
    EXPECT_TRUE(ReadLadderProgramFile(seen.program, [&seen](CQM5LADDERDoc&, CQM5LADDERView* view) {
        seen.savedTimerMode = TimerMode(view->m_TimerTable.Record(1));
        seen.savedPairMode = TimerMode(view->m_TimerTable.Record(2));
        seen.savedModbusSource = view->m_ModbusTable.Record(1)[2];
        seen.savedModbusRegister = view->m_ModbusTable.Record(1)[3];
    }));
    EXPECT_EQ(seen.savedTimerMode, kTimerPairMode) << "T01 paired in the saved file";
    EXPECT_EQ(seen.savedPairMode, kTimerPairMode) << "with T02";
    EXPECT_EQ(seen.savedModbusSource, 0x80) << "MU01 reads a data register in the saved file";
    EXPECT_EQ(seen.savedModbusRegister, 1) << "DR01";
    EXPECT_EQ(seen.pictures.size(), 2u);
}
