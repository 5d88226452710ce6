// RungStudio's analog ramp page under a private X server, typed into one
// real key press at a time: after every key the field's text and the value
// the page stores are read. A digit the field refuses (the ramp time past
// 3276.7 s, a level past 32767) leaves both as they were; Ctrl and Alt
// chords type nothing, and Ctrl+A selects the field's text, also in the
// element number list, whose hexadecimal keys choose a number.
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/element/pages/CAnalogRampPageDlg.h"
#include "operands/AnalogOperand.h"
#include "operands/OperandKinds.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

enum class Field { Number, RampTime, Level };

// One key pressed, and what the field shows and the page keeps after it.
struct Keystroke {
    const char* what;
    Field field;
    BOOL clickFirst;   // a click at the field's start puts the caret there first
    UINT key;
    UINT modifiers;
    const char* text;
    int value;
};

// Mode 2 of the ramp: the time "0010.0" (tenths of a second), level 0 "00000".
const Keystroke kKeys[] = {
    {"Ctrl+A in the number list chooses no number", Field::Number, FALSE, 'A', WX_KEY_CONTROL, "01", 1},
    {"Alt+B in the number list chooses no number", Field::Number, FALSE, 'B', WX_KEY_ALT, "01", 1},
    {"3 over the thousands", Field::RampTime, TRUE, '3', WX_KEY_PLAIN, "3010.0", 30100},
    {"2 over the hundreds", Field::RampTime, FALSE, '2', WX_KEY_PLAIN, "3210.0", 32100},
    {"7 over the tens", Field::RampTime, FALSE, '7', WX_KEY_PLAIN, "3270.0", 32700},
    {"6 over the units", Field::RampTime, FALSE, '6', WX_KEY_PLAIN, "3276.0", 32760},
    {"8 over the tenths is past 3276.7 s: refused", Field::RampTime, FALSE, '8', WX_KEY_PLAIN, "3276.0", 32760},
    {"Ctrl+A selects the time", Field::RampTime, FALSE, 'A', WX_KEY_CONTROL, "3276.0", 32760},
    {"Ctrl+5 types nothing", Field::RampTime, FALSE, '5', WX_KEY_CONTROL, "3276.0", 32760},
    {"Alt+5 types nothing", Field::RampTime, FALSE, '5', WX_KEY_ALT, "3276.0", 32760},
    {"1 replaces the selected time", Field::RampTime, FALSE, '1', WX_KEY_PLAIN, "1", 10},
    {"2 after it", Field::RampTime, FALSE, '2', WX_KEY_PLAIN, "12", 120},
    {"3 over the first digit of level 0", Field::Level, TRUE, '3', WX_KEY_PLAIN, "30000", 30000},
    {"2", Field::Level, FALSE, '2', WX_KEY_PLAIN, "32000", 32000},
    {"7", Field::Level, FALSE, '7', WX_KEY_PLAIN, "32700", 32700},
    {"6", Field::Level, FALSE, '6', WX_KEY_PLAIN, "32760", 32760},
    {"8 makes 32768, past the range: refused", Field::Level, FALSE, '8', WX_KEY_PLAIN, "32760", 32760},
    {"Ctrl+7 types nothing", Field::Level, FALSE, '7', WX_KEY_CONTROL, "32760", 32760},
    {"End", Field::Level, FALSE, VK_END, WX_KEY_PLAIN, "32760", 32760},
    {"Left", Field::Level, FALSE, VK_LEFT, WX_KEY_PLAIN, "32760", 32760},
    {"7 over the last digit makes 32767", Field::Level, FALSE, '7', WX_KEY_PLAIN, "32767", 32767},
};

struct Seen {
    CString text;
    int value = -1;
};

struct Observed : SmokeWalkNotes {
    BOOL pageShown = FALSE;
    int mode = -1;
    std::vector<Seen> seen;
};

Observed& Noted()
{
    static Observed observed;
    return observed;
}

int FieldControl(Field field)
{
    switch (field) {
    case Field::Number: return IDC_ELEMENT_NUMBER;
    case Field::RampTime: return IDC_RAMP_TIME;
    default: return IDC_ANALOG_VALUE_1;
    }
}

int StoredValue(CAnalogRampPageDlg& page, Field field)
{
    if (field == Field::Number)
        return page.m_nIndex + 1;
    const OperandField bytes = field == Field::RampTime ? page.m_scaleOrTime.Bytes() : page.m_levels[0].Bytes();
    return IsAnalogConstant(bytes) ? AnalogConstantValue(bytes) : -1;
}

class CLadderKeystrokesDriver : public CElementDialogDriver {
public:
    CLadderKeystrokesDriver() : CElementDialogDriver("RungStudio keystrokes into the ramp page") {}

protected:
    // Steps: open AR01, open the mode list, choose mode 2, then one key a
    // step, each read at the start of the next.
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView*) override
    {
        CAnalogRampPageDlg* page = m_pDialog ? &m_pDialog->m_pageAR : nullptr;
        if (step == 1) {
            OpenElementDialog(kKindRamp, 1);
            return TRUE;
        }
        if (!page || !page->m_hWnd || !page->IsWindowVisible())
            return FALSE;
        if (step == 2) {
            Noted().pageShown = TRUE;
            return ClickArrow(page->GetDlgItem(IDC_PAGE_MODE));
        }
        if (step == 3)
            return PressDown(1);
        const int key = step - 4;
        if (key > 0)
            NoteKey(*page, kKeys[key - 1]);
        if (key == 0) {
            Noted().mode = page->GetDlgItem(IDC_RAMP_TIME)->IsWindowVisible() ? 2 : 1;
            SaveScreen("ladder-keystrokes-mode2.png", Noted().pictures);
        }
        if (key >= int(std::size(kKeys))) {
            SaveScreen("ladder-keystrokes-typed.png", Noted().pictures);
            WxPressKey(VK_ESCAPE);
            return FALSE;
        }
        PressKey(*page, kKeys[key]);
        return TRUE;
    }

private:
    static void NoteKey(CAnalogRampPageDlg& page, const Keystroke& keystroke)
    {
        CWnd* control = page.GetDlgItem(FieldControl(keystroke.field));
        Noted().seen.push_back({control ? control->GetWindowText() : CString("?"), StoredValue(page, keystroke.field)});
    }

    static void PressKey(CAnalogRampPageDlg& page, const Keystroke& keystroke)
    {
        CWnd* control = page.GetDlgItem(FieldControl(keystroke.field));
        if (control && (keystroke.field == Field::Number || keystroke.clickFirst))
            control->SetFocus();
        if (keystroke.clickFirst && control)
            Noted().Note(WxClickAt(control, CPoint(3, 4)) && WxPressKey(VK_HOME));
        Noted().Note(WxPressKey(keystroke.key, keystroke.modifiers));
    }
};

using LadderKeystrokesSmokeTest = XvfbSmokeTest;

TEST_F(LadderKeystrokesSmokeTest, ARefusedKeyOrAChordLeavesTheTextAndTheStoredValue)
{
    ExpectCleanDrivenRungStudioRun<CLadderKeystrokesDriver>("ladder-keystrokes-smoke");
    const Observed& noted = Noted();
    EXPECT_TRUE(noted.input) << "keys go through the X server";
    EXPECT_TRUE(noted.pageShown);
    EXPECT_EQ(noted.mode, 2);
    ASSERT_EQ(noted.seen.size(), std::size(kKeys));
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        EXPECT_STREQ(noted.seen[i].text, kKeys[i].text) << kKeys[i].what;
        EXPECT_EQ(noted.seen[i].value, kKeys[i].value) << kKeys[i].what;
    }
    EXPECT_EQ(noted.pictures.size(), 2u);
}

} // namespace
