// The 16-bit value entry of the block dialogs: what it takes while typing,
// and the previous text put back with the caret kept.
#include "BlockDialogFixture.h"

#include "dialogs/blocks/CBlockNoteDlg.h"
#include "dialogs/blocks/CValueEntry16.h"

namespace {

// A dialog whose label edit takes a signed 16-bit value.
class CValueDialog : public CBlockNoteDlg {
public:
    CValueEntry16 m_entry{IDC_BLOCK_LABEL, true};

protected:
    void OnValueChange() { m_entry.OnChange(this); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CValueDialog, CBlockNoteDlg)
    ON_EN_CHANGE(IDC_BLOCK_LABEL, OnValueChange)
END_MESSAGE_MAP()

using NumberEntryTest = BlockDialogFixture;

TEST_F(NumberEntryTest, SixteenBitValues)
{
    struct Case {
        const char* text;
        bool isSigned;
        bool taken;
    } const cases[] = {
        {"-32768", true, true}, {"32767", true, true},   {"-32769", true, false}, {"32768", true, false},
        {"12-", true, false},   {"-", true, true},       {"", true, true},        {"1234567", true, false},
        {"65535", false, true}, {"65536", false, false}, {"-1", false, false},    {"12a", false, false},
        {"000001", false, true}, {"0000001", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CValueEntry16::IsValueText(c.text, c.isSigned), c.taken) << c.text << " " << c.isSigned;
}

TEST_F(NumberEntryTest, RefusedCharacterPutsThePreviousTextBackFromTheCaret)
{
    CValueDialog dialog;
    dialog.m_strLabel = "12";
    CString text;
    int start = -1, end = -1;
    Run(dialog, [&](CDialog& shown) {
        auto* edit = static_cast<CEdit*>(shown.GetDlgItem(IDC_BLOCK_LABEL));
        edit->SetSel(2, 2);
        edit->ReplaceSel("-");
        text = Text(shown, IDC_BLOCK_LABEL);
        edit->GetSel(start, end);
    });
    EXPECT_EQ(text, "12");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 2));
}

} // namespace
