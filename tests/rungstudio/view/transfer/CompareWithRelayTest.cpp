// Compare with relay against the test relay: the fixture program the write
// put in compares equal; changes in the relay's memory or here are listed in
// the hit list window by display line; the relay's checks, a read that
// stops and an older firmware; and the program here never changes.
#include "RelayProgramFixture.h"

#include "dialogs/find/CHitListDlg.h"
#include "view/transfer/RelayImageCompare.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_find_ids.h"

#include <cstring>
#include <memory>
#include <tuple>

namespace {

using Hits = std::vector<std::tuple<int, int, int>>;

} // namespace

class CompareWithRelay : public RelayProgramFixture {
protected:
    void Compare() { m_view->SendMessage(WM_COMMAND, ID_LADDER_COMPARE, 0); }
    CHitListDlg& HitList() { return *m_view->m_pHitListDlg; }
    Hits Listed() const
    {
        Hits hits;
        for (const CHitRecord& hit : m_view->m_pHitListDlg->m_Hits)
            hits.emplace_back(hit.nLine, hit.nCell, hit.nKind);
        return hits;
    }
    // Replaces text in the payload of a frame the relay holds.
    void ChangeRelayText(const std::string& key, const std::string& from, const std::string& to)
    {
        m_memory = m_relay.Memory();
        std::string& payload = m_memory.m_Ladder.m_Program.at(key);
        const size_t at = payload.find(from);
        ASSERT_NE(at, std::string::npos) << key << " " << from;
        payload.replace(at, from.size(), to);
        m_relay.UseMemory(m_memory);
    }
    // The whole program here, to see that the compare changes none of it.
    std::string ProgramBytes() const
    {
        const CLadderGrid& grid = *m_view;
        std::string bytes(grid.m_Text, sizeof grid.m_Text);
        bytes.append(reinterpret_cast<const char*>(grid.m_Link), sizeof grid.m_Link);
        const auto add = [&bytes](const auto& table) {
            bytes.append(reinterpret_cast<const char*>(table.Bytes()), table.kByteCount);
        };
        add(grid.m_TimerTable);
        add(grid.m_CounterTable);
        add(grid.m_CompareTable);
        add(grid.m_RtcTable);
        add(grid.m_HmiTable);
        add(grid.m_LinkTable);
        add(grid.m_PwmTable);
        add(grid.m_AddSubTable);
        add(grid.m_MulDivTable);
        add(grid.m_MuxTable);
        add(grid.m_RampTable);
        add(grid.m_PidTable);
        add(grid.m_ShiftRecord);
        add(grid.m_DataRegTable);
        add(grid.m_ModbusTable);
        bytes.append(reinterpret_cast<const char*>(grid.m_HmiScreens), sizeof grid.m_HmiScreens);
        bytes.append(reinterpret_cast<const char*>(grid.m_LineFlags), sizeof grid.m_LineFlags);
        return bytes + std::to_string(grid.m_nRowFormat) + std::to_string(grid.m_nCapacityMode);
    }
};

// The program the write put in: an empty list, the window's one line.
TEST_F(CompareWithRelay, SameProgramListsNothing)
{
    ClearedRelay("32", "320");
    WriteFixture();
    const std::string before = ProgramBytes();
    const size_t first = m_relay.Requests().size();
    Compare();
    EXPECT_EQ(Listed(), Hits {});
    ASSERT_TRUE(HitList().IsWindowVisible());
    ASSERT_EQ(HitList().m_List.GetItemCount(), 1);
    EXPECT_EQ(HitList().m_List.GetItemText(0, 1), "0");
    EXPECT_EQ(HitList().m_List.GetItemText(0, 2), Text(IDS_HIT_LIST_NONE).c_str());
    EXPECT_EQ(ProgramBytes(), before);
    // Every element of every kind is read, screens and all.
    EXPECT_EQ(Count("FRT", first), 31);
    EXPECT_EQ(Count("FRH", first), 31);
    EXPECT_EQ(Count("GRMU", first), 15);
    EXPECT_EQ(Count("UR", first), 0);
    EXPECT_EQ(Commands(first).front(), "SR");
}

// Changes in the relay and here: each listed at its display line, with two
// comment lines above row 5; the relay's coil numbers outside their table
// never read a record.
TEST_F(CompareWithRelay, DifferencesListedByDisplayLine)
{
    ClearedRelay("32", "320");
    PutCoil(*m_view, 20, "\x07" "T00");
    PutCoil(*m_view, 21, "\x07" "TFF");
    WriteFixture();
    ChangeRelayText("LW01", "M02", "X02");          // row 1's contact
    ChangeRelayText("LW01", "1T01", "1T02");        // row 1's coil
    m_view->m_Link[1 * 16 + 2] = 0;                 // the link into row 1 only in the relay
    m_memory = m_relay.Memory();
    m_memory.m_Ladder.m_Program.at("FWT05")[12] ^= 1;  // a preset digit of T05 (row 16)
    m_memory.m_Ladder.m_Program.at("GWAS01")[8] ^= 1;  // the add/subtract record (row 6)
    m_relay.UseMemory(m_memory);
    PutCell(*m_view, 5, 1, "I05-");                 // row 5: a contact only here
    m_view->m_HmiTable.Record(1)[3] = 0x44;         // and its screen's record beyond the mode
    m_view->m_LineFlags[2] = 1;
    m_view->m_LineFlags[4] = 1;
    m_view->m_nLineCount += 2;
    const std::string before = ProgramBytes();

    Compare();

    const Hits expected = { { 1, 0, 1 }, { 1, 0, 4 }, { 1, 3, 2 }, { 7, 1, 1 }, { 7, 3, 3 }, { 8, 3, 3 },
                            { 18, 3, 3 }, { 22, 3, 3 }, { 23, 3, 3 } };
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(ProgramBytes(), before);
}

// Without the data link port the relay's L and MU elements are not read:
// the program's are compared with their defaults; without PWM outputs the
// P elements likewise.
TEST_F(CompareWithRelay, ModelWithoutDataLinksComparesDefaults)
{
    UseModel(0x00);
    ClearedRelay("32", "320");
    WriteFixture();
    m_view->m_PwmTable.Record(1)[2] = 0x05;
    const size_t first = m_relay.Requests().size();
    Compare();
    EXPECT_EQ(Count("FRL", first) + Count("GRMU", first) + Count("FRP", first), 0);
    EXPECT_EQ(Listed(), (Hits { { 12, 3, 3 }, { 14, 3, 3 }, { 15, 3, 3 } }));
}

// The relay's checks: another row layout stops the compare with its
// message; firmware 3.0 is not asked its version to the hundredth.
TEST_F(CompareWithRelay, RelayChecks)
{
    ClearedRelay("32", "320", "SWM0001000");
    size_t first = m_relay.Requests().size();
    Compare();
    const auto& boxes = m_backend.GetMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, Text(IDS_LADDER_ROW_LAYOUT).c_str());
    EXPECT_EQ(Count("LR", first), 0);
    EXPECT_EQ(Count("SRV", first), 1);
    EXPECT_FALSE(HitList().GetSafeHwnd());

    ClearedRelay("30", "300");
    first = m_relay.Requests().size();
    Compare();
    EXPECT_EQ(Count("SRV", first), 0);
    EXPECT_EQ(Commands(first).front(), "SR");
    EXPECT_EQ(Count("LR", first), 75);
    EXPECT_FLOAT_EQ(m_view->m_fFirmwareVersion, 3.0f);
}

// A read that stops (silence at the 20th counter) lists nothing and says
// the compare could not finish.
TEST_F(CompareWithRelay, StoppedReadListsNothing)
{
    ClearedRelay("32", "320");
    WriteFixture();
    g_LinkPort.SetupReadTimer(kBaud, 100);
    m_relay.InjectFault("FRC14", CTestRelay::Fault::Silence, -1);
    Compare();
    EXPECT_FALSE(HitList().GetSafeHwnd());
    ASSERT_FALSE(m_messages.empty());
    EXPECT_EQ(m_messages.back(), Text(IDS_COMPARE_INCOMPLETE).c_str());
}
