// Every dialog template of both editors, made by the window layer on the
// real toolkit with its fonts: each control lies inside the dialog's client
// area, and each label, button, check box, radio button and group box has
// the room the toolkit needs to draw its whole text. The dialogs whose texts
// were seen cut are also opened as the user opens them, with the choices
// their combo boxes get, and pictured.
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/link/CPasswordDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "common_link_dialog_ids.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxDialogSight.h"
#include "core/CResourceLibrary.h"
#include "core/ResDialogTemplate.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Observed {
    std::vector<std::string> libraries;  // the libraries looked through
    int dialogs = 0;
    std::vector<std::string> faults;     // one line for each control that does not fit
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

const UINT_PTR kLookTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kLookMs = 300;
const UINT kWatchdogMs = 30000;

std::string Describe(const std::string& library, UINT id, CWnd* control)
{
    CString text;
    control->GetWindowText(text);
    return library + " dialog " + std::to_string(id) + " control " +
        std::to_string(control->GetDlgCtrlID()) + " \"" + text.str() + "\"";
}

void CheckControls(const std::string& library, UINT id, const WxDialogSight& sight)
{
    const CRect client(0, 0, sight.client.cx, sight.client.cy);
    for (const WxControlSight& seen : sight.controls) {
        if (!seen.shown)
            continue;
        CRect inside;
        if (!inside.IntersectRect(seen.rect, client) || inside != seen.rect)
            Seen().faults.push_back(Describe(library, id, seen.control) + " lies outside the dialog");
        if (seen.hasText && (seen.neededWidth > seen.rect.Width() || seen.neededHeight > seen.rect.Height()))
            Seen().faults.push_back(Describe(library, id, seen.control) + " cuts its text: needs " +
                                    std::to_string(seen.neededWidth) + "x" + std::to_string(seen.neededHeight) +
                                    ", has " + std::to_string(seen.rect.Width()) + "x" +
                                    std::to_string(seen.rect.Height()));
    }
}

// Runs a dialog of the program's own as the user opens it (its texts and
// choices given as it starts), looks at it once it is on the screen, takes
// its picture and cancels it.
class CShownDialogLook : public CWnd {
public:
    void Start()
    {
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    }

    void Look(CDialog& dialog, const char* name)
    {
        m_pDialog = &dialog;
        m_name = name;
        SetTimer(kLookTimer, kLookMs);
        SetTimer(kWatchdogTimer, kWatchdogMs);
        dialog.DoModal();
        KillTimer(kWatchdogTimer);
        m_pDialog = nullptr;
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kWatchdogTimer) {
            std::fprintf(stderr, "dialog fit smoke test: %s did not close\n", m_name);
            std::_Exit(2);
        }
        KillTimer(kLookTimer);
        if (!m_pDialog || !m_pDialog->m_hWnd || !WxIsShownOnScreen(m_pDialog)) {
            SetTimer(kLookTimer, kLookMs);
            return;
        }
        WxDialogSight sight;
        if (WxSeeDialog(m_pDialog, sight))
            CheckControls(m_name, m_pDialog->GetDlgCtrlID(), sight);
        SaveScreen((std::string("dialog-fit-") + m_name + ".png").c_str(), Seen().pictures);
        m_pDialog->EndDialog(IDCANCEL);
    }

private:
    CDialog* m_pDialog = nullptr;
    const char* m_name = "";

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CShownDialogLook, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Set RTC's template with the choices its combo boxes get as it starts
// (the dialog itself starts on a program's view).
class CSetRtcChoicesDlg : public CDialog {
public:
    CSetRtcChoicesDlg() : CDialog(CSetRTCDlg::IDD, nullptr) {}

    BOOL OnInitDialog() override
    {
        const struct {
            int combo;
            UINT firstText;
            int count;
        } lists[] = {{IDC_SETRTC_WEEKDAY, IDS_SETRTC_SUNDAY, 7},   {IDC_SETRTC_DST_MODE, IDS_SETRTC_DST_OFF, 4},
                     {IDC_SETRTC_RULE1, IDS_SETRTC_JANUARY, 12},  {IDC_SETRTC_RULE2, IDS_SETRTC_WEEK_FIRST, 5},
                     {IDC_SETRTC_RULE3, IDS_SETRTC_SUNDAY, 7},    {IDC_SETRTC_RULE4, IDS_SETRTC_JANUARY, 12},
                     {IDC_SETRTC_RULE5, IDS_SETRTC_WEEK_FIRST, 5}};
        for (const auto& list : lists) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(list.combo));
            for (int entry = 0; entry < list.count; ++entry) {
                CString text;
                text.LoadString(list.firstText + UINT(entry));
                combo->AddString(text);
            }
            combo->SetCurSel(0);
        }
        return CDialog::OnInitDialog();
    }
};

class CDialogFitApp : public CWinApp {
public:
    CDialogFitApp() : CWinApp("DialogFitSmoke") {}

    BOOL InitInstance() override
    {
        // Page templates are made inside a window, as their dialogs do.
        CWnd host;
        host.CreateEx(0, "#32770", "Host", WS_POPUP | WS_CAPTION, CRect(0, 0, 900, 700), nullptr, 0);
        for (const char* name : {"FBDsrc", "RungStudiodll"})
            LookThrough(name, host);
        host.DestroyWindow();
        LookAtDialogsSeenCut();
        return FALSE;
    }

private:
    // The dialogs whose texts were seen cut, with what they show.
    void LookAtDialogsSeenCut()
    {
        CResourceLibrary library;
        if (!library.Load(SUITE_BIN_DIR "/FBDsrc"))
            return;
        AfxSetResourceHandle(&library);
        CShownDialogLook look;
        look.Start();
        CPasswordDlg password;
        look.Look(password, "relay-password");
        CSetRtcChoicesDlg clock;
        look.Look(clock, "set-rtc");
        look.DestroyWindow();
        AfxSetResourceHandle(nullptr);
    }

    void LookThrough(const char* name, CWnd& host)
    {
        CResourceLibrary library;
        if (!library.Load((std::string(SUITE_BIN_DIR) + "/" + name).c_str()))
            return;
        Seen().libraries.push_back(name);
        AfxSetResourceHandle(&library);
        for (WORD id : library.IdsOfType(RT_DIALOG))
            LookAt(name, id, host);
        AfxSetResourceHandle(nullptr);
    }

    void LookAt(const char* library, UINT id, CWnd& host)
    {
        ResDialogTemplate dialogTemplate;
        if (!dialogTemplate.Load(id))
            return;
        CDialog dialog;
        if (!dialog.Create(id, (dialogTemplate.m_dwStyle & WS_CHILD) ? &host : nullptr))
            return;
        ++Seen().dialogs;
        // Shown, the controls draw with the dialog's font.
        dialog.ShowWindow(SW_SHOWNA);
        WxDialogSight sight;
        if (WxSeeDialog(&dialog, sight))
            CheckControls(library, id, sight);
        dialog.DestroyWindow();
    }
};

}  // namespace

using DialogFitSmokeTest = XvfbSmokeTest;

TEST_F(DialogFitSmokeTest, EveryControlLiesInsideItsDialogAndShowsItsWholeText)
{
    EXPECT_EQ(RunSmokeApp<CDialogFitApp>("smoke-dialog-fit"), 0);
    const Observed& seen = Seen();
    EXPECT_EQ(seen.libraries, (std::vector<std::string>{"FBDsrc", "RungStudiodll"}));
    EXPECT_GT(seen.dialogs, 50);
    EXPECT_EQ(seen.pictures.size(), 2u);
    std::string faults;
    for (const std::string& fault : seen.faults)
        faults += fault + "\n";
    EXPECT_TRUE(seen.faults.empty()) << seen.faults.size() << " controls do not fit:\n" << faults;
    EXPECT_EQ(WxAssertionCount(), 0);
}
