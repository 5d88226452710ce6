// Clicks on the diagram while it is simulated: inputs, keys and markers
// switch over, the analog inputs I09 on take the channels tool along, and
// nothing of it is an edit.
#include "blockstudio/support/SimulatedProgramFixture.h"

#include "blockstudio/support/BlockClicks.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHSInput.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_sim_tool_ids.h"

namespace {

class InputClicks : public SimulatedProgramFixture {
protected:
    // Side by side, a hundred units apart.
    CItemBase& Place(int type, const char* name)
    {
        // Taken from the count before the block is added, so each block gets a place of its own
        // and a click meets no neighbour.
        const int x = 100 * m_view->m_Items.m_nCount;
        CItemBase& block = Add(type, name);
        block.m_nX = x;
        block.m_nY = 100;
        return block;
    }
    void ClickOn(const CItemBase& block)
    {
        const CPoint at = ClientPointOfBlock(*m_view, block);
        m_backend.PressMouse(m_view, at);
        m_backend.ReleaseMouse(m_view, at);
    }
    // The edit fields have consecutive ids, and channels count from 0. The tool must be open
    // before this is called.
    CString ChannelText(int channel)
    {
        CString text;
        m_view->m_pSimAnalogTool->GetDlgItemText(IDC_SIMTOOL_EDIT_FIRST + channel, text);
        return text;
    }
};

TEST_F(InputClicks, AnalogInputTakesTheOpenChannelsToolAlong)
{
    m_view->GetDocument()->m_nModelFlags = 0x10;
    // The digits are hexadecimal: I0A is input 10, at index 9 of the input states. Analog channels
    // begin with I09, so I0A is channel 1.
    CItemBase& input = Place(BlockType::Input, "I0A");
    m_view->OnToggleSimAnalogTool();
    ClickOn(input);
    EXPECT_EQ(input.m_nValue, 1);
    EXPECT_EQ(m_view->m_anInputState[9], 1);
    EXPECT_EQ(ChannelText(1), "9.80");   // the tool's own command 2015 for I0A on
    EXPECT_EQ(m_view->m_pSimAnalogTool->m_anIndicator[1], 1);
    ClickOn(input);
    EXPECT_EQ(input.m_nValue, 0);
    EXPECT_EQ(ChannelText(1), "4.99");   // and 2016 for off
    // The tool writes the analog value too, not just its own text field.
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[1], 4.99f);
    EXPECT_EQ(m_view->m_anInputState[9], 0);
}

// The analog value is changed by way of the tool. With the tool closed, a click on I09 switches
// the input and leaves channel 0 at 0.
TEST_F(InputClicks, WithoutTheToolAChannelInputOnlySwitches)
{
    m_view->GetDocument()->m_nModelFlags = 0x10;
    CItemBase& input = Place(BlockType::Input, "I09");
    ClickOn(input);
    EXPECT_EQ(input.m_nValue, 1);
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[0], 0.0f);
}

TEST_F(InputClicks, ModelWithoutTheWideFlagKeepsFourInputsInert)
{
    struct Case {
        int flags;
        int switched;
    };
    // The second pass places new blocks of the same names further to the right, so each click
    // meets a block that still has the value 0.
    for (const Case& c : {Case{0x00, 0}, Case{0x10, 1}}) {
        m_view->GetDocument()->m_nModelFlags = c.flags;
        for (const char* name : {"I07", "I08", "I0B", "I0C"}) {
            CItemBase& input = Place(BlockType::Input, name);
            ClickOn(input);
            EXPECT_EQ(input.m_nValue, c.switched) << name << " " << c.flags;
        }
    }
    CItemBase& i06 = Place(BlockType::Input, "I06");
    // The loop ends with the flag set, so it is cleared again to show that I06 switches without
    // it.
    m_view->GetDocument()->m_nModelFlags = 0x00;
    ClickOn(i06);
    EXPECT_EQ(m_view->m_anInputState[5], 1);
}

TEST_F(InputClicks, OnlyInputLikeBlocksNotSetFromOutsideSwitch)
{
    CItemBase& marker = Place(BlockType::Marker, "M02");
    CItemBase& driven = Place(BlockType::NMarker, "N03");
    CItemBase& fast = Place(BlockType::HighSpeedInput, "HS-I01");
    CItemBase& output = Place(BlockType::Output, "Q01");
    CItemBase& gate = Place(BlockType::And, "B001");
    CItemBase& aq = Place(BlockType::AqOutput, "AQ01");
    // Number 127. The block itself may switch, but its state must not be written past the end of
    // the table or into another entry.
    CItemBase& far = Place(BlockType::XInput, "X7F");
    driven.m_bEvaluating = 1;   // the shift register set it in this cycle
    for (CItemBase* block : {&marker, &driven, &fast, &output, &gate, &aq, &far})
        ClickOn(*block);
    EXPECT_EQ(marker.m_nValue, 1);
    EXPECT_EQ(m_view->m_anMState[1], 1);
    // Being set by another block in this cycle outranks the click: neither the value of N03 nor
    // its entry at index 2 changes.
    EXPECT_EQ(driven.m_nValue, 0);
    EXPECT_EQ(m_view->m_anNState[2], 0);
    EXPECT_EQ(fast.m_nValue, 0);
    EXPECT_EQ(output.m_nValue, 0);
    EXPECT_EQ(gate.m_nValue, 0);
    // The analog output switches like an input here, unlike the plain output Q01 above.
    EXPECT_EQ(aq.m_nValue, 1);
    EXPECT_EQ(far.m_nValue, 1);   // its number lies past the X table, which stays as it was
    for (int state : m_view->m_anXState)
        EXPECT_EQ(state, 0);
}

TEST_F(InputClicks, ClickIsNoEdit)
{
    CItemBase& key = Place(BlockType::ZInput, "Z01");
    // Cleared after the block is placed, so whatever the flag shows at the end comes from the
    // clicks.
    m_view->GetDocument()->SetModifiedFlag(FALSE);
    const int undoSteps = m_view->m_History.m_nItemUndoCount;
    ClickOn(key);
    ClickOn(key);
    EXPECT_EQ(key.m_nValue, 0);
    // The second click took the value from 1 back to 0, and the value before it is kept here.
    EXPECT_EQ(key.m_nPrevValue, 1);
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, undoSteps);
    EXPECT_FALSE(m_view->GetDocument()->IsModified());
}

TEST_F(InputClicks, IoStatusWindowFollowsAClick)
{
    m_view->GetDocument()->m_nModelFlags = 0x10;
    CItemBase& x = Place(BlockType::XInput, "X02");
    // Opened before the click, so the lamp can only be on if the click updates a window already
    // showing.
    m_view->OnToggleIoStatusWindow();
    ClickOn(x);
    auto* lamp = dynamic_cast<CLampButton*>(m_view->m_pIoStatusDlg->GetDlgItem(IDC_IOS_X_FIRST + 1));
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->IsOn());
}

TEST_F(InputClicks, PressOnAVBlockOrA1kHzInputOpensTheValueSliderThere)
{
    m_view->m_fAnalogIn[2] = 4.5f;
    CItemBase& v = Place(BlockType::VInput, "V03");
    CItemBase& fast = Place(BlockType::HighSpeedInput, "HS-I02");
    dynamic_cast<CHSInput&>(fast).m_nFrequency = 250;
    // The slider object is there before the first press; its window is checked after it. The same
    // object serves both blocks, so the second press has to change both mode and position.
    CVSliderDlg& slider = *m_view->m_pVSliderDlg;
    m_backend.PressMouse(m_view, ClientPointOfBlock(*m_view, v));
    ASSERT_TRUE(slider.GetSafeHwnd());
    EXPECT_EQ(slider.m_nMode, CVSliderDlg::kDecimalMode);
    // In decimal mode the slider counts hundredths: 4.5 stands at 450. In whole mode the frequency
    // of 250 is used as it is.
    EXPECT_EQ(slider.m_nPosition, 450);
    CRect window;
    slider.GetWindowRect(&window);
    CPoint press = ClientPointOfBlock(*m_view, v);
    // The window's rectangle is in screen coordinates, so the point of the press is converted
    // before the two are compared.
    m_view->ClientToScreen(&press);
    EXPECT_EQ(window.TopLeft(), press);

    m_view->GetDocument()->SetModifiedFlag(FALSE);
    m_backend.PressMouse(m_view, ClientPointOfBlock(*m_view, fast));
    EXPECT_EQ(slider.m_nMode, CVSliderDlg::kWholeMode);
    EXPECT_EQ(slider.m_nPosition, 250);
    // Unlike the clicks that merely switch an input, a press on the high-speed input does mark the
    // document as modified.
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
}

} // namespace
