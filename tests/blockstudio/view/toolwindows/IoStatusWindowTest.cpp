// The I/O status window: which inputs a model offers to clicks, the marker
// banks, blocks set from outside the evaluation, and its command.
#include "SimToolsFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "fbd_app_ids.h"
#include "fbd_sim_tool_ids.h"

#include "ui/controls/CComboBox.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Opens the I/O status window for a model given by its flags and works it through its buttons,
// lamps and bank lists. A click goes through the dialog to the view's state tables and from there
// to a block of the same name, if the program has one. The tables count from 0 while the names
// count from 1 in hex, so I0B is index 10.
class IoStatusWindow : public SimToolsFixture {
protected:
    // The flags must be set before the window is opened. The command toggles, so this opens a
    // window only when none is open yet.
    void Open(int flags)
    {
        SetFlags(flags);
        m_view->OnToggleIoStatusWindow();
        ASSERT_TRUE(Window().GetSafeHwnd());
    }
    CIOStatusDlg& Window() { return *m_view->m_pIoStatusDlg; }
    void Click(int id) { CHeadlessBackend::ClickButton(&Window(), id); }
    CLampButton& Lamp(int id) { return *dynamic_cast<CLampButton*>(Window().GetDlgItem(id)); }
    void ChooseBank(int comboId, int bank)
    {
        CWnd* combo = Window().GetDlgItem(comboId);
        dynamic_cast<CComboBox*>(combo)->SetCurSel(bank);
        // SetCurSel changes the selection without notifying the parent, so the message a user's
        // choice would send is sent here by hand. Without it the dialog would go on showing the
        // old bank.
        Window().SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    }
    // The inputs I01 to I0C that a click switched on.
    std::vector<int> ClickAllInputs()
    {
        std::vector<int> on;
        for (int k = 1; k <= 12; ++k) {
            Click(IDC_IOS_I_FIRST + k - 1);
            if (m_view->m_anInputState[k - 1])
                on.push_back(k);
        }
        return on;
    }
};

// Each case gives a flags value and the inputs that react to a click. With flags 0x00 these are
// not one run: I01 to I06, then I09 and I0A.
TEST_F(IoStatusWindow, ModelFlagsDecideWhichInputsAClickSwitches)
{
    struct Case {
        int flags;
        std::vector<int> switched;
    };
    const std::vector<int> firstSix{1, 2, 3, 4, 5, 6};
    for (const Case& c : {Case{8, firstSix}, Case{10, firstSix}, Case{11, firstSix},
                          Case{72, firstSix}, Case{74, firstSix},
                          Case{0x10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                          Case{0x18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                          Case{0x00, {1, 2, 3, 4, 5, 6, 9, 10}}}) {
        SetFlags(c.flags);
        // A new dialog replaces the one from the case before. With that window still open, the
        // toggle in Open would close it instead of opening one.
        m_view->m_pIoStatusDlg = std::make_unique<CIOStatusDlg>();
        Open(c.flags);
        std::fill(std::begin(m_view->m_anInputState), std::end(m_view->m_anInputState), 0);
        EXPECT_EQ(ClickAllInputs(), c.switched) << c.flags;
    }
    // The usable count is a separate matter from the clicks above: flags 72 count 10 inputs but
    // switch only six, and flags 0x00 count 6 but switch eight.
    EXPECT_EQ(CIOStatusDlg::UsableInputCount(72), 10);
    EXPECT_EQ(CIOStatusDlg::UsableInputCount(74), 10);
    EXPECT_EQ(CIOStatusDlg::UsableInputCount(0x40), 8);
    EXPECT_EQ(CIOStatusDlg::UsableInputCount(0x00), 6);
}

// I0B shares its terminal with analog channel 3, so a click writes a voltage as well as a level:
// 9.8 V for on and 4.99 V for off. The Ai03 block, the lamp and the channels tool all have to
// follow, which is why that tool is opened before the click.
TEST_F(IoStatusWindow, AnalogInputClickSetsTheChannelAndTheOpenChannelsTool)
{
    Open(0x10);
    CItemBase& input = Add(BlockType::Input, "I0B");
    CAinput& analog = Add<CAinput>(BlockType::AnalogInput, "Ai03");
    m_view->OnToggleSimAnalogTool();
    Click(IDC_IOS_I_FIRST + 10);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[2], 9.8f);
    EXPECT_EQ(Text(*m_view->m_pSimAnalogTool, IDC_SIMTOOL_EDIT_FIRST + 2), "9.80");
    EXPECT_EQ(input.m_nValue, 1);
    EXPECT_FLOAT_EQ(analog.m_fValue, 9.8f);
    EXPECT_TRUE(Lamp(IDC_IOS_I_FIRST + 10).IsOn());
    Click(IDC_IOS_I_FIRST + 10);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[2], 4.99f);
    EXPECT_EQ(input.m_nValue, 0);
    EXPECT_EQ(m_view->m_pSimAnalogTool->m_anIndicator[2], 0);
}

// A button stands for the name 16 * bank + its place, and the table index is one less. In bank 2
// the first button is 0x20 = 32, index 31, and the last is 0x2F = 47, index 46.
TEST_F(IoStatusWindow, MarkerBanksShowAndSwitchTheirSixteen)
{
    Open(0x10);
    EXPECT_FALSE(Window().GetDlgItem(IDC_IOS_M_FIRST)->IsWindowVisible());
    EXPECT_FALSE(Window().GetDlgItem(IDC_IOS_N_FIRST)->IsWindowVisible());
    Click(IDC_IOS_M_FIRST + 1);
    EXPECT_EQ(m_view->m_anMState[0], 1);   // bank 0 starts with M01 on its second button

    CItemBase& m20 = Add(BlockType::Marker, "M20");
    ChooseBank(IDC_IOS_M_BANK, 2);
    EXPECT_TRUE(Window().GetDlgItem(IDC_IOS_M_FIRST)->IsWindowVisible());
    EXPECT_EQ(Text(Window(), IDC_IOS_M_FIRST), "20");
    EXPECT_EQ(Text(Window(), IDC_IOS_M_FIRST + 15), "2F");
    Click(IDC_IOS_M_FIRST);
    EXPECT_EQ(m_view->m_anMState[31], 1);   // M32 in decimal, M20 by name
    EXPECT_EQ(m20.m_nValue, 1);
    m_view->m_anMState[46] = 1;
    // The table was written directly, without a click, so the lamps change only when the window is
    // told to read the states again.
    Window().UpdateStates(m_view);
    EXPECT_TRUE(Lamp(IDC_IOS_M_FIRST + 15).IsOn());

    ChooseBank(IDC_IOS_N_BANK, 3);
    Click(IDC_IOS_N_FIRST + 15);
    // Bank 3 ends with N3F, 63 in decimal, so its last button is index 62.
    EXPECT_EQ(m_view->m_anNState[62], 1);
}

// A click always switches the table, but it passes the level on to the block only while the
// block's evaluating flag is clear. With the flag set, X03 stays at 0 although its table entry is
// 1.
TEST_F(IoStatusWindow, BlockSetByADataLinkThisCycleKeepsItsValue)
{
    Open(0x10);
    CItemBase& x = Add(BlockType::XInput, "X03");
    x.m_bEvaluating = 1;   // as the data link leaves it
    Click(IDC_IOS_X_FIRST + 2);
    EXPECT_EQ(m_view->m_anXState[2], 1);
    EXPECT_EQ(x.m_nValue, 0);
    x.m_bEvaluating = 0;
    Click(IDC_IOS_X_FIRST + 2);
    EXPECT_EQ(m_view->m_anXState[2], 0);
    EXPECT_EQ(x.m_nPrevValue, 0);
    EXPECT_EQ(x.m_nValue, 0);
}

// Z keys are switched by clicks and reach their block like the inputs. The Q and Y lamps only
// mirror their tables, so a click on Q01 must leave its entry at 0.
TEST_F(IoStatusWindow, KeysAndOutputsShowTheTables)
{
    Open(0x10);
    Add(BlockType::ZInput, "Z04");
    Click(IDC_IOS_Z_FIRST + 3);
    EXPECT_EQ(m_view->m_anZState[3], 1);
    EXPECT_EQ(m_view->m_Items.FindByName("Z04")->m_nValue, 1);
    Click(IDC_IOS_Q_FIRST);   // outputs only show
    EXPECT_EQ(m_view->m_anQState[0], 0);
    m_view->m_anQState[2] = 1;
    m_view->m_anYState[11] = 1;
    Window().UpdateStates(m_view);
    EXPECT_TRUE(Lamp(IDC_IOS_Q_FIRST + 2).IsOn());
    EXPECT_TRUE(Lamp(IDC_IOS_Y_FIRST + 11).IsOn());
    EXPECT_FALSE(Lamp(IDC_IOS_Q_FIRST).IsOn());
}

// The first opening uses a fixed place, and closing stores wherever the window was moved to for
// the next one. The command is enabled while simulating or monitoring, except in key pad mode.
TEST_F(IoStatusWindow, CommandPlacesRemembersAndStaysHiddenInKeyPadMode)
{
    Open(0x10);
    CRect client, window;
    m_view->GetClientRect(&client);
    Window().GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(2, client.top + 200));
    EXPECT_TRUE(Update(ID_IO_STATUS).m_nCheck);
    Window().MoveWindow(70, 80, window.Width(), window.Height());
    m_view->OnToggleIoStatusWindow();
    EXPECT_FALSE(Window().GetSafeHwnd());
    m_view->m_bKeyPadMode = 1;
    EXPECT_FALSE(Update(ID_IO_STATUS).m_bEnabled);
    // Calling the handler directly goes past the disabled command. The window is then created at
    // the remembered place but stays hidden.
    m_view->OnToggleIoStatusWindow();
    ASSERT_TRUE(Window().GetSafeHwnd());
    EXPECT_FALSE(Window().IsWindowVisible());
    Window().GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(70, 80));
    // Key pad mode is switched off first, so that the next result depends on the simulation flag
    // alone.
    m_view->m_bKeyPadMode = 0;
    m_view->m_bSimulating = 0;
    EXPECT_FALSE(Update(ID_IO_STATUS).m_bEnabled);
    m_view->m_bMonitoring = 1;
    EXPECT_TRUE(Update(ID_IO_STATUS).m_bEnabled);
    m_view->m_bMonitoring = 0;
}

} // namespace
