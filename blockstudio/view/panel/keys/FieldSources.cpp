// What may feed a value field of a panel page, and the Select key's steps
// through a field's source forms: constant, V01, A01, AT01, AQ01, the first
// block that may feed it, a twin timer's second output (b), constant again.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CTimer.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kLineCells = CPanelState::kLineCells;
const int kPageMarkCell = 63;
const int kFirstPage = LcdGlyph::FirstDigit + 1;
const int kSecondPage = LcdGlyph::FirstDigit + 2;
const int kMaxWidth = 8;

// The two range tests depend on the order of the BlockType values, so a type inserted inside Low
// to Not, or AddSubtract to Multiplexer, becomes a permitted source at once.
bool CanFeedField(int type)
{
    return (type >= BlockType::Low && type <= BlockType::Not) || type == BlockType::DataRegister
        || (type >= BlockType::AddSubtract && type <= BlockType::Multiplexer);
}

// Takes the number from the last three characters, so "B012" gives 12; text that doesn't start
// with a number there gives 0.
int BlockNumber(const CString& name)
{
    return std::atoi(name.Right(3).c_str());
}

bool IsDigitGlyph(int glyph)
{
    return glyph >= LcdGlyph::FirstDigit && glyph <= LcdGlyph::FirstDigit + 9;
}

int Glyph(char c)
{
    return CharToGlyph(c);
}

} // namespace

// Rebuilds both lists from the program's items. The result depends on the current panel block, so
// it has to run again whenever m_pPanelItem changes; CyclePanelFieldSource only reads the lists.
void CBlockRelayPanel::BuildSourceBlockLists()
{
    m_astrPanelSourceBlocks.clear();
    m_astrPanelDualTimers.clear();
    for (const CItemBase* item : m_program.m_Items.m_items) {
        if (!CanFeedField(item->m_nType))
            continue;
        // The panel block is left out so that it is not offered as its own source. The twin timer
        // test below sits outside this condition and still sees it.
        if (!m_pPanelItem || item->m_strName != m_pPanelItem->m_strName) {
            const int number = BlockNumber(item->m_strName);
            // Inserting before the first larger number keeps the list ascending whatever the item
            // order: B007 goes between B003 and B010. The front entry is therefore the lowest
            // numbered candidate.
            const auto larger = std::find_if(m_astrPanelSourceBlocks.begin(), m_astrPanelSourceBlocks.end(),
                                             [number](const CString& name) { return BlockNumber(name) > number; });
            m_astrPanelSourceBlocks.insert(larger, item->m_strName);
        }
        const auto* timer = dynamic_cast<const CTimer*>(item);
        if (timer && item->m_nType == BlockType::Timer && timer->m_nMode == CTimer::kTwinFlashMode)
            m_astrPanelDualTimers.push_back(item->m_strName);
    }
}

// Recognises the form shown from the field's first two cells, spells the next form into r and then
// copies width cells to the panel. A field that matches no form leaves r blank, so its cells are
// cleared.
void CBlockRelayPanel::CyclePanelFieldSource(int firstCell, int width)
{
    CPanelState& panel = m_Panel;
    int r[kMaxWidth];
    std::fill(std::begin(r), std::end(r), int(LcdGlyph::Blank));
    // Keeps the final copy inside r: at most seven of its eight cells are used, and a negative
    // width copies nothing.
    width = std::clamp(width, 0, kMaxWidth - 1);
    const int b = panel.LcdCell(firstCell);
    const int n = panel.LcdCell(firstCell + 1);
    const auto spell = [&r](const char* text) {
        for (int k = 0; text[k]; ++k)
            r[k] = text[k] == ' ' ? int(LcdGlyph::Blank) : Glyph(text[k]);
    };
    bool zero = false;
    bool fromBlockList = false;
    // One-letter operands are spelled with a leading blank, so V and A are looked for in the
    // second cell, while AT, AQ and block names start in the first. A digit in the first cell
    // means a constant.
    if (IsDigitGlyph(b)) {
        spell(" V01");
        panel.LcdCursor() = firstCell + 3;
    } else if (n == Glyph('V')) {
        spell(" A01");
        panel.LcdCursor() = firstCell + 3;
    } else if (n == Glyph('A')) {
        spell("AT01");
        panel.LcdCursor() = firstCell + 3;
    } else if (b == Glyph('A') && n == Glyph('T')) {
        spell("AQ01");
        // Analog output 1 is not offered its own value: when it is the panel block, the step shows
        // AQ02 instead of AQ01.
        const bool firstAq = m_pPanelItem && m_pPanelItem->m_nType == BlockType::AqOutput
            && std::atoi(m_pPanelItem->m_strName.Right(2).c_str()) == 1;
        if (firstAq)
            r[3] = Glyph('2');
        panel.LcdCursor() = firstCell + 3;
    } else if (b == Glyph('A') && n == Glyph('Q')) {
        if (m_astrPanelSourceBlocks.empty()) {
            // With no block to offer, the block step is skipped and the cycle goes from AQ
            // straight back to the constant.
            zero = fromBlockList = true;
        } else if (m_astrPanelSourceBlocks.front().GetLength() == 4) {
            const CString& name = m_astrPanelSourceBlocks.front();
            for (int k = 0; k < 4; ++k)
                r[k] = Glyph(name[k]);
        }
    } else if (b == Glyph('B') || b == Glyph('b')) {
        // The name is rebuilt with a capital B, because a field showing b012 must still be looked
        // up as B012.
        CString name = "B";
        for (int k = 1; k <= 3; ++k)
            name += GlyphToChar(panel.LcdCell(firstCell + k));
        const bool dual = std::find(m_astrPanelDualTimers.begin(), m_astrPanelDualTimers.end(), name)
            != m_astrPanelDualTimers.end();
        // The first press on a twin timer only turns B into b and returns before the copy, so the
        // number stays. On the next press b fails this test and the zero constant follows.
        if (dual && b == Glyph('B')) {
            panel.LcdCell(firstCell) = Glyph('b');
            return;
        }
        zero = true;
    }
    if (zero) {
        // The width is taken back from ZeroConstant, because a PID field may need more cells than
        // the caller passed.
        width = ZeroConstant(r, firstCell, width, fromBlockList);
        panel.LcdCursor() = firstCell;
    }
    for (int k = 0; k < width; ++k)
        panel.LcdCell(firstCell + k) = r[k];
}

// The zero constant of the field by the panel block's type and the line;
// the width it takes (PID fields grow to six cells).
int CBlockRelayPanel::ZeroConstant(int* r, int firstCell, int width, bool fromBlockList)
{
    const int zero = Glyph('0');
    for (int k = 0; k < kMaxWidth; ++k)
        r[k] = zero;
    const int line = firstCell / kLineCells % 4;
    const int pageMark = m_Panel.LcdCell(kPageMarkCell);
    const int type = m_pPanelItem ? m_pPanelItem->m_nType : 0;
    switch (type) {
    case BlockType::Timer: {
        const auto* timer = dynamic_cast<const CTimer*>(m_pPanelItem);
        // Stays -1 on lines without a time base of their own, and these then get the decimal point
        // like the bases other than 2 and 3. Over five cells that is 00.00, against 000, a blank
        // and 0 for bases 2 and 3.
        int base = -1;
        if (timer && line == 2)
            base = timer->m_nTimeBase1;
        else if (timer && line == 3 && timer->m_nMode == CTimer::kTwinFlashMode)
            base = timer->m_nTimeBase2;
        if (base == 2 || base == 3)
            r[3] = LcdGlyph::Blank;
        else
            r[2] = LcdGlyph::Point;
        break;
    }
    case BlockType::Counter:
        if (line == 1) {
            r[2] = LcdGlyph::Point;
            // Clears the zeros after 00.00, so a field wider than five cells ends in blanks.
            for (int k = 5; k < kMaxWidth; ++k)
                r[k] = LcdGlyph::Blank;
        }
        break;
    case BlockType::AnalogCompare:
    case BlockType::AqOutput:
        r[2] = LcdGlyph::Point;
        break;
    case BlockType::Pid:
        if (pageMark == kFirstPage && line == 3) {
            r[3] = LcdGlyph::Point;
            width = 6;
        } else if (pageMark != kFirstPage && (line == 2 || line == 3)) {
            r[line == 2 ? 4 : 3] = LcdGlyph::Point;
            width = 6;
        }
        break;
    case BlockType::Ramp:
        if (const auto* ramp = dynamic_cast<const CAR*>(m_pPanelItem); ramp && pageMark == kSecondPage) {
            if (ramp->m_nMode == 1 && line == 2)
                r[2] = LcdGlyph::Point;
            if (ramp->m_nMode == 2 && line == 3) {
                // Gives 0000.0, or 0000.1 when the block step was skipped for want of blocks. The
                // sixth cell reaches the panel only if the caller's width is at least six.
                r[4] = LcdGlyph::Point;
                if (fromBlockList)
                    r[5] = Glyph('1');
            }
        }
        break;
    default:
        break;
    }
    return width;
}
