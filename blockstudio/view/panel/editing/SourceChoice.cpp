// Choosing what feeds an input in program editing: the input's present
// source is shown where the cursor stands, in the form Up and Down step.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/keys/ProgramInputCells.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

const int kSourceKindBlockName = 3;
const int kFamilyNone = 8;
const int kFamilyBlockName = 100;
const int kShownCells = 3;
// "High"/"Low" style names show their first two letters only.
const int kLongNameCells = 2;

bool IsNumberedBlockName(const CString& name)
{
    return name.GetLength() == 4 && name[0] == 'B' && std::isdigit((unsigned char)name[1])
        && std::isdigit((unsigned char)name[2]) && std::isdigit((unsigned char)name[3]);
}

int BlockNumber(const CString& name)
{
    return std::atoi(name.Mid(1).c_str());
}

// The family of an operand's first letter (I X Q Y M N High Low), -1 none.
int FamilyOfLetter(char letter)
{
    const char letters[] = "IXQYMNHL";
    for (int family = 0; letters[family]; ++family)
        if (letters[family] == letter)
            return family;
    return -1;
}

// The operand number of a hex digit 1-9, A-F; -1 for any other character.
int NumberOfDigit(char digit)
{
    if (digit >= '1' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

} // namespace

void CBlockRelayPanel::FillPanelBlockNames(const CItemBase* shown)
{
    m_astrPanelBlockNames.clear();
    m_nPanelBlockNameIndex = 0;
    for (int i = 0; i < WalkCount(m_program.m_Items); ++i) {
        const CString& name = m_program.m_Items.m_items[i]->m_strName;
        if (!IsNumberedBlockName(name) || (shown && name == shown->m_strName))
            continue;
        // After every entry of an equal number: the list order of the diagram holds among namesakes.
        const auto after = std::upper_bound(
            m_astrPanelBlockNames.begin(), m_astrPanelBlockNames.end(), name,
            [](const CString& a, const CString& b) { return BlockNumber(a) < BlockNumber(b); });
        m_astrPanelBlockNames.insert(after, name);
    }
}

void CBlockRelayPanel::BeginSourceEdit(CItemBase* block, int cell)
{
    if (cell < 0 || cell + kShownCells > CPanelState::kVisibleCells)
        return;
    CString text = GetPanelInputSource(block, cell);
    // The picture may show a source anywhere in the line's source columns.
    const int lineEnd = cell - cell % CPanelState::kLineCells + ProgramInputCells::kSourceColumns;
    for (int c = cell; c < std::max(cell + kShownCells, lineEnd); ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
    int shown = text.GetLength();
    // "Bn" with no block to offer falls back to the operand choice.
    const bool byBlockName = m_nPanelSourceKind == kSourceKindBlockName && !m_astrPanelBlockNames.empty();
    if (byBlockName) {
        if (text.IsEmpty() || text[0] != 'B') {
            m_nPanelBlockNameIndex = 0;
            text = m_astrPanelBlockNames.front();
        } else {
            const auto found = std::find(m_astrPanelBlockNames.begin(), m_astrPanelBlockNames.end(), text);
            if (found != m_astrPanelBlockNames.end())
                m_nPanelBlockNameIndex = int(found - m_astrPanelBlockNames.begin());
        }
        m_nPanelInputKind = kFamilyBlockName;
        shown = std::min(text.GetLength(), CPanelState::kLineCells - cell % CPanelState::kLineCells);
    } else if (text.IsEmpty() || text[0] == 'B') {
        // A block feeding the input keeps its name's width blank after "Nop".
        shown = text.IsEmpty() ? kShownCells : std::max(shown, kShownCells);
        text = "Nop";
        m_nPanelInputKind = kFamilyNone;
        m_nPanelOperandNumber = 1;
    } else {
        const int family = FamilyOfLetter(text[0]);
        if (family >= 0)
            m_nPanelInputKind = family;
        const int number = text.GetLength() > 2 ? NumberOfDigit(text[2]) : -1;
        if (number > 0)
            m_nPanelOperandNumber = number;
        if (shown > kShownCells)
            shown = kLongNameCells;
    }
    for (int k = 0; k < shown && cell + k < CPanelState::kVisibleCells; ++k)
        m_Panel.LcdCell(cell + k) = k < text.GetLength() ? CharToGlyph(text[k]) : LcdGlyph::Blank;
}
