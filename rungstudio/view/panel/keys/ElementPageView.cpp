// Reading the element page on the LCD back: its origin, its element and
// the fields the cursor can reach.
#include "view/panel/keys/ElementPageView.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cctype>

using ElementFields::Field;

namespace {

// The page is a window of 4 rows of 16 cells in the view's glyph buffer, so kPageCells bounds each
// row and column sum counted from the origin.
constexpr int kColumns = 16;
constexpr int kPageCells = 64;
constexpr int kMenus = 2;
constexpr int kEditorPage = 1;
constexpr int kListPage = 2;
constexpr int kLabelledPage = 3;
constexpr int kSmallCapacity = 1;

// The cast to unsigned char keeps isalnum defined for characters whose plain char value is
// negative.
bool IsDigitOrLetter(int glyph)
{
    return std::isalnum(static_cast<unsigned char>(GlyphToChar(glyph))) != 0;
}

// The cell holding the mode digit on the block layout.
int BlockModeColumn(char prefix, char kind, int* row)
{
    *row = 0;
    // The clock is the one kind with its mode digit in row 1; for the others the row stays 0 and
    // just the column differs.
    if (kind == 'R' && prefix == ' ') {
        *row = 1;
        return 2;
    }
    if ((kind == 'R' && prefix == 'A') || kind == 'I' || kind == 'X')
        return 2;
    return 4;
}

} // namespace

int& ElementPageView::At(int row, int column) const
{
    // The reference points into the view's own buffer, so a write through it changes the LCD even
    // though the method is const. Nothing is checked here: ElementPageOnScreen has made sure that
    // rows 0 to 3 lie inside the buffer.
    return view.m_anLcdGlyph[origin + row * kColumns + column];
}

int ElementPageView::CursorRow() const
{
    // The cursor is an index into the whole buffer, not into the page. With origin 32 and cursor
    // 53 the difference is 21, which is row 1, column 5.
    return (view.m_nLcdCursor - origin) / kColumns;
}

int ElementPageView::CursorColumn() const
{
    return (view.m_nLcdCursor - origin) % kColumns;
}

int ElementPageView::Mode() const
{
    if (labelled) {
        if (kind != 'R' || prefix != ' ')
            return 0;
        // The labelled clock page has no mode digit to read, so the element number in the name
        // row, two hex digits, leads to the record. Its second byte has the mode in the high
        // nibble: 0x30 gives mode 3.
        const int high = GlyphToHexValue(At(0, 14));
        const int low = GlyphToHexValue(At(0, 15));
        const BYTE* record = view.m_RtcTable.Record(high * 16 + low);
        return record ? record[1] >> 4 : 0;
    }
    int row = 0;
    const int column = BlockModeColumn(prefix, kind, &row);
    return GlyphToHexValue(At(row, column));
}

ElementFields::FieldList ElementPageView::Fields() const
{
    return labelled ? ElementFields::LabelledFields(prefix, kind) : ElementFields::BlockFields(prefix, kind);
}

bool ElementPageView::BelongsToMode(const Field& field) const
{
    if (field.modes == ElementFields::kAnyMode)
        return true;
    const int mode = Mode();
    // Bit n of modes admits mode n, so 0x0A admits modes 1 and 3. The range check comes first
    // because a shift by a negative count or by 32 would be undefined.
    return mode >= 0 && mode < 32 && (field.modes >> mode & 1u) != 0;
}

const Field* ElementPageView::FieldAtCursor() const
{
    const int row = CursorRow();
    const int column = CursorColumn();
    // Position alone is not enough: where fields of different modes cover the same cell, the mode
    // shown decides which one is returned.
    for (const Field& field : Fields())
        if (field.row == row && column >= field.first && column <= field.last && BelongsToMode(field))
            return &field;
    return nullptr;
}

bool ElementPageView::Shows(const Field& field) const
{
    // The labelled page's values stand behind a label and '='; a page in
    // mode 0 shows the notice there instead.
    const bool clock = kind == 'R' && prefix == ' ';
    if (labelled && !clock && At(field.row, 3) != LcdGlyph::Equals)
        return false;
    for (int column = field.first; column <= field.last; ++column) {
        const int glyph = At(field.row, column);
        if (glyph != LcdGlyph::Blank && glyph != LcdGlyph::Point && glyph != LcdGlyph::Colon
            && glyph != LcdGlyph::Minus && glyph != ElementPageGlyph::kMinusSign)
            return true;
    }
    return false;
}

int ElementPageView::LandingColumn(const Field& field) const
{
    // Leading blanks and signs are passed over so that the cursor lands on a character. A field
    // without a digit or letter gives its first cell.
    for (int column = field.first; column <= field.last; ++column)
        if (IsDigitOrLetter(At(field.row, column)))
            return column;
    return field.first;
}

bool ElementPageView::Compact() const
{
    return view.m_nCapacityMode == kSmallCapacity;
}

std::optional<ElementPageView> ElementPageOnScreen(CQM5LADDERView& view, CLadderRelayPanel& panel)
{
    if (view.m_nPanelMode != kMenus)
        return std::nullopt;
    const int number = view.m_nPanelPage;
    if (number != kEditorPage && number != kListPage && number != kLabelledPage)
        return std::nullopt;
    const bool labelled = number == kLabelledPage;
    const int origin = labelled || view.m_bListPage ? 0 : kColumns * view.m_nLcdTopLine;
    const int cursor = view.m_nLcdCursor - origin;
    // This has to come before the first call of At, because the name cells read below are only
    // inside the buffer once the whole page is.
    if (origin < 0 || origin + kPageCells > CQM5LADDERView::kLcdCells || cursor < 0 || cursor >= kPageCells)
        return std::nullopt;
    ElementPageView page{view, panel, origin, labelled, ' ', ' '};
    const int nameRow = labelled ? 0 : 2;
    // Prefix and kind start as blanks above because At needs a finished page object; Mode and
    // Fields give meaningful answers only after these two lines.
    page.prefix = GlyphToChar(page.At(nameRow, 12));
    page.kind = GlyphToChar(page.At(nameRow, 13));
    // The data register page names its register at the row's start.
    if (!labelled && page.kind == ' ' && GlyphToChar(page.At(2, 0)) == 'D' && GlyphToChar(page.At(2, 1)) == 'R') {
        page.prefix = 'D';
        page.kind = 'R';
    }
    // The field list depends on layout, prefix and kind alone, so an empty one means that the name
    // cells hold no element with fields in this layout.
    if (page.Fields().count == 0)
        return std::nullopt;
    return page;
}
