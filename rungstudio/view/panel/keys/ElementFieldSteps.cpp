// Up and Down while editing a field of an element page: the digit, letter
// or operand under the cursor steps by the kind of field it is in. Only the
// LCD cells change; OK writes them into the element's record.
#include "view/panel/keys/ElementPageView.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/PanelCells.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include <cctype>

using ElementFields::Field;
using ElementFields::Step;
using PanelCells::DigitGlyph;
using PanelCells::IsDigitGlyph;

namespace {

constexpr int kLargestCapped = 32767;
constexpr int kSignedPlaces = 6;
constexpr int kSecondPageMark = ElementPageGlyph::kSecondPageMark;
constexpr int kPageMarkRow = 3;
constexpr int kPageMarkColumn = 15;

bool IsLetter(int glyph)
{
    return std::isalpha(static_cast<unsigned char>(GlyphToChar(glyph))) != 0;
}

int StepWrapped(int value, int low, int top, bool up)
{
    if (up)
        return value >= top ? low : value + 1;
    return value <= low ? top : value - 1;
}

// The digit under the cursor + 1 (9 to 0) or - 1; other cells stay.
void StepDigit(const ElementPageView& page, bool up)
{
    int& glyph = page.view.m_anLcdGlyph[page.view.m_nLcdCursor];
    if (IsDigitGlyph(glyph))
        glyph = DigitGlyph(StepWrapped(glyph - LcdGlyph::FirstDigit, 0, 9, up));
}

// The field shows an operand (a letter before its number) rather than a
// value; its number is the last two cells of the first run of cells.
bool ShowsOperand(const ElementPageView& page, const Field& field)
{
    for (int column = field.first; column <= field.last; ++column) {
        const int glyph = page.At(field.row, column);
        if (glyph == LcdGlyph::Blank || glyph == ElementPageGlyph::kMinusSign)
            continue;
        return IsLetter(glyph);
    }
    return false;
}

// An operand's number cells step through the operand stepper; its letters
// stay.
void StepOperandNumber(const ElementPageView& page, const Field& field, bool up)
{
    int column = field.first;
    while (column <= field.last && page.At(field.row, column) == LcdGlyph::Blank)
        ++column;
    int end = column;
    while (end + 1 <= field.last && page.At(field.row, end + 1) != LcdGlyph::Blank)
        ++end;
    const int cursor = page.CursorColumn();
    if (cursor >= end - 1 && cursor <= end)
        page.panel.StepOperandDigit(up ? 1 : 0);
}

// The number of the field's digit cells, the cursor's digit replaced.
int ValueWith(const ElementPageView& page, const Field& field, int digit)
{
    int value = 0;
    for (int column = field.first; column <= field.last; ++column) {
        const int glyph = page.At(field.row, column);
        if (column == page.CursorColumn())
            value = value * 10 + digit;
        else if (IsDigitGlyph(glyph))
            value = value * 10 + glyph - LcdGlyph::FirstDigit;
    }
    return value;
}

// A digit of a value held at most 32767: the largest digit that keeps it
// there is the digit's limit; past it the digit goes to 0, below 0 to it.
void StepCappedDigit(const ElementPageView& page, const Field& field, bool up)
{
    int& glyph = page.view.m_anLcdGlyph[page.view.m_nLcdCursor];
    if (!IsDigitGlyph(glyph))
        return;
    int limit = 9;
    while (limit > 0 && ValueWith(page, field, limit) > kLargestCapped)
        --limit;
    const int digit = glyph - LcdGlyph::FirstDigit;
    glyph = DigitGlyph(up ? (digit + 1 > limit ? 0 : digit + 1) : (digit - 1 < 0 ? limit : digit - 1));
}

void ToggleSign(int& glyph)
{
    glyph = glyph == ElementPageGlyph::kMinusSign ? LcdGlyph::Blank : ElementPageGlyph::kMinusSign;
}

void StepCappedValue(const ElementPageView& page, const Field& field, bool up, bool withSign)
{
    if (ShowsOperand(page, field)) {
        StepOperandNumber(page, field, up);
        return;
    }
    if (withSign && page.CursorColumn() == field.first) {
        ToggleSign(page.view.m_anLcdGlyph[page.view.m_nLcdCursor]);
        return;
    }
    StepCappedDigit(page, field, up);
}

// A sign and five digits through the shared stepper: the field's cells
// other than points, the sign first.
void StepSignAndDigits(const ElementPageView& page, const Field& field, bool up, bool isSigned)
{
    if (ShowsOperand(page, field)) {
        StepOperandNumber(page, field, up);
        return;
    }
    int* places[kSignedPlaces] = {};
    int cells[kSignedPlaces] = {};
    int count = 0;
    int cursorPlace = -1;
    for (int column = field.first; column <= field.last && count < kSignedPlaces; ++column) {
        int& glyph = page.At(field.row, column);
        if (glyph == LcdGlyph::Point)
            continue;
        if (column == page.CursorColumn())
            cursorPlace = count;
        places[count] = &glyph;
        cells[count++] = glyph;
    }
    if (count < kSignedPlaces || cursorPlace < 0)
        return;
    page.panel.StepSignedDigit(cells, cursorPlace, up ? TRUE : FALSE, isSigned ? TRUE : FALSE);
    for (int i = 0; i < kSignedPlaces; ++i)
        *places[i] = cells[i];
}

bool OnSecondPage(const ElementPageView& page)
{
    return page.At(kPageMarkRow, kPageMarkColumn) == kSecondPageMark;
}

void StepValue(const ElementPageView& page, const Field& field, bool up)
{
    if (ShowsOperand(page, field))
        StepOperandNumber(page, field, up);
    else
        StepDigit(page, up);
}

bool ShowsLow(const ElementPageView& page, const Field& field)
{
    return GlyphToChar(page.At(field.row, field.first)) == 'L' && GlyphToChar(page.At(field.row, field.first + 1)) == 'o';
}

// An input's letter and number; a counter's high-speed input (modes 7 and
// 8) only toggles its last digit between 1 and 2.
void StepInput(const ElementPageView& page, const Field& field, bool up)
{
    if (ShowsLow(page, field) || !IsLetter(page.At(field.row, field.first)))
        return;
    const int column = page.CursorColumn() - field.first;
    const bool counter = page.kind == 'C' && !page.labelled;
    const int mode = counter ? page.Mode() : 0;
    if (counter && field.row == 3 && mode == 8)
        return;
    if (counter && field.row == 1 && (mode == 7 || mode == 8)) {
        int& glyph = page.At(field.row, field.first + 2);
        if (column == 2)
            glyph = DigitGlyph(glyph == DigitGlyph(1) ? 2 : 1);
        return;
    }
    if (column == 0)
        page.panel.CycleContactLetter(up && !counter ? 1 : 0);
    else
        page.panel.StepOperandDigit(up ? 1 : 0);
}

void StepHexDigit(int& glyph, bool up)
{
    const char c = GlyphToChar(glyph);
    if (!std::isxdigit(static_cast<unsigned char>(c)))
        return;
    glyph = PanelCells::HexGlyph(StepWrapped(GlyphToHexValue(glyph), 0, 15, up));
}

// Hexadecimal digits, unless the cells show a data register ('D', 'R').
void StepHexDigits(const ElementPageView& page, const Field& field, bool up)
{
    if (field.last > field.first && GlyphToChar(page.At(field.row, field.first + 1)) == 'R') {
        StepOperandNumber(page, field, up);
        return;
    }
    StepHexDigit(page.view.m_anLcdGlyph[page.view.m_nLcdCursor], up);
}

// A one-digit choice; the station's high digit of a Modbus exchange
// counts as a changed mode.
void StepChoiceDigit(const ElementPageView& page, const Field& field, bool up)
{
    int& glyph = page.view.m_anLcdGlyph[page.view.m_nLcdCursor];
    if (!IsDigitGlyph(glyph))
        return;
    glyph = DigitGlyph(StepWrapped(glyph - LcdGlyph::FirstDigit, field.low, field.top, up));
    if (page.kind == 'U' && !page.labelled)
        page.view.m_bModeChanged = 1;
}

// The data register page: sign and five digits (signed as the program's
// registers are), or an operand of four characters.
void StepDataRegister(const ElementPageView& page, const Field& field, bool up)
{
    if (page.At(field.row, field.last) == LcdGlyph::Blank) {
        const int column = page.CursorColumn();
        if (column == field.first + 3 || column == field.first + 4)
            page.panel.StepOperandDigit(up ? 1 : 0);
        return;
    }
    StepSignAndDigits(page, field, up, page.view.m_bSignedValues != 0);
}

} // namespace

void StepElementField(const ElementPageView& page, bool up)
{
    CQM5LADDERView& v = page.view;
    const Field* field = page.FieldAtCursor();
    if (field && !StepSettingField(page, *field, up)) {
        switch (field->step) {
        case Step::Value: StepValue(page, *field, up); break;
        // Only the values that start in column 4 have a sign cell.
        case Step::CappedValue: StepCappedValue(page, *field, up, field->first == 4); break;
        case Step::SignedValue: StepSignAndDigits(page, *field, up, true); break;
        case Step::PidValue: StepSignAndDigits(page, *field, up, !OnSecondPage(page)); break;
        case Step::UnsignedValue: StepSignAndDigits(page, *field, up, false); break;
        case Step::Input: StepInput(page, *field, up); break;
        case Step::Operand: StepOperandNumber(page, *field, up); break;
        case Step::HexDigits: StepHexDigits(page, *field, up); break;
        case Step::Digit: StepChoiceDigit(page, *field, up); break;
        case Step::DataRegister: StepDataRegister(page, *field, up); break;
        default: break;
        }
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}
