// The shift page inside the element dialog: the family, first coil and
// count of the coils shifted, the second operand and the read-only state
// while the program runs.
#include "ElementDialogCaller.h"

#include "grid/ShiftRecord.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/controls/CEdit.h"

#include <functional>
#include <string>

namespace {

// Checks the shift page by setting the count, family and first coil in the view's record, opening
// the dialog and changing its controls. The three depend on one another: the family limits the
// first coil, and both limit how many coils can be shifted. During the body the results are read
// from the page's block; a test that wants them in the view's record asks for OK and reads it
// after the dialog has closed.
class ShiftPageTest : public ElementDialogTest {
protected:
    INT_PTR OpenShift(const std::function<void(CShiftPageDlg& page)>& body, bool ok = false)
    {
        // There is a single shift element, so the number is fixed at 1. OK is pressed after the
        // body has run, so it also saves the body's last edit.
        return Edit({kKindShift, 1, 7, kKindShift, 'S', 1}, [&](CCoilParamDlg& dialog) {
            body(dialog.m_pageShift);
            if (ok)
                CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    static void Choose(CWnd& page, int listId, int entry)
    {
        CComboBox& list = static_cast<CComboBox&>(*page.GetDlgItem(listId));
        list.SetCurSel(entry);
        // Setting the selection sends no notification by itself, so the page learns of the choice
        // through this message.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
    }
    static void Type(CWnd& page, int editId, const char* text)
    {
        CEdit& edit = static_cast<CEdit&>(*page.GetDlgItem(editId));
        edit.SetFocus();
        edit.SetSel(0, -1);
        CHeadlessBackend::TypeText(&edit, text);
    }
    static std::string Items(CWnd& page, int listId)
    {
        CComboBox& list = static_cast<CComboBox&>(*page.GetDlgItem(listId));
        std::string items;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString item;
            list.GetLBText(i, item);
            items += std::string(i ? " " : "") + item.c_str();
        }
        return items;
    }
    // The page's record starts after the block's first byte.
    static BYTE* Record(CShiftPageDlg& page) { return &page.m_Block[1]; }
    // The operand bytes are left as they are. Call this before opening the dialog, which works on
    // its own copy.
    void SetRecord(BYTE count, char family, BYTE first)
    {
        BYTE* r = m_view->m_ShiftRecord.Record(1);
        r[kShiftCountByte] = count;
        r[kShiftFamilyByte] = BYTE(family);
        r[kShiftFirstByte] = first;
    }
};

TEST_F(ShiftPageTest, ANewFamilyStartsAtItsFirstCoilAndKeepsTheCount)
{
    SetRecord(5, 'Q', 3);
    OpenShift([&](CShiftPageDlg& page) {
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_FAMILY)->GetWindowText(), "Q");
        // Q has eight coils, so a run from coil 3 can hold 8 - 3 + 1 = 6.
        EXPECT_EQ(Items(page, IDC_SHIFT_COUNT), "1 2 3 4 5 6");
        Choose(page, IDC_SHIFT_FAMILY, 2);
        EXPECT_EQ(Record(page)[kShiftFamilyByte], 'M');
        EXPECT_EQ(Record(page)[kShiftFirstByte], 1);
        // Starting at coil 1 leaves room for eight, so the count of 5 still fits and is kept.
        EXPECT_EQ(Record(page)[kShiftCountByte], 5);
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_FIRST)->GetWindowText(), "01");
        EXPECT_EQ(Items(page, IDC_SHIFT_COUNT), "1 2 3 4 5 6 7 8");
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_COUNT)->GetWindowText(), "5");
    });
}

TEST_F(ShiftPageTest, TheFirstCoilKeepsTheCountOnlyWhileTheRunFits)
{
    struct Case { char family; BYTE first; const char* counts; int count; const char* typed; int countAfter; };
    // From Q6 a run of 3 ends at Q8. Moving to 07 leaves room for two, and the count then falls to
    // 1, not to the largest that fits. M ends at 3F, so 3E allows two coils and 3F one.
    const Case cases[] = {
        {'Q', 6, "1 2 3", 3, "07", 1}, {'Q', 6, "1 2 3", 3, "06", 3}, {'Q', 6, "1 2 3", 3, "05", 3},
        {'M', 0x3E, "1 2", 2, "3E", 2}, {'M', 0x3E, "1 2", 2, "3F", 1},
    };
    for (const Case& c : cases) {
        SetRecord(BYTE(c.count), c.family, c.first);
        OpenShift([&](CShiftPageDlg& page) {
            EXPECT_EQ(Items(page, IDC_SHIFT_COUNT), c.counts) << c.family << int(c.first);
            Type(page, IDC_SHIFT_FIRST, c.typed);
            EXPECT_EQ(Record(page)[kShiftCountByte], c.countAfter) << c.typed;
        });
    }
}

TEST_F(ShiftPageTest, TheFirstCoilIsTypedWithinItsFamily)
{
    SetRecord(1, 'Q', 2);
    OpenShift([&](CShiftPageDlg& page) {
        // No Q coil starts with 9, so the key is refused and the old 02 returns.
        Type(page, IDC_SHIFT_FIRST, "9");
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_FIRST)->GetWindowText(), "02");
        EXPECT_EQ(Record(page)[kShiftFirstByte], 2);
        // A lone 0 stays in the field, as it may be the first digit of a number such as 07, while
        // the record holds 1 in the meantime.
        Type(page, IDC_SHIFT_FIRST, "0");
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_FIRST)->GetWindowText(), "0");
        EXPECT_EQ(Record(page)[kShiftFirstByte], 1);
    });
}

TEST_F(ShiftPageTest, TheSecondOperandIsNoneOrAContactFromItsFirstNumber)
{
    EXPECT_EQ(OpenShift([&](CShiftPageDlg& page) {
        EXPECT_EQ(Items(page, IDC_SHIFT_OPERAND), "Low I X Z Q Y M N T C R G i x z q y m n t c r g");
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_OPERAND)->GetWindowText(), "Low");
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_SHIFT_OPERAND));
        Choose(page, IDC_SHIFT_OPERAND, 3);    // Z
        EXPECT_EQ(Record(page)[kShiftOperandLetterByte], 'Z');
        EXPECT_EQ(Record(page)[kShiftOperandNumberByte], 1);
        EXPECT_TRUE(page.GetDlgItem(IDC_SHIFT_OPERAND_NUMBER)->IsWindowEnabled());
        Type(page, IDC_SHIFT_OPERAND_NUMBER, "05");
        // Z ends at 04. The 0 of 05 sets the number to 1 and the 5 is dropped, so 1 remains.
        EXPECT_EQ(Record(page)[kShiftOperandNumberByte], 1);
        Type(page, IDC_SHIFT_OPERAND_NUMBER, "04");
        EXPECT_EQ(Record(page)[kShiftOperandNumberByte], 4);
        Choose(page, IDC_SHIFT_OPERAND, 0);
        // No operand is stored as the letters L and o, so the number byte is only a number when
        // the letter names a contact.
        EXPECT_EQ(Record(page)[kShiftOperandLetterByte], 'L');
        EXPECT_EQ(Record(page)[kShiftOperandNumberByte], 'o');
        EXPECT_FALSE(page.GetDlgItem(IDC_SHIFT_OPERAND_NUMBER)->IsWindowEnabled());
        EXPECT_EQ(page.GetDlgItem(IDC_SHIFT_OPERAND_NUMBER)->GetWindowText(), "");
        Choose(page, IDC_SHIFT_OPERAND, 18);    // n
        Type(page, IDC_SHIFT_OPERAND_NUMBER, "3F");
    }, true), IDOK);
    // Read after the dialog has closed with OK, to show that the operand reached the view's
    // record.
    const BYTE* r = m_view->m_ShiftRecord.Record(1);
    EXPECT_EQ(r[kShiftOperandLetterByte], 'n');
    EXPECT_EQ(r[kShiftOperandNumberByte], 0x3F);
}

TEST_F(ShiftPageTest, WhileTheProgramRunsOnlyTheSymbolButtonAndTheNumberWork)
{
    // Monitoring leaves the number list enabled, while the other pages' tests, which simulate,
    // expect it disabled.
    m_view->m_bMonitoring = TRUE;
    OpenShift([&](CShiftPageDlg& page) {
        for (int id : {IDC_SHIFT_OPERAND, IDC_SHIFT_OPERAND_NUMBER, IDC_SHIFT_COUNT, IDC_SHIFT_FAMILY, IDC_SHIFT_FIRST})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        for (int id : {IDC_ELEMENT_SYMBOL, IDC_ELEMENT_NUMBER})
            EXPECT_TRUE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    });
}

} // namespace
