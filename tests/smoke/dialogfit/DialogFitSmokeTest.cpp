// Every dialog template of both editors and the launcher, made by the
// window layer on the real toolkit with its fonts, at the desktop's text
// size (GDK_DPI_SCALE; the program runs once for each size tried): each
// control lies inside the dialog's client area and inside the group box it
// lies in in the template, lies on no control it lay apart from in the
// template, no text runs into a text or a control, each heading heads its
// fields, and each label, button, check box, radio button and group box has
// the room the toolkit needs to draw its whole text (see DialogFitFaults.h).
// The element dialog is opened as the user opens it and each of its pages
// looked at in turn, Ctrl+PageDown going from tab to tab, and again once
// its last mode was chosen from its mode list: the dialog keeps the size
// it opened with throughout. Every edit shows its whole value and nothing
// lies under a group's caption. From a text size of 1.5 on, on a 1280x1024
// screen, each dialog and each page of the element dialog must lie whole
// on the screen with its buttons' texts shown. The dialogs whose texts were seen cut are also opened as the user
// opens them, with the choices their combo boxes get, and pictured; Set ID
// and the other dialogs the user opens are looked at so by the walks that
// open them. The dialogs whose texts are capped and have no form (the
// program information, user glyphs, find and replace, symbol name, address
// and password dialogs) are opened as the program makes them at every text
// size: no field is wider than its template made it, each lies whole on
// the work area, and the program information and user glyphs open at their
// templates' sizes.
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbDisplay.h"

#include "dialogs/CLadderSelectModelDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CSymbolTableDlg.h"
#include "dialogs/element/ElementTabs.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "dialogs/hmi/CLadderLcdTextDlg.h"
#include "dialogs/link/CIPAddressDlg.h"
#include "dialogs/link/CNewPasswordDlg.h"
#include "dialogs/link/CPasswordChangeDlg.h"
#include "dialogs/link/CPasswordDlg.h"
#include "dialogs/link/CSetDeviceIPDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"
#include "common_link_dialog_ids.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "grid/CLadderGrid.h"
#include "grid/ElementParamArea.h"
#include "rungstudio_element_ids.h"
#include "operands/OperandKinds.h"

#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxDialogSight.h"
#include "backend/wx/WxTabAutomation.h"
#include "core/CResourceLibrary.h"
#include "core/ResDialogTemplate.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {


// The desktop's text size, as pictures name it.
std::string ScaleName()
{
    const char* scale = std::getenv("GDK_DPI_SCALE");
    return scale ? scale : "1";
}

// The element dialog's pages pictured, with the text size in their names.
const char* const kPicturedPages[] = {"P", "AR", "T", "C", "PI"};

struct Observed {
    std::vector<std::string> libraries;  // the libraries looked through
    int dialogs = 0;
    int elementPages = 0;
    int elementTabs = 0;
    int modeChanges = 0;                 // of the element pages
    int lastModes = 0;                   // changes that reached the last mode
    std::vector<std::string> faults;     // one line for each control that does not fit
    std::vector<std::string> pictures;
    std::deque<std::string> cappedNames; // the dialogs with capped texts looked at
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

void Note(const std::vector<std::string>& faults)
{
    Seen().faults.insert(Seen().faults.end(), faults.begin(), faults.end());
}

void Check(CDialog& dialog, const std::string& name)
{
    Note(DialogFaultsAtTextSize(dialog, name));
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

    // `capped`: the dialog's texts have limits, which give no field room;
    // with `wholeSize` it opens at its template's size too.
    void Look(CDialog& dialog, const char* name, BOOL capped = FALSE, BOOL wholeSize = FALSE)
    {
        if (capped)
            m_plain = MadePlainly(dialog.GetTemplateID());
        m_pDialog = &dialog;
        m_name = name;
        m_bCapped = capped;
        m_bWholeSize = wholeSize;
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
        Check(*m_pDialog, m_name);
        if (m_bCapped)
            Note(TemplateSizeFaults(*m_pDialog, m_name, m_plain, m_bWholeSize));
        SaveScreen((std::string("dialog-fit-") + m_name + ".png").c_str(), Seen().pictures);
        m_pDialog->EndDialog(IDCANCEL);
    }

private:
    CDialog* m_pDialog = nullptr;
    const char* m_name = "";
    BOOL m_bCapped = FALSE;
    BOOL m_bWholeSize = FALSE;
    PlainTemplate m_plain;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CShownDialogLook, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// The element dialog of the model that offers every tab, opened on Q01 of
// a new program as the grid's element editor opens it; once it is shown,
// each tab's page is looked at and Ctrl+PageDown goes on to the next tab.
class CElementPagesLook : public CWnd {
public:
    void Look()
    {
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        // The document reads the model files from the program folder.
        g_strProgramDir = SUITE_BIN_DIR "/";
        CQM5LADDERDoc document;
        document.m_nModelCode = kEveryTabModel;
        CLadderGrid program;
        program.InitElementTables();
        CCoilParamDlg dialog(nullptr);
        dialog.m_pDoc = &document;
        dialog.m_nKind = dialog.m_nCellKind = kKindOutput;
        PackElementParamArea(program, dialog.m_abParamArea);
        m_pDialog = &dialog;
        SetTimer(kLookTimer, kLookMs);
        SetTimer(kWatchdogTimer, kWatchdogMs);
        dialog.DoModal();
        KillTimer(kWatchdogTimer);
        m_pDialog = nullptr;
        DestroyWindow();
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kWatchdogTimer) {
            std::fprintf(stderr, "dialog fit smoke test: the element dialog did not close\n");
            std::_Exit(2);
        }
        KillTimer(kLookTimer);
        if (!m_pDialog || !m_pDialog->m_hWnd || !WxIsShownOnScreen(m_pDialog)) {
            SetTimer(kLookTimer, kLookMs);
            return;
        }
        LookAtEveryPage();
        m_pDialog->EndDialog(IDCANCEL);
    }

private:
    // Model code bits: PWM elements (P), data link and MODBUS elements (L, MU).
    static const int kEveryTabModel = 0x08 | 0x04 | 0x20;

    void LookAtEveryPage()
    {
        CTabCtrl& tabs = m_pDialog->m_tabCtrl;
        Seen().elementTabs = tabs.GetItemCount();
        m_opened = WindowSize();
        for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
            // The watchdog waits for a page that does not come, not for all
            // of them, which a loaded machine shows more slowly.
            SetTimer(kWatchdogTimer, kWatchdogMs);
            WxSettle();
            if (WxShownTab(&tabs) != tab)
                break;
            const CString label = tabs.GetItemText(tab);
            const std::string name = std::string("element dialog, tab ") + label.str();
            Check(*m_pDialog, name);
            CheckSize(name);
            ChangeModes(name);
            ++Seen().elementPages;
            for (const char* pictured : kPicturedPages) {
                if (label == pictured)
                    SaveScreen(("element-page-" + std::string(pictured) + "-text-" + ScaleName() + ".png").c_str(),
                               Seen().pictures);
            }
            WxPressKey(VK_NEXT, WX_KEY_CONTROL);
        }
    }

    CSize WindowSize() const
    {
        CRect window;
        m_pDialog->GetWindowRect(&window);
        return window.Size();
    }

    // The dialog keeps the size it opened with from tab to tab and mode to
    // mode.
    void CheckSize(const std::string& name)
    {
        const CSize now = WindowSize();
        if (now != m_opened)
            Seen().faults.push_back(name + ": the dialog is " + std::to_string(now.cx) + "x"
                                    + std::to_string(now.cy) + ", opened " + std::to_string(m_opened.cx) + "x"
                                    + std::to_string(m_opened.cy));
    }

    // The shown page's mode list, where it has one the user can choose in.
    CWnd* ShownModeList() const
    {
        for (CWnd* child : m_pDialog->GetChildren()) {
            auto* page = dynamic_cast<CDialog*>(child);
            CWnd* list = page && page->IsWindowVisible() ? page->GetDlgItem(IDC_PAGE_MODE) : nullptr;
            if (list && list->IsWindowVisible() && list->IsWindowEnabled())
                return list;
        }
        return nullptr;
    }

    // The page's last mode chosen from its list as a user does (the one
    // with the most to show: the counter's gate time, the PWM's pulse
    // output), and the page looked at again.
    void ChangeModes(const std::string& name)
    {
        auto* list = static_cast<CComboBox*>(ShownModeList());
        if (!list || list->GetCount() < 2)
            return;
        ClickArrow(list);
        WxSettle();
        for (int move = list->GetCurSel(); move < list->GetCount() - 1; ++move)
            WxPressKey(VK_DOWN);
        WxPressKey(VK_RETURN);
        WxSettle();
        const std::string step = name + ", mode entry " + std::to_string(list->GetCurSel());
        Check(*m_pDialog, step);
        CheckSize(step);
        ++Seen().modeChanges;
        if (list->GetCurSel() == list->GetCount() - 1)
            ++Seen().lastModes;
        // The mode list keeps Ctrl+PageDown for itself: the walk goes on to
        // the next tab from the number list, where the page started.
        if (CWnd* number = list->GetParent()->GetDlgItem(IDC_ELEMENT_NUMBER))
            number->SetFocus();
        WxSettle();
    }

    CCoilParamDlg* m_pDialog = nullptr;
    CSize m_opened;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CElementPagesLook, CWnd)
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
        for (const char* name : {"FBDsrc", "RungStudiodll", "SuiteLauncher.res"})
            LookThrough(name, host);
        host.DestroyWindow();
        LookAtElementPages();
        if (!LargestTextSize())
            LookAtDialogsSeenCut();
        return FALSE;
    }

private:
    void LookAtElementPages()
    {
        CResourceLibrary library;
        if (!library.Load(SUITE_BIN_DIR "/RungStudiodll"))
            return;
        AfxSetResourceHandle(&library);
        CElementPagesLook look;
        look.Look();
        LookAtLadderSelectModel();
        AfxSetResourceHandle(nullptr);
    }

    // RungStudio's Select Model with the description of its first model,
    // whose lines were seen cut at the larger text sizes.
    void LookAtLadderSelectModel()
    {
        static const std::string name = "ladder-select-model-text-" + ScaleName();
        CShownDialogLook look;
        look.Start();
        CLadderSelectModelDlg selectModel;
        look.Look(selectModel, name.c_str());
        LookAtCappedTexts(look);
        look.DestroyWindow();
    }

    // The dialogs of RungStudio and of both editors whose texts have limits
    // and no form, as the program makes them, at every text size: no limit
    // widens a field. The program information and the user glyphs open at
    // their templates' sizes.
    static void LookAtCappedTexts(CShownDialogLook& look)
    {
        CProgramInfoDlg programInfo;
        programInfo.m_strText[0] = "Pump";
        LookCapped(look, programInfo, "program-information", TRUE);
        LookCapped<CLadderLcdTextDlg>(look, "user-glyphs", TRUE);
        LookCapped<CSymbolTableDlg>(look, "symbol-name");
        LookCapped<CLadderFindDlg>(look, "find");
        LookCapped<CLadderReplaceDlg>(look, "replace");
        LookCapped<CIPAddressDlg>(look, "ip-address");
        LookCapped<CSetDeviceIPDlg>(look, "device-ip");
        LookCapped<CPasswordDlg>(look, "password");
        LookCapped<CNewPasswordDlg>(look, "new-password");
        LookCapped<CPasswordChangeDlg>(look, "password-change");
    }

    // The dialog as the program makes it, with nothing given to it.
    template <typename Dialog>
    static void LookCapped(CShownDialogLook& look, const char* name, BOOL wholeSize = FALSE)
    {
        Dialog dialog;
        LookCapped(look, dialog, name, wholeSize);
    }

    static void LookCapped(CShownDialogLook& look, CDialog& dialog, const char* name, BOOL wholeSize = FALSE)
    {
        Seen().cappedNames.push_back(std::string(name) + "-text-" + ScaleName());
        look.Look(dialog, Seen().cappedNames.back().c_str(), TRUE, wholeSize);
    }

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
        // Pages are looked at in the dialog that lays them out.
        if (LargestTextSize() && (dialogTemplate.m_dwStyle & WS_CHILD)) {
            dialog.DestroyWindow();
            return;
        }
        // Shown, the controls draw with the dialog's font.
        dialog.ShowWindow(SW_SHOWNA);
        Check(dialog, std::string(library) + " dialog " + std::to_string(id));
        dialog.DestroyWindow();
    }
};

}  // namespace

// A private X server with a screen of 1024x768, or of 1280x1024 from the
// largest text size on.
class DialogFitSmokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_display.Start(LargestTextSize() ? "1280x1024x24" : "1024x768x24"))
            GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    }

private:
    XvfbDisplay m_display;
};

TEST_F(DialogFitSmokeTest, EveryControlLiesInItsPlaceAndShowsItsWholeText)
{
    EXPECT_EQ(RunSmokeApp<CDialogFitApp>("smoke-dialog-fit"), 0);
    const Observed& seen = Seen();
    EXPECT_EQ(seen.libraries, (std::vector<std::string>{"FBDsrc", "RungStudiodll", "SuiteLauncher.res"}));
    EXPECT_GT(seen.dialogs, 50);
    // Every tab of the model that offers them all.
    EXPECT_GT(seen.elementTabs, 12);
    EXPECT_EQ(seen.elementPages, seen.elementTabs);
    // The last mode on the timer, counter, clock, comparator, PWM and the
    // other pages with modes.
    EXPECT_GE(seen.modeChanges, 5);
    EXPECT_EQ(seen.lastModes, seen.modeChanges);
    EXPECT_EQ(seen.cappedNames.size(), 10u);
    EXPECT_EQ(seen.pictures.size(),
              std::size(kPicturedPages) + 1 + seen.cappedNames.size() + (LargestTextSize() ? 0u : 2u));
    EXPECT_TRUE(seen.faults.empty()) << seen.faults.size() << " controls do not fit:\n" << FaultLines(seen.faults);
    EXPECT_EQ(WxAssertionCount(), 0);
}
