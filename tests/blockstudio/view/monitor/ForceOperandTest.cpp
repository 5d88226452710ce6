// Forcing operands of a monitored relay: the "CW" frame, the poll paused
// around it, and clicks on the diagram and on the I/O status window that
// show a forced state only once the relay took it.
#include "MonitorFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blockstudio/support/BlockClicks.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "fbd_sim_tool_ids.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Forces operands from a monitoring view against a test relay: by direct call, by a click on the
// diagram, on the I/O status window, and by OK on an HMI message. The payload is "CW", three
// characters of the name and one state digit. The tests compare the payloads with the block values
// and the view's state tables, which may follow only when the relay accepted the force. Refusals
// are produced by faults injected for the "CW" request.
constexpr UINT_PTR kPollTimer = 6;

class ForceOperand : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        m_relay.UseMemory(m_memory);
    }

    UINT PollInterval() { return m_backend.GetTimerInterval(m_view, kPollTimer); }
    // Being in the set is the state itself: a name forced off, such as Z02, is no longer found
    // there.
    bool RelayHasOn(const char* name) { return m_relay.Memory().m_Live.m_OnOperands.count(name) > 0; }
    // A block of the diagram at the position, and a release in its middle.
    CItemBase& Place(int type, const char* name, int x)
    {
        CItemBase& block = Add(type, name);
        block.m_nX = x;
        block.m_nY = 100;
        return block;
    }
    void ClickOn(const CItemBase& block) { m_backend.ReleaseMouse(m_view, ClientPointOfBlock(*m_view, block)); }
};

TEST_F(ForceOperand, FrameCarriesThreeCharactersOfTheNameAndTheState)
{
    struct Case {
        const char* name;
        BOOL on;
        const char* payload;
    };
    // Any non-zero state is sent as 1, as the 7 for M3F shows. A longer name is cut to three
    // characters: AT01 switched on gives CW, AT0 and 1.
    for (const Case& c : {Case{"Z02", TRUE, "CWZ021"}, Case{"Z02", FALSE, "CWZ020"},
                          Case{"M3F", 7, "CWM3F1"}, Case{"AT01", TRUE, "CWAT01"}}) {
        EXPECT_TRUE(m_view->ForceOutputCoil(c.name, c.on)) << c.name;
        EXPECT_EQ(Payloads().back(), c.payload) << c.name;
        // The payload has 6 characters, so the frame around it adds 8.
        EXPECT_EQ(m_relay.Requests().back().size(), 14u) << c.name;
    }
    EXPECT_FALSE(RelayHasOn("Z02"));
    EXPECT_TRUE(RelayHasOn("M3F"));
}

TEST_F(ForceOperand, PollRestartsAfterAnAcceptedForceAndStaysStoppedAfterAFailedOne)
{
    // The poll starts at 1000 ms, so the 400 below can only come from a restart after the force.
    m_view->SetTimer(kPollTimer, 1000);
    EXPECT_TRUE(m_view->ForceOutputCoil("I01", TRUE));
    EXPECT_EQ(PollInterval(), 400u);
    for (CTestRelay::Fault fault : {CTestRelay::Fault::ErrorReply, CTestRelay::Fault::BadChecksum}) {
        // The failed force of the round before left the poll stopped. It has to run again here, or
        // the 0 below would prove nothing.
        m_view->SetTimer(kPollTimer, 400);
        m_relay.InjectFault("CW", fault, -1);
        EXPECT_FALSE(m_view->ForceOutputCoil("I01", FALSE));
        EXPECT_EQ(PollInterval(), 0u);
    }
    EXPECT_GE(m_prompts.m_nEndPosts, 1);
}

TEST_F(ForceOperand, DiagramClickShowsTheForcedStateOnlyWhenTheRelayTookIt)
{
    CItemBase& input = Place(BlockType::Input, "I0A", 100);
    ClickOn(input);
    EXPECT_EQ(Payloads().back(), "CWI0A1");
    EXPECT_EQ(input.m_nValue, 1);
    // The digit after 9 is A, so I0A is the tenth input and has index 9.
    EXPECT_EQ(m_view->m_anInputState[9], 1);

    m_relay.InjectFault("CW", CTestRelay::Fault::ErrorReply, -1);
    // The block is on, so this click asks for 0. The relay answers with an error, and both the
    // block and the table must keep their 1.
    ClickOn(input);
    EXPECT_EQ(Payloads().back(), "CWI0A0");
    EXPECT_EQ(input.m_nValue, 1);
    EXPECT_EQ(m_view->m_anInputState[9], 1);
}

TEST_F(ForceOperand, DiagramClicksForceEveryInputKindButNotDrivenOnesOrOutputs)
{
    m_view->GetDocument()->m_nModelFlags = 0x00;   // I07 is inert in simulation only
    CItemBase& i07 = Place(BlockType::Input, "I07", 100);
    CItemBase& marker = Place(BlockType::Marker, "M05", 200);
    CItemBase& output = Place(BlockType::Output, "Q01", 300);
    CItemBase& key = Place(BlockType::ZInput, "Z03", 400);
    CItemBase& far = Place(BlockType::NMarker, "N99", 500);   // a number no table holds
    marker.m_bEvaluating = 1;                                  // a data link set it
    for (CItemBase* block : {&i07, &marker, &output, &key, &far})
        ClickOn(*block);
    // Five clicks give three frames: the marker driven by a data link and the output send nothing.
    // N99 is sent and its block follows, although no state table has a place for it.
    EXPECT_EQ(Payloads(), (std::vector<std::string>{"CWI071", "CWZ031", "CWN991"}));
    EXPECT_EQ(i07.m_nValue, 1);
    EXPECT_EQ(marker.m_nValue, 0);
    EXPECT_EQ(key.m_nValue, 1);
    EXPECT_EQ(m_view->m_anZState[2], 1);
    EXPECT_EQ(far.m_nValue, 1);
}

TEST_F(ForceOperand, IoStatusClickForcesAndFollowsOnlyAnAcceptedForce)
{
    m_view->GetDocument()->m_nModelFlags = 0x10;
    m_view->OnToggleIoStatusWindow();
    CIOStatusDlg& window = *m_view->m_pIoStatusDlg;
    ASSERT_TRUE(window.GetSafeHwnd());
    // The X buttons count up from X01, so offset 4 is X05, with its state at index 4.
    CHeadlessBackend::ClickButton(&window, IDC_IOS_X_FIRST + 4);
    EXPECT_EQ(Payloads().back(), "CWX051");
    EXPECT_EQ(m_view->m_anXState[4], 1);
    m_relay.InjectFault("CW", CTestRelay::Fault::BadChecksum, -1);
    CHeadlessBackend::ClickButton(&window, IDC_IOS_M_FIRST + 2);
    EXPECT_EQ(m_view->m_anMState[1], 0);
    // The lamp on the button must stay off as well, because the force failed.
    EXPECT_FALSE(dynamic_cast<CLampButton*>(window.GetDlgItem(IDC_IOS_M_FIRST + 2))->IsOn());
}

// OK on an HMI message's marker field sets the marker and forces it on the
// monitored relay; a name that is no marker's never reaches the frame.
TEST_F(ForceOperand, AnHmiMarkerFieldForcesOnlyAMarkersOwnName)
{
    const struct {
        const char* name;
        // The last name is written as two literals because a hex escape takes in every hex digit
        // that follows; in one piece the 5 would become part of it.
        int frames;
    } cases[] = {{"M05", 1}, {"M0G", 0}, {"M\x01" "5", 0}};
    auto& hmi = Add<CHMI>(BlockType::Hmi, "H01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Add(BlockType::Marker, c.name);
        // The whole text is blanked in each round, so only the field written next is left in the
        // message: one lead byte and three characters of the name.
        std::memset(hmi.m_chText, ' ', sizeof hmi.m_chText);
        hmi.m_chText[0] = char(0xF1);
        std::memcpy(hmi.m_chText + 1, c.name, 3);
        // The accessors return references, so the assignments below put the panel itself into the
        // middle of editing the message before OK is pressed.
        CPanelState& panel = m_view->Panel().m_Panel;
        panel.DisplayMode() = 1;
        panel.HmiMessageNumber() = 1;
        panel.HmiValueEditing() = 1;
        panel.HmiMarkerValue() = 1;
        panel.LcdCursor() = 2;
        // Frames of earlier rounds stay in the count, so only the difference belongs to this
        // round.
        const int before = Count("CW");
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(Count("CW") - before, c.frames);
        // The expected frame count is 1 or 0 and doubles as the marker's expected value: a name
        // that sends no frame must not set the marker either.
        EXPECT_EQ(Item(c.name).m_nValue, c.frames);
        if (c.frames)
            EXPECT_EQ(Payloads().back(), "CWM051");
    }
}

} // namespace
