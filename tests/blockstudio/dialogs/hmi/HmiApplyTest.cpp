// What the HMI/Text editor's OK and its close question leave in the program.
#include "HmiEditorBench.h"

#include "dialogs/CQueryDlg.h"

#include "fbd_hmi_dialog_ids.h"

#include <cstring>

namespace {

// Edits two screens in one session and checks that OK carries both to the program, together with
// the display mode and the user glyph table.
TEST_F(HmiEditorTest, OkWritesScreensDisplayModesAndUserGlyphsBack)
{
    CHMI& first = m_bench.Screen(1, {});
    CHMI& second = m_bench.Screen(0x1F, {"old"});
    second.m_nShowFlag = 1;
    const int result = Edit([&](CHmiTextDlg& editor) {
        EXPECT_EQ(editor.m_ScreenCombo.GetCount(), 2);
        Type(editor, "42");
        editor.m_abUserGlyph[40] = 0x81;
        editor.m_ScreenCombo.SetCurSel(1);
        // SetCurSel changes the selection without notifying the parent, so the selection-change
        // message is sent by hand. Without it the editor would stay on the first screen and the n
        // typed below would land there.
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HMI_SCREEN, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(editor.m_ScreenCombo.m_hWnd));
        EXPECT_EQ(editor.m_bDisplay, 0);
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_SHORT_SCREEN)->IsWindowEnabled());
        Type(editor, "n");
        // The program's show flag was 1 on entry, so the 0 found afterwards comes from this record
        // being written back.
        editor.m_Screens[1].m_nDisplayMode = 0;
        CHeadlessBackend::ClickButton(&editor, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::string(first.m_chText, 3), "42 ");
    // A character's glyph number is its code plus 247: '4' is 52, which gives 299.
    EXPECT_EQ(first.m_nGlyph[0], '4' + 247);
    EXPECT_EQ(std::string(second.m_chText, 3), "nld");
    EXPECT_EQ(second.m_nShowFlag, 0);
    EXPECT_EQ(m_bench.m_view.m_CharPoints[40], 0x81);
}

// The 9 typed on the good screen must not reach the program: a refusal of the second screen holds
// back the first as well. The editor stays open, moves to the refused screen, index 1, and names
// it as H02 in a single message.
TEST_F(HmiEditorTest, OkRefusesABadShortTextScreenAndChangesNothing)
{
    CHMI& good = m_bench.Screen(1, {});
    m_bench.Screen(2, {"\xF3", "ok", "\x01"});
    m_bench.m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    Edit([&](CHmiTextDlg& editor) {
        Type(editor, "9");
        CHeadlessBackend::ClickButton(&editor, IDOK);
        EXPECT_TRUE(editor.ContinueModal());
        EXPECT_EQ(editor.m_nScreen, 1);
        EXPECT_EQ(editor.m_ScreenCombo.GetCurSel(), 1);
    });
    ASSERT_EQ(m_bench.m_backend.GetMessageBoxes().size(), 1u);
    EXPECT_NE(std::string(m_bench.m_backend.GetMessageBoxes()[0].text).find("H02"), std::string::npos);
    EXPECT_EQ(good.m_chText[0], ' ');
}

struct CloseCase {
    const char* what;
    bool modified;
    int answerButton;   // 0: no question expected
    bool staysOpen;
    char firstCell;     // what the program holds afterwards
};

const CloseCase kCloseCases[] = {
    {"no changes: no question", false, 0, false, ' '},
    {"Cancel keeps editing", true, IDCANCEL, true, ' '},
    {"the second button discards", true, CQueryDlg::IDC_NO, false, ' '},
    {"OK applies", true, IDOK, false, '8'},
};

TEST_F(HmiEditorTest, ClosingAsksToApplyOnlyAfterChanges)
{
    for (const CloseCase& c : kCloseCases) {
        SCOPED_TRACE(c.what);
        ClearDiagram();
        CHMI& screen = m_bench.Screen(1, {});
        int questions = 0;
        // The handler is set in every case, even where no question is expected, so that a question
        // asked without changes would be counted and fail the case.
        m_bench.m_backend.OnDialog(CQueryDlg::IDD, [&](CDialog& question) {
            ++questions;
            CHeadlessBackend::ClickButton(&question, c.answerButton);
        });
        Edit([&](CHmiTextDlg& editor) {
            if (c.modified)
                Type(editor, "8");
            editor.SendMessage(WM_CLOSE);
            EXPECT_EQ(bool(editor.ContinueModal()), c.staysOpen);
        });
        EXPECT_EQ(questions, c.answerButton ? 1 : 0);
        EXPECT_EQ(screen.m_chText[0], c.firstCell);
    }
}

// OK adds one undo step even though nothing was edited. Typing 1 and leaving without OK adds none
// and keeps the cell blank, so the second count is still before + 1.
TEST_F(HmiEditorTest, TheCommandTakesAnUndoStepOnlyAfterOk)
{
    CHMI& screen = m_bench.Screen(1, {});
    m_bench.m_backend.OnDialog(CHmiTextDlg::IDD, [](CDialog& editor) { CHeadlessBackend::ClickButton(&editor, IDOK); });
    const int before = m_bench.m_view.m_History.m_nItemUndoCount;
    m_bench.m_view.OnHmiText();
    EXPECT_EQ(m_bench.m_view.m_History.m_nItemUndoCount, before + 1);
    m_bench.m_backend.OnDialog(CHmiTextDlg::IDD, [](CDialog& editor) { Type(editor, "1"); });
    m_bench.m_view.OnHmiText();
    EXPECT_EQ(m_bench.m_view.m_History.m_nItemUndoCount, before + 1);
    EXPECT_EQ(screen.m_chText[0], ' ');
}

} // namespace
