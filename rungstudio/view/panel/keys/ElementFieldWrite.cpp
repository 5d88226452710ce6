// OK on an element page's field: the field under the cursor is written into
// the element's record, read back in exactly the form the page shows it,
// so that OK on a field left as it was changes nothing. The element is the
// one the page names; a page naming no record writes nothing.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/keys/ElementFieldWrites.h"
#include "view/panel/keys/PageFieldReader.h"
#include "view/panel/elements/BlockPageCells.h"

#include "hmi/LcdGlyphCodes.h"

namespace {

constexpr int kColumns = BlockPageCells::kColumns;
constexpr int kElementEditPage = 3;
constexpr int kElementPageShown = 3;
// Where the pages name their element: prefix, kind, two digits.
constexpr int kBlockNameCell = 2 * kColumns + 12;
constexpr int kLabelledNameCell = 12;
// A data register's page names it "DR" and two digits in row 2.
constexpr int kRegisterNameCell = 2 * kColumns;
// The labelled page's name column, and the column from which the timer's
// value lies to the left.
constexpr int kNameColumn = 13;
constexpr int kValueColumn = 8;

// The element number of two hexadecimal digit cells, -1 when they show
// none.
int NameNumber(const PageFieldReader& f, int first)
{
    const char high = f.Char(first);
    const char low = f.Char(first + 1);
    const auto value = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    if (value(high) < 0 || value(low) < 0)
        return -1;
    return value(high) * 16 + value(low);
}

bool ShowsRegisterPage(const PageFieldReader& f)
{
    return f.IsBlank(kBlockNameCell + 1) && f.Char(kRegisterNameCell) == 'D' && f.Char(kRegisterNameCell + 1) == 'R';
}

} // namespace

void CLadderRelayPanel::WriteElementField()
{
    CQM5LADDERView& v = m_view;
    const bool labelled = v.m_nPanelPage == kElementEditPage;
    const int origin = labelled || v.m_bListPage ? 0 : kColumns * v.m_nLcdTopLine;
    const int cell = v.m_nLcdCursor - origin;
    v.m_nPanelEdit = kElementPageShown;
    if (origin < 0 || origin + BlockPageCells::kCells > CQM5LADDERView::kLcdCells || cell < 0
        || cell >= BlockPageCells::kCells)
        return;
    const PageFieldReader f(*this, v.m_anLcdGlyph, origin);
    const int name = labelled ? kLabelledNameCell : kBlockNameCell;
    char prefix = f.Char(name);
    char kind = f.Char(name + 1);
    int number = NameNumber(f, name + 2);
    if (!labelled && ShowsRegisterPage(f)) {
        prefix = 'D';
        kind = 'R';
        number = NameNumber(f, kRegisterNameCell + 2);
    }
    const ElementPageView page{v, *this, origin, labelled, prefix, kind};
    FieldWrite w{v, *this, f, prefix, kind, number, cell, page, page.FieldAtCursor()};
    if (w.number >= 0 && w.field) {
        if (labelled)
            ElementFieldWrites::WriteLabelledField(w);
        else
            ElementFieldWrites::WriteBlockField(w);
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

void CLadderRelayPanel::StepCursorToValue()
{
    CQM5LADDERView& v = m_view;
    const int column = v.m_nLcdCursor % kColumns;
    if (column == kNameColumn)
        return;
    const int step = column < kValueColumn ? 1 : -1;
    const int rowStart = v.m_nLcdCursor - column;
    for (int c = column; c >= 0 && c < kColumns; c += step) {
        const int glyph = v.m_anLcdGlyph[rowStart + c];
        if (glyph != LcdGlyph::Blank && glyph < LcdGlyph::Colon) {
            v.m_nLcdCursor = rowStart + c;
            return;
        }
    }
}
