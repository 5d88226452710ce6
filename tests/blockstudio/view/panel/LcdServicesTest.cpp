// Block values and analog inputs as the LCD glyphs of the panel's pages
// and the HMI screens.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"

namespace {

// One row is one call of ValueToLcdDigits: type, form, live and value are its arguments, and
// running goes into the view's m_bSimulating beforehand. The length of cells decides how many
// leading cells are compared.
struct DigitsCase {
    int type, form, live;
    float value;
    bool running;
    std::vector<int> cells;
};

std::vector<int> Glyphs(const std::string& spelt)
{
    std::vector<int> cells;
    for (char c : spelt)
        cells.push_back(SpeltGlyph(c));
    return cells;
}

TEST(LcdServices, ValuesBecomeDigitsByBlockType)
{
    // Two rows show the scaling: 1.5 in form 8 has to come out as 0150, in hundredths, and the
    // timer's 12.345 in form 0 as 1234, with the third decimal dropped.
    const DigitsCase cases[] = {
        {BlockType::Counter, 0, 0, 123456, false, Glyphs("123456")},
        {BlockType::Counter, 8, 0, 1.5f, false, Glyphs("0150")},
        {BlockType::DataRegister, 1, 0, -42, false, Glyphs("-00042")},
        {BlockType::Timer, 0, 0, 12.345f, false, Glyphs("1234")},
        {BlockType::Timer, 1, 1, 12.3f, true, Glyphs("0123")},
        // A value not there yet fills its field's width only.
        {BlockType::AqOutput, 1, 1, 500, false, Glyphs("####00")},
        {BlockType::Counter, 8, 1, 5, false, Glyphs("####00")},
        {BlockType::Counter, 0, 1, 5, false, Glyphs("######")},
        {BlockType::DataRegister, 0, 1, 5, false, Glyphs("######")},
    };
    for (const DigitsCase& c : cases) {
        HmiScreenBench bench;
        bench.m_view.m_bSimulating = c.running;
        int cells[6];
        // Cells the call leaves alone keep this zero, which is where the last two cells of
        // "####00" come from.
        std::fill(std::begin(cells), std::end(cells), SpeltGlyph('0'));
        bench.m_view.Panel().ValueToLcdDigits(c.type, c.form, c.live, cells, c.value);
        EXPECT_EQ(std::vector<int>(cells, cells + c.cells.size()), c.cells) << c.type << " " << c.value;
    }
}

TEST(LcdServices, AnalogInputValuesFitFourCells)
{
    const std::pair<float, const char*> cases[] = {
        {9.994f, "9.99"}, {10.0f, "10.0"}, {12.34f, "12.3"}, {12.36f, "12.4"}, {100.0f, "0100"},
        {1000.0f, "1000"}, {12345.0f, "9999"}, {-3.21f, "-3.2"}, {-250.0f, "-000"}, {9.9996f, "9.99"},
    };
    HmiScreenBench bench;
    // Input numbers count from 1 and the arrays from 0, so input 2 is read through index 1.
    bench.m_view.m_nAnalogGain[1] = 1;
    for (const auto& c : cases) {
        bench.m_view.m_fAnalogIn[1] = c.first;
        int cells[4] = {};
        bench.m_view.Panel().LookupNamedValue("A", 2, cells);
        EXPECT_EQ(std::vector<int>(cells, cells + 4), Glyphs(c.second)) << c.first;
    }
    // Input numbers outside the relay's inputs name nothing.
    int untouched[4] = {1, 2, 3, 4};
    // The array starts as 1 to 4, so a write to one of its cells would show.
    bench.m_view.Panel().LookupNamedValue("A", 0, untouched);
    bench.m_view.Panel().LookupNamedValue("A", 9, untouched);
    EXPECT_EQ(std::vector<int>(untouched, untouched + 4), (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
