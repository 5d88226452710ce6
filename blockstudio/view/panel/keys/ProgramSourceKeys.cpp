#include "view/panel/keys/ProgramSourceKeys.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/CBlockRelayPanel.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/ProgramInputCells.h"
#include "view/panel/keys/ValueSteps.h"

namespace {

using namespace ProgramInputCells;

const int kBlockNameKind = 3;
const int kLastFamily = 8;
const int kAnalogFamily = -1;
// What Up and Down offer for an input, by m_nPanelInputKind.
const char* const kFamilyNames[kLastFamily + 1] = {"I01", "X01", "Q01", "Y01", "M01", "N01", "Hi", "Lo", "Nop"};
const char* const kSourceKindLetters[] = {"Co", "Nr", "Fn", "Bn"};
// The 1 kHz inputs a fast counter counts; a model family above this has
// only the first.
const int kFastInputs = 2;
const int kLastFamilyWithFastInputs = 1;

bool IsCounterCountingFast(const CItemBase& block)
{
    const int mode = ProgramPageMode(block);
    return block.m_nType == BlockType::Counter && (mode == 6 || mode == 7);
}

// A comparator's second and third inputs take analog inputs only.
bool IsAnalogInputLine(const CItemBase& block, int line)
{
    return block.m_nType == BlockType::AnalogCompare && (line == 1 || line == 2);
}

// The inputs that offer a kind of source: a comparator's first only, a
// counter's count input not while it counts the 1 kHz inputs.
bool TakesSourceKind(const CItemBase& block, int cursor)
{
    if (!IsInputCell(block.m_nType, cursor))
        return false;
    if (block.m_nType == BlockType::AnalogCompare)
        return cursor == InputCell(0);
    return !(cursor == InputCell(0) && IsCounterCountingFast(block));
}

// The name in the line's source columns, from its first cell.
void WriteSourceName(CBlockRelayPanel& view, int line, const CString& name)
{
    if (name.IsEmpty())
        return;
    CPanelState& panel = view.m_Panel;
    for (int k = 0; k < kSourceColumns; ++k)
        panel.LcdCell(InputCell(line) + k) = k < name.GetLength() ? CharToGlyph(name[k]) : int(LcdGlyph::Blank);
}

void StepSourceName(CBlockRelayPanel& view, int line, int up)
{
    if (view.m_nPanelSourceKind == kBlockNameKind) {
        const int count = int(view.m_astrPanelBlockNames.size());
        if (count == 0)
            return;
        int& index = view.m_nPanelBlockNameIndex;
        index = index >= 0 && index < count ? StepInRing(index, up, 0, count - 1) : 0;
        WriteSourceName(view, line, view.m_astrPanelBlockNames[index]);
        return;
    }
    view.m_nPanelInputKind = StepInRing(view.m_nPanelInputKind, up, 0, kLastFamily);
    // The name offered is the family's first operand: OK connects what shows.
    view.m_nPanelOperandNumber = 1;
    WriteSourceName(view, line, kFamilyNames[view.m_nPanelInputKind]);
}

// The fast counter's 1 kHz input ("HS" and 1 or 2) and the comparator's
// analog inputs ("Ai" and 1 to the model's count) show their number as one
// digit after the two letters.
void StepSpecialNumber(CBlockRelayPanel& view, int line, const char* letters, int max, int up)
{
    int& number = view.m_nPanelOperandNumber;
    number = StepInRing(number, up, 1, max);
    CString name;
    name.Format("%s%X", letters, number);
    WriteSourceName(view, line, name);
}

void StepSourceNumber(CBlockRelayPanel& view, int line, int up)
{
    const CItemBase& block = *view.m_pPanelItem;
    if (line == 0 && IsCounterCountingFast(block)) {
        const CTamblePCDoc* document = view.m_host.GetDocument();
        if (!document || document->m_nModelFamily <= kLastFamilyWithFastInputs)
            StepSpecialNumber(view, line, "HS", kFastInputs, up);
        return;
    }
    if (IsAnalogInputLine(block, line)) {
        const int analogInputs = view.GetOperandCount(0, kAnalogFamily);
        if (analogInputs >= 1)
            StepSpecialNumber(view, line, "Ai", analogInputs, up);
        return;
    }
    const int family = view.m_nPanelInputKind;
    const int max = family >= 0 && family <= kLastFamily ? view.GetOperandCount(0, family) : -1;
    if (max < 1)
        return;
    int& number = view.m_nPanelOperandNumber;
    number = StepInRing(number, up, 1, max);
    WriteSourceName(view, line, CString(kFamilyNames[family][0]) + FormatHex2(number));
}

} // namespace

bool StepSourceKind(CBlockRelayPanel& view, int up)
{
    CPanelState& panel = view.m_Panel;
    const int cursor = panel.LcdCursor();
    if (!TakesSourceKind(*view.m_pPanelItem, cursor))
        return false;
    int& kind = view.m_nPanelSourceKind;
    const int last = view.m_astrPanelBlockNames.empty() ? kBlockNameKind - 1 : kBlockNameKind;
    kind = kind >= 0 && kind <= kBlockNameKind ? StepInRing(kind, up, 0, last) : 0;
    panel.LcdCell(cursor) = CharToGlyph(kSourceKindLetters[kind][0]);
    panel.LcdCell(cursor + 1) = CharToGlyph(kSourceKindLetters[kind][1]);
    panel.LcdCell(cursor + 2) = LcdGlyph::Blank;
    return true;
}

bool StepSourceChoice(CBlockRelayPanel& view, int up)
{
    const int cursor = view.m_Panel.LcdCursor();
    const int type = view.m_pPanelItem->m_nType;
    const int line = LineOfCell(cursor);
    if (IsInputCell(type, cursor)) {
        // The comparator's analog inputs and the fast count have no family to choose.
        if (!IsAnalogInputLine(*view.m_pPanelItem, line) && !(line == 0 && IsCounterCountingFast(*view.m_pPanelItem)))
            StepSourceName(view, line, up);
        return true;
    }
    if (IsOperandNumberCell(type, cursor)) {
        StepSourceNumber(view, line, up);
        return true;
    }
    return false;
}
