// The add/subtract and multiply/divide pages in the element dialog: what a
// new element shows, what each choice and typed text writes into its
// record, the marker fields and the live values while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/controls/CEdit.h"

#include <array>

namespace {

using Bytes3 = std::array<BYTE, 3>;

// Both pages share one base class and one record layout, so the tests drive them through the base
// and differ only in kind, table and neutral constant.
class ArithmeticPagesTest : public ElementDialogTest {
protected:
    void OnElement(int kind, int number, const std::function<void(CArithmeticPageDlg& page)>& act)
    {
        Edit({kind, number}, [&](CCoilParamDlg& dialog) {
            // The casts give both arms of the conditional the same base type, which it needs to
            // yield a reference to either page.
            act(kind == kKindAddSub ? static_cast<CArithmeticPageDlg&>(dialog.m_pageAS)
                                    : static_cast<CArithmeticPageDlg&>(dialog.m_pageMD));
        });
    }
    // Records are 20 bytes apart from byte 1 of the block, and `number` counts from one: element 1
    // is at byte 1 and element 2 at byte 21.
    static BYTE* Record(CArithmeticPageDlg& page, int number) { return &page.m_Block[size_t(20 * number - 19)]; }
    static Bytes3 Value(CArithmeticPageDlg& page, int number, int value)
    {
        // One byte comes before the values, then each takes three: value 1 is at record bytes 1 to
        // 3, value 2 at 4 to 6 and value 3 at 7 to 9. The marker follows in bytes 10 and 11.
        const BYTE* at = Record(page, number) + 1 + 3 * (value - 1);
        return {at[0], at[1], at[2]};
    }
};

// The two arrays run in parallel, so one index gives the constant edit and the register number
// edit of the same value.
const int kConstants[] = {IDC_ARITH_VALUE_1, IDC_ARITH_VALUE_2, IDC_ARITH_VALUE_3};
const int kNumbers[] = {IDC_ARITH_NUMBER_1, IDC_ARITH_NUMBER_2, IDC_ARITH_NUMBER_3};

TEST_F(ArithmeticPagesTest, ANewElementShowsItsNeutralConstantsAndNoMarker)
{
    // The neutral constant depends on the kind: adding or subtracting 0 and multiplying or
    // dividing by 1 leave a result unchanged.
    for (auto [kind, constant] : {std::pair{kKindAddSub, "00000"}, std::pair{kKindMulDiv, "00001"}})
        OnElement(kind, 1, [constant = constant](CArithmeticPageDlg& page) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(Text(page, kConstants[i]), constant) << i;
                // Only one of the two edits of a value is open at a time. A constant opens its
                // value edit and closes the number edit, and a register does the reverse.
                EXPECT_TRUE(Enabled(page, kConstants[i])) << i;
                EXPECT_FALSE(Enabled(page, kNumbers[i])) << i;
            }
            EXPECT_EQ(Combo(page, IDC_MARKER_FAMILY).GetCurSel(), 0);
            EXPECT_FALSE(Enabled(page, IDC_MARKER_NUMBER));
            EXPECT_EQ(List(page).GetCount(), 31);
        });
}

TEST_F(ArithmeticPagesTest, AKindChoiceTakesRegisterOneAndTheConstantEntryTheNeutralConstant)
{
    OnElement(kKindMulDiv, 1, [this](CArithmeticPageDlg& page) {
        Choose(page, IDC_ARITH_KIND_2, 7);
        // The first byte's high digit tells the kind of reference and the second byte holds the
        // register number. Entry 7 gives 0x80 here, and entry 6 gives 0x70 in the picker test.
        EXPECT_EQ(Value(page, 1, 2), (Bytes3{0x80, 0x01, 0x00}));
        EXPECT_EQ(Text(page, IDC_ARITH_NUMBER_2), "01");
        // The closed constant edit shows the neutral constant while the value is a register, and
        // that is also what going back to entry 0 stores.
        EXPECT_EQ(Text(page, IDC_ARITH_VALUE_2), "00001");
        EXPECT_TRUE(Enabled(page, IDC_ARITH_NUMBER_2));
        EXPECT_FALSE(Enabled(page, IDC_ARITH_VALUE_2));
        Choose(page, IDC_ARITH_KIND_2, 0);
        EXPECT_EQ(Value(page, 1, 2), (Bytes3{0x00, 0x00, 0x01}));
    });
    OnElement(kKindAddSub, 1, [this](CArithmeticPageDlg& page) {
        Choose(page, IDC_ARITH_KIND_1, 7);
        EXPECT_EQ(Text(page, IDC_ARITH_VALUE_1), "00000");
        Choose(page, IDC_ARITH_KIND_1, 0);
        EXPECT_EQ(Value(page, 1, 1), (Bytes3{0x00, 0x00, 0x00}));
    });
}

// Constants are 16-bit: each key's text is taken while it is within the
// range; a key that leaves it puts the edit back to the value stored.
TEST_F(ArithmeticPagesTest, ConstantsOutsideTheSixteenBitRangeFallBack)
{
    struct Case {
        int kind;
        int edit;
        int value;
        const char* typed;
        Bytes3 stored;
        const char* shown;
    };
    // A constant is five decimal digits, one per half byte, with 0x10 in the first byte for a
    // minus sign: -32768 is 13 27 68. With -32769 the text up to -3276 is in range and is stored,
    // then the 9 is refused, so -03276 remains.
    const Case cases[] = {
        {kKindMulDiv, IDC_ARITH_VALUE_3, 3, "-32768", {0x13, 0x27, 0x68}, "-32768"},
        {kKindMulDiv, IDC_ARITH_VALUE_3, 3, "-32769", {0x10, 0x32, 0x76}, "-03276"},
        {kKindAddSub, IDC_ARITH_VALUE_1, 1, "32767", {0x03, 0x27, 0x67}, "32767"},
        {kKindAddSub, IDC_ARITH_VALUE_1, 1, "32768", {0x00, 0x32, 0x76}, "03276"},
    };
    for (const Case& c : cases)
        OnElement(c.kind, 1, [&](CArithmeticPageDlg& page) {
            Type(page, c.edit, c.typed);
            EXPECT_EQ(Value(page, 1, c.value), c.stored) << c.typed;
            EXPECT_EQ(Text(page, c.edit), c.shown) << c.typed;
        });
}

TEST_F(ArithmeticPagesTest, ANegativeConstantAfterARegisterEnablesTheConstantEdit)
{
    BYTE* records = m_view->m_AddSubTable.Record(1);
    // Register 5 as value 2 of element 1; the offset 4 used below is where value 2 starts in a
    // record.
    const BYTE reference[] = {0x80, 0x05, 0x00};
    std::copy(reference, reference + 3, records + 4);
    BYTE* second = m_view->m_AddSubTable.Record(2);
    // This is -123. Its first byte has a nonzero high digit, as a reference has, so the page must
    // tell a sign from a kind to open the right edit.
    const BYTE negative[] = {0x10, 0x01, 0x23};
    std::copy(negative, negative + 3, second + 4);
    OnElement(kKindAddSub, 1, [](CArithmeticPageDlg& page) {
        EXPECT_TRUE(Enabled(page, IDC_ARITH_NUMBER_2));
        EXPECT_EQ(Text(page, IDC_ARITH_NUMBER_2), "05");
        // The list counts from zero, so entry 1 is element 2. The page has to swap the enabled
        // edits as it moves from a register to a constant.
        ChooseNumber(page, 1);
        EXPECT_TRUE(Enabled(page, IDC_ARITH_VALUE_2));
        EXPECT_FALSE(Enabled(page, IDC_ARITH_NUMBER_2));
        EXPECT_EQ(Text(page, IDC_ARITH_VALUE_2), "-00123");
    });
}

TEST_F(ArithmeticPagesTest, TheRegisterPickerNamesAnAnalogOutput)
{
    OnElement(kKindMulDiv, 1, [this](CArithmeticPageDlg& page) {
        Choose(page, IDC_ARITH_KIND_3, 6);
        // The picker hangs on the kind list of the third value, and it is fetched only after entry
        // 6 has been chosen there.
        CAnalogRegPickerDlg& picker = *page.m_operands[2].m_listKind.m_pRegPicker;
        CHeadlessBackend::ClickButton(&picker, IDC_PICKER_FIRST);
        // The click is handled before a code is chosen in the picker's list.
        m_backend.PumpMessages();
        Choose(picker, IDC_PICKER_CODES, 0);
        EXPECT_EQ(Value(page, 1, 3), (Bytes3{0x70, 0x01, 0x00}));
        EXPECT_EQ(Text(page, IDC_ARITH_NUMBER_3), "01");
    });
}

TEST_F(ArithmeticPagesTest, TheMarkerIsAnMOrNUpTo3F)
{
    OnElement(kKindAddSub, 1, [this](CArithmeticPageDlg& page) {
        Choose(page, IDC_MARKER_FAMILY, 1);
        // Byte 10 holds the marker family and byte 11 its number. Choosing a family also sets
        // number 1, so the pair doesn't name a marker numbered zero.
        EXPECT_EQ(Record(page, 1)[10], 1);
        EXPECT_EQ(Record(page, 1)[11], 1);
        EXPECT_EQ(Text(page, IDC_MARKER_NUMBER), "01");
        // Marker numbers are hexadecimal, so 40 would be 64, one above the limit of 3F.
        Type(page, IDC_MARKER_NUMBER, "40");
        EXPECT_EQ(Record(page, 1)[11], 4) << "the 4 alone is M04; the 0 after it is refused";
        EXPECT_EQ(Text(page, IDC_MARKER_NUMBER), "4");
        Type(page, IDC_MARKER_NUMBER, "3F");
        EXPECT_EQ(Record(page, 1)[11], 0x3F);
        Choose(page, IDC_MARKER_FAMILY, 0);
        // Choosing no marker clears the number with the family, so the old 3F doesn't stay behind
        // in the record.
        EXPECT_EQ(Record(page, 1)[10], 0);
        EXPECT_EQ(Record(page, 1)[11], 0);
        EXPECT_FALSE(Enabled(page, IDC_MARKER_NUMBER));
    });
}

// List 1229 writes the marker on the multiply/divide page only; edit 1230
// takes a number checked by the kind after the list's choice (V: 1-8).
TEST_F(ArithmeticPagesTest, TheSecondMarkerEntryWritesTheMarkerBytes)
{
    OnElement(kKindMulDiv, 1, [this](CArithmeticPageDlg& page) {
        Choose(page, IDC_ARITH_MARKER_LIST, 1);
        // Entry 1 of this list stores family 2, so its entries don't have the same values as those
        // of the family list, which follows along to entry 2.
        EXPECT_EQ(Record(page, 1)[10], 2);
        EXPECT_EQ(Record(page, 1)[11], 1);
        EXPECT_EQ(Combo(page, IDC_MARKER_FAMILY).GetCurSel(), 2);
        // SetCurSel sends no change notice, so the record keeps its family and only the kind that
        // checks the next typed number changes.
        Combo(page, IDC_ARITH_MARKER_LIST).SetCurSel(0);
        // The 9 is above 8, so the 1 stored by the list's choice stays, while the 08 below is
        // within the range.
        Type(page, IDC_ARITH_MARKER_ENTRY, "09");
        EXPECT_EQ(Record(page, 1)[11], 1);
        Type(page, IDC_ARITH_MARKER_ENTRY, "08");
        EXPECT_EQ(Record(page, 1)[11], 8);
    });
    OnElement(kKindAddSub, 1, [this](CArithmeticPageDlg& page) {
        Choose(page, IDC_ARITH_MARKER_LIST, 1);
        // On this page the list leaves the family byte at 0, yet the number typed next still
        // reaches byte 11.
        EXPECT_EQ(Record(page, 1)[10], 0);
        Type(page, IDC_ARITH_MARKER_ENTRY, "05");
        EXPECT_EQ(Record(page, 1)[11], 5);
    });
}

TEST_F(ArithmeticPagesTest, TwoKeysChooseTheElement)
{
    // 1 and F give 0x1F = 31, the last element, at index 0x1E. 2 and 1 give 33, above 31, so the
    // second key counts alone and chooses element 1. The first key is worked out from the second
    // inside the lambda.
    for (auto [second, expected] : {std::pair{UINT('F'), 0x1E}, std::pair{UINT('1'), 0}})
        OnElement(kKindAddSub, 3, [second = second, expected = expected](CArithmeticPageDlg& page) {
            CComboBox& list = List(page);
            list.SetFocus();
            CHeadlessBackend::PressKey(&list, second == 'F' ? '1' : '2');
            CHeadlessBackend::PressKey(&list, second);
            EXPECT_EQ(page.m_nIndex, expected);
        });
}

TEST_F(ArithmeticPagesTest, WhileSimulatingThePageShowsTheLiveValuesAndOnlyTheSymbolWorks)
{
    m_view->m_bSimulating = TRUE;
    // The first four members are the result and the three values: 5 + 20 - 148 = -123, and below
    // 30 * 40 / 2 = 600. States count from zero, so entry 1 is element 2.
    m_view->m_AddSubState[1] = {-123, 5, 20, 148, 0, 1, 1};
    m_view->m_MulDivState[0] = {600, 30, 40, 2, 0, 1, 1};
    struct Case {
        int kind;
        int number;
        const char* result;
        const char* values[3];
    };
    const Case cases[] = {
        {kKindAddSub, 2, "-00123", {"00005", "00020", "00148"}},
        {kKindMulDiv, 1, "00600", {"00030", "00040", "00002"}},
    };
    for (const Case& c : cases)
        OnElement(c.kind, c.number, [&c](CArithmeticPageDlg& page) {
            EXPECT_EQ(Text(page, IDC_ARITH_RESULT), c.result);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Text(page, kConstants[i]), c.values[i]) << i;
            // The value edits are listed too: they show live numbers during a run but take no
            // input.
            for (int id : {IDC_ELEMENT_NUMBER, IDC_MARKER_FAMILY, IDC_MARKER_NUMBER, IDC_ARITH_KIND_1,
                           IDC_ARITH_KIND_2, IDC_ARITH_KIND_3, IDC_ARITH_VALUE_1, IDC_ARITH_VALUE_2,
                           IDC_ARITH_VALUE_3, IDC_ARITH_NUMBER_1, IDC_ARITH_NUMBER_2, IDC_ARITH_NUMBER_3})
                EXPECT_FALSE(Enabled(page, id)) << id;
            EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
        });
}

// OK writes the page's record into the program.
TEST_F(ArithmeticPagesTest, OkStoresTheRecord)
{
    OnElement(kKindMulDiv, 4, [this](CArithmeticPageDlg& page) {
        Type(page, IDC_ARITH_VALUE_1, "250");
        // The OK button belongs to the dialog around the page, so the click goes to the page's
        // parent.
        CHeadlessBackend::ClickButton(page.GetParent(), IDOK);
    });
    // Read from the program's table after the dialog has closed, not from the page's block. 250 is
    // stored as the digits 00 02 50.
    const BYTE* record = m_view->m_MulDivTable.Record(4);
    EXPECT_EQ(record[1], 0x00);
    EXPECT_EQ(record[2], 0x02);
    EXPECT_EQ(record[3], 0x50);
}

} // namespace
