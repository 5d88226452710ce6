// The operand family list of an element page and its two analog pickers:
// what each picker offers per mode, the messages the page receives, where
// the picker stands and when it hides.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/element/pickers/AnalogPickerMessages.h"
#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogPickCombo.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/CSymbolTableDlg.h"

#include "backend/headless/CHeadlessBackend.h"

#include <string>
#include <vector>

namespace {

// Puts the operand family list on a plain dialog page and checks the two pickers it opens, one for
// analog inputs and one for the AT and AQ registers. A choice in the list shows or hides a picker
// and posts a list message to the page; a button click in a picker posts picker messages.
// CHostPage records both kinds, and the offset within a message block is the list's owner id less
// one. Because the messages are posted, the helpers pump the queue before a test looks at the
// result.
const int kFamilyListId = 1400;

// A page that keeps the picker messages it is posted.
class CHostPage : public CDialog {
public:
    // Borrows the symbol table's dialog template; the focus test relies on the name edit in it.
    CHostPage() : CDialog(CSymbolTableDlg::IDD) {}
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // One half-open range covers both message blocks, which works as long as the picker
        // messages are numbered below the list messages.
        if (message >= kAnalogPickerChanged && message < kAnalogListChanged + kAnalogOwnerIds)
            m_received.push_back(message);
        return CDialog::DefWindowProc(message, wParam, lParam);
    }
    std::vector<UINT> m_received;
};

class AnalogPickerTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        ASSERT_TRUE(m_page.Create(CSymbolTableDlg::IDD));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 40, 70, 140), &m_page, kFamilyListId));
        for (const char* family : {"N", "V", "A", "T", "C", "AT", "AQ"})
            m_list.AddString(family);
        // Owner 3 puts this list's messages at offset 2 of each block.
        m_list.m_nOwnerId = 3;
    }
    void TearDown() override
    {
        m_page.DestroyWindow();
        LadderDocFixture::TearDown();
    }

    // The user picks a family in the list; the posted messages are delivered.
    void Pick(const char* family)
    {
        // The match has to be exact, because A is also the beginning of AT and AQ.
        m_list.SetCurSel(m_list.FindStringExact(-1, family));
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(kFamilyListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_list.m_hWnd));
        m_backend.PumpMessages();
    }
    void Click(CDialog& picker, int id)
    {
        CHeadlessBackend::ClickButton(&picker, id);
        m_backend.PumpMessages();
    }
    void ChooseCode(CDialog& picker, int index)
    {
        CComboBox& codes = static_cast<CComboBox&>(*picker.GetDlgItem(IDC_PICKER_CODES));
        codes.SetCurSel(index);
        picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PICKER_CODES, CBN_SELCHANGE), reinterpret_cast<LPARAM>(codes.m_hWnd));
        m_backend.PumpMessages();
    }
    static std::string Codes(CDialog& picker)
    {
        CComboBox& codes = static_cast<CComboBox&>(*picker.GetDlgItem(IDC_PICKER_CODES));
        std::string text;
        for (int i = 0; i < codes.GetCount(); ++i) {
            CString item;
            codes.GetLBText(i, item);
            text += std::string(i ? " " : "") + item.c_str();
        }
        return text;
    }
    static CString Text(CDialog& picker, int id) { return picker.GetDlgItem(id)->GetWindowText(); }
    static BOOL CodesEnabled(CDialog& picker) { return picker.GetDlgItem(IDC_PICKER_CODES)->IsWindowEnabled(); }

    CHostPage m_page;
    CAnalogPickCombo m_list;
};

TEST_F(AnalogPickerTest, TheInputPickerOffersTheInputAndItsTwoRegisterRows)
{
    Pick("A");
    CAnalogInPickerDlg& picker = *m_list.m_pInPicker;
    ASSERT_TRUE(picker.m_hWnd);
    EXPECT_TRUE(picker.IsWindowVisible());
    EXPECT_EQ(picker.m_bVisible, 1);
    EXPECT_EQ(picker.m_nMode, 0);
    EXPECT_EQ(picker.m_pOwner, &m_page);
    EXPECT_EQ(Codes(picker), "E8 E9 EA EB EC ED EE EF");
    // No button has been chosen in mode 0, so the codes are listed but cannot be picked.
    EXPECT_FALSE(CodesEnabled(picker));

    // Drops the list message that Pick caused, so that what is recorded next comes from the click.
    m_page.m_received.clear();
    Click(picker, IDC_PICKER_FIRST);
    EXPECT_EQ(picker.m_nMode, 1);
    EXPECT_FALSE(CodesEnabled(picker));
    EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), "");
    // One click posts the same message twice; the parentheses make a vector of two equal entries.
    EXPECT_EQ(m_page.m_received, std::vector<UINT>(2, kAnalogPickerChanged + 2));

    Click(picker, IDC_PICKER_SECOND);
    EXPECT_EQ(picker.m_nMode, 2);
    EXPECT_TRUE(CodesEnabled(picker));
    EXPECT_EQ(Codes(picker), "E8 E9 EA EB EC ED EE EF");
    ChooseCode(picker, 3);
    EXPECT_EQ(picker.m_nCodeIndex, 3);
    // Under the second button the label's number is the entry plus 1, so entry 3 is A04. The third
    // button's codes go on from A05, so its entry 2 is A07.
    EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), "--A04");

    Click(picker, IDC_PICKER_THIRD);
    EXPECT_EQ(picker.m_nMode, 3);
    // Changing buttons also returns to the first entry, so the 3 chosen from the other row of
    // codes does not carry over.
    EXPECT_EQ(picker.m_nCodeIndex, 0);
    EXPECT_EQ(Codes(picker), "E4 E5 E6 E7");
    EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), "--A05");
    ChooseCode(picker, 2);
    EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), "--A07");

    // A new choice in the list starts the picker over.
    Pick("A");
    EXPECT_EQ(picker.m_nMode, 0);
    EXPECT_EQ(picker.m_nCodeIndex, 0);
}

TEST_F(AnalogPickerTest, TheRegisterPickerNamesItsFamilysUnitsAndRegisters)
{
    // code is the family number the picker keeps, and label is what it must show for entry 2.
    struct Case { const char* family; int code; const char* first; const char* second; const char* codes; const char* label; };
    const Case cases[] = {
        {"AT", 1, "C(-1000~6000)", "F(-1480~11120)", "CA CB CC CD", "--AT03"},
        {"AQ", 2, "10 bit", "12 bit(0~4095)", "D4 D5 D6 D7", "--AQ03"},
    };
    for (const Case& c : cases) {
        Pick(c.family);
        CAnalogRegPickerDlg& picker = *m_list.m_pRegPicker;
        EXPECT_TRUE(picker.IsWindowVisible());
        // The list has made the input picker too, though no input has been chosen in this test.
        EXPECT_FALSE(m_list.m_pInPicker->IsWindowVisible());
        EXPECT_EQ(picker.m_nFamily, c.code);
        EXPECT_EQ(picker.m_nMode, 0);
        EXPECT_EQ(Text(picker, IDC_PICKER_FIRST), c.first);
        EXPECT_EQ(Text(picker, IDC_PICKER_SECOND), c.second);
        EXPECT_EQ(Codes(picker), c.codes);
        // The first four characters name the family, so --AT03 gives --AT01 for the starting entry
        // 0.
        EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), CString(c.label).Left(4) + "01");
        EXPECT_FALSE(CodesEnabled(picker));
        Click(picker, IDC_PICKER_SECOND);
        EXPECT_EQ(picker.m_nMode, 2);
        EXPECT_TRUE(CodesEnabled(picker));
        ChooseCode(picker, 2);
        EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), c.label);
        Click(picker, IDC_PICKER_FIRST);
        EXPECT_EQ(picker.m_nMode, 1);
        EXPECT_FALSE(CodesEnabled(picker));
        // Going back to the first button locks the codes but keeps the chosen entry, so the label
        // still names register 3.
        EXPECT_EQ(Text(picker, IDC_PICKER_LABEL), c.label);
    }
}

TEST_F(AnalogPickerTest, OnlyOwnersOneToSevenHearOfChanges)
{
    // 0 and 8 lie just outside the owners that are served, so both edges are tried.
    for (int owner = 0; owner <= 8; ++owner) {
        m_list.m_nOwnerId = owner;
        m_page.m_received.clear();
        Pick("V");
        Pick("A");
        Click(*m_list.m_pInPicker, IDC_PICKER_FIRST);
        if (owner < 1 || owner > 7) {
            EXPECT_TRUE(m_page.m_received.empty()) << owner;
            continue;
        }
        const UINT list = kAnalogListChanged + UINT(owner - 1);
        const UINT picker = kAnalogPickerChanged + UINT(owner - 1);
        // The two picks give two list messages and the single click two picker messages; opening
        // the picker adds none.
        EXPECT_EQ(m_page.m_received, (std::vector<UINT>{list, list, picker, picker})) << owner;
    }
}

TEST_F(AnalogPickerTest, ThePickerStandsBesideTheListAndHidesForOtherFamilies)
{
    Pick("AT");
    CRect list, picker;
    m_list.GetWindowRect(&list);
    m_list.m_pRegPicker->GetWindowRect(&picker);
    // The list is created 60 wide, so the picker stands 20 beyond its right edge.
    EXPECT_EQ(picker.left, list.left + 80);
    EXPECT_EQ(picker.top, list.top);
    Pick("A");
    EXPECT_FALSE(m_list.m_pRegPicker->IsWindowVisible());
    EXPECT_EQ(m_list.m_pRegPicker->m_bVisible, 0);
    m_page.m_received.clear();
    Pick("T");
    EXPECT_FALSE(m_list.m_pInPicker->IsWindowVisible());
    EXPECT_EQ(m_list.m_pInPicker->m_bVisible, 0);
    // T has no picker. The page hears of the list's change, and hiding the input picker posts
    // nothing more.
    EXPECT_EQ(m_page.m_received, std::vector<UINT>{kAnalogListChanged + 2});
}

TEST_F(AnalogPickerTest, TheFocusMayMoveIntoThePickerButNowhereElse)
{
    Pick("A");
    CAnalogInPickerDlg& picker = *m_list.m_pInPicker;
    m_list.SetFocus();
    for (int id : {IDC_PICKER_FIRST, IDC_PICKER_THIRD, IDC_PICKER_CODES}) {
        picker.GetDlgItem(id)->SetFocus();
        EXPECT_TRUE(picker.IsWindowVisible()) << id;
        // Goes back to the list, so that each round tests a move from the list into the picker.
        m_list.SetFocus();
    }
    // The name edit belongs to neither the list nor the picker, so moving there hides the picker.
    m_page.GetDlgItem(IDC_SYMBOL_NAME)->SetFocus();
    EXPECT_FALSE(picker.IsWindowVisible());
    EXPECT_EQ(picker.m_bVisible, 0);
}

} // namespace
