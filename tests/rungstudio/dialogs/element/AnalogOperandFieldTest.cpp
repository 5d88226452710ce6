// The analog operand, input contact and marker coil fields on a page of
// their own: what each choice and each typed text writes into the record,
// and what the fields show.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/fields/CAnalogOperandField.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CInputContactField.h"
#include "dialogs/element/fields/CMarkerCoilField.h"
#include "document/LadderGlobals.h"
#include "operands/OperandKinds.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <array>

namespace {

// Hosts three element page fields on a small page built by hand and checks the bytes they write
// when a list entry is chosen or a key typed. The fields share one 20-byte record in m_Block:
// LoadElement points them at their bytes and shows them, and later input rewrites those bytes. The
// fixture's Load fills the record, Choose and TypeOver act as the user, and Operand and Record
// read the outcome. An operand is a kind byte, which also carries the sign of a constant, followed
// by two bytes for digits or a register number.
const int kKindList = 1401;
const int kNumberEdit = 1402;
const int kValueEdit = 1403;
const int kContactList = 1404;
const int kContactEdit = 1405;
const int kRecordSize = 20;

// An add/subtract-like page: operand 1 in record bytes 2-4, an input
// contact in 5-6 and a marker coil in 7-8; constants from -999 to 999.
class CFieldHostPage : public CElementPageDlg {
public:
    // Members are built in the order they are declared, so the fields receive a page whose own
    // edits and lists are not constructed yet. Their constructors may keep the reference but must
    // not use those controls.
    CFieldHostPage()
        : CElementPageDlg(IDD_ELEMENT_Q_PAGE, kKindAddSub, 800),
          m_operand(*this, 1, {kKindList, kNumberEdit, kValueEdit}, COperandField::Offer::EnableOne, -999, 999),
          m_contact(*this, kContactList, kContactEdit), m_marker(*this)
    {
        AddField(m_operand);
        AddField(m_contact);
        AddField(m_marker);
    }

    BOOL OnInitDialog() override
    {
        const DWORD list = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST;
        const DWORD edit = WS_CHILD | WS_VISIBLE;
        // The controls get the same ids that the constructor gave to the fields. The kind list and
        // the value edit are members of the operand field itself; the others belong to the page.
        m_operand.m_listKind.Create(list, CRect(10, 160, 50, 260), this, kKindList);
        m_number.Create(edit, CRect(54, 160, 74, 172), this, kNumberEdit);
        m_operand.m_editValue.Create(edit, CRect(78, 160, 130, 172), this, kValueEdit);
        m_contactList.Create(list, CRect(10, 180, 50, 280), this, kContactList);
        m_contactEdit.Create(edit, CRect(54, 180, 74, 192), this, kContactEdit);
        m_markerList.Create(list, CRect(10, 200, 50, 300), this, IDC_MARKER_FAMILY);
        m_markerEdit.Create(edit, CRect(54, 200, 74, 212), this, IDC_MARKER_NUMBER);
        // An entry's position matters: Choose selects by index and the field turns that index into
        // a kind code, so the order of the table has to be kept.
        for (const char* kind : g_strOperandPrefix)
            m_operand.m_listKind.AddString(kind);
        // The index is also the family byte in the record: 0 for none, 1 for M, 2 for N.
        for (const char* family : {"none", "M", "N"})
            m_markerList.AddString(family);
        const BOOL result = CElementPageDlg::OnInitDialog();
        m_operand.Init();
        // The contact list was left empty above; the field fills it with its own entries.
        m_contact.FillList();
        return result;
    }

    void LoadElement(int index) override
    {
        ShowNumberAndName(index);
        // Records start at index 1 of the block, so element 0 covers 1 to 20 and element 1 begins
        // at 21.
        BYTE* record = &m_Block[size_t(kRecordSize * index + 1)];
        // Place has to come before Show, which displays the bytes the field was last placed on.
        m_operand.Place(record + 2);
        m_operand.Show();
        m_contact.Place(record + 5, record + 6);
        m_contact.Show();
        m_marker.Place(record + 7, record + 8);
        m_marker.Show();
        ShowData();
    }

    BYTE* Record() { return &m_Block[size_t(kRecordSize * m_nIndex + 1)]; }

    CAnalogOperandField m_operand;
    CInputContactField m_contact;
    CMarkerCoilField m_marker;
    CEdit m_number;
    CComboBox m_contactList;
    CEdit m_contactEdit;
    CComboBox m_markerList;
    CEdit m_markerEdit;
};

// Keeps one page open for the length of a test. The document is made first because the page is
// given its view before Create, and the page's window is destroyed before the base fixture's own
// TearDown.
class AnalogOperandFieldTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
        m_page.m_pView = m_view;
        ASSERT_TRUE(m_page.Create(IDD_ELEMENT_Q_PAGE));
        Load({});
    }
    void TearDown() override
    {
        m_page.DestroyWindow();
        LadderDocFixture::TearDown();
    }

    // Record 1 holds `bytes` from byte 2 on; the page shows it.
    void Load(std::array<BYTE, 7> bytes)
    {
        std::fill(m_page.m_Block.begin(), m_page.m_Block.end(), BYTE(0));
        // Index 3 is byte 2 of the first record, as that record starts at index 1; the seven
        // values fill bytes 2 to 8.
        std::copy(bytes.begin(), bytes.end(), m_page.m_Block.begin() + 3);
        m_page.m_BlockSaved = m_page.m_Block;
        m_page.LoadElement(0);
    }
    void Choose(CComboBox& list, int entry)
    {
        list.SetCurSel(entry);
        // SetCurSel does not notify the parent, so the message that a user's choice would cause is
        // sent by hand.
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(list.m_hWnd));
        m_backend.PumpMessages();
    }
    // Typing over the whole text of an edit.
    void TypeOver(CEdit& edit, const char* text)
    {
        edit.SetFocus();
        // With the whole text selected, the first character replaces it. The rest follow one by
        // one and the field checks the text at each stage, so 1234 passes through 1, 12 and 123
        // and leaves 123 stored.
        edit.SetSel(0, -1);
        CHeadlessBackend::TypeText(&edit, text);
        m_backend.PumpMessages();
    }
    std::array<BYTE, 3> Operand() { return {m_page.Record()[2], m_page.Record()[3], m_page.Record()[4]}; }
    static int Caret(CEdit& edit)
    {
        int start = 0, end = 0;
        edit.GetSel(start, end);
        return start;
    }

    CFieldHostPage m_page;
};

TEST_F(AnalogOperandFieldTest, ConstantsAreShownAndTypedWithinTheRange)
{
    // 0x10 is the minus sign, and 0x01, 0x23 are the digits 0123.
    Load({0x10, 0x01, 0x23});
    EXPECT_EQ(m_page.m_operand.m_nKindIndex, 0);
    EXPECT_STREQ(m_page.m_operand.m_strValue, "-00123");
    EXPECT_TRUE(m_page.m_operand.m_editValue.IsWindowEnabled());
    EXPECT_FALSE(m_page.m_number.IsWindowEnabled());

    TypeOver(m_page.m_operand.m_editValue, "45");
    // Typing over the whole text removes the minus too, so the first byte returns to 0x00.
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x00, 0x00, 0x45}));
    TypeOver(m_page.m_operand.m_editValue, "1234");
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x00, 0x01, 0x23})) << "beyond 999 the stored value stays";
    EXPECT_STREQ(m_page.m_operand.m_editValue.GetWindowText(), "00123");
}

TEST_F(AnalogOperandFieldTest, LiveValuesLineUpWithNegativeOnes)
{
    // The second argument asks for a sign column: with true a positive number gets a leading
    // space, with false it starts at its first digit.
    m_page.m_operand.ShowLive(42, true);
    EXPECT_STREQ(m_page.m_operand.m_strValue, " 00042");
    m_page.m_operand.ShowLive(-42, true);
    EXPECT_STREQ(m_page.m_operand.m_strValue, "-00042");
    m_page.m_operand.ShowLive(42, false);
    EXPECT_STREQ(m_page.m_operand.m_strValue, "00042");
    for (int id : {kKindList, kValueEdit, kNumberEdit})
        EXPECT_FALSE(m_page.GetDlgItem(id)->IsWindowEnabled()) << id;
}

TEST_F(AnalogOperandFieldTest, AKindChoiceStartsAtRegisterOneAndTheConstantEntryAtZero)
{
    Load({0x00, 0x01, 0x23});
    Choose(m_page.m_operand.m_listKind, kListDataReg);
    // 0x80 is the kind code of a data register. The number starts at 1, and the last byte, which
    // held 0x23 of the constant, is cleared.
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x80, 0x01, 0x00}));
    EXPECT_STREQ(m_page.m_operand.m_strNumber, "01");
    EXPECT_STREQ(m_page.m_number.GetWindowText(), "01");
    EXPECT_TRUE(m_page.m_number.IsWindowEnabled());
    EXPECT_FALSE(m_page.m_operand.m_editValue.IsWindowEnabled());

    Choose(m_page.m_operand.m_listKind, 0);
    // The earlier 123 does not come back: the constant starts anew at 0.
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x00, 0x00, 0x00}));
    EXPECT_STREQ(m_page.m_operand.m_strValue, "00000");
}

TEST_F(AnalogOperandFieldTest, TheNumberEditIsATwoCharacterOverwriteField)
{
    Load({0x80, 0x01, 0x00});
    CEdit& number = m_page.m_number;
    TypeOver(number, "F5");
    // F5 is not taken as typed: the record and the edit both end at F0.
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x80, 0xF0, 0x00}));
    EXPECT_STREQ(number.GetWindowText(), "F0");
    EXPECT_EQ(Caret(number), 0) << "after the second digit the caret is back at the start";

    TypeOver(number, "5");
    EXPECT_EQ(Operand()[1], 0x05);
    EXPECT_STREQ(number.GetWindowText(), "5");
    EXPECT_EQ(Caret(number), 1) << "a lone digit leaves the caret at the end";

    TypeOver(number, "00");
    EXPECT_STREQ(number.GetWindowText(), "0") << "00 is refused: the text before it is back";
    EXPECT_EQ(Operand()[1], 0x01) << "0 counts as register 1";

    Load({0x60, 0x01, 0x00});          // AT01
    // The 0 alone already selects AT01, and the 5 after it is refused because the family has no
    // register 05.
    TypeOver(number, "05");
    EXPECT_EQ(Operand()[1], 0x01);
    Load({0x40, 0x01, 0x00});          // T01: 1-1F whatever the capacity
    m_view->m_nCapacityMode = 1;
    TypeOver(number, "1F");
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x40, 0x1F, 0x00}));
}

TEST_F(AnalogOperandFieldTest, PickerChoicesWriteTheirRegisters)
{
    Choose(m_page.m_operand.m_listKind, kListAnalogIn);
    CAnalogInPickerDlg& input = *m_page.m_operand.m_listKind.m_pInPicker;
    ASSERT_TRUE(input.m_bVisible);
    CHeadlessBackend::ClickButton(&input, IDC_PICKER_SECOND);
    m_backend.PumpMessages();
    CComboBox& codes = static_cast<CComboBox&>(*input.GetDlgItem(IDC_PICKER_CODES));
    codes.SetCurSel(3);
    // The code list belongs to the picker, so the notification goes there and not to the page.
    input.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PICKER_CODES, CBN_SELCHANGE), reinterpret_cast<LPARAM>(codes.m_hWnd));
    m_backend.PumpMessages();
    // The second button offers register codes, so entry 3, EB, is stored under the data register's
    // kind 0x80 and not as an analog input.
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x80, 0xEB, 0x00}));

    Choose(m_page.m_operand.m_listKind, kListAnalogOut);
    CAnalogRegPickerDlg& registers = *m_page.m_operand.m_listKind.m_pRegPicker;
    ASSERT_TRUE(registers.m_bVisible);
    CHeadlessBackend::ClickButton(&registers, IDC_PICKER_FIRST);
    m_backend.PumpMessages();
    CComboBox& outputs = static_cast<CComboBox&>(*registers.GetDlgItem(IDC_PICKER_CODES));
    outputs.SetCurSel(1);
    registers.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PICKER_CODES, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(outputs.m_hWnd));
    m_backend.PumpMessages();
    // With the first button the output itself is named: kind 0x70 and number 2 for entry 1.
    EXPECT_EQ(Operand(), (std::array<BYTE, 3>{0x70, 0x02, 0x00}));
}

TEST_F(AnalogOperandFieldTest, ContactsAndMarkersWriteTheirPairs)
{
    Load({0, 0, 0, 'I', 3, 1, 5});
    EXPECT_EQ(m_page.m_contactList.GetCount(), 23);
    EXPECT_EQ(m_page.m_contact.m_nContact, 1);
    EXPECT_STREQ(m_page.m_contactEdit.GetWindowText(), "03");
    EXPECT_STREQ(m_page.m_markerEdit.GetWindowText(), "05");

    Choose(m_page.m_contactList, 0);
    // Entry 0 is the fixed contact Lo, stored as its two letters where other contacts have a
    // family letter and a number.
    EXPECT_EQ(m_page.Record()[5], 'L');
    EXPECT_EQ(m_page.Record()[6], 'o');
    EXPECT_STREQ(m_page.m_contactEdit.GetWindowText(), "");
    EXPECT_FALSE(m_page.m_contactEdit.IsWindowEnabled());
    TypeOver(m_page.m_contactEdit, "07");
    EXPECT_EQ(m_page.Record()[6], 'o') << "a field on Lo keeps it";

    Choose(m_page.m_contactList, 8);    // T
    EXPECT_EQ(m_page.Record()[5], 'T');
    // Leaving Lo has to replace the letter o by a valid number, and that is 1.
    EXPECT_EQ(m_page.Record()[6], 1);
    TypeOver(m_page.m_contactEdit, "1C");
    EXPECT_EQ(m_page.Record()[6], 0x1C);

    TypeOver(m_page.m_markerEdit, "40");
    EXPECT_EQ(m_page.Record()[8], 4) << "M40 does not exist: M04, as typed first, stays";
    EXPECT_STREQ(m_page.m_markerEdit.GetWindowText(), "4");
    TypeOver(m_page.m_markerEdit, "3F");
    EXPECT_EQ(m_page.Record()[8], 0x3F);
    Choose(m_page.m_markerList, 0);
    EXPECT_EQ(m_page.Record()[7], 0);
    EXPECT_EQ(m_page.Record()[8], 0);
    EXPECT_FALSE(m_page.m_markerEdit.IsWindowEnabled());
    Choose(m_page.m_markerList, 2);
    // N is family 2, and its number starts at 1 after the pair was cleared.
    EXPECT_EQ(m_page.Record()[7], 2);
    EXPECT_EQ(m_page.Record()[8], 1);
}

} // namespace
