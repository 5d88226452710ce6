// Left and Right in program editing: between a block's input lines and its
// name, down to the block that feeds the input on the cursor's line and back
// up to the block it feeds; while an operand is chosen, between the
// operand's letter and its number. The inputs stand where the one map of
// program-editing input cells puts them.
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/keys/ProgramInputCells.h"

namespace {

using namespace ProgramInputCells;

const int kFieldSelected = 2;
const int kFunctionNameCell = 12;
const int kOperandNameNumber = kOperandNameCell + kNumberOffset;
const int kLastLetteredKind = 5;   // I, X, Q, Y, M and N have numbers
const int kNoOperand = 8;
const int kFirstLetterGlyph = 312; // 'A'

bool IsOperandBlock(int type)
{
    return type <= BlockType::DataLink;
}

// The cursor stands in the first two columns of a line: on an input's source.
bool OnSourceColumns(int cursor)
{
    return LineOfCell(cursor) >= 0 && cursor % kLineWidth < 2;
}

// A counter counting the high-speed input has no operand number to step.
bool CountsFastInput(const CItemBase& block)
{
    const auto* counter = dynamic_cast<const CCounter*>(&block);
    return counter && (counter->m_nMode == 6 || counter->m_nMode == 7);
}

int InputKindOfChar(char c, char next)
{
    switch (c) {
    case 'I': return 0;
    case 'X': return 1;
    case 'Q': return 2;
    case 'Y': return 3;
    case 'M': return 4;
    case 'N': return next == 'o' ? kNoOperand : 5;
    case 'H': return 6;
    case 'L': return 7;
    default: return -1;
    }
}

int OutputKindOfChar(char c)
{
    static const char kKinds[] = "QYMNHLPS";
    for (int k = 0; kKinds[k]; ++k)
        if (kKinds[k] == c)
            return k;
    return -1;
}

char GlyphChar(int glyph)
{
    return char(glyph - LcdGlyph::AsciiOffset);
}

} // namespace

void CBlockRelayPanel::MoveInProgramEditing(int right)
{
    if (!m_pPanelItem)
        return;
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    const int type = m_pPanelItem->m_nType;
    if (m_nPanelEditState == kFieldSelected) {
        const int line = LineOfCell(cursor);
        if (!right && IsOperandNumberCell(type, cursor)
            && !(line == 0 && type == BlockType::Counter && CountsFastInput(*m_pPanelItem)))
            cursor = InputCell(line);
        else if (right && IsInputCell(type, cursor) && m_nPanelInputKind <= kLastLetteredKind)
            cursor = OperandNumberCell(line);
        else if (right && IsOperandBlock(type) && cursor == kOperandNameCell)
            cursor = kOperandNameNumber;
        ReadOperandAtCursor(panel.LcdCell(cursor), cursor);
        return;
    }
    if (m_nPanelEditState != 0) {
        if (right && IsOperandBlock(type))
            ReadOperandAtCursor(panel.LcdCell(cursor), cursor);
        return;
    }
    if (IsOperandBlock(type)) {
        if (right) {
            if (OnSourceColumns(cursor))
                cursor = kOperandNameCell;
            else if (cursor == kOperandNameCell || cursor == kOperandNameCell + 1)
                ++cursor;
            ReadOperandAtCursor(panel.LcdCell(cursor), cursor);
        } else if (cursor == kOperandNameCell) {
            const int line = LineOfInput(type, 1);
            if (line >= 0) {
                cursor = InputCursorCell(panel, line);
            }
        } else if (cursor > kOperandNameCell && cursor <= kOperandNameNumber) {
            --cursor;
            ReadOperandAtCursor(panel.LcdCell(cursor), cursor);
        } else {
            DescendToInputSource();
        }
        return;
    }
    if (right) {
        if (OnSourceColumns(cursor))
            cursor = kFunctionNameCell;
        else
            AscendToFedBlock();
        return;
    }
    if (cursor != kFunctionNameCell) {
        DescendToInputSource();
        return;
    }
    // From the name to the first input's source.
    const int line = LineOfInput(type, 1);
    if (line < 0)
        return;
    cursor = InputCursorCell(panel, line);
}

// A function block feeding the input on the cursor's line is shown next,
// the block left on the browse stack; an operand, no source or a name that
// finds no block leave the page as it is.
void CBlockRelayPanel::DescendToInputSource()
{
    CPanelState& panel = m_Panel;
    m_strPanelSource = GetPanelInputSource(m_pPanelItem, panel.LcdCursor());
    if (m_strPanelSource.IsEmpty() || m_strPanelSource[0] != 'B')
        return;
    CItemBase* fed = m_pPanelItem;
    CItemBase* source = FindOrCreatePanelItem(m_host.TypeOfName(m_strPanelSource), m_strPanelSource);
    if (!source)
        return;
    PushPanelBrowse(fed);
    m_pPanelItem = source;
    BuildBlockProgramPage(source);
    int& cursor = panel.LcdCursor();
    cursor = kFunctionNameCell;
    if (IsOperandBlock(fed->m_nType) && panel.LcdCell(cursor) == LcdGlyph::Blank)
        cursor = kFunctionNameCell + 1;
}

// Back to the block the shown one feeds; nothing with an empty stack.
void CBlockRelayPanel::AscendToFedBlock()
{
    CItemBase* fed = PopPanelBrowse();
    if (!fed)
        return;
    m_pPanelItem = fed;
    BuildBlockProgramPage(fed);
    m_Panel.LcdCursor() = IsOperandBlock(fed->m_nType) ? kOperandNameCell : kFunctionNameCell;
}

void CBlockRelayPanel::ReadOperandAtCursor(int glyph, int cell)
{
    const int line = LineOfCell(cell);
    if (line >= 0 && cell == InputCell(line)) {
        const char next = cell + 1 < CPanelState::kVisibleCells ? GlyphChar(m_Panel.LcdCell(cell + 1)) : ' ';
        const int kind = InputKindOfChar(GlyphChar(glyph), next);
        if (kind >= 0)
            m_nPanelInputKind = kind;
    } else if (cell == kOperandNameCell) {
        const int kind = OutputKindOfChar(GlyphChar(glyph));
        if (kind >= 0)
            m_nPanelOutputKind = kind;
    } else if ((line >= 0 && cell == OperandNumberCell(line)) || cell == kOperandNameNumber) {
        const int low = glyph >= kFirstLetterGlyph && glyph <= kFirstLetterGlyph + 5 ? glyph - kFirstLetterGlyph + 10
                                                                                    : glyph - LcdGlyph::FirstDigit;
        m_nPanelOperandNumber = 16 * (m_Panel.LcdCell(cell - 1) - LcdGlyph::FirstDigit) + low;
    }
}
