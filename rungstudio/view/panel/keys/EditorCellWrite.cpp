// OK after editing a cell of the LCD program editor: the contact, the
// vertical link at a connector or the coil the cell shows is written into
// the rungs. A coil whose element another coil already uses is refused with
// a notice, and the grid keeps what it had.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"
#include "view/panel/LadderPanelWords.h"
#include "view/panel/keys/EditorOkSteps.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

#include <algorithm>

namespace {

constexpr int kColumns = 16;
constexpr int kCoilColumn = 12;
constexpr int kKindColumn = 13;
constexpr int kConnector = 3;
constexpr int kBrowsing = 0;
constexpr int kElementPageShown = 3;
constexpr int kTimerRecords = 31;
constexpr int kLastPairedTimer = 0x1F;
constexpr UINT kNoticePeriod = 1000;
constexpr int kNoticeMark = 280;
// The notice of a paired timer that would need a 32nd timer.
constexpr int kNoPairNotice[] = {325, 326, 279, 327, 331, 317, 280};
constexpr char kLinkUp = 13;
constexpr char kLinkMarker = 3;
constexpr char kWire = '-';
constexpr int kTimerModeBothInputs = 7;

bool HasNoElement(char kind)
{
    return kind == ' ' || kind == 'Q' || kind == 'Y' || kind == 'M' || kind == 'N';
}

// The coil a cell group shows: prefix glyph, kind and number.
struct ShownCoil {
    int prefixGlyph;
    char prefix;    // the character of the prefix glyph
    char kind;
    char digits[2];
    int number;     // -1 when the digits are no hexadecimal number
};

ShownCoil CoilOfCells(const int* cells)
{
    ShownCoil coil{cells[0], GlyphToChar(cells[0]), GlyphToChar(cells[1]),
                   {GlyphToChar(cells[2]), GlyphToChar(cells[3])}, -1};
    coil.number = HexPairValue(coil.digits);
    return coil;
}

bool IsPaired(const ShownCoil& coil)
{
    return coil.kind == 'T' && coil.prefixGlyph == EditorOk::kPairedPrefixGlyph;
}

// The first letter an R coil's prefix gives it: AR, DR, or the plain R.
char RFamily(char prefix)
{
    return prefix == 'A' || prefix == 'D' ? prefix : 'R';
}

// Whether the coil of another row, as the text plane holds it, uses the
// element the shown coil names. A paired timer uses its number and the
// next.
bool Conflicts(const ShownCoil& coil, const char* other)
{
    if (other[1] != coil.kind)
        return false;
    if (coil.kind == 'T') {
        const int m = HexPairValue(other + 2);
        if (m < 0 || coil.number < 0)
            return false;
        const bool otherPaired = other[0] == 'P';
        if (IsPaired(coil))
            return m == coil.number || m == coil.number + 1 || (otherPaired && coil.number == m + 1);
        return m == coil.number || (otherPaired && coil.number == m + 1);
    }
    if (coil.kind == 'R') {
        const char family = RFamily(coil.prefix);
        if (family != 'R' && RFamily(other[0]) != family)
            return false;
    }
    return other[2] == coil.digits[0] && other[3] == coil.digits[1];
}

bool UsedElsewhere(const CQM5LADDERView& v, const ShownCoil& coil, int row)
{
    for (int r = 0; r < kMaxProgramRows; ++r)
        if (r != row && Conflicts(coil, v.m_Text + r * kColumns + kCoilColumn))
            return true;
    return false;
}

// The prefix byte a function glyph stands for; the old byte for another.
char PrefixByte(int glyph, char old)
{
    switch (glyph) {
    case EditorOk::kResetCoilGlyph: return char(0xE3);
    case EditorOk::kPairedPrefixGlyph: return 'P';
    case EditorOk::kSetCoilGlyph: return char(0xE2);
    case EditorOk::kPlainCoilGlyph: return kNormalCoilFunction;
    default: return old;
    }
}

// The first letter of a two-letter kind; the prefix byte for another.
char FirstLetter(const ShownCoil& coil, char prefixByte)
{
    switch (coil.kind) {
    case 'R': return coil.prefix == 'A' || coil.prefix == 'D' ? coil.prefix : prefixByte;
    case 'X':
    case 'D': return 'M';
    case 'I': return 'P';
    case 'S': return coil.prefix == 'A' ? 'A' : prefixByte;
    default: return prefixByte;
    }
}

void SetTimerMode(BYTE* record, int mode)
{
    record[1] = BYTE((mode << 4) | (record[1] & 0x0F));
}

// A paired timer's two records take the mode of the pair, its second input
// the pair's second timer; a plain timer written over a pair's first leaves
// the pair's mode for mode 1.
void PairTimerRecords(CQM5LADDERView& v, int n, bool paired, bool fromPrefix)
{
    BYTE* first = v.m_TimerTable.Record(n);
    if (!first)
        return;
    BYTE* second = v.m_TimerTable.Record(n + 1);
    const bool pairMode = (first[1] >> 4) == kTimerModeBothInputs;
    if (paired && !pairMode) {
        for (BYTE* r : {first, second}) {
            if (!r)
                continue;
            r[1] = 0x71;
            r[2] = r[3] = 0;
            r[4] = 'T';
            r[5] = BYTE(n + 1);
        }
    } else if (!paired && fromPrefix && pairMode) {
        SetTimerMode(first, 1);
        if (second)
            SetTimerMode(second, 1);
    }
}

} // namespace

void CLadderRelayPanel::WriteEditedCell()
{
    CQM5LADDERView& v = m_view;
    const int c = v.m_nLcdCursor;
    const int column = c % kColumns;
    if (column >= kCoilColumn) {
        if (!WriteCoilCell(c))
            return;
    } else if (c % 4 == kConnector && v.m_bLinkEdit) {
        WriteConnectorLink(c);
    } else {
        WriteContactCell(c);
    }
    v.RebuildAddressUsage();
    v.RebuildUsageTables();
    // An element page opened from the coil has placed its own cursor.
    if (v.m_nPanelEdit == kElementPageShown)
        return;
    if (v.m_nLcdCursor % kColumns == kKindColumn && v.m_anLcdGlyph[v.m_nLcdCursor] == LcdGlyph::Blank)
        ++v.m_nLcdCursor;
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

// The contact's letter and digits as the cells show them; a blank letter
// takes the wire away from the connector, a contact without a connector
// gets one. The cursor goes on to the next cell's letter.
void CLadderRelayPanel::WriteContactCell(int c)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    const int start = c - c % 4;
    const int position = c % 4;
    for (int i = 0; i < 3; ++i)
        v.m_Text[start + i] = GlyphToChar(cells[start + i]);
    const int connector = start + kConnector;
    if (v.m_Text[start] == ' ') {
        const bool wire = cells[connector] == LcdGlyph::LadderWire
                          || (position == 0 && cells[connector] == LcdGlyph::Minus);
        if (wire) {
            v.m_Text[connector] = 0;
            cells[connector] = LcdGlyph::Blank;
        }
    } else if (cells[connector] == LcdGlyph::Blank) {
        v.m_Text[connector] = kWire;
        cells[connector] = LcdGlyph::LadderWire;
    }
    int next = start + 4;
    if (next % kColumns == kCoilColumn && cells[next] == LcdGlyph::Blank)
        next += position == 1 ? 2 : position == 2 ? 1 : 0;
    v.m_nLcdCursor = next;
    v.m_nPanelEdit = kBrowsing;
}

// The vertical link changed at the connector: to the row above it goes, or
// comes; the row above keeps its bytes.
void CLadderRelayPanel::WriteConnectorLink(int c)
{
    CQM5LADDERView& v = m_view;
    if (v.m_Link[c - 1] == kLinkMarker) {
        v.m_Link[c - 1] = 0;
        v.m_Text[c] = kWire;
    } else {
        v.m_Link[c - 1] = kLinkMarker;
        v.m_Text[c] = kLinkUp;
    }
    v.m_bLinkEdit = 0;
    v.m_nLcdCursor = c + 1;
    v.m_nPanelEdit = kBrowsing;
}

// FALSE when the coil was refused: its cells are kept for the notice's
// end, and nothing else changes.
bool CLadderRelayPanel::WriteCoilCell(int c)
{
    CQM5LADDERView& v = m_view;
    const int row = c / kColumns;
    const int group = row * kColumns + kCoilColumn;
    const ShownCoil coil = CoilOfCells(v.m_anLcdGlyph + group);
    if (!HasNoElement(coil.kind) && UsedElsewhere(v, coil, row)) {
        RefuseCoil(group, nullptr, 0);
        return false;
    }
    const bool paired = IsPaired(coil);
    if (paired && coil.number == kLastPairedTimer) {
        RefuseCoil(group, kNoPairNotice, int(std::size(kNoPairNotice)));
        return false;
    }
    char* text = v.m_Text + group;
    text[0] = FirstLetter(coil, PrefixByte(coil.prefixGlyph, text[0]));
    text[1] = coil.kind;
    text[2] = coil.digits[0];
    text[3] = coil.digits[1];
    if (coil.kind == 'T' && coil.number >= 1 && coil.number <= kTimerRecords) {
        if (paired)
            v.m_bTimerFromCoil = 1;
        PairTimerRecords(v, coil.number, paired, c % kColumns == kCoilColumn);
    }
    v.m_nPanelEdit = kBrowsing;
    if (!HasNoElement(coil.kind))
        OpenElementPageOf(group);
    return true;
}

// The duplicate-use notice (or the given one) over the start of the page's
// first line until timer 17 puts the editor and the refused cells back.
void CLadderRelayPanel::RefuseCoil(int group, const int* notice, int count)
{
    CQM5LADDERView& v = m_view;
    std::copy(v.m_anLcdGlyph + group, v.m_anLcdGlyph + group + 4, v.m_anDupCoil);
    const int first = kColumns * v.m_nLcdTopLine;
    if (notice) {
        std::copy(notice, notice + count, v.m_anLcdGlyph + first);
    } else {
        LadderPanelWords::Put(v.m_anLcdGlyph, first, LadderPanelWords::DuplicateUse, v.m_nPanelLanguage);
        v.m_anLcdGlyph[first + 11] = kNoticeMark;
    }
    v.SetTimer(kLadderPanelDuplicateTimer, kNoticePeriod, nullptr);
}
