// RungStudio runs, stops and sets up a test relay on a pseudo-terminal under
// a private X server: a saved program linked to the relay, the Run button
// of the toolbar clicked (the offer to read first declined with Escape),
// the Stop button clicked, then the system settings dialog opened from the
// Relay menu by clicks: a new station typed, the signed register range and
// the first 32 M markers chosen, OK clicked. The relay gets the five
// frames and the status bar shows the new station. Then Set RTC and
// Password from the Relay menu: the clock dialog shows the relay's clock
// and its OK sets it, the password dialog for a relay without one opens:
// over a text put on the clipboard first, 1A2B is typed into its field,
// which gives nothing to the clipboard by Ctrl+Insert, Ctrl+C, Ctrl+X,
// Shift+Delete, nor by Copy and Cut of its own menu, and loses nothing to a
// cut; Ctrl+V then pastes the clipboard's text over it, and the dialog is
// cancelled. Then the relay has the password 1A2B: Password again opens the
// change dialog, a wrong old password and a new one typed, OK clicked: the
// relay refuses the old one and keeps its own, and the user is told so in a
// message window the X server shows. The pictures land in the test-picture
// folder for a person to look at.
#include "smoke/support/ControlClicks.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/LadderRelayLink.h"
#include "smoke/support/LadderRelayWalkDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/link/CLadderSetIDDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "relay/CTestRelayMemory.h"
#include "common_link_dialog_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kClipboardBefore[] = "C0DE";
const char kPasswordTyped[] = "1A2B";
const int kRelayPassword = 0x1A2B;

struct Observed {
    BOOL runClicked = FALSE;
    BOOL monitoring = FALSE;
    BOOL stopClicked = FALSE;
    BOOL stopped = FALSE;
    int stops = 0;
    BOOL menuClicked = FALSE;
    BOOL dialogSeen = FALSE;
    BOOL dialogClosed = FALSE;
    CString stationPane;
    int station = -1;
    int markerRange = -1;
    int signedValues = -1;
    std::vector<std::string> settingFrames;
    BOOL clockSeen = FALSE;
    int clockHour = -1;
    int clockWrites = 0;
    BOOL passwordSeen = FALSE;
    BOOL passwordClosed = FALSE;
    BOOL passwordMarkedChanged = FALSE;
    BOOL passwordKeys = FALSE;
    std::string clipboardAfterKeys;     // after the copies and cuts in the password field
    CString passwordAfterKeys;
    CString passwordAfterPaste;
    BOOL changeSeen = FALSE;
    CString refusalText;         // the message window's, once the X server shows it
    BOOL refusalClosed = FALSE;
    int refusedPasswordFrames = -1;
    int relayPasswordAfter = -1;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CLadderSetIDDlg* SettingsDialog()
{
    return FocusedModalDialogOf<CLadderSetIDDlg>();
}

// The clipboard's four copy and cut keys over the whole text of the field
// with the keys, then Copy and Cut chosen from its own menu by their
// mnemonic keys; a greyed item takes no key, and Escape closes the menu.
BOOL CopyAndCutEveryWay(CWnd* field)
{
    BOOL pressed = WxPressKey('A', WX_KEY_CONTROL) && WxPressKey(VK_INSERT, WX_KEY_CONTROL)
        && WxPressKey('C', WX_KEY_CONTROL) && WxPressKey('X', WX_KEY_CONTROL) && WxPressKey(VK_DELETE, WX_KEY_SHIFT);
    for (const UINT mnemonic : {UINT('C'), UINT('T')})
        pressed = pressed && WxOpenFieldMenu(field, ControlMiddle(field)) && WxPressKey(mnemonic)
            && WxEscapeShownFieldMenu();
    return pressed;
}

class CSettingsDriver : public CLadderRelayWalkDriver {
public:
    CSettingsDriver() : CLadderRelayWalkDriver("RungStudio system settings") {}

protected:
    BOOL RunPhase(int phase, CMainFrame& mainFrame, CQM5LADDERView* view) override
    {
        CMainFrame* main = &mainFrame;
        switch (phase) {
        case 0:
            if (!view || !LinkLadderViewToPort(*view, SmokeTestRelayPort(), 3.1f, "3.1"))
                return FALSE;
            ClickOnItsOwnTimer([main] { Seen().runClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_RUN); });
            break;
        case 1:
            if (!FocusedModalDialog())
                return Wait();
            WxPressKey(VK_ESCAPE);
            break;
        case 2:
            if (!view->m_bMonitoring)
                return Wait();
            Seen().monitoring = TRUE;
            SaveScreen("rungstudio-run-monitoring.png", Seen().pictures);
            Seen().stopClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_STOP);
            break;
        case 3:
            if (view->m_bMonitoring)
                return Wait();
            Seen().stopped = TRUE;
            Seen().stops = SmokeTestRelay().RequestCount("ST");
            m_nRequestsBefore = SmokeTestRelay().Requests().size();
            Seen().menuClicked = WxClickMenuTitle(main, "Relay");
            break;
        case 4:
            ClickOnItsOwnTimer([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "System Settings...");
            });
            break;
        case 5: {
            CLadderSetIDDlg* dialog = SettingsDialog();
            if (!dialog)
                return Wait();
            Seen().dialogSeen = TRUE;
            TypeOverEdit(dialog->GetDlgItem(IDC_LSETID_STATION), "12");
            ClickControlBox(dialog->GetDlgItem(IDC_LSETID_SIGNED));
            ClickControlBox(dialog->GetDlgItem(IDC_LSETID_MARKERS_M));
            break;
        }
        case 6: {
            CLadderSetIDDlg* dialog = SettingsDialog();
            if (!dialog)
                return Wait();
            dialog->GetDlgItem(IDC_LSETID_MARKER_SPAN)->SetFocus();
            WxPressKey(VK_DOWN);
            break;
        }
        case 7: {
            CLadderSetIDDlg* dialog = SettingsDialog();
            if (!dialog)
                return Wait();
            SaveScreen("rungstudio-system-settings.png", Seen().pictures);
            ClickDialogControl(*dialog, IDOK);
            break;
        }
        case 8: {
            if (SettingsDialog())
                return Wait();
            Seen().dialogClosed = TRUE;
            Seen().stationPane = main->m_wndStatusBar.GetPaneText(5);
            Seen().station = view->GetDocument()->m_nStationNo;
            CLadderRelaySettings settings(*view);
            Seen().markerRange = settings.MarkerRange();
            Seen().signedValues = settings.SignedValues();
            const std::vector<std::string> requests = SmokeTestRelay().Requests();
            for (size_t k = m_nRequestsBefore; k < requests.size(); ++k) {
                const std::string letters = requests[k].substr(5, 2);
                if (letters == "IW" || letters == "SW" || letters == "XW")
                    Seen().settingFrames.push_back(requests[k].substr(5, std::strchr("MU", requests[k][7]) ? 3 : 2));
            }
            view->UpdateWindow();
            SaveScreen("rungstudio-system-settings-done.png", Seen().pictures);
            ClickOnItsOwnTimer([main] { Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Relay"); });
            break;
        }
        case 9:
            ClickOnItsOwnTimer([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Set RTC...");
            });
            break;
        case 10: {
            CDialog& clock = view->m_RtcDlg;
            if (!clock.GetSafeHwnd() || !clock.IsWindowVisible())
                return Wait();
            Seen().clockSeen = TRUE;
            Seen().clockHour = int(clock.GetDlgItemInt(IDC_SETRTC_HOUR));
            SaveScreen("rungstudio-set-rtc.png", Seen().pictures);
            ClickDialogControl(clock, IDOK);
            break;
        }
        case 11:
            if (view->m_RtcDlg.IsWindowVisible())
                return Wait();
            Seen().clockWrites = SmokeTestRelay().RequestCount("BWR010");
            ClickOnItsOwnTimer([main] { Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Relay"); });
            break;
        case 12:
            ClickOnItsOwnTimer([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Password...");
            });
            break;
        case 13: {
            CDialog& password = view->m_NewPasswordDlg;
            if (!password.GetSafeHwnd() || !password.IsWindowVisible())
                return Wait();
            Seen().passwordSeen = TRUE;
            SaveScreen("rungstudio-new-password.png", Seen().pictures);
            CWnd* field = password.GetDlgItem(IDC_NEW_PASSWORD);
            Seen().passwordKeys = WxPutClipboardText(kClipboardBefore) && TypeOverEdit(field, kPasswordTyped)
                && CopyAndCutEveryWay(field);
            WxSettle();
            Seen().clipboardAfterKeys = WxClipboardText();
            Seen().passwordAfterKeys = field->GetWindowText();
            Seen().passwordKeys = Seen().passwordKeys && WxPressKey('A', WX_KEY_CONTROL)
                && WxPressKey('V', WX_KEY_CONTROL);
            WxSettle();
            Seen().passwordAfterPaste = field->GetWindowText();
            ClickDialogControl(password, IDCANCEL);
            break;
        }
        case 14:
            if (view->m_NewPasswordDlg.IsWindowVisible())
                return Wait();
            Seen().passwordClosed = TRUE;
            // The command marks the program changed; the walk leaves it unsaved.
            Seen().passwordMarkedChanged = view->GetDocument()->IsModified();
            GiveTheRelayAPassword();
            ClickOnItsOwnTimer([main] { Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Relay"); });
            break;
        case 15:
            ClickOnItsOwnTimer([main] {
                Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", "Password...");
            });
            break;
        case 16: {
            CDialog& change = view->m_ChangePasswordDlg;
            if (!change.GetSafeHwnd() || !change.IsWindowVisible())
                return Wait();
            Seen().changeSeen = TRUE;
            TypeOverEdit(change.GetDlgItem(IDC_PASSWORD_OLD), "1111");
            TypeOverEdit(change.GetDlgItem(IDC_PASSWORD_NEW), "2222");
            m_nPasswordFramesBefore = SmokeTestRelay().RequestCount("PA");
            ClickOnItsOwnTimer([&change] { ClickDialogControl(change, IDOK); });
            break;
        }
        case 17: {
            CMessageDlg* refusal = ShownModalDialogOf<CMessageDlg>();
            if (!refusal)
                return Wait();
            Seen().refusalText = refusal->m_strText;
            SaveScreen("rungstudio-password-refused.png", Seen().pictures);
            ClickDialogControl(*refusal, IDCANCEL);
            break;
        }
        case 18:
            if (FocusedModalDialogOf<CMessageDlg>() || view->m_ChangePasswordDlg.IsWindowVisible())
                return Wait();
            Seen().refusalClosed = TRUE;
            Seen().refusedPasswordFrames = SmokeTestRelay().RequestCount("PA") - m_nPasswordFramesBefore;
            Seen().relayPasswordAfter = SmokeTestRelay().Memory().m_nPassword;
            return FALSE;
        default:
            return FALSE;
        }
        return TRUE;
    }

private:
    void BeforeFinish() override
    {
        if (CLadderSetIDDlg* dialog = SettingsDialog())
            dialog->EndDialog(IDCANCEL);
        if (CMessageDlg* message = FocusedModalDialogOf<CMessageDlg>())
            message->EndDialog(IDCANCEL);
    }

    static void GiveTheRelayAPassword()
    {
        CTestRelayMemory memory = SmokeTestRelay().Memory();
        memory.m_nPassword = kRelayPassword;
        SmokeTestRelay().UseMemory(memory);
    }

    size_t m_nRequestsBefore = 0;
    int m_nPasswordFramesBefore = 0;
};

// I01 drives Q01.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc&, CQM5LADDERView* view) {
        PutRung(view, 0, "I01-", "\x07Q01");
    });
}

} // namespace

using LadderSettingsSmokeTest = XvfbSmokeTest;

TEST_F(LadderSettingsSmokeTest, RunStopAndTheSystemSettingsByClicks)
{
    CSmokeTempFolder folder("laddersettings-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("lamp.rng");
    ASSERT_TRUE(WriteProgram(program));
    CTestRelayMemory memory = LadderRelayMemory("31", "310");
    memory.m_bRunning = true;
    memory.m_nModel = 0x00;
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    ExpectCleanDrivenRungStudioRunOn<CSettingsDriver>("laddersettings-smoke", program);
    SmokeTestRelay().Stop();
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.runClicked) << WhyInputFailed();
    EXPECT_TRUE(seen.monitoring);
    EXPECT_TRUE(seen.stopClicked);
    EXPECT_TRUE(seen.stopped);
    EXPECT_EQ(seen.stops, 2);   // the end of monitoring's and the command's
    EXPECT_TRUE(seen.menuClicked);
    EXPECT_TRUE(seen.dialogSeen);
    EXPECT_TRUE(seen.dialogClosed);
    EXPECT_EQ(seen.stationPane, "ID:12");
    EXPECT_EQ(seen.station, 12);
    EXPECT_EQ(seen.signedValues, 1);
    EXPECT_EQ(seen.markerRange, 2);
    EXPECT_EQ(seen.settingFrames, std::vector<std::string>({"IW", "SW", "SWM", "SWU", "XW"}));
    EXPECT_TRUE(seen.clockSeen);
    EXPECT_EQ(seen.clockHour, 14);   // the test relay's clock
    EXPECT_EQ(seen.clockWrites, 1);
    EXPECT_TRUE(seen.passwordSeen);
    EXPECT_TRUE(seen.passwordKeys) << WhyInputFailed();
    EXPECT_EQ(seen.clipboardAfterKeys, kClipboardBefore) << "a password field gives nothing to the clipboard";
    EXPECT_STREQ(seen.passwordAfterKeys, kPasswordTyped) << "a cut in a password field deletes nothing";
    EXPECT_STREQ(seen.passwordAfterPaste, kClipboardBefore) << "a paste into a password field goes in";
    EXPECT_TRUE(seen.passwordClosed);
    EXPECT_TRUE(seen.passwordMarkedChanged);
    EXPECT_TRUE(seen.changeSeen);
    EXPECT_EQ(seen.refusalText, "Password error!!!") << "a refused password must be told";
    EXPECT_TRUE(seen.refusalClosed);
    EXPECT_EQ(seen.refusedPasswordFrames, 1) << "after the old password was refused, no new one goes out";
    EXPECT_EQ(seen.relayPasswordAfter, kRelayPassword);
    EXPECT_EQ(seen.pictures.size(), 6u);
}
