// The frame of an HMI screen's rendering, its text rows, short texts and
// the cell writes every field goes through.
#include "view/panel/CHmiScreenRenderer.h"

#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "protocol/CRelayProtocol.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const int kCells = CHmiScreenReader::kCells;
const int kColumns = CHmiScreenReader::kColumns;
const char kShortTextCaption[] = "TEXT:";
const int kUserGlyphBase = 5;   // a user glyph k is stored as k + 5

} // namespace

// The renderer lives for one call, so the field bounds it keeps never carry over to the next
// rendering.
void CBlockRelayPanel::RenderHmiScreen(int n)
{
    CHmiScreenRenderer(*this).Render(n);
}

// Holds a reference to the panel and owns nothing, so the panel has to outlive it.
CHmiScreenRenderer::CHmiScreenRenderer(CBlockRelayPanel& view) : m_view(view)
{
}

// Clears the panel, draws the screen block with the matching name, and last saves the glyph under
// the cursor. If no block has the name, the cleared panel stays.
void CHmiScreenRenderer::Render(int screen)
{
    CPanelState& panel = m_view.m_Panel;
    // Flags are cleared even during editing, because the fields set them again as they are drawn.
    for (int c = 0; c < kCells; ++c)
        panel.HmiCellFlag(c) = 0;
    // During editing the glyphs and edit digits are kept, otherwise a half-entered value would be
    // lost on each redraw.
    if (!Editing()) {
        for (int c = 0; c < kCells; ++c) {
            panel.LcdCell(c) = LcdGlyph::Blank;
            panel.HmiEditDigit(c) = 0;
        }
    }
    CString name;
    // Two upper-case hexadecimal digits: screen 10 is looked up as H0A.
    name.Format("H%.2X", unsigned(screen));
    for (const CItemBase* item : m_view.m_program.m_Items.m_items) {
        const auto* hmi = dynamic_cast<const CHMI*>(item);
        if (hmi && item->m_strName == name)
            RenderScreen(*hmi);
    }
    // Must follow the drawing, so that the saved glyph is the new one. The clamp keeps the read
    // inside the panel for a cursor outside it.
    const int cursor = std::clamp(panel.LcdCursor(), 0, kCells - 1);
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
}

void CHmiScreenRenderer::RenderScreen(const CHMI& hmi)
{
    // How wide a counter field is depends on the counter in the diagram, so the reader asks for it
    // through this function.
    const CHmiScreenReader reader(hmi.m_chText, [this](int n) { return HmiFieldBlocks::CounterFieldWidthOf(m_view.m_program.m_Items.m_items, n); });
    for (int row = 0; row < CHmiScreenReader::kRows; ++row) {
        // front() is read without a test, so this relies on a row having at least one element.
        const std::vector<HmiElement> elements = reader.ReadRow(row);
        // The rest of a short-text row is the short text itself.
        if (elements.front().kind == HmiElement::ShortText) {
            RenderShortText(hmi);
            continue;
        }
        for (const HmiElement& element : elements) {
            // Put and Flag work relative to these bounds, so they must be set before the element
            // draws anything.
            Bound(element);
            if (element.kind == HmiElement::RowField)
                RenderRowField(element);
            else
                RenderTextElement(element);
        }
    }
}

void CHmiScreenRenderer::RenderTextElement(const HmiElement& element)
{
    switch (element.kind) {
    case HmiElement::InlineField: RenderInlineField(element); break;
    case HmiElement::BuiltInWide:
        // A wide character takes two cells: a marking glyph, then its code.
        Put(0, LcdGlyph::BuiltInWide);
        Put(1, element.byte);
        break;
    case HmiElement::UserWide:
        Put(0, LcdGlyph::UserWide);
        // Removes the storage offset: byte 7 selects user glyph 2.
        Put(1, element.byte - kUserGlyphBase);
        break;
    default:
        // A field marker that starts no field keeps the cell's glyph.
        if (element.byte != CHmiScreenReader::kInlineField)
            Put(0, m_view.m_GlyphMap[element.byte]);
        break;
    }
}

// The short text of row 0 shows by the character rule, not through the
// glyph table; live, its caption stands in for it.
void CHmiScreenRenderer::RenderShortText(const CHMI& hmi)
{
    // Writes panel cells directly, because Bound has not been called for this row and Put would
    // use the bounds of an earlier element.
    CPanelState& panel = m_view.m_Panel;
    if (Live()) {
        for (int c = 0; c < int(std::strlen(kShortTextCaption)); ++c)
            panel.LcdCell(c) = CharToGlyph(kShortTextCaption[c]);
        // Clears all rows below the first. RenderScreen then goes on to those rows, so their own
        // elements are drawn over the blanks.
        for (int c = kColumns; c < kCells; ++c)
            panel.LcdCell(c) = LcdGlyph::Blank;
        return;
    }
    // Starts at 1, so cell 0, where the row's first byte stands, is not shown as text.
    for (int c = 1; c < kColumns; ++c)
        panel.LcdCell(c) = HexCharToGlyph(hmi.m_chText[c]);
}

// ---- Cell writes ----------------------------------------------------------

void CHmiScreenRenderer::Bound(const HmiElement& element)
{
    // m_nEnd is the first cell after the element, so the tests against it use less-than.
    m_nBase = element.cell;
    m_nEnd = element.cell + element.width;
}

// Cells outside the element are dropped silently, which lets callers write a fixed layout into a
// narrower field. With base 16 and width 16, k = 15 writes cell 31 and k = 16 writes nothing.
void CHmiScreenRenderer::Put(int k, int glyph)
{
    const int cell = m_nBase + k;
    if (k >= 0 && cell < m_nEnd)
        m_view.m_Panel.LcdCell(cell) = glyph;
}

void CHmiScreenRenderer::PutText(int k, const char* text)
{
    for (int i = 0; text[i]; ++i)
        Put(k + i, CharToGlyph(text[i]));
}

void CHmiScreenRenderer::PutPlaceholders(int k, int count)
{
    for (int i = 0; i < count; ++i)
        Put(k + i, LcdGlyph::Placeholder);
}

void CHmiScreenRenderer::PutDigits(int k, const int* digits, int count)
{
    for (int i = 0; i < count; ++i)
        Put(k + i, digits[i]);
}

void CHmiScreenRenderer::PutTwoDigits(int k, int value)
{
    // 7 shows as 07, and 120 is held at 99. The sums below rely on the digit glyphs being
    // consecutive.
    const int v = std::clamp(value, 0, 99);
    Put(k, LcdGlyph::FirstDigit + v / 10);
    Put(k + 1, LcdGlyph::FirstDigit + v % 10);
}

void CHmiScreenRenderer::PutLabel(const char* letters, int n)
{
    PutText(1, letters);
    const int k = 1 + int(std::strlen(letters));
    // The number is shown in hexadecimal, so timer 26 reads T1A=. Each half must fit one digit,
    // which holds for 0 to 255.
    Put(k, CharToGlyph(CRelayProtocol::NibbleToHex(n / 16)));
    Put(k + 1, CharToGlyph(CRelayProtocol::NibbleToHex(n % 16)));
    Put(k + 2, LcdGlyph::Equals);
}

// An operand text ending in cell k (right-aligned) or starting there.
void CHmiScreenRenderer::PutOperand(int k, const CString& text, bool endsAtK)
{
    // Right-aligned, three characters ending in cell 8 start at 6. A text too long for the space
    // gets a negative start, and Put drops its first characters.
    const int first = endsAtK ? k - text.GetLength() + 1 : k;
    for (int i = 0; i < text.GetLength(); ++i)
        Put(first + i, CharToGlyph(text[i]));
}

// Uses the same bounds as Put, so a flag cannot land in a neighbouring field.
void CHmiScreenRenderer::Flag(int k)
{
    const int cell = m_nBase + k;
    if (k >= 0 && cell < m_nEnd)
        m_view.m_Panel.HmiCellFlag(cell) = 1;
}

bool CHmiScreenRenderer::Live() const
{
    return m_view.m_bHmiLive != 0;
}

// Tested by Render and by the field methods that must leave the panel's cells alone while a value
// is being entered.
bool CHmiScreenRenderer::Editing() const
{
    return m_view.m_Panel.HmiValueEditing() != 0;
}
