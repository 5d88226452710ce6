// The 1 kHz input dialog refuses set values outside 1 to 1000; the settings
// window applies both set values to the diagram and every 1 kHz input
// block, and stays open on Enter and Esc.
#include "BlockDialogFixture.h"

#include "blocks/CHSInput.h"
#include "diagram/CProgramDiagram.h"
#include "dialogs/blocks/CHSInputDlg.h"
#include "view/toolwindows/CHSInputSetDlg.h"

#include <memory>

namespace {

// Covers the path of a set value from an edit to the blocks. CHSInputDlg is modal and returns one
// value, while CHSInputSetDlg is created as a lasting window that writes through its m_pView
// pointer into the diagram and its blocks. AddBlock puts named blocks into the diagram, a test
// then types and applies, and SettingOf reads the result from the block. Tests that create the
// settings window also destroy it at their end.
class HighSpeedInputTest : public BlockDialogFixture {
protected:
    void AddBlock(const char* name)
    {
        auto block = std::make_unique<CHSInput>();
        block->m_strName = name;
        // The diagram gets a plain pointer while m_blocks keeps ownership, so the pointer has to
        // be taken before the move below. The block itself stays in place when the vector grows.
        m_diagram.m_Items.m_items.push_back(block.get());
        // The count is kept beside the list and must be raised by hand with each block.
        m_diagram.m_Items.m_nCount++;
        m_blocks.push_back(std::move(block));
    }
    int SettingOf(size_t block) const { return m_blocks[block]->m_nFrequency; }

    CProgramDiagram m_diagram;
    std::vector<std::unique_ptr<CHSInput>> m_blocks;
};

TEST_F(HighSpeedInputTest, BlockSetValueMustLieBetweenOneAndAThousand)
{
    // Both ends of the range pass and their neighbours 0 and 1001 do not. An empty edit is refused
    // too, rather than keeping the 500 set below.
    struct Case {
        const char* typed;
        bool accepted;
    } const cases[] = {{"1000", true}, {"1", true}, {"1001", false}, {"0", false}, {"", false}};
    for (const Case& c : cases) {
        m_messages.clear();
        CHSInputDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strName = "HS-I01";
        dialog.m_nSetValue = 500;
        bool open = false;
        Run(dialog, [&](CDialog& shown) {
            Type(shown, IDC_HS_VALUE, c.typed);
            PressOK(shown);
            open = shown.ContinueModal();
        });
        EXPECT_EQ(!open, c.accepted) << c.typed;
        EXPECT_EQ(m_messages, c.accepted ? std::vector<CString>{} : std::vector<CString>{"Range over!"}) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(dialog.m_nSetValue, std::atoi(c.typed));
        }
    }
}

TEST_F(HighSpeedInputTest, SettingsWindowAppliesToEveryFastInputBlock)
{
    // The repeated HS-I01 shows that every block of that name is updated and not just the first.
    // HS-I03 takes the second set value, 800.
    for (const char* name : {"HS-I01", "HS-I02", "HS-I01", "HS-I03"})
        AddBlock(name);
    CHSInputSetDlg window;
    window.m_pView = &m_diagram;
    // Create opens the window without a modal loop, so the test goes on and works on it directly.
    ASSERT_TRUE(window.Create(CHSInputSetDlg::IDD));
    Type(window, IDC_HS_SETTING1, "250");
    Type(window, IDC_HS_SETTING2, "800");
    CHeadlessBackend::ClickButton(&window, IDC_HS_APPLY);
    EXPECT_EQ(SettingOf(0), 250);
    EXPECT_EQ(SettingOf(1), 800);
    EXPECT_EQ(SettingOf(2), 250);
    EXPECT_EQ(SettingOf(3), 800);
    EXPECT_EQ(m_diagram.m_nHsInputSetting[0], 250);
    EXPECT_EQ(m_diagram.m_nHsInputSetting[1], 800);
    window.DestroyWindow();
}

TEST_F(HighSpeedInputTest, EnterAppliesAndEscLeavesTheWindowOpen)
{
    AddBlock("HS-I02");
    CHSInputSetDlg window;
    window.m_pView = &m_diagram;
    ASSERT_TRUE(window.Create(CHSInputSetDlg::IDD));
    // The window must be visible first, or the visibility check after Esc would prove nothing.
    window.ShowWindow(SW_SHOW);
    Type(window, IDC_HS_SETTING2, "640");
    CWnd* edit = window.GetDlgItem(IDC_HS_SETTING2);
    CHeadlessBackend::PressKey(edit, VK_RETURN);
    EXPECT_EQ(SettingOf(0), 640);
    // Enter applies the value and moves the focus from the edit to the button, which is where the
    // Esc below is sent.
    EXPECT_EQ(CWnd::GetFocus(), window.GetDlgItem(IDC_HS_APPLY));
    CHeadlessBackend::PressKey(window.GetDlgItem(IDC_HS_APPLY), VK_ESCAPE);
    EXPECT_TRUE(::IsWindow(window.m_hWnd));
    // The usual handling of Esc in a dialog hides a window of this kind without destroying it, so
    // both existence and visibility are checked.
    EXPECT_TRUE(window.IsWindowVisible());
    window.DestroyWindow();
}

TEST_F(HighSpeedInputTest, OutOfRangeSettingAppliesNothing)
{
    AddBlock("HS-I01");
    AddBlock("HS-I02");
    // Answers each warning with OK so that the test can carry on.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    CHSInputSetDlg window;
    window.m_pView = &m_diagram;
    ASSERT_TRUE(window.Create(CHSInputSetDlg::IDD));
    for (const char* typed : {"1001", "0", "x"}) {
        // The first value is valid on purpose: had it been stored before the second was checked,
        // block 0 would hold 300 instead of its initial 1.
        Type(window, IDC_HS_SETTING1, "300");
        Type(window, IDC_HS_SETTING2, typed);
        CHeadlessBackend::ClickButton(&window, IDC_HS_APPLY);
        EXPECT_EQ(SettingOf(0), 1) << typed;
        EXPECT_EQ(SettingOf(1), 1) << typed;
        EXPECT_EQ(m_diagram.m_nHsInputSetting[0], 1) << typed;
    }
    // One warning for each of the three bad entries.
    EXPECT_EQ(m_backend.GetMessageBoxes().size(), 3u);
    window.DestroyWindow();
}

// A model may have more fast inputs than the two set values the program
// keeps: their settings change nothing else.
TEST_F(HighSpeedInputTest, OnlyTheFirstTwoFastInputsKeepASetting)
{
    // The index counts from 0, so 1 is the second input. Indexes 2 and -1 lie outside the two
    // stored values and must be ignored.
    m_diagram.SetHsInputSetting(1, 700);
    m_diagram.SetHsInputSetting(2, 900);
    m_diagram.SetHsInputSetting(-1, 900);
    EXPECT_EQ(m_diagram.m_nHsInputSetting[0], 1);
    EXPECT_EQ(m_diagram.m_nHsInputSetting[1], 700);
}

} // namespace
