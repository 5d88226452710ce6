// The block shown in program editing, as the relay draws its diagram one
// block at a time: a frame, the names of the inputs' sources at its left,
// the block's name, its symbol and, for a function block, the block it
// feeds.
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CPWM.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/ProgramInputCells.h"

namespace {

// Frame pieces.
const int kCornerTopLeft = 477;
const int kCornerTopRight = 476;
const int kCornerBottomLeft = 472;
const int kCornerBottomRight = 474;
const int kSide = 371;
const int kInputSide = 407;           // the left side with an input entering
const int kInputCornerTop = 373;      // the top-left corner with an input entering
const int kInputCornerBottom = 372;   // the bottom-left corner with an input entering
const int kOutputSide = 374;          // the right side with the output leaving
const int kEdge = LcdGlyph::Minus;    // the top and bottom edges

const int kLines = 4;
const int kLastLcdTextType = BlockType::DataLink;

enum class Rule { A, B, C };

void PutText(CPanelState& panel, int cell, const CString& text, int count)
{
    for (int i = 0; i < count && i < text.GetLength(); ++i)
        panel.LcdCell(cell + i) = CharToGlyph(text[i]);
}

// The source's name in columns 0 to 3 of the line, or "Nop" for none.
void PutSource(CPanelState& panel, int line, const CString& source, Rule rule)
{
    const int cell = 16 * line;
    const int length = source.GetLength();
    if (source.IsEmpty()) {
        PutText(panel, rule == Rule::C ? cell : cell + 1, "Nop", 3);
        return;
    }
    switch (rule) {
    case Rule::A:
        PutText(panel, length >= 4 ? cell : cell + 1, source, 4);
        break;
    case Rule::B:
        if (length == 3 || length > 4)
            PutText(panel, cell + 1, source, 3);
        else
            PutText(panel, cell, source, length);
        break;
    case Rule::C:
        PutText(panel, cell, source, length > 4 ? 2 : length);
        break;
    }
}

void PutLeftEdge(CPanelState& panel, int top, int second, int third, int bottom)
{
    panel.LcdCell(4) = top;
    panel.LcdCell(20) = second;
    panel.LcdCell(36) = third;
    panel.LcdCell(52) = bottom;
}

} // namespace

void CBlockRelayPanel::BuildBlockProgramPage(CItemBase* block)
{
    for (int c = 0; c < CPanelState::kVisibleCells; ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
    if (!block)
        return;
    if (block->m_nType <= kLastLcdTextType)
        BuildOperandProgramPage(*block);
    else
        BuildFunctionProgramPage(*block);
}

// Inputs, outputs, markers and the HMI, PWM, shift and data-link blocks:
// a closed box with the name inside, the source on the line it enters.
void CBlockRelayPanel::BuildOperandProgramPage(CItemBase& block)
{
    CPanelState& panel = m_Panel;
    PutLeftEdge(panel, kCornerTopLeft, kSide, kInputSide, kCornerBottomLeft);
    panel.LcdCell(10) = kCornerTopRight;
    panel.LcdCell(26) = kSide;
    panel.LcdCell(42) = kSide;
    panel.LcdCell(58) = kCornerBottomRight;
    for (int c = 5; c <= 9; ++c) {
        panel.LcdCell(c) = kEdge;
        panel.LcdCell(c + 48) = kEdge;
    }
    PutText(panel, 38, block.m_strName, 3);
    const auto source = [this, &block](int line) {
        PutSource(m_Panel, line, GetPanelInputSource(&block, 16 * line), Rule::B);
    };
    if (block.m_nType == BlockType::Pwm) {
        panel.LcdCell(4) = kInputCornerTop;
        const auto& pwm = dynamic_cast<const CPWM&>(block);
        if (pwm.m_nKind == CPWM::kPulseWidthKind) {
            panel.LcdCell(20) = kInputSide;
            panel.LcdCell(52) = kInputCornerBottom;
            for (int line = 0; line < kLines; ++line)
                source(line);
        } else {
            panel.LcdCell(20) = kSide;
            panel.LcdCell(36) = kSide;
            source(0);
        }
    } else if (block.m_nType == BlockType::Shift) {
        panel.LcdCell(20) = kInputSide;
        source(1);
        source(2);
    } else {
        PutSource(panel, 2, GetPanelInputSource(&block, ProgramInputCells::InputCell(2)), Rule::B);
    }
}

// Function blocks: the frame's sides, the name at the top right, the block
// fed below it, the sources by the type's rule and the symbol inside.
void CBlockRelayPanel::BuildFunctionProgramPage(CItemBase& block)
{
    using namespace BlockType;
    CPanelState& panel = m_Panel;
    PutText(panel, 12, block.m_strName, 4);
    if (const CItemBase* fed = PanelBrowseTop())
        PutText(panel, 44, fed->m_strName, fed->m_strName.GetLength() == 4 ? 4 : 3);
    panel.LcdCell(11) = kCornerTopRight;
    panel.LcdCell(27) = kSide;
    panel.LcdCell(43) = kOutputSide;
    panel.LcdCell(59) = kCornerBottomRight;

    const int type = block.m_nType;
    const int mode = ProgramPageMode(block);
    const auto source = [this, &block](int line, Rule rule) {
        PutSource(m_Panel, line, GetPanelInputSource(&block, 16 * line), rule);
    };
    bool parameters = true;
    switch (type) {
    case Pulse:
    case RisingEdge:
    case FallingEdge:
    case Not:
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, kSide, kCornerBottomLeft);
        source(1, Rule::C);
        parameters = false;
        break;
    case RSTrigger:
    case Xor:
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, kInputSide, kCornerBottomLeft);
        source(1, Rule::B);
        source(2, Rule::B);
        parameters = false;
        break;
    case And:
    case AndEdge:
    case Nand:
    case NandEdge:
    case Or:
    case Nor:
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, kInputSide, kInputCornerBottom);
        for (int line = 1; line < kLines; ++line)
            source(line, Rule::B);
        parameters = false;
        break;
    case Timer: {
        const bool twoInputs = mode == 1 || mode == 2 || mode == 3 || mode == 5;
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, twoInputs ? kInputSide : kSide,
                    mode == 7 ? kCornerBottomLeft : kInputCornerBottom);
        source(1, Rule::A);
        if (twoInputs)
            source(2, Rule::A);
        parameters = mode != 7;
        break;
    }
    case Counter:
        BuildCounterSources(block, mode);
        parameters = mode != 8;
        break;
    case Rtc:
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, kSide,
                    mode == 4 ? kCornerBottomLeft : kInputCornerBottom);
        PutSource(panel, 1, GetPanelInputSource(&block, 16), Rule::A);
        parameters = mode != 4;
        break;
    case AnalogCompare:
        PutLeftEdge(panel, kInputCornerTop, kSide, kSide,
                    mode == 5 ? kCornerBottomLeft : kInputCornerBottom);
        source(0, Rule::A);
        parameters = mode != 5;
        break;
    case DataRegister:
    case AddSubtract:
    case MulDiv:
    case Pid:
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, kSide, kInputCornerBottom);
        PutSource(panel, 1, GetPanelInputSource(&block, ProgramInputCells::InputCell(1)), Rule::A);
        break;
    case Multiplexer:
    case Ramp:
        PutLeftEdge(panel, kInputCornerTop, kInputSide, kInputSide, kInputCornerBottom);
        for (int line = 0; line < 3; ++line)
            source(line, Rule::A);
        break;
    case Modbus:
        PutLeftEdge(panel, kCornerTopLeft, kInputSide, kSide, kInputCornerBottom);
        source(1, Rule::A);
        break;
    case TruthTable:
        PutLeftEdge(panel, kInputCornerTop, kInputSide, kInputSide, kInputCornerBottom);
        for (int line = 0; line < kLines; ++line)
            source(line, Rule::B);
        parameters = false;
        break;
    default:
        return;   // a block without a picture: its name and the block it feeds
    }
    if (parameters)
        PutText(panel, 49, "Par", 3);
    WriteProgramSymbol(panel, block);
}

// A counter's count input: the 1 kHz inputs count when its own input has no
// source, the first one unless another block took it.
void CBlockRelayPanel::BuildCounterSources(CItemBase& block, int mode)
{
    CPanelState& panel = m_Panel;
    const auto source = [this, &block](int line) {
        PutSource(m_Panel, line, GetPanelInputSource(&block, 16 * line), Rule::A);
    };
    switch (mode) {
    case 7:
        PutLeftEdge(panel, kInputCornerTop, kInputSide, kSide, kInputCornerBottom);
        break;
    case 8:
        PutLeftEdge(panel, kInputCornerTop, kSide, kSide, kCornerBottomLeft);
        break;
    default:
        PutLeftEdge(panel, kInputCornerTop, kInputSide, kInputSide, kInputCornerBottom);
        break;
    }
    if (mode == 6 || mode == 7) {
        const CString count = GetPanelInputSource(&block, 0);
        const CString shown = count.IsEmpty() ? CString(m_host.IsFirstHighSpeedInputFree() ? "I01" : "I02")
                                              : count.Right(3);
        PutText(panel, 1, shown, 3);
        source(1);
        if (mode == 6)
            source(2);
        return;
    }
    source(0);
    if (mode != 8) {
        source(1);
        source(2);
    }
}
