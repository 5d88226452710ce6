// What the printed parameter list holds: the order of the blocks, the lines
// of each entry and their texts, and where the page's table lies.
#include "blockstudio/support/DiagramBlocks.h"
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CTimer.h"
#include "view/printing/ParamListEntry.h"
#include "view/printing/ParamListOrder.h"

#include "gdi/CImageDC.h"

#include <cairo.h>

#include <utility>
#include <vector>

namespace {

class ParamListTest : public ProgramFileFixture {
protected:
    // Puts a block straight into the view's list. The list and its separate count must grow
    // together. The returned pointer stays valid as more blocks are added, because the list holds
    // pointers.
    CItemBase* Add(int type, const char* name, const char* label = "")
    {
        CItemBase* block = MakeFilledBlock(type, int(m_program.view->m_Items.m_items.size()) + 1);
        block->m_strName = name;
        block->m_strLabel = label;
        m_program.view->m_Items.m_items.push_back(block);
        ++m_program.view->m_Items.m_nCount;
        return block;
    }

    // BuildParamListOrder yields positions in the item list, not blocks, so each one is looked up
    // again to get its name.
    std::vector<CString> OrderedNames() const
    {
        std::vector<CString> names;
        for (int index : BuildParamListOrder(m_program.view->m_Items))
            names.push_back(m_program.view->m_Items.m_items[size_t(index)]->m_strName);
        return names;
    }

    // The texts of one line, in column order.
    static std::vector<CString> Texts(const ParamListLine& line)
    {
        std::vector<CString> texts;
        for (const ParamListPiece& piece : line.pieces)
            texts.push_back(piece.text);
        return texts;
    }

    Program m_program;
};

// Every block but split points is listed once: operands by hexadecimal
// number, High blocks by their last two digits (High100 first), function
// blocks by number even at the block limit, then the rest (edge blocks).
TEST_F(ParamListTest, BlocksAreListedByFamilyAndNumber)
{
    // The blocks are added out of order on purpose: I0A is the second and I01 the tenth, yet I01
    // must come first. Of the 14 blocks, 13 are expected, as the split point is left out.
    Add(BlockType::Timer, "B260");
    Add(BlockType::Input, "I0A");
    Add(BlockType::RisingEdge, "D001");
    Add(BlockType::High, "High002");
    Add(BlockType::AnalogInput, "Ai01");
    Add(BlockType::Input, "I03");
    Add(BlockType::SplitPoint, "1099");
    Add(BlockType::High, "High010");
    Add(BlockType::And, "B002");
    Add(BlockType::Input, "I01");
    Add(BlockType::High, "High001");
    Add(BlockType::High, "High100");
    Add(BlockType::Low, "Low001");
    Add(BlockType::Output, "Q01");
    const std::vector<CString> expected = {"I01", "I03", "I0A", "Ai01", "Q01", "High100", "High001",
                                           "High002", "High010", "Low001", "B002", "B260", "D001"};
    EXPECT_EQ(OrderedNames(), expected);
    // The number becomes two hexadecimal digits, 10 giving 0A. An operand type puts its prefix in
    // front; a timer gets the digits alone.
    EXPECT_EQ(MakeOperandName(BlockType::AtInput, 10), "AT0A");
    EXPECT_EQ(MakeOperandName(BlockType::Timer, 3), "03");
}

// A label takes length / 60 + 1 lines below the entry's first line: 59 characters give one, 60
// already give two, and 130 give three. For a PWM block the kind decides the number of lines.
TEST_F(ParamListTest, EntryLinesFollowTypeAndLabel)
{
    // The cast is unchecked and holds only because the block was just made with the Pwm type. Both
    // PWM blocks may share a name, since each entry is built from its block alone.
    auto pwm = [&](int kind) {
        CItemBase* block = Add(BlockType::Pwm, "P01");
        static_cast<CPWM*>(block)->m_nKind = kind;
        return block;
    };
    struct Case {
        CItemBase* block;
        size_t lines;
    };
    const Case cases[] = {
        {Add(BlockType::Output, "Q01"), 1},
        {Add(BlockType::Output, "Q02", CString('x', 59)), 2},
        {Add(BlockType::Output, "Q03", CString('x', 60)), 3},
        {Add(BlockType::Output, "Q04", CString('x', 130)), 4},
        {pwm(CPWM::kPulseWidthKind), 8},
        {pwm(2), 2},
        {Add(BlockType::Pid, "B001"), 6},
        {Add(BlockType::Ramp, "B002"), 7},
        {Add(BlockType::Multiplexer, "B003"), 4},
        {Add(BlockType::AddSubtract, "B004"), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamListEntryLines(*c.block).size(), c.lines) << c.block->m_strName;

    // The checks below pick their blocks by position in the table, so a new case belongs at its
    // end.
    const auto q01 = ParamListEntryLines(*cases[0].block);
    EXPECT_EQ(Texts(q01[0]), (std::vector<CString>{"Q01", "Output:"}));
    const auto label = ParamListEntryLines(*cases[3].block);
    // The fourth line holds what is left of the label: 130 - 2 x 60 = 10 characters.
    EXPECT_EQ(Texts(label[3]), std::vector<CString>{CString('x', 10)});
    EXPECT_EQ(Texts(ParamListEntryLines(*Add(BlockType::Not, "B005"))[0]), (std::vector<CString>{"B005", "NOT"}));
}

// The time base sets both the decimals and the unit: 0 gives two decimals, 1 gives one and 2 none,
// all in seconds, while 3 gives whole minutes. So 5.5 in base 0 is padded to 5.50Sec.
TEST_F(ParamListTest, TimerTimesKeepTheirUnitsDigits)
{
    const std::pair<std::pair<float, int>, const char*> cases[] = {
        {{12.34f, 0}, "12.34Sec"}, {{5.5f, 0}, "5.50Sec"}, {{123.4f, 1}, "123.4Sec"},
        {{30.0f, 2}, "30Sec"},     {{5.0f, 3}, "5Min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerTimeText(c.first.first, c.first.second), c.second) << c.second;

    // Each preset is written in its own time base: 1.5 in base 0 becomes 1.50Sec, and 20 in base 2
    // becomes 20Sec. Only the first line of the entry is compared.
    auto* timer = static_cast<CTimer*>(Add(BlockType::Timer, "B001"));
    timer->m_nMode = 6;
    timer->m_fPreset1 = 1.5f;
    timer->m_nTimeBase1 = 0;
    timer->m_fPreset2 = 20.0f;
    timer->m_nTimeBase2 = 2;
    EXPECT_EQ(Texts(ParamListEntryLines(*timer)[0]),
              (std::vector<CString>{"B001", "Timer(Flash timer mode 3):", "1.50Sec", "20Sec"}));
}

// Reads one pixel by its lowest byte. The caller must flush the surface first and keep x and y
// inside it.
bool IsDark(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const auto pixel = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
    return (pixel & 0xFF) < 128;
}

// A4 page of 3300 x 2300 pixels without margins: units of 11 pixels, the
// header's rule 77 pixels down, separators at 242 and 2530, and the
// "Parameters" heading from 2585.
TEST_F(ParamListTest, HeaderLiesOnTheA4Grid)
{
    CImageDC page(3300, 2300);
    CTamblePCView& view = *m_program.view;
    // The test adds no blocks and sets both bounds to 0, as only the header matters here.
    view.m_PrintedPages.m_nParamPageFirst = 0;
    view.m_PrintedPages.m_nParamPageEnd = 0;
    view.m_PrintedPages.PrintParamListPage(&page, 0, 0, 0, 0, CRect(0, 0, 3300, 2300), 1.0f);
    cairo_surface_t* surface = page.GetSurface();
    cairo_surface_flush(surface);
    // Clear pixels above and below show that the rule is exactly one pixel thick at this point.
    EXPECT_TRUE(IsDark(surface, 1000, 77));
    EXPECT_FALSE(IsDark(surface, 1000, 78));
    EXPECT_FALSE(IsDark(surface, 1000, 76));
    for (int x : {242, 2530}) {
        EXPECT_TRUE(IsDark(surface, x, 40)) << x;
        EXPECT_FALSE(IsDark(surface, x + 1, 40)) << x;
    }
    // Scans column by column from just right of the separator, and stays above the rule at 77 so
    // that it is not taken for text. If no ink is found, the value remains -1 and fails the first
    // check.
    int firstInk = -1;
    for (int x = 2531; x < 2700 && firstInk < 0; ++x) {
        for (int y = 1; y < 77 && firstInk < 0; ++y) {
            if (IsDark(surface, x, y))
                firstInk = x;
        }
    }
    EXPECT_GE(firstInk, 2585);
    // The heading starts at 235 x 11 = 2585; the five pixels of play allow for blank space at the
    // left of its first letter.
    EXPECT_LE(firstInk, 2590);
}

}  // namespace
