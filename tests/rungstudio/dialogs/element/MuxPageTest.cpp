// The multiplexer page in the element dialog: what a new element shows, the
// setting nibble, the four values and two selectors in the record, the
// number type-ahead and the live values while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/LoadedText.h"

#include <array>

namespace {

using Bytes3 = std::array<BYTE, 3>;

// The three arrays run in parallel: index i stands for value i + 1 in each, so one loop can check
// a value's constant, its number and its live text.
const int kMuxValues[] = {IDC_ANALOG_VALUE_1, IDC_ANALOG_VALUE_2, IDC_ANALOG_VALUE_3, IDC_ANALOG_VALUE_4};
const int kMuxNumbers[] = {IDC_ANALOG_NUMBER_1, IDC_ANALOG_NUMBER_2, IDC_ANALOG_NUMBER_3, IDC_ANALOG_NUMBER_4};
const int kNow[] = {IDC_ANALOG_NOW_1, IDC_ANALOG_NOW_2, IDC_ANALOG_NOW_3, IDC_ANALOG_NOW_4};

// Drives the multiplexer page on its own block and, after OK, compares the table. A record holds
// the setting in byte 1, the four values in bytes 2 to 13, three bytes each, and the two selectors
// in bytes 14 to 17.
class MuxPageTest : public ElementDialogTest {
protected:
    void OnMux(int number, const std::function<void(CMuxPageDlg& page)>& act)
    {
        Edit({kKindMux, number}, [&](CCoilParamDlg& dialog) { act(dialog.m_pageMX); });
    }
    // Takes the element's number from 1, not the page's index: records are 20 bytes long and start
    // at m_Block[1], so number 3 begins at offset 41.
    static BYTE* Record(CMuxPageDlg& page, int number) { return &page.m_Block[size_t(20 * number - 19)]; }
    // value counts from 1 to 4: value 1 begins at byte 2 and value 4 at byte 11. The bytes are
    // copied, so a result does not follow later edits.
    static Bytes3 Value(CMuxPageDlg& page, int number, int value)
    {
        const BYTE* at = Record(page, number) + 2 + 3 * (value - 1);
        return {at[0], at[1], at[2]};
    }
    // Sets the whole text at once. Typed key by key, 32768 would first pass through 3276, which is
    // in range and would be taken.
    static void Paste(CWnd& page, int editId, const char* text) { page.GetDlgItem(editId)->SetWindowText(text); }
};

TEST_F(MuxPageTest, ANewElementShowsSettingZeroFourZerosAndNoSelectors)
{
    OnMux(1, [](CMuxPageDlg& page) {
        EXPECT_EQ(List(page).GetCount(), 15);
        EXPECT_EQ(Combo(page, IDC_SELECT_SETTING).GetCurSel(), 0);
        EXPECT_EQ(Text(page, IDC_SELECT_SETTING_TEXT), LoadedText(IDS_SELECT_SETTING_FIRST));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Text(page, kMuxValues[i]), "00000") << i;
            EXPECT_TRUE(Shown(page, kMuxValues[i])) << i;
            EXPECT_FALSE(Shown(page, kMuxNumbers[i])) << i;
        }
        for (auto [list, number] : {std::pair{IDC_SELECT_1, IDC_SELECT_1_NUMBER}, {IDC_SELECT_2, IDC_SELECT_2_NUMBER}}) {
            EXPECT_EQ(Combo(page, list).GetCurSel(), 0);
            EXPECT_FALSE(Enabled(page, number));
            EXPECT_EQ(Text(page, number), "");
        }
    });
}

// The page keeps the high nibble 1; a setting it does not know shows none.
TEST_F(MuxPageTest, TheSettingIsTheLowNibbleOfByteOne)
{
    // The low nibble 5 has no entry in the setting list. The record is written before the dialog
    // opens and is reached below by choosing entry 1, element 2.
    m_view->m_MuxTable.Record(2)[1] = 0x15;
    OnMux(1, [this](CMuxPageDlg& page) {
        Choose(page, IDC_SELECT_SETTING, 2);
        EXPECT_EQ(Record(page, 1)[1], 0x12);
        EXPECT_EQ(Text(page, IDC_SELECT_SETTING_TEXT), LoadedText(IDS_SELECT_SETTING_FIRST + 2));
        ChooseNumber(page, 1);
        EXPECT_EQ(Combo(page, IDC_SELECT_SETTING).GetCurSel(), -1);
        EXPECT_EQ(Text(page, IDC_SELECT_SETTING_TEXT), "");
    });
}

TEST_F(MuxPageTest, ValuesAndSelectorsGoToTheirRecordBytes)
{
    OnMux(3, [this](CMuxPageDlg& page) {
        Paste(page, IDC_ANALOG_VALUE_4, "-32768");
        // The high nibble of the first byte is the sign, its low nibble the first digit: -32768
        // becomes 13 27 68.
        EXPECT_EQ(Value(page, 3, 4), (Bytes3{0x13, 0x27, 0x68}));
        Paste(page, IDC_ANALOG_VALUE_1, "32768");
        // 32768 is one past the range, so the value keeps the zeros of a new element.
        EXPECT_EQ(Value(page, 3, 1), (Bytes3{0x00, 0x00, 0x00}));
        Choose(page, IDC_ANALOG_KIND_2, 7);
        // A register source starts at number 1, and the number's control takes the place of the
        // constant's.
        EXPECT_EQ(Value(page, 3, 2), (Bytes3{0x80, 0x01, 0x00}));
        EXPECT_TRUE(Shown(page, IDC_ANALOG_NUMBER_2));
        EXPECT_FALSE(Shown(page, IDC_ANALOG_VALUE_2));
        Choose(page, IDC_SELECT_1, 1);
        EXPECT_EQ(Record(page, 3)[14], 'I');
        EXPECT_EQ(Record(page, 3)[15], 1);
        Type(page, IDC_SELECT_1_NUMBER, "0B");
        EXPECT_EQ(Record(page, 3)[15], 0x0B);
        Choose(page, IDC_SELECT_2, 6);
        EXPECT_EQ(Record(page, 3)[16], 'M');
        Choose(page, IDC_SELECT_2, 0);
        // Entry 0 writes the letters L and o over the selector's two bytes, so the second byte is
        // no number here.
        EXPECT_EQ(Record(page, 3)[16], 'L');
        EXPECT_EQ(Record(page, 3)[17], 'o');
        CHeadlessBackend::ClickButton(page.GetParent(), IDOK);
    });
    const BYTE* stored = m_view->m_MuxTable.Record(3);
    EXPECT_EQ(stored[5], 0x80);
    EXPECT_EQ(stored[11], 0x13);
    EXPECT_EQ(stored[14], 'I');
}

TEST_F(MuxPageTest, TwoKeysChooseTheElement)
{
    // 0F is 15 and gives index 14. 12 would be 18, past the fifteen elements, so the second key
    // counts alone and gives element 2, index 1. The dialog opens on element 4, so neither result
    // can come from keys that did nothing.
    for (auto [first, second, expected] : {std::tuple{UINT('0'), UINT('F'), 14}, std::tuple{UINT('1'), UINT('2'), 1}})
        OnMux(4, [first = first, second = second, expected = expected](CMuxPageDlg& page) {
            CComboBox& list = List(page);
            list.SetFocus();
            CHeadlessBackend::PressKey(&list, first);
            CHeadlessBackend::PressKey(&list, second);
            EXPECT_EQ(page.m_nIndex, expected);
        });
}

TEST_F(MuxPageTest, WhileMonitoringTheLiveValuesLineUpAndOnlyTheSymbolWorks)
{
    m_view->m_bMonitoring = TRUE;
    // Entry 1 is element 2; the first member is the result, and the inner list holds the four
    // values.
    m_view->m_MuxState[1] = {-250, 1, 1, 0, {7, -32768, 0, 32767}};
    OnMux(2, [](CMuxPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_SELECT_RESULT), "-00250");
        // A value that is not negative gets a blank where the minus sign would stand, which keeps
        // the digits in line.
        const char* expected[] = {" 00007", "-32768", " 00000", " 32767"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Text(page, kNow[i]), expected[i]) << i;
        for (int id : {IDC_ELEMENT_NUMBER, IDC_SELECT_SETTING, IDC_SELECT_1, IDC_SELECT_1_NUMBER, IDC_SELECT_2,
                       IDC_SELECT_2_NUMBER, IDC_ANALOG_KIND_1, IDC_ANALOG_VALUE_1, IDC_ANALOG_KIND_4,
                       IDC_ANALOG_VALUE_4})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
    });
}

} // namespace
