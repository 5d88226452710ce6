/*
 * Runs the Replace window over small programs and checks the cells, the questions asked, the undo
 * step and the modified flag. Names fills the fields, then OnOK replaces one match or OnReplaceAll
 * all of them, both starting from the cursor, which is why the tests place it first. Confirmations
 * are answered by a handler that logs their text, while refusals of a name and failed searches
 * arrive as notices in the inherited m_notices.
 */
#include "rungstudio/view/find/FindFixture.h"

#include "check/LadderProgramCheck.h"
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "frames/RowBlockFrames.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

class ReplaceTest : public FindFixture {
protected:
    void SetUp() override
    {
        FindFixture::SetUp();
        m_backend.OnDialog(CLadderConfirmDlg::IDD, [this](CDialog& dialog) {
            m_questions.push_back(static_cast<CLadderConfirmDlg&>(dialog).m_strText.c_str());
            // With no answer queued the question gets OK, so a test need only queue answers when
            // it wants a refusal.
            const bool ok = m_answers.empty() || m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            dialog.EndDialog(ok ? IDOK : IDCANCEL);
        });
        m_view->OnReplace();
        m_replace = m_view->m_pReplaceDlg.get();
        ASSERT_NE(m_replace->GetSafeHwnd(), nullptr);
    }

    // The direction is an index into the buttons below: 0 up, 1 down, 2 the whole program.
    void Names(const char* oldName, const char* newName, int direction = 1)
    {
        m_replace->SetDlgItemText(IDC_REPLACE_OLD, oldName);
        m_replace->SetDlgItemText(IDC_REPLACE_NEW, newName);
        const int buttons[] = {IDC_REPLACE_UP, IDC_REPLACE_DOWN, IDC_REPLACE_WHOLE};
        for (int i = 0; i < 3; ++i)
            m_replace->CheckDlgButton(buttons[i], i == direction ? BST_CHECKED : BST_UNCHECKED);
    }
    std::string Question(UINT id, const char* oldName, const char* newName) const
    {
        CString text;
        text.Format(Text(id).c_str(), oldName, newName);
        return text.c_str();
    }
    std::string Coil(int row) const { return Cell(row, 3); }

    CLadderReplaceDlg* m_replace = nullptr;
    std::vector<std::string> m_questions;
    std::deque<bool> m_answers;
};

TEST_F(ReplaceTest, AContactIsRenamedWithItsConnectorAsOneUndoStep)
{
    PutContact(0, 1, "X01", '+');
    // PutContact writes the grid without an undo step. This snapshot makes the filled grid the
    // state that Undo returns to.
    m_view->PushUndoSnapshot();
    PutCursor(0, 0);
    Names("X1", "X02");
    m_replace->OnOK();
    EXPECT_EQ(Cell(0, 1), "X02+");
    // The question names X01 although X1 was typed: it shows the normalised name.
    EXPECT_EQ(m_questions, std::vector<std::string>{Question(IDS_REPLACE_ASK, "X01", "X02")});
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnEditUndo();
    EXPECT_EQ(Cell(0, 1), "X01+");
}

// The first byte of a coil is its function character, but in two-letter names it is the first
// letter of the name. AS01 is stored as 'A' and "S01", so renaming it to Q01 must overwrite that
// 'A' with the normal coil's \x07.
TEST_F(ReplaceTest, CoilsTakeTheNewNameByItsKind)
{
    struct Case {
        const char* coil;   // function character, then the name
        const char* oldName;
        const char* newName;
        const char* after;
    };
    const Case cases[] = {
        {"PT01", "T01", "T05", "\x07T05"},        // a pulse timer becomes a normal coil
        {"\xE2Q01", "Q01", "Q02", "\xE2Q02"},  // a set coil stays a set coil
        {"AS01", "AS01", "Q01", "\x07Q01"},       // no letter of the element is left over
        {"MD01", "MD01", "MD07", "MD07"},
        {"\x07M01", "M01", "DR05", "\x07M01"},       // a data register is never written
    };
    for (const Case& c : cases) {
        // Every case reuses the coil of row 0, so nothing of the case before is left.
        PutCoil(0, c.coil[0], c.coil + 1);
        PutCursor(0, 0);
        Names(c.oldName, c.newName);
        m_replace->OnOK();
        EXPECT_EQ(Coil(0), c.after) << c.oldName << " -> " << c.newName;
    }
}

// The renamed coil is a normal coil wherever the program goes: in the
// saved file, and in the row block a write of that program sends the relay.
TEST_F(ReplaceTest, ARenamedCoilIsSavedAndWrittenAsANormalCoil)
{
    PutContact(0, 0, "I01");
    PutCoil(0, kNormalCoilFunction, "T01");
    PutCursor(0, 0);
    Names("T01", "T05");
    m_replace->OnReplaceAll();
    ASSERT_EQ(Coil(0), "\x07T05");

    // The grid's rows as the file keeps them: from byte 31, each text byte
    // followed by its link byte.
    const std::string saved = Save();
    ASSERT_GT(saved.size(), 31u + 2 * kGridCellBytes);
    std::string rows(kGridCellBytes, ' ');
    for (int i = 0; i < kGridCellBytes; ++i)
        rows[size_t(i)] = saved[31 + 2 * size_t(i)];
    // Four bytes a cell put the coil, cell 3, at bytes 12 to 15 of the row.
    EXPECT_EQ(rows.substr(12, 4), "\x07T05");

    std::vector<BYTE> frame(512, 0);
    BuildRowBlockWrite(frame.data(), rows.c_str(), m_view->m_nRowFormat, 1);
    // Built with its full size, because the frame contains zero bytes that would end a C string
    // early.
    const std::string sent(reinterpret_cast<const char*>(frame.data()), frame.size());
    // In the frame a normal coil is the digit 1, not the grid's \x07 nor a 7 derived from it.
    EXPECT_NE(sent.find("1T05"), std::string::npos);
    EXPECT_EQ(sent.find("7T05"), std::string::npos);
}

TEST_F(ReplaceTest, ASecondCoilOfOneElementIsRefusedAndNothingChanges)
{
    PutCoil(0, 'P', "T01");
    // The new name is already driven in row 4, so the rename would give T05 two coils. The user is
    // asked first and told of the refusal second, with the program check's own message below it.
    PutCoil(4, kNormalCoilFunction, "T05");
    PutCursor(0, 0);
    Names("T01", "T05");
    m_replace->OnOK();
    EXPECT_EQ(Coil(0), "PT01");
    CString duplicate;
    duplicate.Format(Text(IDS_CHECK_DUPLICATE_COIL).c_str(), "T05");
    ASSERT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(m_questions[1], Question(IDS_REPLACE_CELL_REFUSES, "T01", "T05") + "\r\n" + duplicate.c_str());
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(ReplaceTest, ACellThatCannotTakeTheNameIsAskedAboutAndPassedOver)
{
    PutCoil(0, kNormalCoilFunction, "M01");
    PutContact(1, 0, "M01");
    PutContact(2, 0, "X01");
    PutCursor(0, 0);

    Names("M01", "I01");   // an input into a coil
    // The coil of row 0 refuses I01 and the contact of row 1 takes it. The replacement is asked
    // about once, not per cell, and after the refusal is answered with OK the run goes on to the
    // next match.
    m_replace->OnReplaceAll();
    EXPECT_EQ(Coil(0), "\x07M01");
    EXPECT_EQ(Cell(1, 0).substr(0, 3), "I01");
    EXPECT_EQ(m_questions, (std::vector<std::string>{Question(IDS_REPLACE_ASK, "M01", "I01"),
                                                     Question(IDS_REPLACE_CELL_REFUSES, "M01", "I01")}));

    m_questions.clear();
    PutCursor(0, 0);
    Names("X01", "H01");   // a text screen into a contact
    m_replace->OnOK();
    EXPECT_EQ(Cell(2, 0).substr(0, 3), "X01");
    EXPECT_EQ(m_questions.back(), Question(IDS_REPLACE_CELL_REFUSES, "X01", "H01"));
}

TEST_F(ReplaceTest, ReplaceAllEndsWhenCellsKeepMatching)
{
    PutContact(0, 0, "X01");
    PutContact(3, 2, "X01");
    PutCoil(5, kNormalCoilFunction, "M01");
    PutCursor(0, 0);
    // A cell renamed to its own name still matches afterwards. The run ends only if each search
    // starts beyond the cell just handled.
    Names("X01", "X01");
    m_replace->OnReplaceAll();
    EXPECT_EQ(m_questions.size(), 1u);

    PutCursor(0, 0);
    // The other endless case: the coil refuses DR05, keeps its name and so keeps matching.
    Names("M01", "DR05");
    m_replace->OnReplaceAll();
    EXPECT_EQ(Coil(5), "\x07M01");
}

TEST_F(ReplaceTest, TheWholeProgramFindsAboveTheCursorAfterBelowIt)
{
    PutContact(2, 0, "X01");
    PutContact(8, 0, "X01");
    m_view->PushUndoSnapshot();
    PutCursor(0, 5);
    Names("X01", "X03", 2);
    m_replace->OnReplaceAll();
    EXPECT_EQ(Cell(2, 0).substr(0, 3), "X03");
    EXPECT_EQ(Cell(8, 0).substr(0, 3), "X03");
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnEditUndo();   // every replacement in one step
    EXPECT_EQ(Cell(2, 0).substr(0, 3), "X01");
    EXPECT_EQ(Cell(8, 0).substr(0, 3), "X01");
}

TEST_F(ReplaceTest, ATwoLetterCoilIsFoundInEveryDirection)
{
    struct Case {
        int direction;
        int cursorLine;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 6}, Case{2, 6}}) {
        // Put back on each pass, as the pass before renamed it to MD02. The M is the coil's
        // function character, so the search must compare it as part of the name.
        PutCoil(3, 'M', "D01");
        PutCursor(0, c.cursorLine);
        Names("MD01", "MD02", c.direction);
        m_replace->OnOK();
        EXPECT_EQ(Coil(3), "MD02") << c.direction;
    }
}

TEST_F(ReplaceTest, RefusedAndMissingNamesChangeNothing)
{
    PutContact(0, 0, "X01");
    PutCursor(0, 0);
    // The old name exists, but the new one is malformed: the refusal comes before any question.
    Names("X01", "X0G");
    m_replace->OnOK();
    // Both names are valid here, but no cell holds X05, so there is nothing to ask about.
    Names("X05", "X06");
    m_replace->OnReplaceAll();
    ASSERT_EQ(m_notices.size(), 2u);
    EXPECT_EQ(m_notices[0].second, Text(IDS_FIND_BAD_NAME) + "X0G" + Text(IDS_FIND_BAD_NAME_END));
    EXPECT_EQ(m_notices[1].second, Text(IDS_FIND_NOT_FOUND) + "X05" + Text(IDS_FIND_NOT_FOUND_END));
    EXPECT_EQ(Cell(0, 0).substr(0, 3), "X01");
    EXPECT_TRUE(m_questions.empty());
    EXPECT_FALSE(m_doc->IsModified());
}

} // namespace
