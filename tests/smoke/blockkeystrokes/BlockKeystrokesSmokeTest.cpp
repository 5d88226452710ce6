// BlockStudio's masked and checked fields under a private X server, typed
// into one real key press at a time: after every key the field's text and
// the value its dialog would keep are read. The ramp's time "####.#" and
// factor "#.##", an integer level with a range and the MU block's
// hexadecimal data "####" each get a digit at every position that makes
// the value too large or is no digit of the field: the field refuses it and
// both stay as they were. The 1 kHz compare counter's interval time
// "##.##", which takes any digit, refuses a letter at each position and a
// digit past its end, and a digit typed before its point lands after it.
// Ctrl and Alt chords type nothing, and Ctrl+A selects the field's text.
#include "smoke/support/BlockStudioDialogApp.h"
#include "smoke/support/CTickingUserSteps.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/PointKey.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "diagram/Globals.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/modbus/CMUDlg.h"
#include "fbd_analog_dialog_ids.h"
#include "fbd_block_dialog_ids.h"

#include "backend/wx/WxAutomation.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

enum class Dialog { RampMode2, RampMode1, Modbus, Counter };

// One key pressed into a field, and what the field shows and the dialog
// keeps after it. A caret of 0 or more is put there first, as a user does:
// a click into the field, Home, then Right that many times.
struct Keystroke {
    const char* what;
    Dialog dialog;
    int field;
    int caret;
    UINT key;
    UINT modifiers;
    const char* text;
    const char* kept;
};

const int kKeepCaret = -1;

// The ramp opens in mode 2 at 1234.6 s (tenths, 0.1 to 3276.7), then in
// mode 1 with the factor 1.00 (0.00 to 10.00) and level 1 at 0 (-10000 to
// 20000); the MU block's data at 0020 (hexadecimal digits shown in the
// case typed); the counter in mode 7, its interval time unwired at 12.50 s.
const Keystroke kKeys[] = {
    {"3 over the thousands", Dialog::RampMode2, IDC_AR_TIME, 0, '3', WX_KEY_PLAIN, "3234.6", "3234.6"},
    {"2 over the hundreds", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '2', WX_KEY_PLAIN, "3234.6", "3234.6"},
    {"7 over the tens", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '7', WX_KEY_PLAIN, "3274.6", "3274.6"},
    {"6 over the units", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '6', WX_KEY_PLAIN, "3276.6", "3276.6"},
    {"8 over the tenths is past 3276.7 s: refused", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '8', WX_KEY_PLAIN,
     "3276.6", "3276.6"},
    {"4 over the thousands is past 3276.7 s: refused", Dialog::RampMode2, IDC_AR_TIME, 0, '4', WX_KEY_PLAIN,
     "3276.6", "3276.6"},
    {"3 over the hundreds is past 3276.7 s: refused", Dialog::RampMode2, IDC_AR_TIME, 1, '3', WX_KEY_PLAIN,
     "3276.6", "3276.6"},
    {"8 over the tens is past 3276.7 s: refused", Dialog::RampMode2, IDC_AR_TIME, 2, '8', WX_KEY_PLAIN,
     "3276.6", "3276.6"},
    {"7 over the units is past 3276.7 s: refused", Dialog::RampMode2, IDC_AR_TIME, 3, '7', WX_KEY_PLAIN,
     "3276.6", "3276.6"},
    {"Ctrl+A selects the time", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, 'A', WX_KEY_CONTROL, "3276.6", "3276.6"},
    {"Ctrl+5 types nothing", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '5', WX_KEY_CONTROL, "3276.6", "3276.6"},
    {"Alt+5 types nothing", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '5', WX_KEY_ALT, "3276.6", "3276.6"},
    {"1 replaces the selected time", Dialog::RampMode2, IDC_AR_TIME, kKeepCaret, '1', WX_KEY_PLAIN, "1", "1"},

    {"9 over the factor's units", Dialog::RampMode1, IDC_AR_FACTOR, 0,
     '9', WX_KEY_PLAIN, "9.00", "9.00"},
    {"5 over the factor's tenths", Dialog::RampMode1, IDC_AR_FACTOR, kKeepCaret, '5', WX_KEY_PLAIN, "9.50", "9.50"},
    {"Ctrl+A selects the factor", Dialog::RampMode1, IDC_AR_FACTOR, kKeepCaret, 'A', WX_KEY_CONTROL, "9.50", "9.50"},
    {"Ctrl+7 types nothing into the factor", Dialog::RampMode1, IDC_AR_FACTOR, kKeepCaret, '7', WX_KEY_CONTROL,
     "9.50", "9.50"},
    {"3 at the level's end makes 03", Dialog::RampMode1, IDC_AR_PARAM1, 1, '3', WX_KEY_PLAIN, "03", "03"},
    {"Ctrl+A selects the level", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, 'A', WX_KEY_CONTROL, "03", "03"},
    {"2 replaces the selected level", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '2', WX_KEY_PLAIN, "2", "2"},
    {"0", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '0', WX_KEY_PLAIN, "20", "20"},
    {"0", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '0', WX_KEY_PLAIN, "200", "200"},
    {"0", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '0', WX_KEY_PLAIN, "2000", "2000"},
    {"1 makes 20001, past the range: refused", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '1', WX_KEY_PLAIN,
     "2000", "2000"},
    {"Alt+0 types nothing into the level", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '0', WX_KEY_ALT, "2000",
     "2000"},
    {"0 makes 20000", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '0', WX_KEY_PLAIN, "20000", "20000"},
    {"a sixth digit is refused", Dialog::RampMode1, IDC_AR_PARAM1, kKeepCaret, '0', WX_KEY_PLAIN, "20000", "20000"},

    {"B over the data's first digit", Dialog::Modbus, IDC_MU_DATA, 0, 'B', WX_KEY_PLAIN, "b020", "B020"},
    {"G is no hexadecimal digit: refused", Dialog::Modbus, IDC_MU_DATA, 1, 'G', WX_KEY_PLAIN, "b020", "B020"},
    {"Ctrl+A selects the data and types no A", Dialog::Modbus, IDC_MU_DATA, kKeepCaret, 'A', WX_KEY_CONTROL, "b020",
     "B020"},
    {"Alt+C types no C", Dialog::Modbus, IDC_MU_DATA, kKeepCaret, 'C', WX_KEY_ALT, "b020", "B020"},
    {"F over the last digit", Dialog::Modbus, IDC_MU_DATA, 3, 'F', WX_KEY_PLAIN, "b02f", "B02F"},

    {"X over the tens is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 0, 'X', WX_KEY_PLAIN, "12.50", "12.50"},
    {"X over the units is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 1, 'X', WX_KEY_PLAIN, "12.50", "12.50"},
    {"X over the point is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 2, 'X', WX_KEY_PLAIN, "12.50", "12.50"},
    {"X over the tenths is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 3, 'X', WX_KEY_PLAIN, "12.50",
     "12.50"},
    {"X over the hundredths is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 4, 'X', WX_KEY_PLAIN, "12.50",
     "12.50"},
    {"a digit past the end is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 5, '1', WX_KEY_PLAIN, "12.50",
     "12.50"},
    {"9 over the tens", Dialog::Counter, IDC_COUNTER_FIXED_TIME, 0, '9', WX_KEY_PLAIN, "92.50", "92.50"},
    {"8 over the units", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '8', WX_KEY_PLAIN, "98.50", "98.50"},
    {"7 before the point goes over the tenths", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '7',
     WX_KEY_PLAIN, "98.70", "98.70"},
    {"5 over the hundredths", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '5', WX_KEY_PLAIN, "98.75",
     "98.75"},
    {"6 past the end is refused", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '6', WX_KEY_PLAIN, "98.75",
     "98.75"},
    {"Ctrl+A selects the time", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, 'A', WX_KEY_CONTROL, "98.75",
     "98.75"},
    {"Ctrl+4 types nothing into the time", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '4', WX_KEY_CONTROL,
     "98.75", "98.75"},
    {"Alt+4 types nothing into the time", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '4', WX_KEY_ALT,
     "98.75", "98.75"},
    {"4 replaces the selected time", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '4', WX_KEY_PLAIN, "4",
     "4.00"},
    {"the point puts a zero in front", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, kPointKey,
     WX_KEY_PLAIN, "04.", "4.00"},
    {"2 after the point", Dialog::Counter, IDC_COUNTER_FIXED_TIME, kKeepCaret, '2', WX_KEY_PLAIN, "04.2", "4.20"},
};

struct Seen {
    CString text;
    CString kept;
};

struct Observed : SmokeWalkNotes {
    std::vector<Seen> seen;
    std::vector<INT_PTR> results;
};

Observed& Noted()
{
    static Observed observed;
    return observed;
}

// What the dialog keeps of the field as the keys left it: the ramp takes
// the text at OK, the MU block its data as each change comes, the counter
// the value of the text at OK.
CString KeptValue(CDialog& dialog, int field)
{
    CString kept;
    if (auto* modbus = dynamic_cast<CMUDlg*>(&dialog)) {
        kept.Format("%.4X", unsigned(modbus->m_nData));
        return kept;
    }
    dialog.GetDlgItemText(field, kept);
    if (dynamic_cast<CCounterDlg*>(&dialog))
        kept.Format("%.2f", std::atof(kept));
    return kept;
}

class CKeystrokeSteps : public CTickingUserSteps {
public:
    CKeystrokeSteps() : CTickingUserSteps("BlockStudio keystrokes") {}

protected:
    // One key a step, read at the start of the next; a dialog whose keys
    // are all pressed is closed with Escape, once.
    BOOL Act(int) override
    {
        CDialog* dialog = FocusedModalDialog();
        if (m_bKeyPressed && dialog) {
            const Keystroke& pressed = kKeys[m_nNextKey - 1];
            Noted().seen.push_back({dialog->GetDlgItem(pressed.field)->GetWindowText(),
                                    KeptValue(*dialog, pressed.field)});
            m_bKeyPressed = FALSE;
        }
        const bool allPressed = m_nNextKey >= int(std::size(kKeys));
        if (!dialog)
            return allPressed ? FALSE : Wait();
        if (allPressed || KindOf(*dialog) != kKeys[m_nNextKey].dialog) {
            if (dialog == m_pClosing)
                return Wait();
            m_pClosing = dialog;
            Noted().Note(WxPressKey(VK_ESCAPE));
            return TRUE;
        }
        m_pClosing = nullptr;
        PressKey(*dialog, kKeys[m_nNextKey++]);
        m_bKeyPressed = TRUE;
        return TRUE;
    }

private:
    static void PressKey(CDialog& dialog, const Keystroke& keystroke)
    {
        CWnd* control = dialog.GetDlgItem(keystroke.field);
        if (keystroke.caret != kKeepCaret) {
            control->SetFocus();
            Noted().Note(WxClickAt(control, CPoint(3, 4)) && WxPressKey(VK_HOME));
            for (int i = 0; i < keystroke.caret; ++i)
                Noted().Note(WxPressKey(VK_RIGHT));
        }
        Noted().Note(WxPressKey(keystroke.key, keystroke.modifiers));
    }

    static Dialog KindOf(CDialog& dialog)
    {
        if (dynamic_cast<CMUDlg*>(&dialog))
            return Dialog::Modbus;
        if (dynamic_cast<CCounterDlg*>(&dialog))
            return Dialog::Counter;
        return static_cast<CARDlg&>(dialog).m_nModeIndex == 1 ? Dialog::RampMode2 : Dialog::RampMode1;
    }

    int m_nNextKey = 0;
    BOOL m_bKeyPressed = FALSE;
    CDialog* m_pClosing = nullptr;   // the dialog Escape was pressed in
};

class CBlockKeystrokesApp : public CBlockStudioDialogApp {
public:
    CBlockKeystrokesApp() : CBlockStudioDialogApp("BlockKeystrokesSmoke") {}

    BOOL InitInstance() override
    {
        if (!UseBlockStudioResources())
            return FALSE;
        m_steps.Start();
        ShowRamp(1);
        ShowRamp(0);
        ShowModbus();
        ShowCounter();
        m_steps.DestroyWindow();
        return FALSE;
    }

private:
    void ShowRamp(int modeIndex)
    {
        CARDlg dialog;
        dialog.m_strNumber = "01";
        dialog.m_nModeIndex = modeIndex;
        dialog.m_strParam1 = dialog.m_strParam2 = dialog.m_strParam3 = dialog.m_strParam4 = "0";
        dialog.m_strParam7 = "0";
        dialog.m_strParam5 = modeIndex == 1 ? "1000" : "1";
        dialog.m_strParam6 = "1.00";
        dialog.m_strParam6Alt = "1234.6";
        Noted().results.push_back(dialog.DoModal());
    }

    void ShowModbus()
    {
        CMUDlg dialog;
        dialog.m_strNumber = "01";
        dialog.m_nData = 0x20;
        Noted().results.push_back(dialog.DoModal());
    }

    void ShowCounter()
    {
        CCounterDlg dialog;
        dialog.m_strNumber = "01";
        dialog.m_nMode = CCounterDlg::kFastCompareMode;
        dialog.m_fFixedTime = 12.5f;
        Noted().results.push_back(dialog.DoModal());
    }

    CKeystrokeSteps m_steps;
};

using BlockKeystrokesSmokeTest = XvfbSmokeTest;

TEST_F(BlockKeystrokesSmokeTest, ARefusedKeyOrAChordLeavesTheTextAndTheKeptValue)
{
    EXPECT_EQ(RunSmokeApp<CBlockKeystrokesApp>("smoke-block-keystrokes"), 0);
    const Observed& noted = Noted();
    EXPECT_TRUE(noted.input) << "keys go through the X server";
    EXPECT_EQ(noted.results, (std::vector<INT_PTR>(4, IDCANCEL)));
    ASSERT_EQ(noted.seen.size(), std::size(kKeys));
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        EXPECT_STREQ(noted.seen[i].text, kKeys[i].text) << kKeys[i].what;
        EXPECT_STREQ(noted.seen[i].kept, kKeys[i].kept) << kKeys[i].what;
    }
}

} // namespace
