// The data register page in the element dialog: the constant typed in
// decimal or hexadecimal within the registers' range, the source kinds,
// the referenced number, the pickers' choices and the live value.
#include "ElementDialogCaller.h"

#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/pages/CDataRegPageDlg.h"

#include <array>

namespace {

using Bytes = std::array<int, 3>;

// Opens the dialog on one data register and checks that the decimal field, the hexadecimal field
// and the stored bytes agree. A constant takes five decimal digits in bytes 1 to 3, the first in
// the low nibble of byte 1. The high nibble there is 1 for a negative constant, or a code for the
// source kind when the value is taken from another operand, whose number then sits in byte 2.
class DataRegPageTest : public ElementDialogTest {
protected:
    // With ok set, OK is clicked after act, so a test can go on to check the view's table once the
    // dialog has closed.
    INT_PTR OnRegister(int number, const std::function<void(CDataRegPageDlg& page)>& act, bool ok = false)
    {
        return Edit({kKindDataReg, number, 7, kKindDataReg, 'D', number}, [&](CCoilParamDlg& dialog) {
            act(dialog.m_pageDR);
            if (ok)
                CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    // Reads the three value bytes of the shown register from the page's block, so it sees edits
    // before OK.
    static Bytes Value(CDataRegPageDlg& page)
    {
        const BYTE* r = &page.m_Block[size_t(10 * page.m_nIndex + 1)];
        return {r[1], r[2], r[3]};
    }
    // Writes the same three bytes into the view's table; call it before OnRegister, so that the
    // page loads them.
    void SetValue(int number, Bytes bytes)
    {
        for (int i = 0; i < 3; ++i)
            m_view->m_DataRegTable.Record(number)[i + 1] = BYTE(bytes[size_t(i)]);
    }
    void Pump() { m_backend.PumpMessages(); }
    void PickCode(CWnd& picker, int entry)
    {
        // Setting the selection from code raises no notification, so CBN_SELCHANGE is sent
        // explicitly. Pumping then lets posted messages run before the caller checks the record.
        CComboBox& codes = Combo(picker, IDC_PICKER_CODES);
        codes.SetCurSel(entry);
        picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PICKER_CODES, CBN_SELCHANGE), reinterpret_cast<LPARAM>(codes.m_hWnd));
        Pump();
    }
};

TEST_F(DataRegPageTest, UnsignedConstantsRunTo65535)
{
    EXPECT_EQ(OnRegister(1, [&](CDataRegPageDlg& page) {
        Type(page, IDC_DR_VALUE, "65535");
        // 65535 is split into the digits 6, 55 and 35.
        EXPECT_EQ(Value(page), (Bytes{6, 0x55, 0x35}));
        EXPECT_EQ(Text(page, IDC_DR_HEX), "FFFF");
        Type(page, IDC_DR_VALUE, "65536");
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "06553") << "6553 was taken; 65536 puts it back";
        EXPECT_EQ(Value(page), (Bytes{0, 0x65, 0x53}));
        Type(page, IDC_DR_HEX, "8000");
        // The hexadecimal field writes the same constant, so the bytes become 3, 27 and 68, which
        // are checked in the table after OK.
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "32768") << "unsigned registers keep 8000 positive";
    }, true), IDOK);
    EXPECT_EQ((Bytes{m_view->m_DataRegTable.Record(1)[1], m_view->m_DataRegTable.Record(1)[2],
                     m_view->m_DataRegTable.Record(1)[3]}),
              (Bytes{3, 0x27, 0x68}));
}

TEST_F(DataRegPageTest, SignedConstantsRunFromMinus32768To32767)
{
    m_view->m_bSignedValues = 1;
    OnRegister(2, [&](CDataRegPageDlg& page) {
        Type(page, IDC_DR_VALUE, "-32768");
        // The 1 in the high nibble is the sign and the 3 is the first digit; the digits hold the
        // magnitude, not a two's complement value.
        EXPECT_EQ(Value(page), (Bytes{0x13, 0x27, 0x68}));
        EXPECT_EQ(Text(page, IDC_DR_HEX), "8000");
        Type(page, IDC_DR_HEX, "FFFF");
        // FFFF is -1 as a signed 16-bit number, so the record gets the sign and the digits 00001.
        EXPECT_EQ(Value(page), (Bytes{0x10, 0x00, 0x01}));
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "-00001");
        Type(page, IDC_DR_VALUE, "0");
        Type(page, IDC_DR_VALUE, "-32769");
        EXPECT_EQ(Value(page), (Bytes{0x10, 0x32, 0x76})) << "-3276 was taken; -32769 is refused";
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "-03276");
        Type(page, IDC_DR_VALUE, "40000");
        // The sign nibble must be cleared again when a positive number follows a negative one.
        EXPECT_EQ(Value(page), (Bytes{0x00, 0x40, 0x00})) << "4000 was taken; 40000 is refused";
    });
}

TEST_F(DataRegPageTest, AKindStartsAtItsFirstOperandAndTheConstantAtZero)
{
    SetValue(3, {0x01, 0x23, 0x45});
    OnRegister(3, [&](CDataRegPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "12345");
        EXPECT_EQ(Text(page, IDC_DR_HEX), "3039");
        Choose(page, IDC_DR_SOURCE, 7);    // DR
        // Choosing a kind overwrites all three bytes: the kind code 80, the number 01 and a zero.
        // The digits of 12345 are gone, which is why going back to the constant gives 0.
        EXPECT_EQ(Value(page), (Bytes{0x80, 0x01, 0x00}));
        EXPECT_EQ(Text(page, IDC_DR_REF_NUMBER), "01");
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "00000");
        EXPECT_FALSE(Enabled(page, IDC_DR_VALUE));
        EXPECT_FALSE(Enabled(page, IDC_DR_HEX));
        EXPECT_TRUE(Enabled(page, IDC_DR_REF_NUMBER));
        Choose(page, IDC_DR_SOURCE, 0);
        EXPECT_EQ(Value(page), (Bytes{0, 0, 0}));
        EXPECT_TRUE(Enabled(page, IDC_DR_HEX));
        EXPECT_FALSE(Enabled(page, IDC_DR_REF_NUMBER));
    });
}

TEST_F(DataRegPageTest, ReferencedNumbersAreCheckedByKindInEitherCapacity)
{
    struct Case {
        int capacity;
        int kindByte;
        const char* typed;
        int stored;
        const char* shown;
    };
    // Each row gives the capacity, the kind byte, the typed text, the stored number and the text
    // left in the field. F5 is pulled down to F0, while 20 is refused and leaves the 2 typed
    // first. In the 05 row the field shows 0 although 1 is stored, because a lone 0 counts as 1.
    const Case cases[] = {
        {0, 0x80, "F5", 0xF0, "F0"}, {0, 0x80, "F0", 0xF0, "F0"}, {1, 0x40, "1A", 0x1A, "1A"},
        {1, 0x40, "20", 0x02, "2"}, {0, 0x60, "05", 0x01, "0"},  {0, 0xD0, "0F", 0x0F, "0F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Capacity and record are set anew for each row, as the rows share one view and would
        // otherwise inherit the previous setting.
        m_view->m_nCapacityMode = c.capacity;
        SetValue(4, {c.kindByte, 1, 0});
        OnRegister(4, [&](CDataRegPageDlg& page) {
            Type(page, IDC_DR_REF_NUMBER, c.typed);
            EXPECT_EQ(Value(page)[1], c.stored);
            EXPECT_EQ(Text(page, IDC_DR_REF_NUMBER), c.shown);
        });
    }
}

TEST_F(DataRegPageTest, PickerChoicesStoreTheirOperands)
{
    OnRegister(1, [&](CDataRegPageDlg& page) {
        CAnalogPickCombo& kinds = page.m_fieldValue.m_listKind;
        Choose(page, IDC_DR_SOURCE, 6);    // AQ: the register picker
        // The picker is taken after the kind has been chosen, since that choice is what brings it
        // up.
        CAnalogRegPickerDlg& reg = *kinds.m_pRegPicker;
        ASSERT_TRUE(reg.m_bVisible);
        CHeadlessBackend::ClickButton(&reg, IDC_PICKER_FIRST);
        Pump();
        PickCode(reg, 1);
        // Entry 1 is the second register, so 02 goes into the number byte behind the kind code 70.
        EXPECT_EQ(Value(page), (Bytes{0x70, 0x02, 0x00}));
        Choose(page, IDC_DR_SOURCE, 2);    // A: the analog input picker
        CAnalogInPickerDlg& in = *kinds.m_pInPicker;
        ASSERT_TRUE(in.m_bVisible);
        CHeadlessBackend::ClickButton(&in, IDC_PICKER_THIRD);
        Pump();
        PickCode(in, 2);
        EXPECT_EQ(Value(page), (Bytes{0x80, 0xE6, 0x00}));
        EXPECT_EQ(Text(page, IDC_DR_REF_NUMBER), "E6");
    });
}

TEST_F(DataRegPageTest, WhileTheProgramRunsThePageShowsTheLiveValueAndOnlyTheNameChanges)
{
    m_view->m_bSimulating = TRUE;
    // Live values are indexed from 0, so register 10 is entry 9. The stored constant 7 differs
    // from 4321 on purpose, to show which of the two the page displays.
    m_view->m_DRValues[9][0] = 4321;
    SetValue(10, {0, 0x00, 0x07});
    EXPECT_EQ(OnRegister(10, [&](CDataRegPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_DR_VALUE), "04321");
        for (int id : {IDC_DR_SOURCE, IDC_DR_REF_NUMBER, IDC_DR_VALUE, IDC_DR_HEX, IDC_ELEMENT_NUMBER})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
        page.m_strComment = "Level";
    }, true), IDOK);
    // OK must save the new name without writing the live 4321 over the constant.
    EXPECT_EQ(m_view->m_DataRegTable.Record(10)[3], 0x07) << "the stored constant stays";
    EXPECT_EQ(m_view->GetOperandComment(kKindDataReg, 9), "Level");
}

} // namespace
