// The masked edit on the real backend under a private X server: a dialog
// from a template whose time field has the mask "##:##" takes keys typed
// through the X server, keeps only what the mask allows, and closes with
// the Return key.
#include "smoke/smoke_ids.h"
#include "smoke/support/CFixtureDialogApp.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "edits/CMaskedEdit.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kStepMs = 300;
const UINT kWatchdogMs = 30000;
const int kMaxKeys = 3;

// What the user does in one step: a click into the field and text typed
// there, or keys pressed where the focus already is.
struct KeyStep {
    const char* what;
    const char* clickAndType;
    UINT keys[kMaxKeys];
    const char* expected;
};

const KeyStep kSteps[] = {
    {"letters refused, the colon filled in, nothing past the mask", "1a2345", {}, "12:34"},
    {"backspace inside the text removes nothing", nullptr, {VK_LEFT, VK_LEFT, VK_BACK}, "12:34"},
    {"a letter inside the text changes nothing", nullptr, {'X'}, "12:34"},
    {"a digit inside a full text overwrites", nullptr, {'5'}, "12:54"},
    {"backspace at the end removes the last digit", nullptr, {VK_END, VK_BACK}, "12:5"},
    {"a digit at the end completes the time", nullptr, {'0'}, "12:50"},
};

struct Observed {
    std::vector<CString> texts;
    BOOL allSimulated = TRUE;
    INT_PTR dialogResult = -1;
    BOOL timedOut = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

BOOL RunKeyStep(CWnd* field, const KeyStep& step)
{
    BOOL simulated = step.clickAndType ? WxClickAndType(field, step.clickAndType) : TRUE;
    for (const UINT key : step.keys) {
        if (key != 0)
            simulated = WxPressKey(key) && simulated;
    }
    WxSettle();
    return simulated;
}

// The time field of a switching program; one step of typing per tick.
class CSwitchTimeDialog : public CDialog {
public:
    CSwitchTimeDialog() : CDialog(IDD_SWITCH_TIME), m_time("##:##") {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_time.SubclassDlgItem(IDC_SWITCH_TIME, this);
        SetTimer(kStepTimer, kStepMs);
        SetTimer(kWatchdogTimer, kWatchdogMs);
        return TRUE;
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kWatchdogTimer) {
            Seen().timedOut = TRUE;
            EndDialog(IDCANCEL);
            return;
        }
        KillTimer(kStepTimer);
        // Every step gets the whole watchdog time: a slow machine slows all
        // steps, and only one that hangs should fail the run.
        SetTimer(kWatchdogTimer, kWatchdogMs);
        if (m_nStep < int(std::size(kSteps))) {
            Seen().allSimulated = RunKeyStep(&m_time, kSteps[m_nStep++]) && Seen().allSimulated;
            Seen().texts.push_back(m_time.GetText());
            SetTimer(kStepTimer, kStepMs);
            return;
        }
        SaveScreen("smoke-masked-edit.png", Seen().pictures);
        // Return in the field presses the default button.
        if (!WxPressKey(VK_RETURN))
            EndDialog(IDCANCEL);
    }

    CMaskedEdit m_time;
    DECLARE_MESSAGE_MAP()

private:
    int m_nStep = 0;
};

BEGIN_MESSAGE_MAP(CSwitchTimeDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

}  // namespace

using MaskedEditSmokeTest = XvfbSmokeTest;

TEST_F(MaskedEditSmokeTest, TypedKeysKeepTheMaskAndReturnClosesTheDialog)
{
    const int exitCode = RunSmokeApp<CFixtureDialogApp<CSwitchTimeDialog>>("smoke-masked-edit",
        "MaskedEditSmoke", Seen().dialogResult);
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(seen.timedOut);
    EXPECT_EQ(WxAssertionCount(), 0);
    EXPECT_TRUE(seen.allSimulated) << "keys go through the X server, as the user types them";
    ASSERT_EQ(seen.texts.size(), std::size(kSteps));
    for (size_t i = 0; i < std::size(kSteps); ++i)
        EXPECT_STREQ(seen.texts[i], kSteps[i].expected) << kSteps[i].what;
    EXPECT_EQ(seen.dialogResult, IDOK);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
