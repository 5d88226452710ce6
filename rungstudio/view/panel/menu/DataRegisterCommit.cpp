// OK on a data register line: the register number and the value the line
// shows go into the register's record, as a constant or as the operand the
// register takes its value from.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "grid/HmiScreenFields.h"
#include "grid/LadderRelaySettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

#include <cstring>

namespace {

const int kColumns = 16;
const int kMenus = 2;
const int kNumberColumn = 2;
const int kSignColumn = 5;
const int kValueColumn = 6;
const int kZeroGlyph = 295;

struct ValueCells {
    const int* glyph;   // V1 to V5
    bool negative;      // the sign cell is not blank
};

// Two digit glyphs as one packed decimal byte; false unless both are digits.
bool PackedDigits(int high, int low, BYTE& byte)
{
    if (high < kZeroGlyph || high > kZeroGlyph + 9 || low < kZeroGlyph || low > kZeroGlyph + 9)
        return false;
    byte = BYTE((high - kZeroGlyph) * 16 + (low - kZeroGlyph));
    return true;
}

bool HexPair(int high, int low, BYTE& byte)
{
    const int h = HexDigitValue(GlyphToChar(high));
    const int l = HexDigitValue(GlyphToChar(low));
    if (h < 0 || l < 0)
        return false;
    byte = BYTE(16 * h + l);
    return true;
}

struct OperandKind {
    char first;   // V1, ' ' for blank
    char second;  // V2
    BYTE code;
    bool decimal; // the number in packed decimal (V, A), else hexadecimal
};

const OperandKind kOperandKinds[] = {
    {' ', 'V', 0x20, true},  {' ', 'A', 0x30, true},  {' ', 'T', 0x40, false},
    {' ', 'C', 0x50, false}, {'A', 'T', 0x60, false}, {'A', 'Q', 0x70, false},
    {'D', 'R', 0x80, false}, {'A', 'S', 0x90, false}, {'M', 'D', 0xA0, false},
    {'P', 'I', 0xB0, false}, {'M', 'X', 0xC0, false}, {'A', 'R', 0xD0, false},
};

// The record's bytes 1 to 3 from the value cells; false when the cells show
// neither a constant nor an operand a register can take.
bool ValueBytes(const ValueCells& cells, bool signedValues, BYTE bytes[3])
{
    const int* v = cells.glyph;
    const char first = GlyphToChar(v[0]);
    if (first >= '0' && first <= '9') {
        bytes[0] = BYTE(first - '0' + (signedValues && cells.negative ? 0x10 : 0));
        return PackedDigits(v[1], v[2], bytes[1]) && PackedDigits(v[3], v[4], bytes[2]);
    }
    const char second = GlyphToChar(v[1]);
    for (const OperandKind& kind : kOperandKinds) {
        if (kind.first != first || kind.second != second)
            continue;
        bytes[0] = kind.code;
        bytes[2] = 0;
        return kind.decimal ? PackedDigits(v[2], v[3], bytes[1]) : HexPair(v[2], v[3], bytes[1]);
    }
    return false;
}

} // namespace

void CLadderRelayPanel::CommitDataRegister()
{
    CQM5LADDERView& v = m_view;
    v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_nCursorGlyph;
    v.m_nPanelEdit = 0;
    const int shift = v.m_nPanelMode == kMenus ? 0 : 1;
    const int* line = v.m_anLcdGlyph + (v.m_nLcdCursor / kColumns) * kColumns + shift;
    const int number = 16 * CharDigitValue(GlyphToChar(line[kNumberColumn]))
        + CharDigitValue(GlyphToChar(line[kNumberColumn + 1]));
    BYTE* record = v.m_DataRegTable.Record(number);
    if (!record)
        return;
    const ValueCells cells = {line + kValueColumn, line[kSignColumn] != LcdGlyph::Blank};
    BYTE bytes[3] = {};
    if (!ValueBytes(cells, CLadderRelaySettings(v).SignedValues() != 0, bytes))
        return;
    std::memcpy(record + 1, bytes, sizeof bytes);
    if (CQM5LADDERDoc* doc = v.GetDocument())
        doc->SetModifiedFlag();
}
