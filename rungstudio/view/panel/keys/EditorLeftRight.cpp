// Left and Right on the LCD program editor: over the program's cells, the
// coil function cell a stop only where it shows a function; and inside a
// cell being edited, where leaving a connector writes its changed link and
// leaving a coil writes the coil into the program.
#include "view/panel/keys/LeftRightMoves.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cstring>

namespace {

const int kColumns = 16;
const int kShownLines = 4;
const int kLastCell = 4799;
const int kCoilFunctionColumn = 12;
const int kCoilKindColumn = 13;
const int kLastColumn = 15;
const int kBrowsing = 0;
// A cell's letter, digits and connector.
enum CellPosition { Letter = 0, FirstDigit = 1, SecondDigit = 2, Connector = 3 };
// The link plane's mark of a vertical link, and the connector character
// that shows one.
const BYTE kLinkMark = 3;
const char kLinkConnector = 13;
// The coil functions' glyphs and the characters the program stores.
const int kPlainCoilGlyph = 771;
const int kSetCoilGlyph = 496;
const int kResetCoilGlyph = 497;
const char kSetCoil = char(0xE2);
const char kResetCoil = char(0xE3);

bool IsOneOf(char c, const char* letters)
{
    return c != '\0' && std::strchr(letters, c) != nullptr;
}

char CellChar(const CQM5LADDERView& v, int cell)
{
    return GlyphToChar(v.m_anLcdGlyph[cell]);
}

// Column 12 holds a coil function, or the first letter of a two-letter
// coil kind (or nothing), which the cursor passes.
bool IsCoilFunctionStop(const CQM5LADDERView& v, int cell)
{
    const char c = CellChar(v, cell);
    if (v.m_anLcdGlyph[cell] == LcdGlyph::Blank || c == 'A' || c == 'M' || c == 'D')
        return false;
    return !(c == 'P' && CellChar(v, cell + 1) == 'I');
}

void CommitLink(CQM5LADDERView& v, int connector)
{
    if (!v.m_bLinkEdit)
        return;
    BYTE& link = v.m_Link[connector - 1];
    link = link == kLinkMark ? 0 : kLinkMark;
    v.m_Text[connector] = link ? kLinkConnector : '-';
    v.m_bLinkEdit = 0;
}

void CommitCoilFromFunction(CQM5LADDERView& v, int function)
{
    const int glyph = v.m_anLcdGlyph[function];
    if (glyph == CharToGlyph('P'))
        v.m_Text[function] = 'P';
    else if (glyph == kSetCoilGlyph)
        v.m_Text[function] = kSetCoil;
    else if (glyph == kResetCoilGlyph)
        v.m_Text[function] = kResetCoil;
    else if (glyph == kPlainCoilGlyph)
        v.m_Text[function] = kNormalCoilFunction;
    for (int k = 1; k <= 3; ++k)
        v.m_Text[function + k] = CellChar(v, function + k);
}

// A two-letter kind (or the shift register's blank and S) keeps its first
// letter in the function column; any other coil becomes a plain one.
void CommitCoilFromKind(CQM5LADDERView& v, int kind)
{
    static const char* const kPairs[] = {"AS", "MD", "PI", "MX", "AR", "DR", " S"};
    const char pair[3] = {CellChar(v, kind - 1), CellChar(v, kind), '\0'};
    bool twoLetters = false;
    for (const char* known : kPairs)
        twoLetters = twoLetters || std::strcmp(pair, known) == 0;
    v.m_Text[kind - 1] = twoLetters ? pair[0] : kNormalCoilFunction;
    v.m_Text[kind] = pair[1];
    v.m_Text[kind + 1] = CellChar(v, kind + 1);
}

void EndCellEdit(CQM5LADDERView& v, int cursor)
{
    v.m_nLcdCursor = cursor;
    v.m_nPanelEdit = kBrowsing;
}

} // namespace

namespace LeftRightMoves {

void MoveOverProgram(CQM5LADDERView& v, bool right)
{
    int& cursor = v.m_nLcdCursor;
    const int step = right ? 1 : -1;
    if ((right && cursor < kLastCell) || (!right && cursor > 0))
        cursor += step;
    if (cursor % kColumns == kCoilFunctionColumn && !IsCoilFunctionStop(v, cursor))
        cursor += step;
    const int line = cursor / kColumns;
    if (!right && line < v.m_nLcdTopLine)
        --v.m_nLcdTopLine;
    if (right && line >= kShownLines && line - v.m_nLcdTopLine >= kShownLines)
        v.m_nLcdTopLine = line - (kShownLines - 1);
}

void MoveInEditedCell(CLadderRelayPanel& panel, CQM5LADDERView& v, bool right)
{
    const int cursor = v.m_nLcdCursor;
    const int column = cursor % kColumns;
    const int step = right ? 1 : -1;
    if (column < kCoilFunctionColumn) {
        switch (cursor % 4) {
        case Letter:
            if (right) {
                v.m_nLcdCursor = cursor + 1;
            } else if (cursor > 0) {
                panel.PanelKeyOk();
                v.m_nLcdCursor = cursor - 1;
            }
            break;
        case FirstDigit: v.m_nLcdCursor = cursor + step; break;
        case SecondDigit:
            if (right)
                panel.PanelKeyOk();
            else
                v.m_nLcdCursor = cursor - 1;
            break;
        default:
            CommitLink(v, cursor);
            EndCellEdit(v, cursor + step);
            break;
        }
        return;
    }
    if (right) {
        if (column < kLastColumn)
            v.m_nLcdCursor = cursor + 1;
        return;
    }
    if (column == kCoilFunctionColumn) {
        CommitCoilFromFunction(v, cursor);
        EndCellEdit(v, cursor - 1);
    } else if (column == kCoilKindColumn && !IsOneOf(CellChar(v, cursor), "MQTZ")) {
        CommitCoilFromKind(v, cursor);
        EndCellEdit(v, cursor - 2);
    } else {
        v.m_nLcdCursor = cursor - 1;
    }
}

} // namespace LeftRightMoves
