// RungStudio links to the test relay on a pseudo-terminal under a private X
// server, by the user's mouse and keys: a new program, Relay > Link Com
// Port clicked on the menu bar, the relay's port picked in the port list
// by the arrow keys, the station range switched on and typed, OK clicked.
// The relay answers at station 7 only, so the search dialog probes the
// range first; then the "linked" message, shown once, is closed with
// Return and the status bar shows the firmware, the link and the station.
// Then Relay > Display Language is clicked, the ninth language button
// clicked and OK: the linked relay is read and sent the language and its
// display values. Pictures of the screen land in the test-picture folder
// for a person to look at.
#include "smoke/support/CMessageBoxAnswer.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderUserStepsDriver.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeTestRelay.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/link/CLadderCommProgressDlg.h"
#include "dialogs/link/CLadderLinkComPortDlg.h"
#include "dialogs/link/CLadderModuleLanguageDlg.h"
#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelayMemory.h"
#include "ui/controls/CComboBox.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_ids.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRelayStation = 7;
// A port on this machine where no network relay answers.
constexpr WORD kNoDevicePort = 9;

struct Observed {
    BOOL programOpen = FALSE;
    BOOL menuClicked = FALSE;
    CString portPicked;
    int stationMode = -1;
    CString rangeFrom;
    CString rangeTo;
    BOOL searchSeen = FALSE;
    CString linkedMessage;
    BOOL linked = FALSE;
    int station = -1;
    CString firmwarePane;
    CString linkPane;
    CString stationPane;
    BOOL languageDialogSeen = FALSE;
    BOOL ninthButtonChecked = FALSE;
    int languageChosen = -1;
    int systemReads = 0;        // requests the language sent, by kind
    int systemWrites = 0;
    int displayValueWrites = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Requests of the test relay by kind: a system read, a system write (the
// display values' write "SWU" among them) and the display values' write.
struct RequestCounts {
    int reads, writes, displayValues;
};

RequestCounts CountRequests()
{
    CTestRelay& relay = SmokeTestRelay();
    return {relay.RequestCount("SR"), relay.RequestCount("SW"), relay.RequestCount("SWU")};
}

// The user's steps, one a tick of a timer that keeps running: the menu
// click and OK run the Link command's dialogs and exchanges inside the
// click, and the later steps come on the ticks inside them. A step that
// waits for the program stays until what it waits for has come.
class CLinkUser : public CTickingUserSteps {
public:
    CLinkUser() : CTickingUserSteps("RungStudio link") {}

private:
    // One step; FALSE when there is nothing more to do.
    BOOL Act(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        switch (step) {
        case 0:
            AfxGetApp()->WriteProfileString("Link", "ExtraPorts", SmokeTestRelayPort().c_str());
            // Should "TCPIP" ever be chosen, its search stays on this machine.
            g_LinkPort.GetDeviceSearch().SetTarget("127.0.0.1", kNoDevicePort);
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            break;
        case 1:
            // The model offered, once the Select Model dialog is open.
            if (!PressInModalDialog(VK_RETURN))
                return Wait();
            break;
        case 2:
            Seen().programOpen = main->GetActiveLadderView() != nullptr;
            if (!Seen().programOpen)
                return FALSE;
            Seen().menuClicked = WxClickMenuTitle(main, "Relay");
            break;
        case 3:
            ClickRelayMenuItem("Link Com Port...");
            break;
        case 4: {
            auto* dialog = FocusedModalDialogOf<CLadderLinkComPortDlg>();
            if (!dialog)
                return Wait();
            SaveScreen("ladder-link-dialog.png", Seen().pictures);
            dialog->GetDlgItem(IDC_LINK_PORT)->SetFocus();
            break;
        }
        case 5: {
            // The relay's port is chosen by the arrow keys from the entry
            // shown; it comes before "TCPIP", which the keys never reach.
            auto* dialog = FocusedModalDialogOf<CLadderLinkComPortDlg>();
            if (!dialog)
                return Wait();
            const auto& ports = dialog->m_ports;
            const int relay = int(std::find(ports.begin(), ports.end(), CString(SmokeTestRelayPort().c_str())) - ports.begin());
            const int shown = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_LINK_PORT))->GetCurSel();
            for (int entry = shown; entry < relay; ++entry)
                WxPressKey(VK_DOWN);
            for (int entry = shown; entry > relay; --entry)
                WxPressKey(VK_UP);
            break;
        }
        case 6: {
            auto* dialog = FocusedModalDialogOf<CLadderLinkComPortDlg>();
            if (!dialog)
                return Wait();
            Seen().portPicked = dialog->GetDlgItem(IDC_LINK_PORT)->GetWindowText();
            ClickControlBox(dialog->GetDlgItem(IDC_LINK_SEARCH_ON));
            break;
        }
        case 7: {
            auto* dialog = FocusedModalDialogOf<CLadderLinkComPortDlg>();
            if (!dialog)
                return Wait();
            Seen().stationMode = dialog->m_nStationMode;
            TypeOverEdit(dialog->GetDlgItem(IDC_LINK_RANGE_FROM), "5");
            TypeOverEdit(dialog->GetDlgItem(IDC_LINK_RANGE_TO), "8");
            break;
        }
        case 8: {
            auto* dialog = FocusedModalDialogOf<CLadderLinkComPortDlg>();
            if (!dialog)
                return Wait();
            Seen().rangeFrom = dialog->GetDlgItem(IDC_LINK_RANGE_FROM)->GetWindowText();
            Seen().rangeTo = dialog->GetDlgItem(IDC_LINK_RANGE_TO)->GetWindowText();
            SaveScreen("ladder-link-dialog-chosen.png", Seen().pictures);
            ClickControlMiddle(dialog->GetDlgItem(IDOK));
            break;
        }
        case 9:
            // Stations 5 and 6 stay silent: the search dialog shows a while.
            if (!FocusedModalDialogOf<CLadderCommProgressDlg>())
                return Wait();
            Seen().searchSeen = TRUE;
            SaveScreen("ladder-link-search.png", Seen().pictures);
            break;
        case 10:
            if (!m_linkedMessage.Done())
                return Wait();
            Seen().linkedMessage = m_linkedMessage.Text();
            break;
        case 11: {
            CQM5LADDERView* view = main->GetActiveLadderView();
            Seen().linked = view->m_bLinked;
            Seen().station = view->GetDocument()->m_nStationNo;
            Seen().firmwarePane = main->m_wndStatusBar.GetPaneText(CLadderStatusPanes::kPaneFirmware);
            Seen().linkPane = main->m_wndStatusBar.GetPaneText(CLadderStatusPanes::kPaneLink);
            Seen().stationPane = main->m_wndStatusBar.GetPaneText(CLadderStatusPanes::kPaneStation);
            SaveScreen("ladder-link-status-bar.png", Seen().pictures);
            break;
        }
        case 12:
            m_before = CountRequests();
            Seen().menuClicked = Seen().menuClicked && WxClickMenuTitle(main, "Relay");
            break;
        case 13:
            ClickRelayMenuItem("Display Language...");
            break;
        case 14: {
            auto* dialog = FocusedModalDialogOf<CLadderModuleLanguageDlg>();
            if (!dialog)
                return Wait();
            Seen().languageDialogSeen = TRUE;
            ClickControlBox(dialog->GetDlgItem(kNinthLanguageButton));
            break;
        }
        case 15: {
            auto* dialog = FocusedModalDialogOf<CLadderModuleLanguageDlg>();
            if (!dialog)
                return Wait();
            Seen().ninthButtonChecked = dialog->IsDlgButtonChecked(kNinthLanguageButton) == BST_CHECKED;
            SaveScreen("ladder-link-language.png", Seen().pictures);
            CWnd* ok = dialog->GetDlgItem(IDOK);
            ClickOnItsOwnTimer([ok] { ClickControlMiddle(ok); });
            break;
        }
        case 16: {
            // Every dialog closed: the language sent, no message left open.
            if (FocusedModalDialog())
                return Wait();
            const RequestCounts after = CountRequests();
            Seen().systemReads = after.reads - m_before.reads;
            Seen().systemWrites = after.writes - m_before.writes;
            Seen().displayValueWrites = after.displayValues - m_before.displayValues;
            Seen().languageChosen = main->GetActiveLadderView()->m_nPanelLanguage;
            break;
        }
        default:
            return FALSE;
        }
        return TRUE;
    }
    // An item of the Relay menu, whose title was clicked on the step before.
    void ClickRelayMenuItem(const char* item)
    {
        ClickOnItsOwnTimer([item] {
            auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
            Seen().menuClicked = Seen().menuClicked && WxClickMenuItem(main, "Relay", item);
        });
    }
    static constexpr int kNinthLanguageButton = CModuleLanguageDlg::FIRST_LANGUAGE_BUTTON + 8;
    RequestCounts m_before{};
    CMessageBoxAnswer m_linkedMessage{VK_RETURN, "ladder-link-linked-message.png", Seen().pictures};
};

// The language chosen changed the program; it is left unsaved.
class CLadderLinkDriver : public CLadderUserStepsDriver<CLinkUser> {
public:
    CLadderLinkDriver() : CLadderUserStepsDriver("RungStudio link") {}
};

using LadderLinkSmokeTest = XvfbSmokeTest;

TEST_F(LadderLinkSmokeTest, TheLinkCommandFindsTheRelayInTheRangeChosenByMouseAndKeys)
{
    CSmokeTempFolder config("ladder-link-config");
    ASSERT_TRUE(config.IsMade());
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    // The program directory keeps the port chosen: the test starts without
    // a saved port, and a file there before the test is put back after it.
    const std::string settingsFile = SUITE_BIN_DIR "/qm5comfile.ini";
    const std::string keptSettings = config.PathOf("qm5comfile.ini");
    const bool hadSettings = rename(settingsFile.c_str(), keptSettings.c_str()) == 0;
    CTestRelayMemory memory = LadderRelayMemory("31", "321");
    memory.m_nModel = 0x00;
    SmokeTestRelay().SetStation(kRelayStation);
    ASSERT_TRUE(StartSmokeTestRelay(memory));
    ExpectCleanDrivenRungStudioRun<CLadderLinkDriver>("ladder-link-smoke");
    SmokeTestRelay().Stop();
    unlink(settingsFile.c_str());
    if (hadSettings)
        rename(keptSettings.c_str(), settingsFile.c_str());
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    ASSERT_TRUE(seen.menuClicked) << WhyInputFailed();
    EXPECT_EQ(seen.portPicked, SmokeTestRelayPort().c_str());
    EXPECT_EQ(seen.stationMode, 1);
    EXPECT_EQ(seen.rangeFrom, "5");
    EXPECT_EQ(seen.rangeTo, "8");
    EXPECT_TRUE(seen.searchSeen);
    EXPECT_EQ(seen.linkedMessage, "The relay is linked.");
    EXPECT_TRUE(seen.linked);
    EXPECT_EQ(seen.station, kRelayStation);
    EXPECT_NE(seen.firmwarePane.Find("3.1"), -1) << seen.firmwarePane;
    EXPECT_NE(seen.stationPane.Find("07"), -1) << seen.stationPane;
    EXPECT_FALSE(seen.linkPane.IsEmpty());
    EXPECT_TRUE(seen.languageDialogSeen);
    EXPECT_TRUE(seen.ninthButtonChecked);
    EXPECT_EQ(seen.languageChosen, CModuleLanguageDlg::FIRST_FURTHER_CODE);
    EXPECT_EQ(seen.systemReads, 1);
    EXPECT_EQ(seen.systemWrites, 2);
    EXPECT_EQ(seen.displayValueWrites, 1);
    EXPECT_EQ(seen.pictures.size(), 6u);
}

} // namespace
