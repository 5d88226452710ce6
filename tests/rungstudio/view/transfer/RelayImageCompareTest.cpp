// The compare of a program with a relay's image, on the grid model alone:
// which cells give which kind of record, and the rows mapped to display
// lines over comment lines.
#include "view/transfer/RelayImageCompare.h"

#include "frames/CLadderRelayImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

constexpr int kModel = 0x34;
constexpr int kWidth = 16;

using Hits = std::vector<std::tuple<int, int, int>>;

Hits AsTuples(const std::deque<CHitRecord>& hits)
{
    Hits tuples;
    for (const CHitRecord& hit : hits)
        tuples.emplace_back(hit.nLine, hit.nCell, hit.nKind);
    return tuples;
}

void Put(CLadderGrid& grid, int row, int cell, const char* text)
{
    std::memcpy(grid.m_Text + row * kWidth + cell * 4, text, std::strlen(text));
}

class RelayImageCompare : public ::testing::Test {
protected:
    // Image and program alike: a contact and a timer coil in row 1, an
    // output coil in row 2, an add/subtract element in row 3.
    void SetUp() override
    {
        m_image = std::make_unique<CLadderRelayImage>(kModel, 0);
        m_program = std::make_unique<CLadderGrid>();
        m_program->m_byModelCode = kModel;
        m_program->InitElementTables();
        for (CLadderGrid* grid : { &m_image->Program(), m_program.get() }) {
            Put(*grid, 1, 0, "I01-");
            Put(*grid, 1, 3, "\x07" "T01");
            Put(*grid, 2, 3, "\x07" "Q01");
            Put(*grid, 3, 3, "AS01");
        }
        std::memcpy(m_program->m_Text, m_image->Program().m_Text, sizeof m_program->m_Text);
    }
    Hits Compare() const { return AsTuples(CompareRelayImage(*m_image, *m_program)); }

    std::unique_ptr<CLadderRelayImage> m_image;
    std::unique_ptr<CLadderGrid> m_program;
};

TEST_F(RelayImageCompare, EachDifferenceGivesItsKind)
{
    struct Case {
        const char* what;
        std::function<void(CLadderGrid& relay, CLadderGrid& program)> change;
        Hits expected;
    } const cases[] = {
        { "nothing", [](CLadderGrid&, CLadderGrid&) {}, {} },
        { "contact letter", [](CLadderGrid& relay, CLadderGrid&) { relay.m_Text[kWidth] = 'X'; }, { { 1, 0, 1 } } },
        { "contact connector only", [](CLadderGrid& relay, CLadderGrid&) { relay.m_Text[kWidth + 3] = 0x0D; }, {} },
        { "coil number's second digit",
          [](CLadderGrid& relay, CLadderGrid&) { relay.m_Text[2 * kWidth - 1] = '2'; }, { { 1, 3, 2 } } },
        { "timer preset", [](CLadderGrid& relay, CLadderGrid&) { relay.m_TimerTable.Record(1)[2] = 0x20; },
          { { 1, 3, 3 } } },
        { "add/subtract record", [](CLadderGrid&, CLadderGrid& program) { program.m_AddSubTable.Record(1)[10] = 1; },
          { { 3, 3, 3 } } },
        { "an element no coil uses", [](CLadderGrid& relay, CLadderGrid&) { relay.m_TimerTable.Record(2)[2] = 1; },
          {} },
        { "link on one side after the cell's text",
          [](CLadderGrid& relay, CLadderGrid&) {
              relay.m_Text[kWidth] = 'X';
              relay.m_Link[kWidth + 2] = 3;
          },
          { { 1, 0, 1 }, { 1, 0, 4 } } },
        { "connector markers alone", [](CLadderGrid& relay, CLadderGrid&) { relay.m_Link[kWidth + 2] = 0x0D; }, {} },
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(m_image->Program(), *m_program);
        EXPECT_EQ(Compare(), c.expected) << c.what;
    }
}

// Coil numbers with no record (0, or past the table) never match; output
// coils have no parameters to differ.
TEST_F(RelayImageCompare, CoilsWithoutARecord)
{
    struct Case {
        const char* coil;
        Hits expected;
    } const cases[] = {
        { "\x07" "T00", { { 5, 3, 3 } } }, { "\x07" "TFF", { { 5, 3, 3 } } }, { "\x07" "C20", { { 5, 3, 3 } } },
        { "MX10", { { 5, 3, 3 } } },       { "DRF0", {} },                     { "DRF1", { { 5, 3, 3 } } },
        { "\x07" "Q01", {} },             { "\x07" "Y0F", {} },               { "\xE2" "M3F", {} },
    };
    for (const Case& c : cases) {
        SetUp();
        Put(m_image->Program(), 5, 3, c.coil);
        Put(*m_program, 5, 3, c.coil);
        EXPECT_EQ(Compare(), c.expected) << c.coil + 1;
    }
}

// Two comment lines above row 5 put its records on line 7, both of them;
// a row past every display line keeps its number.
TEST(RelayImageLines, RowsMapToDisplayLines)
{
    BYTE flags[kMaxDisplayLines] = {};
    flags[2] = 1;
    flags[4] = 1;
    std::deque<CHitRecord> hits = { { 0, 0, 1 }, { 3, 1, 1 }, { 5, 1, 1 }, { 5, 3, 3 }, { 6, 0, 4 } };
    MapHitsToDisplayLines(hits, flags);
    EXPECT_EQ(AsTuples(hits), (Hits { { 0, 0, 1 }, { 5, 1, 1 }, { 7, 1, 1 }, { 7, 3, 3 }, { 8, 0, 4 } }));

    std::fill(std::begin(flags), std::end(flags), BYTE(1));
    hits = { { 2, 0, 1 } };
    MapHitsToDisplayLines(hits, flags);
    EXPECT_EQ(AsTuples(hits), (Hits { { 2, 0, 1 } }));
}

} // namespace
