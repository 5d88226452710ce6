// RungStudio's analog ramp page under a private X server, typed into one
// real key press at a time: after every key the field's text and the value
// the page stores are read. Each field shape of the page is typed into (the
// scale "##.##", the ramp time "####.#", the integer levels and the
// hexadecimal element number list), with a digit at every position that
// makes the value too large: the field refuses it and both stay as they
// were. Ctrl and Alt chords type nothing and choose no number, and Ctrl+A
// selects the field's text.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/PointKey.h"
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

enum class Field { Number, Scale, RampTime, Level };

// One key pressed in a mode of the ramp, and what the field shows and the
// page keeps after it. A caret of 0 or more is put there first, as a user
// does: a click into the field, Home, then Right that many times.
struct Keystroke {
    const char* what;
    int mode;
    Field field;
    int caret;
    UINT key;
    UINT modifiers;
    const char* text;
    int value;
};

const int kKeepCaret = -1;

// Mode 1 first (a new AR01): the scale "01.00" (hundredths, 0.00 to 10.00),
// level 1 "00000" (-10000 to 20000). Then mode 2: the time "0010.0" (tenths
// of a second, 0.1 to 3276.7), level 0 "00000" (0 to 32767). Every digit
// position of each field gets a digit that makes the value too large.
const Keystroke kKeys[] = {
    {"Ctrl+A in the number list chooses no number", 1, Field::Number, kKeepCaret, 'A', WX_KEY_CONTROL, "01", 1},
    {"Alt+B in the number list chooses no number", 1, Field::Number, kKeepCaret, 'B', WX_KEY_ALT, "01", 1},
    {"1 over the scale's tens makes 10.00", 1, Field::Scale, 0, '1', WX_KEY_PLAIN, "10.00", 1000},
    {"2 over the scale's tens is past 10.00: refused", 1, Field::Scale, 0, '2', WX_KEY_PLAIN, "10.00", 1000},
    {"5 over the scale's units is past 10.00: refused", 1, Field::Scale, 1, '5', WX_KEY_PLAIN, "10.00", 1000},
    {"5 over the scale's tenths is past 10.00: refused", 1, Field::Scale, 3, '5', WX_KEY_PLAIN, "10.00", 1000},
    {"1 over the scale's hundredths is past 10.00: refused", 1, Field::Scale, 4, '1', WX_KEY_PLAIN, "10.00", 1000},
    {"Ctrl+A selects the scale", 1, Field::Scale, kKeepCaret, 'A', WX_KEY_CONTROL, "10.00", 1000},
    {"Ctrl+5 types nothing into the scale", 1, Field::Scale, kKeepCaret, '5', WX_KEY_CONTROL, "10.00", 1000},
    {"7 replaces the selected scale", 1, Field::Scale, kKeepCaret, '7', WX_KEY_PLAIN, "7", 700},
    {"the point after the units puts a zero in front", 1, Field::Scale, kKeepCaret, kPointKey, WX_KEY_PLAIN, "07.", 700},
    {"3 over level 1's first digit is past 20000: refused", 1, Field::Level, 0, '3', WX_KEY_PLAIN, "00000", 0},
    {"2 over level 1's first digit", 1, Field::Level, 0, '2', WX_KEY_PLAIN, "20000", 20000},
    {"1 over level 1's second digit is past 20000: refused", 1, Field::Level, 1, '1', WX_KEY_PLAIN, "20000", 20000},
    {"1 over level 1's fifth digit is past 20000: refused", 1, Field::Level, 4, '1', WX_KEY_PLAIN, "20000", 20000},
    {"Ctrl+A selects level 1", 1, Field::Level, kKeepCaret, 'A', WX_KEY_CONTROL, "20000", 20000},
    {"9 replaces the selected level", 1, Field::Level, kKeepCaret, '9', WX_KEY_PLAIN, "9", 9},
    {"Ctrl+A in the number list of mode 2 chooses no number", 2, Field::Number, kKeepCaret, 'A', WX_KEY_CONTROL, "01", 1},
    {"3 over the thousands", 2, Field::RampTime, 0, '3', WX_KEY_PLAIN, "3010.0", 30100},
    {"4 over the hundreds is past 3276.7 s: refused", 2, Field::RampTime, kKeepCaret, '4', WX_KEY_PLAIN, "3010.0", 30100},
    {"2 over the hundreds", 2, Field::RampTime, 1, '2', WX_KEY_PLAIN, "3210.0", 32100},
    {"8 over the tens is past 3276.7 s: refused", 2, Field::RampTime, kKeepCaret, '8', WX_KEY_PLAIN, "3210.0", 32100},
    {"7 over the tens", 2, Field::RampTime, 2, '7', WX_KEY_PLAIN, "3270.0", 32700},
    {"7 over the units is past 3276.7 s: refused", 2, Field::RampTime, kKeepCaret, '7', WX_KEY_PLAIN, "3270.0", 32700},
    {"6 over the units", 2, Field::RampTime, 3, '6', WX_KEY_PLAIN, "3276.0", 32760},
    {"5 over the tenths", 2, Field::RampTime, kKeepCaret, '5', WX_KEY_PLAIN, "3276.5", 32765},
    {"8 over the tenths is past 3276.7 s: refused", 2, Field::RampTime, 5, '8', WX_KEY_PLAIN, "3276.5", 32765},
    {"Ctrl+A selects the time", 2, Field::RampTime, kKeepCaret, 'A', WX_KEY_CONTROL, "3276.5", 32765},
    {"Ctrl+5 types nothing", 2, Field::RampTime, kKeepCaret, '5', WX_KEY_CONTROL, "3276.5", 32765},
    {"Alt+5 types nothing", 2, Field::RampTime, kKeepCaret, '5', WX_KEY_ALT, "3276.5", 32765},
    {"1 replaces the selected time", 2, Field::RampTime, kKeepCaret, '1', WX_KEY_PLAIN, "1", 10},
    {"2 after it", 2, Field::RampTime, kKeepCaret, '2', WX_KEY_PLAIN, "12", 120},
    {"4 over the first digit of level 0 is past 32767: refused", 2, Field::Level, 0, '4', WX_KEY_PLAIN, "00000", 0},
    {"3 over the first digit of level 0", 2, Field::Level, 0, '3', WX_KEY_PLAIN, "30000", 30000},
    {"3 over the second digit is past 32767: refused", 2, Field::Level, kKeepCaret, '3', WX_KEY_PLAIN, "30000", 30000},
    {"2", 2, Field::Level, 1, '2', WX_KEY_PLAIN, "32000", 32000},
    {"8 over the third digit is past 32767: refused", 2, Field::Level, kKeepCaret, '8', WX_KEY_PLAIN, "32000", 32000},
    {"7", 2, Field::Level, 2, '7', WX_KEY_PLAIN, "32700", 32700},
    {"7 over the fourth digit is past 32767: refused", 2, Field::Level, kKeepCaret, '7', WX_KEY_PLAIN, "32700", 32700},
    {"6", 2, Field::Level, 3, '6', WX_KEY_PLAIN, "32760", 32760},
    {"8 makes 32768, past the range: refused", 2, Field::Level, kKeepCaret, '8', WX_KEY_PLAIN, "32760", 32760},
    {"Ctrl+7 types nothing", 2, Field::Level, kKeepCaret, '7', WX_KEY_CONTROL, "32760", 32760},
    {"End", 2, Field::Level, kKeepCaret, VK_END, WX_KEY_PLAIN, "32760", 32760},
    {"Left", 2, Field::Level, kKeepCaret, VK_LEFT, WX_KEY_PLAIN, "32760", 32760},
    {"7 over the last digit makes 32767", 2, Field::Level, kKeepCaret, '7', WX_KEY_PLAIN, "32767", 32767},
};

struct Seen {
    CString text;
    int value = -1;
};

struct Observed : SmokeWalkNotes {
    BOOL pageShown = FALSE;
    std::vector<int> modes;   // the mode shown before each key
    std::vector<Seen> seen;
};

Observed& Noted()
{
    static Observed observed;
    return observed;
}

const int kMostModeChoices = 3;

int FieldControl(Field field)
{
    switch (field) {
    case Field::Number: return IDC_ELEMENT_NUMBER;
    case Field::Scale: return IDC_ANALOG_VALUE_6;
    case Field::RampTime: return IDC_RAMP_TIME;
    default: return IDC_ANALOG_VALUE_1;
    }
}

int StoredValue(CAnalogRampPageDlg& page, Field field)
{
    if (field == Field::Number)
        return page.m_nIndex + 1;
    const bool scaleOrTime = field == Field::Scale || field == Field::RampTime;
    const OperandField bytes = scaleOrTime ? page.m_scaleOrTime.Bytes() : page.m_levels[0].Bytes();
    return IsAnalogConstant(bytes) ? AnalogConstantValue(bytes) : -1;
}

int ShownMode(CAnalogRampPageDlg& page)
{
    return page.GetDlgItem(IDC_RAMP_TIME)->IsWindowVisible() ? 2 : 1;
}

class CLadderKeystrokesDriver : public CElementDialogDriver {
public:
    CLadderKeystrokesDriver() : CElementDialogDriver("RungStudio keystrokes into the ramp page") {}

protected:
    // Steps: open AR01, then one key a step, each read at the start of the
    // next; before the first key of the other mode, two steps choose it in
    // the mode list (its arrow clicked, Down and Return pressed).
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView*) override
    {
        CAnalogRampPageDlg* page = m_pDialog ? &m_pDialog->m_pageAR : nullptr;
        if (step == 1) {
            OpenElementDialog(kKindRamp, 1);
            return TRUE;
        }
        if (!page || !page->m_hWnd || !page->IsWindowVisible())
            return FALSE;
        Noted().pageShown = TRUE;
        if (m_bKeyPressed) {
            NoteKey(*page, kKeys[m_nNextKey - 1]);
            m_bKeyPressed = FALSE;
        }
        if (m_nNextKey >= int(std::size(kKeys))) {
            SaveScreen("ladder-keystrokes-typed.png", Noted().pictures);
            WxPressKey(VK_ESCAPE);
            return FALSE;
        }
        const Keystroke& keystroke = kKeys[m_nNextKey];
        if (ShownMode(*page) != keystroke.mode && m_nModeChoices < kMostModeChoices)
            return ChooseMode(*page);
        if (m_nNextKey == 0 || keystroke.mode != kKeys[m_nNextKey - 1].mode)
            SaveScreen(keystroke.mode == 1 ? "ladder-keystrokes-mode1.png" : "ladder-keystrokes-mode2.png",
                       Noted().pictures);
        Noted().modes.push_back(ShownMode(*page));
        PressKey(*page, keystroke);
        ++m_nNextKey;
        m_bKeyPressed = TRUE;
        return TRUE;
    }

private:
    BOOL ChooseMode(CAnalogRampPageDlg& page)
    {
        m_bModeListOpen = !m_bModeListOpen;
        if (m_bModeListOpen)
            return ClickArrow(page.GetDlgItem(IDC_PAGE_MODE));
        ++m_nModeChoices;
        return PressDown(1);
    }

    static void NoteKey(CAnalogRampPageDlg& page, const Keystroke& keystroke)
    {
        CWnd* control = page.GetDlgItem(FieldControl(keystroke.field));
        Noted().seen.push_back({control ? control->GetWindowText() : CString("?"), StoredValue(page, keystroke.field)});
    }

    static void PressKey(CAnalogRampPageDlg& page, const Keystroke& keystroke)
    {
        CWnd* control = page.GetDlgItem(FieldControl(keystroke.field));
        if (control && (keystroke.field == Field::Number || keystroke.caret != kKeepCaret))
            control->SetFocus();
        if (keystroke.caret != kKeepCaret && control) {
            Noted().Note(WxClickAt(control, CPoint(3, 4)) && WxPressKey(VK_HOME));
            for (int i = 0; i < keystroke.caret; ++i)
                Noted().Note(WxPressKey(VK_RIGHT));
        }
        Noted().Note(WxPressKey(keystroke.key, keystroke.modifiers));
    }

    int m_nNextKey = 0;
    BOOL m_bKeyPressed = FALSE;
    BOOL m_bModeListOpen = FALSE;
    int m_nModeChoices = 0;
};

using LadderKeystrokesSmokeTest = XvfbSmokeTest;

TEST_F(LadderKeystrokesSmokeTest, ARefusedKeyOrAChordLeavesTheTextAndTheStoredValue)
{
    ExpectCleanDrivenRungStudioRun<CLadderKeystrokesDriver>("ladder-keystrokes-smoke");
    const Observed& noted = Noted();
    EXPECT_TRUE(noted.input) << "keys go through the X server";
    EXPECT_TRUE(noted.pageShown);
    ASSERT_EQ(noted.seen.size(), std::size(kKeys));
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        EXPECT_EQ(noted.modes[i], kKeys[i].mode) << kKeys[i].what;
        EXPECT_STREQ(noted.seen[i].text, kKeys[i].text) << kKeys[i].what;
        EXPECT_EQ(noted.seen[i].value, kKeys[i].value) << kKeys[i].what;
    }
    EXPECT_EQ(noted.pictures.size(), 3u);
}

} // namespace
