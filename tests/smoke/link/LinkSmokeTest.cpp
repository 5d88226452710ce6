// BlockStudio under a private X server on fresh settings: Link Com Port from
// the menu lists the test relay's pseudo-terminal, named through the extra
// ports setting, first; OK alone, clicked, links the program to that relay,
// which the program says in a message.
// The dialog and the linked program are pictured for a person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ListedRelaySmokeTest.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"

#include "app/CMainFrame.h"
#include "diagram/Globals.h"
#include "dialogs/link/CCommSettingsFile.h"
#include "document/CTamblePCDoc.h"
#include "link/CLinkPort.h"
#include "relay/CTestRelayMemory.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "common_link_dialog_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kOkTimer = 1;
const UINT kOkMs = 1000;

struct Observed {
    BOOL clicked = TRUE;
    std::string shownPort;
    BOOL linked = FALSE;
    BOOL opened = FALSE;
    std::string savedPort;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Pictures the Link Com Port dialog as it opens and clicks its OK, from
// inside its modal loop; then pictures and answers the message that the
// relay is linked.
class COkClicker : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kOkTimer, kOkMs);
    }
    // A loaded machine can open the dialog after the first tick: the clicker
    // waits for it (the step driver's watchdog bounds the wait).
    void OnTimer(UINT_PTR)
    {
        if (m_bClicked) {
            // The link's message, the tick after OK: pictured and answered.
            KillTimer(kOkTimer);
            SaveScreen("blockstudio-link-message.png", Seen().pictures);
            WxPressKey(VK_RETURN);
            return;
        }
        CDialog* dialog = ModalDialogWithFocus();
        if (!dialog)
            return;
        m_bClicked = TRUE;
        if (auto* ports = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_LINK_PORT)))
            Seen().shownPort = ports->GetWindowText().str();
        SaveScreen("blockstudio-link-com-port.png", Seen().pictures);
        CWnd* ok = dialog->GetDlgItem(IDOK);
        CRect button;
        ok->GetClientRect(&button);
        Seen().clicked = Seen().clicked && WxClickAt(ok, button.CenterPoint());
    }

private:
    BOOL m_bClicked = FALSE;

    static CDialog* ModalDialogWithFocus()
    {
        for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent())
            if (wnd->IsKindOf(RUNTIME_CLASS(CDialog)))
                return static_cast<CDialog*>(wnd)->IsModal() ? static_cast<CDialog*>(wnd) : nullptr;
        return nullptr;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COkClicker, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("link smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                AfxGetApp()->WriteProfileString("Link", "ExtraPorts", ListedRelay()->Port().c_str());
                CTestRelayMemory memory;
                memory.m_nModel = CTamblePCView::GetBrandModelCode(view->GetDocument()->m_nModelIndex);
                ListedRelay()->Relay().UseMemory(memory);
                // The clock the linked program's poll reads.
                ListedRelay()->Relay().SetReply("BRR", "0312345624" "1210");
                Seen().clicked = WxClickMenuTitle(&main, "Operation");
            }
            return TRUE;
        case 2:
            // The dialog runs within the click; the clicker answers it.
            m_clicker.Arm();
            Seen().clicked = Seen().clicked && WxClickMenuItem(&main, "Operation", "Link Com Port...");
            return TRUE;
        case 3:
            if (view) {
                Seen().linked = view->m_bLinked;
                Seen().opened = g_LinkPort.IsOpen();
                Seen().savedPort = CCommSettingsFile(g_strProgramDir).ReadPort().str();
                view->Redraw(TRUE);
                WxProcessEventsFor(200);
                SaveScreen("blockstudio-linked.png", Seen().pictures);
            }
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        if (view)
            view->m_bLinked = 0;
        g_LinkPort.Close();
    }

private:
    COkClicker m_clicker;
};

} // namespace

using LinkSmokeTest = ListedRelaySmokeTest;

TEST_F(LinkSmokeTest, OkAloneLinksToTheFirstListedPort)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-link");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << "input cannot be simulated on this display";
    EXPECT_EQ(seen.shownPort, ListedRelay()->Port());
    EXPECT_TRUE(seen.linked);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.savedPort, ListedRelay()->Port());
    EXPECT_EQ(seen.pictures.size(), 3u);
}
