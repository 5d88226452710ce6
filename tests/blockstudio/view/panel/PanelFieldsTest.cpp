// The texts the block pages share with the keys, a field read back from the
// page's glyphs and the cursor moved onto a cell the keys may change.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "view/panel/blockpages/BlockPageTexts.h"

namespace {

// The four digits stay and only the point moves: base 0 has two decimals, base 1 one, bases 2 and
// 3 none. So 5.0 in base 2 is 0005, and base 1 shows it as 000.5 with its leading zeros kept.
TEST(BlockPageTexts, TimeBasesMoveThePointOnly)
{
    struct Case {
        float value;
        int from, to;
        const char* text;
    };
    const Case cases[] = {
        {12.34f, 0, 0, "12.34"}, {12.34f, 0, 1, "123.4"}, {12.34f, 0, 2, "1234"}, {12.34f, 0, 3, "1234"},
        {123.4f, 1, 0, "12.34"}, {5.0f, 2, 1, "000.5"}, {7.0f, 3, 3, "0007"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(FormatTimeByBase(row.value, row.from, row.to), CString(row.text))
            << row.value << " " << row.from << "->" << row.to;
}

// The last two rows, 7 and -1, lie just outside the week on either side and must give an empty
// text.
TEST(BlockPageTexts, WeekdaysHaveTwoLettersAndNoneOutside)
{
    const char* const days[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA", "", ""};
    const int weekdays[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(DayOfWeekText(weekdays[k]), CString(days[k])) << weekdays[k];
}

class PanelFields : public BlockPagesFixture {
protected:
    // Puts the text's glyphs straight into consecutive display cells from first on. Other cells
    // keep what they held, so glyphs from earlier rows stay on the display.
    void Write(int first, const char* text)
    {
        const std::vector<int> glyphs = Glyphs(text);
        for (size_t k = 0; k < glyphs.size(); ++k)
            Panel().LcdCell(first + int(k)) = glyphs[k];
    }
};

TEST_F(PanelFields, FieldsReadBackFromTheirGlyphs)
{
    auto& link = Add<CLink>(BlockType::DataLink, "L01");
    auto& shift = Add<CShift>(BlockType::Shift, "S01");
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nTimeBase1 = 2;
    timer.m_nTimeBase2 = 3;
    auto& weekly = Add<CRTC>(BlockType::Rtc, "B002");
    // The mode decides which cells are read: the weekday is expected at 36 and 37 in mode 0, but
    // at 49 and 50 in seconds mode.
    weekly.m_nMode = 0;
    auto& seconds = Add<CRTC>(BlockType::Rtc, "B003");
    seconds.m_nMode = CRTC::kSecondsMode;
    auto& as = Add<CArithmeticBlock>(BlockType::AddSubtract, "B004");
    struct Case {
        CItemBase* block;
        int first;
        const char* text;
        int cell, value;
    };
    // A two-digit number or weekday is read from its last cell: "17" starts at 36 and is asked for
    // at 37. Weekdays need both letters, since SU and SA, or TU and TH, begin alike. In "1A" the
    // letter adds nothing to the tens digit, giving 10. The shift has no value at cell 20, so the
    // 8 there reads as 0.
    const Case cases[] = {
        {&link, 35, "Y", 35, 4},        {&link, 35, "N", 35, 6},      {&link, 35, "W", 35, 0},
        {&link, 36, "17", 37, 17},      {&link, 40, "41", 40, 41},    {&link, 28, "5", 28, 5},
        {&shift, 38, "Y", 38, 1},       {&shift, 38, "N", 38, 3},     {&shift, 54, "8", 54, 8},
        {&shift, 20, "8", 20, 0},       {&timer, 41, "Min", 41, 2},   {&timer, 57, "Sec", 57, 3},
        {&timer, 14, "1A", 15, 10},     {&as, 25, "7", 25, 7},
        {&weekly, 36, "SU", 37, 0},     {&weekly, 52, "SA", 53, 6},   {&weekly, 36, "TU", 37, 2},
        {&weekly, 52, "TH", 53, 4},     {&weekly, 36, "WE", 37, 3},   {&weekly, 36, "FR", 37, 5},
        {&weekly, 36, "MO", 37, 1},     {&weekly, 42, "45", 43, 45},  {&seconds, 49, "TU", 50, 2},
        {&seconds, 58, "09", 59, 9},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.block->m_strName) + " " + row.text);
        Write(row.first, row.text);
        EXPECT_EQ(m_view->Panel().GetPanelFieldValue(row.block, row.cell), row.value);
    }
    // Cell 20 still holds the 8 written for the shift, yet without a block the result is 0.
    EXPECT_EQ(m_view->Panel().GetPanelFieldValue(nullptr, 20), 0);
}

TEST_F(PanelFields, CursorSnapsOntoTheNearestValueCell)
{
    auto& as = Add<CArithmeticBlock>(BlockType::AddSubtract, "B001");
    as.m_nV2 = 5;
    Show(as);
    struct Case {
        int from, to;
    };
    // The display has 16 cells a line, and the cursor stays in its line. It may move either way:
    // 35 goes right to 37, 61 goes left to 57, while 13 and 41 are already value cells.
    const Case cases[] = {{13, 13}, {35, 37}, {17, 18}, {41, 41}, {61, 57}};
    for (const Case& row : cases) {
        Panel().LcdCursor() = row.from;
        m_view->Panel().SnapPanelCursor();
        EXPECT_EQ(Panel().LcdCursor(), row.to) << "from " << row.from;
    }
    // A line without a cell to stop on keeps the cursor where it was.
    for (int c = 16; c < 32; ++c)
        Panel().LcdCell(c) = LcdGlyph::Blank;
    // Cell 20 is in the line just blanked, 16 to 31. The lines below still have value cells such
    // as 37, but the cursor must not jump to them.
    Panel().LcdCursor() = 20;
    m_view->Panel().SnapPanelCursor();
    EXPECT_EQ(Panel().LcdCursor(), 20);
}

} // namespace
