// Left and Right inside an HMI value field: the cursor stays on the
// field's editable cells, which depend on its kind and on whether it shows
// a value or an operand, and passes over a value's point.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/hmi/HmiFieldLine.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cctype>

using namespace HmiFieldLine;

namespace {

struct CursorBounds {
    int low;
    int high;
    bool passPoint;
};

const CursorBounds kNoMove = {0, -1, false};

class FieldCells {
public:
    explicit FieldCells(const int* line) : m_line(line) {}
    char At(int column) const { return GlyphToChar(m_line[column]); }
    bool IsLetter(int column) const { return std::isalpha(static_cast<unsigned char>(At(column))) != 0; }
    bool IsPoint(int column) const { return m_line[column] == LcdGlyph::Point; }
    bool IsBlank(int column) const { return m_line[column] == LcdGlyph::Blank; }

private:
    const int* m_line;
};

// The columns the cursor may take in a field of the kind; a date clock's
// digits are handled by the caller.
CursorBounds BoundsOf(char kind, const FieldCells& f, bool signedValues)
{
    switch (kind) {
    case 'C':
        if (f.IsPoint(7))
            return {5, 9, true};
        return {f.IsLetter(6) ? 7 : 5, 10, true};
    case 'D':
        if (!f.IsLetter(8))
            return {signedValues ? 5 : 7, 12, false};
        return {9, 10, false};
    case 'G':
        if (f.IsPoint(6) || f.IsPoint(7))
            return {5, 9, true};
        return {7, 8, true};
    case 'O':
        if (f.IsPoint(8))
            return {5, 10, true};
        return {f.IsLetter(7) ? 8 : 5, 9, true};
    case 'T':
        if (f.IsPoint(6) || f.IsPoint(7))
            return {5, 9, true};
        return {f.IsLetter(6) ? 7 : 5, 8, true};
    default: return kNoMove;
    }
}

// A clock's date moves over its digits, passing the '-' between them; its
// week days and times jump between the two values.
int ClockColumnAfter(int column, bool right, const FieldCells& f)
{
    const bool digits = f.At(5) <= 'A' && f.At(7) == '-';
    if (!digits) {
        if (right && column == 6)
            return 9;
        if (!right && column == 9)
            return 6;
        return column;
    }
    int next = column;
    if (right && column < 9)
        ++next;
    else if (!right && column > 5)
        --next;
    if (next == 7)
        next += right ? 1 : -1;
    return next;
}

int ColumnAfter(int column, bool right, const CursorBounds& b, const FieldCells& f)
{
    int next = column;
    if (right && column < b.high)
        ++next;
    else if (!right && column > b.low)
        --next;
    if (next != column && b.passPoint && f.IsPoint(next))
        next += right ? 1 : -1;
    return next;
}

} // namespace

void CLadderRelayPanel::MoveHmiFieldCursor(int right)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const BYTE* text = LineOfCell(v, cursor);
    if (!text || text[0] != CHmiScreenReader::kParameterRow)
        return;
    int* cells = v.m_anLcdGlyph;
    const int first = cursor - cursor % kColumns;
    const int column = cursor - first;
    const FieldCells f(cells + first);
    // An operand shown in the field is changed as a whole, by Up and Down.
    const bool operand = f.At(4) == 'A' || f.At(4) == 'T' || f.At(4) == 'C' || GlyphToChar(v.m_nCursorGlyph) == 'V';
    if (f.At(1) != 'R' && operand)
        return;
    cells[cursor] = v.m_nCursorGlyph;
    const char kind = char(text[kKindByte]);
    int next = column;
    if (kind == 'R') {
        next = ClockColumnAfter(column, right != 0, f);
    } else {
        const CursorBounds bounds = BoundsOf(kind, f, v.m_bSignedValues != 0);
        next = ColumnAfter(column, right != 0, bounds, f);
    }
    // A step onto a blank cell is taken back.
    if (next != column && f.IsBlank(next) && !(kind == 'D' && !right))
        next += right ? -1 : 1;
    v.m_nLcdCursor = first + next;
    v.m_nCursorGlyph = cells[v.m_nLcdCursor];
    if (!v.m_bHmiValueEdit)
        cells[v.m_nLcdCursor] = LcdGlyph::CursorBar;
    v.Invalidate();
}
