/*
 * Puts texts and numbers as glyphs into the panel's visible cells. The writing methods end in
 * Put(), which drops cells outside the visible range, while Clear() blanks the range directly. The
 * panel is held by reference and must outlive the writer.
 */
#include "view/panel/blockpages/CBlockPageWriter.h"

#include "view/panel/CPanelState.h"
#include "view/panel/blockpages/PageCells.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <utility>

namespace {

const char kNoSource[] = " ";
const int kShortOperand = 3;   // "I05": a blank goes in front
const int kLabelCells = 2;     // a label's letters, one or two

} // namespace

CBlockPageWriter::CBlockPageWriter(CPanelState& panel, bool running, SourceText source)
    : m_Panel(panel), m_bRunning(running), m_Source(std::move(source))
{
}

void CBlockPageWriter::Clear()
{
    for (int c = 0; c < CPanelState::kVisibleCells; ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
}

void CBlockPageWriter::Put(int cell, int glyph)
{
    if (cell >= 0 && cell < CPanelState::kVisibleCells)
        m_Panel.LcdCell(cell) = glyph;
}

void CBlockPageWriter::Text(int cell, const CString& text, int count)
{
    // A negative count, or one beyond the text's end, means the whole text.
    const int length = count < 0 || count > text.GetLength() ? text.GetLength() : count;
    for (int k = 0; k < length; ++k)
        Put(cell + k, CharToGlyph(text[k]));
}

void CBlockPageWriter::TextEndingAt(int cell, const CString& text)
{
    // Five characters ending at cell 24 start at 24 - 5 + 1 = 20.
    Text(cell - text.GetLength() + 1, text);
}

void CBlockPageWriter::HexNumber(int cell, int value)
{
    CString text;
    // At least two digits: 10 gives "0A".
    text.Format("%.2X", unsigned(value));
    Text(cell, text);
}

void CBlockPageWriter::FiveDigitsEndingAt(int cell, int value)
{
    CString text;
    text.Format("%.5d", value);
    TextEndingAt(cell, text);
}

void CBlockPageWriter::Label(int cell, const char* letters)
{
    Text(cell, letters);
    Put(cell + kLabelCells, LcdGlyph::Equals);
}

void CBlockPageWriter::Name(const CString& name)
{
    Text(PageCells::kName, name, PageCells::kNameCells);
}

bool CBlockPageWriter::Source(int pin, int first, int last)
{
    // A running page keeps its live values.
    if (m_bRunning || !m_Source)
        return false;
    CString text = m_Source(pin);
    if (text == kNoSource)
        return false;
    if (text.GetLength() == kShortOperand)
        text = " " + text;
    Text(first, text);
    // "AT02" in cells 20 to 24 leaves 5 - 4 = 1 blank, at cell 24; a text filling the field leaves
    // none.
    const int blanks = last - first + 1 - text.GetLength();
    for (int k = 0; k < blanks; ++k)
        Put(last - k, LcdGlyph::Blank);
    return true;
}
