#include "document/legacy/OldHmiLines.h"

#include "blocks/CHMI.h"

#include "core/Types.h"

#include <algorithm>

namespace {

const int kLineCells = 16;
const int kLastCell = kLineCells - 1;
const int kZeroGlyph = 295;   // glyph of the character '0'
const int kHashGlyph = 282;   // glyph of the character '#'
const BYTE kFieldMark = 0xF2;
// Lines that start with these bytes show a two-digit setting after two
// lead cells; the setting gains its leading zero.
const BYTE kSettingMarks[] = {0xF0, 0xF1};
const int kSettingLeadCells = 2;

// The 16 cells of one display line of the screen.
struct Line {
    char* text;
    int* glyph;

    void Set(int cell, char c, int g) { text[cell] = c; glyph[cell] = g; }
    void Copy(int to, int from) { Set(to, text[from], glyph[from]); }
    void SetZero(int cell) { Set(cell, '0', kZeroGlyph); }
    // Cells `from` to 14 move one cell to the right; cell 15 is lost.
    void ShiftRight(int from)
    {
        for (int cell = kLastCell; cell > from; --cell)
            Copy(cell, cell - 1);
    }
};

// How far right of a field's first value cell its widening writes; -1 for
// kinds that are not widened.
int WidenedReach(char kind)
{
    switch (kind) {
    case 'T': case 'C': return 1;
    case 'A': return 2;
    case 'I': case 'M': case 'X': case 'Z': return 0;
    default: return -1;
    }
}

// A widened field of this kind pushes the rest of the line one cell right.
bool InsertsCell(char kind)
{
    return kind != 'T' && kind != 'C';
}

// The field whose first value cell is p takes one digit more.
void WidenField(Line& line, char kind, int p)
{
    switch (kind) {
    case 'T': case 'C':
        line.Copy(p + 1, p);
        line.SetZero(p);
        break;
    case 'A':
        line.ShiftRight(p + 1);
        line.Copy(p + 1, p);
        line.SetZero(p);
        line.Set(p + 2, '#', kHashGlyph);
        break;
    default:
        line.ShiftRight(p);
        line.SetZero(p);
        break;
    }
}

bool StartsWithSetting(const char* t)
{
    return std::find(std::begin(kSettingMarks), std::end(kSettingMarks), BYTE(t[0]))
           != std::end(kSettingMarks);
}

void TakeSettingLine(Line& line, const char* t, const int* g)
{
    for (int cell = 0; cell < kSettingLeadCells; ++cell)
        line.Set(cell, t[cell], g[cell]);
    line.SetZero(kSettingLeadCells);
    for (int i = kSettingLeadCells; i < COldHmiLines::kOldLineCells; ++i)
        line.Set(i + 1, t[i], g[i]);
}

// Each field is found at its old position j; the fields widened before it
// have moved it right by one cell each.
void TakeFieldLine(Line& line, const char* t, const int* g)
{
    const int oldCells = COldHmiLines::kOldLineCells;
    for (int i = 0; i < oldCells; ++i)
        line.Set(i, t[i], g[i]);
    int inserted = 0;
    for (int j = 0; j < oldCells; ++j) {
        if (BYTE(t[j]) != kFieldMark)
            continue;
        const char kind = j + 1 < oldCells ? t[j + 1] : '\0';
        const int reach = WidenedReach(kind);
        const int p = j + 2 + inserted;
        if (reach < 0 || p + reach > kLastCell)
            continue;
        WidenField(line, kind, p);
        if (InsertsCell(kind))
            ++inserted;
    }
}

}  // namespace

void COldHmiLines::TakeOldLines(CHMI& hmi, const char* text, const int* glyph)
{
    std::fill(std::begin(hmi.m_chText), std::end(hmi.m_chText), ' ');
    std::fill(std::begin(hmi.m_nGlyph), std::end(hmi.m_nGlyph), CHMI::kBlankGlyph);
    for (int row = 0; row < CHMI::kCells / kLineCells; ++row) {
        Line line{hmi.m_chText + row * kLineCells, hmi.m_nGlyph + row * kLineCells};
        const char* t = text + row * kOldLineCells;
        const int* g = glyph + row * kOldLineCells;
        if (StartsWithSetting(t))
            TakeSettingLine(line, t, g);
        else
            TakeFieldLine(line, t, g);
    }
}
