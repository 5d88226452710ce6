// Screens of random bytes, as a damaged or hostile program file may hold,
// render and check without touching anything outside the screen's cells
// and the panel state the rendering owns.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include <algorithm>
#include <random>

namespace {

const int kScreens = 500;
const std::string kLetters = "AIXMNZTCRGDOWQ";
// Numbers of blocks the diagram has, of none, and out of every range.
const char* const kNumbers[] = {"01", "01", "02", "00", "FF"};

// Fields, glyph pairs and stray bytes written at random cells, so that
// records also meet the ends of rows and of the screen.
void FillRandomScreen(char* text, std::mt19937& random)
{
    std::uniform_int_distribution<int> anyByte(0, 255), cell(0, 63), kind(0, 4);
    auto pick = [&random](const std::string& from) {
        return from[size_t(std::uniform_int_distribution<int>(0, int(from.size()) - 1)(random))];
    };
    auto number = [&]() { return std::string(kNumbers[anyByte(random) % 5]); };
    std::fill(text, text + 64, ' ');
    for (int record = 0; record < 12; ++record) {
        std::string bytes;
        // Half of the records start near the end of the last row.
        int at = anyByte(random) % 2 ? cell(random) : 59 + anyByte(random) % 5;
        switch (kind(random)) {
        case 0: bytes = std::string("\xF2") + pick(kLetters) + number() + "##x"; break;
        case 1:
            at -= at % 16;
            bytes = std::string(1, char(0xF0 + anyByte(random) % 2)) + pick(kLetters) + number() + " "
                    + pick("1234");
            break;
        case 2: bytes = std::string(1, char(0xFE + anyByte(random) % 2)) + char(anyByte(random)); break;
        case 3: at -= at % 16; bytes = "\xF3"; break;
        default: bytes = std::string(1, char(anyByte(random))); break;
        }
        for (size_t i = 0; i < bytes.size() && at + int(i) < 64; ++i)
            text[at + int(i)] = bytes[i];
    }
}

// Slots the rendering may write: the visible cells, their edit flags, the
// clock's edit registers and the edit digits.
bool RenderingMayWrite(int slot)
{
    return slot < 64 || (slot >= 4554 && slot < 4618) || (slot >= 4619 && slot < 4632)
           || (slot >= 4632 && slot < 4696);
}

void AddEveryFieldKind(HmiScreenBench& b)
{
    auto& twin = b.Add<CTimer>(BlockType::Timer, "B001", 3);
    twin.m_nMode = 6;
    twin.m_nNumber = 1;
    twin.m_nNumber2 = 2;
    auto& interval = b.Add<CCounter>(BlockType::Counter, "B002", 5);
    interval.m_nMode = 7;
    interval.m_nNumber = 1;
    b.Add<CCounter>(BlockType::Counter, "B003", 5).m_nNumber = 2;
    // A damaged program's clock: a week day and an hour outside their ranges.
    auto& week = b.Add<CRTC>(BlockType::Rtc, "B004");
    week.m_nNumber = 1;
    week.m_nOnWeekday = 99;
    week.m_nOffWeekday = -1;
    week.m_nOnHour = 250;
    auto& date = b.Add<CRTC>(BlockType::Rtc, "B005");
    date.m_nNumber = 2;
    date.m_nMode = 2;
    b.Add<CAnalogCompare>(BlockType::AnalogCompare, "B006", 4).m_nNumber = 1;
    b.Add<CDR>(BlockType::DataRegister, "B007", 2).m_nNumber = 1;
    b.Add<CAQ>(BlockType::AqOutput, "AQ01", 1);
    b.Add<CAT>(BlockType::AtInput, "AT01");
    b.Add(BlockType::Input, "I01");
    b.Add(BlockType::Marker, "M01");
}

TEST(RandomScreens, RenderAndCheckStayInsideTheScreen)
{
    HmiScreenBench bench;
    AddEveryFieldKind(bench);
    CHMI& hmi = bench.Screen(1, {});
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> cell(0, 63), coin(0, 1);
    CPanelState& panel = bench.m_view.Panel().m_Panel;
    for (int screen = 0; screen < kScreens; ++screen) {
        FillRandomScreen(hmi.m_chText, random);
        std::vector<int> before(panel.Slots(), panel.Slots() + CPanelState::kSlots);
        for (int live = 0; live <= 1; ++live) {
            bench.m_view.Panel().m_bHmiLive = live;
            bench.m_view.m_bSimulating = live;
            panel.HmiValueEditing() = coin(random);
            panel.LcdCursor() = cell(random);
            before[4548] = panel.HmiValueEditing();
            before[4534] = panel.LcdCursor();
            bench.m_view.Panel().RenderHmiScreen(1);
        }
        for (int slot = 0; slot < CPanelState::kSlots; ++slot) {
            if (RenderingMayWrite(slot))
                continue;
            ASSERT_EQ(panel.Slots()[slot], before[size_t(slot)]) << "slot " << slot << " screen " << screen;
        }

        const std::string text(hmi.m_chText, 64);
        bench.m_view.Panel().UpdateHmiTexts(1);
        for (int c = 0; c < 64; ++c)
            ASSERT_TRUE(hmi.m_chText[c] == text[size_t(c)] || hmi.m_chText[c] == ' ') << c;
    }
}

// Every kind of inline field at the last cells of the screen, live and
// not, writes nothing past cell 63.
TEST(RandomScreens, FieldsAtTheScreensEndStayInside)
{
    for (char letter : std::string("ATCDOWIM")) {
        for (int live = 0; live <= 1; ++live) {
            HmiScreenBench bench;
            AddEveryFieldKind(bench);
            bench.Screen(1, {"", "", "", std::string(12, '.') + "\xF2" + letter + "01"});
            bench.m_view.Panel().m_bHmiLive = live;
            bench.m_view.m_bSimulating = live;
            const int* slots = bench.m_view.Panel().m_Panel.Slots();
            const std::vector<int> before(slots + 64, slots + 4534);
            bench.m_view.Panel().RenderHmiScreen(1);
            EXPECT_EQ(std::vector<int>(slots + 64, slots + 4534), before) << letter << " live " << live;
        }
    }
}

} // namespace
