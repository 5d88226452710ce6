// Keys in a block dialog of BlockStudio under a private X server: a double
// click on a timer opens its dialog; after a click into the label (not the
// dialog's first field) caret keys, Delete, Backspace, Shift with arrows and
// Ctrl with A, C, V and X act on the label, and the timer number above it
// keeps what it held.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ViewClientPoint.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "fbd_block_dialog_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

const UINT_PTR kStepTimer = 1;
const UINT kStepMs = 300;
const int kMaxKeys = 4;
const int kMaxWaits = 60;   // a loaded machine shows the dialog late

struct Key {
    UINT code;
    UINT modifiers;
};

// One step of the user's: a click into the label, or keys pressed where the
// focus already is; then what the label holds.
struct KeyStep {
    const char* what;
    BOOL clickIntoLabel;
    Key keys[kMaxKeys];
    const char* expectedLabel;
};

const KeyStep kSteps[] = {
    {"a click into the label, End and typing add to its end", TRUE, {{VK_END, 0}, {'X', 0}, {'Y', 0}}, "Blinkxy"},
    {"Left then Delete remove the character after the caret", FALSE, {{VK_LEFT, 0}, {VK_DELETE, 0}}, "Blinkx"},
    {"Home then Delete remove the first character", FALSE, {{VK_HOME, 0}, {VK_DELETE, 0}}, "linkx"},
    {"End then Backspace remove the last character", FALSE, {{VK_END, 0}, {VK_BACK, 0}}, "link"},
    {"Shift+Left selects what Delete removes", FALSE, {{VK_LEFT, WX_KEY_SHIFT}, {VK_LEFT, WX_KEY_SHIFT}, {VK_DELETE, 0}}, "li"},
    {"Ctrl+A selects the whole label for a typed key", FALSE, {{'A', WX_KEY_CONTROL}, {'Q', 0}}, "q"},
    {"Ctrl+A, Ctrl+C, End and Ctrl+V copy the label after itself", FALSE,
     {{'A', WX_KEY_CONTROL}, {'C', WX_KEY_CONTROL}, {VK_END, 0}, {'V', WX_KEY_CONTROL}}, "qq"},
    {"Shift+Home and Ctrl+X cut the whole label", FALSE, {{VK_HOME, WX_KEY_SHIFT}, {'X', WX_KEY_CONTROL}}, ""},
};

struct Observed {
    BOOL clicked = TRUE;
    BOOL allSimulated = TRUE;
    BOOL dialogFound = TRUE;
    std::vector<CString> labels;
    std::vector<CString> numbers;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

BOOL PressKeys(const KeyStep& step)
{
    BOOL simulated = TRUE;
    for (const Key& key : step.keys) {
        if (key.code != 0)
            simulated = WxPressKey(key.code, key.modifiers) && simulated;
    }
    WxSettle();
    return simulated;
}

// Runs the key steps in the dialog the double click opened, from inside its
// modal loop, one step a tick, and closes it with Escape. Until the dialog
// shows, the ticks only wait for it.
class CDialogKeys : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kStepTimer, kStepMs);
    }

    void OnTimer(UINT_PTR)
    {
        KillTimer(kStepTimer);
        CWnd* focus = GetFocus();
        CWnd* dialog = focus ? focus->GetParent() : nullptr;
        CWnd* label = dialog ? dialog->GetDlgItem(IDC_BLOCK_LABEL) : nullptr;
        CWnd* number = dialog ? dialog->GetDlgItem(IDC_BLOCK_NUMBER) : nullptr;
        if ((!label || !number) && ++m_nWaits < kMaxWaits) {
            SetTimer(kStepTimer, kStepMs);
            return;
        }
        if (!label || !number) {
            Seen().dialogFound = FALSE;
            return;
        }
        if (m_nStep >= int(std::size(kSteps))) {
            PressInModalDialog(VK_ESCAPE);
            return;
        }
        const KeyStep& step = kSteps[m_nStep++];
        if (step.clickIntoLabel)
            Seen().allSimulated = WxClickAndType(label, "") && Seen().allSimulated;
        Seen().allSimulated = PressKeys(step) && Seen().allSimulated;
        CString text;
        label->GetWindowText(text);
        Seen().labels.push_back(text);
        number->GetWindowText(text);
        Seen().numbers.push_back(text);
        if (m_nStep == 1)
            SaveScreen("blockstudio-timer-dialog-keys.png", Seen().pictures);
        SetTimer(kStepTimer, kStepMs);
    }

    DECLARE_MESSAGE_MAP()

private:
    int m_nStep = 0;
    int m_nWaits = 0;
};

BEGIN_MESSAGE_MAP(CDialogKeys, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("timer dialog keys smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                CItemBase& timer = AddUnwiredBlock(*view, BlockType::Timer, "B001", 100, 100);
                timer.m_strLabel = "Blink";
                view->Redraw(TRUE);
            }
            return TRUE;
        case 2:
            if (view) {
                m_keys.Arm();
                Seen().clicked = WxDoubleClickAt(view, ViewClientPoint(*view, CPoint(130, 130)));
            }
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    CDialogKeys m_keys;
};

} // namespace

using TimerDialogKeysSmokeTest = XvfbSmokeTest;

TEST_F(TimerDialogKeysSmokeTest, KeysActOnTheLabelThatHasTheFocus)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-timer-dialog-keys");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_TRUE(seen.allSimulated);
    EXPECT_TRUE(seen.dialogFound);
    ASSERT_EQ(seen.labels.size(), std::size(kSteps));
    const CString number = seen.numbers.front();
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        EXPECT_STREQ(seen.labels[i], kSteps[i].expectedLabel) << kSteps[i].what;
        EXPECT_STREQ(seen.numbers[i], number) << kSteps[i].what;
    }
    EXPECT_EQ(seen.pictures.size(), 1u);
}
