// The pages main-menu lines open with OK: the blocks with parameter pages,
// the data-register list, the run/stop and clear-program questions, and
// program editing from the first output.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/texts/PanelTexts.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kLineCells = CPanelState::kLineCells;
const int kMenuPage = 2;
const int kParametersMenu = 2;
const int kChoicePageCells = 208;
const int kRegisters = 240;
const int kRegisterSign = 308;
const int kCursorShown = 506;
const int kMenuPointer = 309;
const int kProgramCursor = 38;

// Blocks with a parameter page, less the modes whose page has nothing to
// set.
bool HasParameterPage(const CItemBase& item)
{
    // The casts rely on m_nType naming the real class of the block. Types that are not listed have
    // no page and stay out of the parameter list.
    switch (item.m_nType) {
    case BlockType::Timer: return static_cast<const CTimer&>(item).m_nMode != 7;
    case BlockType::Counter: return static_cast<const CCounter&>(item).m_nMode != 8;
    case BlockType::Rtc: return static_cast<const CRTC&>(item).m_nMode != 4;
    case BlockType::AnalogCompare: return static_cast<const CAnalogCompare&>(item).m_nMode != 5;
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
    case BlockType::Modbus:
        return true;
    default:
        return false;
    }
}

// "B010" is block 10.
int BlockNumber(const CItemBase& item)
{
    const CString& name = item.m_strName;
    // Reading starts after the letter and is decimal, so leading zeros do no harm. A name of one
    // character or none counts as 0 and sorts first.
    return name.GetLength() > 1 ? std::atoi(name.c_str() + 1) : 0;
}

// Writes without a limit of its own, so the caller must make sure the text fits from `first` on.
void PutText(int* cells, int first, const CString& text)
{
    for (int k = 0; k < text.GetLength(); ++k)
        cells[first + k] = CharToGlyph(text[k]);
}

} // namespace

int CBlockRelayPanel::OpenParameterList()
{
    m_nParamBlockPos = 0;
    // The list holds positions in m_items, not pointers. It has to be rebuilt once blocks are
    // added, removed or moved, or the positions point at other blocks.
    m_anParamBlocks.clear();
    const auto& items = m_program.m_Items.m_items;
    for (size_t i = 0; i < items.size(); ++i)
        if (HasParameterPage(*items[i]))
            m_anParamBlocks.push_back(int(i));
    // Sorted by block number, since the item order need not follow it; blocks with equal numbers
    // keep their item order.
    std::stable_sort(m_anParamBlocks.begin(), m_anParamBlocks.end(),
                     [&items](int a, int b) { return BlockNumber(*items[size_t(a)]) < BlockNumber(*items[size_t(b)]); });
    m_bParamFromProgram = 0;
    m_Panel.DisplayMode() = kMenuPage;
    m_Panel.MenuState() = kParametersMenu;
    // Without a block that has a page, the page is built for a null item.
    m_pPanelItem = m_anParamBlocks.empty() ? nullptr : items[size_t(m_anParamBlocks.front())];
    BuildBlockParamPage(m_pPanelItem, -1, -1);
    m_Panel.LcdCursor() = 0;
    // Taken after the page is built, so that it is the glyph that stands under the cursor.
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(0);
    return 1;
}

// Works in two passes: first a zero line for all 240 registers, then the source or preset of the
// registers the program uses. The buffer must hold 240 lines of 16 cells, 3840 in all.
void CBlockRelayPanel::ShowDataRegisterPage()
{
    int* cells = m_Panel.Slots();
    std::fill(cells, cells + CPanelState::kBufferCells, LcdGlyph::Blank);
    for (int n = 1; n <= kRegisters; ++n) {
        const int line = kLineCells * (n - 1);
        CString name;
        // The number is hexadecimal with at least two digits: register 10 reads DR0A and 240 reads
        // DRF0. The name thus fills cells 0-3, just before the sign in cell 4.
        name.Format("DR%.2X", n);
        PutText(cells, line, name);
        cells[line + 4] = kRegisterSign;
        for (int c = 6; c <= 10; ++c)
            cells[line + c] = LcdGlyph::FirstDigit;
    }
    for (CItemBase* item : m_program.m_Items.m_items) {
        if (item->m_nType != BlockType::DataRegister)
            continue;
        const CDR& dr = static_cast<const CDR&>(*item);
        // A number outside 1-240 would give a line outside the list.
        if (dr.m_nNumber < 1 || dr.m_nNumber > kRegisters)
            continue;
        const int line = kLineCells * (dr.m_nNumber - 1);
        const CString source = m_host.GetInputSourceText(*item, 2);
        // A register fed by another element shows that element's name instead of digits. The zeros
        // are blanked first, and the name ends in cell 9: three characters start at cell 7, four
        // at cell 6.
        if (source.GetLength() == 3 || source.GetLength() == 4) {
            for (int c = 5; c <= 10; ++c)
                cells[line + c] = LcdGlyph::Blank;
            PutText(cells, line + 10 - source.GetLength(), source);
        } else if (dr.m_nPreset != 0) {
            CString value;
            // The precision counts digits without the minus: 42 gives 00042 from cell 6, and -42
            // gives -00042 from cell 5. Both end in cell 10.
            value.Format("%.5d", dr.m_nPreset);
            if (value.GetLength() == 5 || value.GetLength() == 6)
                PutText(cells, line + 11 - value.GetLength(), value);
        }
    }
}

void CBlockRelayPanel::ShowRunStopPage()
{
    int* cells = m_Panel.Slots();
    std::fill(cells, cells + kChoicePageCells, LcdGlyph::Blank);
    const PanelTexts::Text question = m_Panel.RunMode() ? PanelTexts::RunStopStop : PanelTexts::RunStopStart;
    PanelTexts::Put(cells, 0, question, m_program.m_nPanelLanguage);
    WriteChoiceLine1();
    WriteChoiceLine2();
    // Drawn last, because blanking the page and writing the choices would wipe the cursor. The
    // glyph alternates with the blink phase.
    m_Panel.LcdCell(m_Panel.LcdCursor()) = m_Panel.BlinkPhase() ? kCursorShown : kMenuPointer;
}

void CBlockRelayPanel::ShowClearProgramPage()
{
    int* cells = m_Panel.Slots();
    std::fill(cells, cells + kChoicePageCells, LcdGlyph::Blank);
    WriteClearProgramLine(0, 0);
    WriteChoiceLine1();
    WriteChoiceLine2();
}

void CBlockRelayPanel::EnterProgramEditing()
{
    m_nPanelEditState = 0;
    m_lstPanelBrowse.clear();
    m_pPanelItem = FindOrCreatePanelItem(BlockType::Output, "Q01");
    // The panel owns this copy, taken before any editing; it is empty when there is no output
    // block.
    m_pPanelItemCopy.reset(m_pPanelItem ? m_pPanelItem->Clone() : nullptr);
    BuildBlockProgramPage(m_pPanelItem);
    m_nPanelOutputKind = 0;
    m_nPanelOperandNumber = 1;
    m_Panel.LcdCursor() = kProgramCursor;
    // The page must be built first, or the saved glyph would come from the page before.
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(kProgramCursor);
}
