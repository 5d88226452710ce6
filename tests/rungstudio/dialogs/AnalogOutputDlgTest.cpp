// The analog output dialog, run by the view's command: values typed and
// their constants, the modes' limits, register sources with their numbers,
// the information texts and what OK and Cancel leave in the program.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/analog/CAnalogOutputDlg.h"
#include "dialogs/element/LoadedText.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <array>
#include <functional>

namespace {

using Bytes3 = std::array<BYTE, 3>;

const int kValueIds[] = {IDC_AQ_VALUE_1, IDC_AQ_VALUE_2, IDC_AQ_VALUE_3, IDC_AQ_VALUE_4};

// The four outputs keep their modes in data registers D0 to D3 and their values in D4 to D7, so
// output 2 uses D1 and D5. Code passed to Run sees the open dialog and its working copy; checks
// after Run see what the button left in the program.
class AnalogOutputDlgTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
    }
    // Runs the view's command with `act` as the user; the dialog ends with
    // the button `act` leaves, OK by default.
    void Run(const std::function<void(CAnalogOutputDlg& dialog)>& act, int button = IDOK)
    {
        // The handler has to be in place before the command runs, because the command opens the
        // dialog and returns only when it has closed.
        m_backend.OnDialog(CAnalogOutputDlg::IDD, [&](CDialog& shown) {
            act(static_cast<CAnalogOutputDlg&>(shown));
            CHeadlessBackend::ClickButton(&shown, button);
        });
        m_view->OnAnalogOutput();
    }
    // Register numbers start at 1, so 0xD4 is index 0xD3. The reference lets a test set a register
    // as well as read it.
    int& Register(int number) { return m_view->m_DRValues[number - 1][0]; }
    static Bytes3 Source(CAnalogOutputDlg& dialog, int output)
    {
        // Each output takes ten bytes and counts from 1: output 1 starts at offset 2, output 2 at
        // 12. The three bytes match bytes 1 to 3 of the output's record in the program.
        const BYTE* at = dialog.m_AnalogOut + 10 * output - 8;
        return {at[0], at[1], at[2]};
    }
    void Choose(CAnalogOutputDlg& dialog, int listId, int entry)
    {
        CComboBox& list = static_cast<CComboBox&>(*dialog.GetDlgItem(listId));
        list.SetCurSel(entry);
        // SetCurSel changes the selection without notifying the parent, so the message a user's
        // choice would cause is sent by hand.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        m_backend.PumpMessages();
    }
    // Replaces the whole text in one change, so the dialog has to judge a complete value instead
    // of one key at a time.
    static void Paste(CAnalogOutputDlg& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
    static CString Text(CAnalogOutputDlg& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
    static bool EndsWith(const CString& text, const char* end)
    {
        const CString tail(end);
        return text.GetLength() >= tail.GetLength() && text.Right(tail.GetLength()) == tail;
    }
};

TEST_F(AnalogOutputDlgTest, AValueTypedSetsItsConstantAndTheLevelShown)
{
    Run([](CAnalogOutputDlg& dialog) {
        CEdit& edit = static_cast<CEdit&>(*dialog.GetDlgItem(IDC_AQ_VALUE_1));
        edit.SetFocus();
        // Selects the old text so that the typed digits replace it; added to the four digits
        // already there they would exceed the maximum.
        edit.SetSel(0, -1);
        CHeadlessBackend::TypeText(&edit, "4095");
        // A constant is kept as decimal digits, two to a byte. 4095 is full scale, 10.00 V, which
        // gives 0x10 and 0x00.
        EXPECT_EQ(Source(dialog, 1), (Bytes3{0x00, 0x10, 0x00}));
        EXPECT_EQ(dialog.m_nValue[0], 4095);
        EXPECT_TRUE(EndsWith(Text(dialog, IDC_AQ_INFO_1), "DRD4" + LoadedText(IDS_AQ_LEVEL) + "10.00 V"))
            << Text(dialog, IDC_AQ_INFO_1);
        EXPECT_EQ(Text(dialog, IDC_AQ_FOCUS_INFO), Text(dialog, IDC_AQ_INFO_1));
    });
    EXPECT_EQ(Register(0xD4), 4095);
    EXPECT_EQ(m_view->m_AnalogOutTable.Record(1)[2], 0x10);
}

// A value over the mode's maximum, or with a character other than a digit,
// leaves the edit as it was.
TEST_F(AnalogOutputDlgTest, ValuesOutsideTheModeAreRefused)
{
    // Mode 1 limits output 2 to 2047, while output 1 stays in mode 0 with its limit of 4095.
    Register(0xD1) = 1;
    Run([](CAnalogOutputDlg& dialog) {
        struct Case { int id; const char* text; const char* shown; };
        // The cases build on each other: a refused text leaves what the edit showed before. 4096
        // and 2048 are each one past their limit, and the last case shows that an accepted 1 is
        // not padded with zeros.
        const Case cases[] = {{IDC_AQ_VALUE_1, "4096", "0000"}, {IDC_AQ_VALUE_1, "12a", "0000"},
                              {IDC_AQ_VALUE_2, "2048", "0000"}, {IDC_AQ_VALUE_2, "2047", "2047"},
                              {IDC_AQ_VALUE_1, "1", "1"}};
        for (const Case& c : cases) {
            Paste(dialog, c.id, c.text);
            EXPECT_EQ(Text(dialog, c.id), c.shown) << c.text;
        }
        // 2047 of 4095 is 4.999 on the scale to 10, rounded to 5.00 and stored as 0x05, 0x00. The
        // same value reads as 20.00 mA in the current mode.
        EXPECT_EQ(Source(dialog, 2), (Bytes3{0x00, 0x05, 0x00}));
        EXPECT_TRUE(EndsWith(Text(dialog, IDC_AQ_INFO_1 + 1), "20.00 mA")) << Text(dialog, IDC_AQ_INFO_1 + 1);
    });
}

TEST_F(AnalogOutputDlgTest, ACurrentModeBringsALargerValueDownTo2047)
{
    // 3000 is within mode 0, so it is still shown as it stands when the dialog opens.
    Register(0xD5) = 3000;
    Run([this](CAnalogOutputDlg& dialog) {
        EXPECT_EQ(Text(dialog, IDC_AQ_VALUE_2), "3000");
        // The controls of the four outputs have consecutive ids, so adding 1 reaches output 2.
        Choose(dialog, IDC_AQ_MODE_1 + 1, 1);
        EXPECT_EQ(dialog.m_nValue[1], 2047);
        EXPECT_EQ(Source(dialog, 2), (Bytes3{0x00, 0x05, 0x00}));
        EXPECT_EQ(Text(dialog, IDC_AQ_VALUE_2), "2047");
    });
    EXPECT_EQ(Register(0xD1), 1);
    EXPECT_EQ(Register(0xD5), 2047);
}

TEST_F(AnalogOutputDlgTest, ARegisterSourceTakesTheNumbersOfItsKind)
{
    Run([this](CAnalogOutputDlg& dialog) {
        // The first source byte carries the kind in its high half, the list entry plus one: entry
        // 7 gives 0x80, and entry 5 gives 0x60 in the OK test. The number starts at 01.
        Choose(dialog, IDC_AQ_SOURCE_1 + 2, 7);
        EXPECT_EQ(Source(dialog, 3), (Bytes3{0x80, 0x01, 0x00}));
        EXPECT_EQ(Text(dialog, IDC_AQ_REGISTER_1 + 2), "01");
        EXPECT_TRUE(dialog.GetDlgItem(IDC_AQ_REGISTER_1 + 2)->IsWindowVisible());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_AQ_VALUE_3)->IsWindowVisible());
        struct Case { const char* text; const char* shown; BYTE number; };
        // Numbers are hexadecimal and end at F0, so F1 is refused and the 01 stays. The edit
        // accepts 00 as text, but the source keeps at least 1; the refused "g" then leaves that 00
        // in place.
        const Case cases[] = {{"F1", "01", 0x01}, {"f0", "f0", 0xF0}, {"00", "00", 0x01}, {"g", "00", 0x01}};
        for (const Case& c : cases) {
            Paste(dialog, IDC_AQ_REGISTER_1 + 2, c.text);
            EXPECT_EQ(Text(dialog, IDC_AQ_REGISTER_1 + 2), c.shown) << c.text;
            EXPECT_EQ(Source(dialog, 3)[1], c.number) << c.text;
        }
        Choose(dialog, IDC_AQ_SOURCE_1 + 3, 1);
        // This kind ends at 8, so 9 is refused and the number stays at 1.
        for (auto [text, number] : {std::pair{"9", 0x01}, std::pair{"8", 0x08}}) {
            Paste(dialog, IDC_AQ_REGISTER_1 + 3, text);
            EXPECT_EQ(Source(dialog, 4)[1], number) << text;
        }
    });
    EXPECT_EQ(m_view->m_AnalogOutTable.Record(3)[1], 0x80);
}

// What the program holds when the dialog opens: a mode beyond 3 is mode 0,
// a constant without its value takes the value it stands for.
TEST_F(AnalogOutputDlgTest, OpeningTakesModeZeroForAnUnknownModeAndTheConstantsValue)
{
    Register(0xD0) = 7;
    BYTE* record = m_view->m_AnalogOutTable.Record(2);
    // 0x05, 0x01 stands for 5.01 V; 5.01 / 10 * 4095 is 2051.6, which rounds to the 2052 expected
    // below.
    record[2] = 0x05;
    record[3] = 0x01;
    Run([](CAnalogOutputDlg& dialog) {
        EXPECT_EQ(dialog.m_nMode[0], 0);
        EXPECT_EQ(static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_AQ_MODE_1)).GetCurSel(), 0);
        EXPECT_EQ(Text(dialog, IDC_AQ_VALUE_2), "2052");
        EXPECT_EQ(Text(dialog, IDC_AQ_FOCUS_INFO).Left(LoadedText(IDS_AQ_MODE_FIRST).GetLength()),
                  LoadedText(IDS_AQ_MODE_FIRST));
    });
    // OK writes the corrected mode and value even though the user changed nothing in the dialog.
    EXPECT_EQ(Register(0xD0), 0);
    EXPECT_EQ(Register(0xD5), 2052);
}

TEST_F(AnalogOutputDlgTest, CancelLeavesTheProgramAsItWas)
{
    Register(0xD2) = 2;
    Register(0xD6) = 100;
    // Cleared after the setup, so that a modified flag seen at the end can come only from the
    // dialog.
    m_doc->SetModifiedFlag(FALSE);
    Run(
        [this](CAnalogOutputDlg& dialog) {
            Paste(dialog, IDC_AQ_VALUE_3, "4000");
            Choose(dialog, IDC_AQ_MODE_1, 3);
            Choose(dialog, IDC_AQ_SOURCE_1 + 3, 2);
        },
        IDCANCEL);
    // The value, mode and source changed above lived only in the dialog's copy, so registers and
    // block keep what they held.
    EXPECT_EQ(Register(0xD2), 2);
    EXPECT_EQ(Register(0xD6), 100);
    EXPECT_EQ(Register(0xD0), 0);
    EXPECT_EQ(m_view->m_AnalogOutTable.Record(4)[1], 0x00);
    EXPECT_FALSE(m_doc->IsModified());
}

// OK writes the block, the modes and the values as one edit of the program.
TEST_F(AnalogOutputDlgTest, OkWritesTheBlockTheModesAndTheValues)
{
    m_doc->SetModifiedFlag(FALSE);
    Run([this](CAnalogOutputDlg& dialog) {
        Paste(dialog, IDC_AQ_VALUE_4, "1024");
        Choose(dialog, IDC_AQ_MODE_1 + 3, 2);
        Choose(dialog, IDC_AQ_SOURCE_1, 5);
    });
    EXPECT_EQ(Register(0xD3), 2);
    EXPECT_EQ(Register(0xD7), 1024);
    const BYTE* fourth = m_view->m_AnalogOutTable.Record(4);
    // 1024 / 4095 * 10 is 2.50 after rounding, stored as 0x02, 0x50. Choosing mode 2 afterwards
    // leaves the constant alone.
    EXPECT_EQ(fourth[2], 0x02);
    EXPECT_EQ(fourth[3], 0x50);
    EXPECT_EQ(m_view->m_AnalogOutTable.Record(1)[1], 0x60);
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_AnalogOutTable.Record(1)[1], 0x00) << "one undo step takes the dialog's edit back";
}

// Label 1043 repeats the text of the output whose control has the focus.
TEST_F(AnalogOutputDlgTest, TheLabelFollowsTheFocus)
{
    // Gives output 2 a level other than the zero of its neighbours, so its text can be told from
    // theirs.
    Register(0xD5) = 4095;
    Run([](CAnalogOutputDlg& dialog) {
        dialog.GetDlgItem(IDC_AQ_MODE_1 + 1)->SetFocus();
        EXPECT_EQ(Text(dialog, IDC_AQ_FOCUS_INFO), Text(dialog, IDC_AQ_INFO_1 + 1));
        dialog.GetDlgItem(IDC_AQ_VALUE_3)->SetFocus();
        EXPECT_EQ(Text(dialog, IDC_AQ_FOCUS_INFO), Text(dialog, IDC_AQ_INFO_1 + 2));
        // OK belongs to none of the outputs; going through it shows that the label picks up output
        // 1 again from there.
        dialog.GetDlgItem(IDOK)->SetFocus();
        dialog.GetDlgItem(IDC_AQ_SOURCE_1)->SetFocus();
        EXPECT_EQ(Text(dialog, IDC_AQ_FOCUS_INFO), Text(dialog, IDC_AQ_INFO_1));
    });
}

} // namespace
