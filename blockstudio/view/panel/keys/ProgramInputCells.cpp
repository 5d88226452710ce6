#include "view/panel/keys/ProgramInputCells.h"

#include "blocks/BlockTypes.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/CPanelState.h"

namespace ProgramInputCells {

namespace {

// Blocks whose one input the picture shows on line 2, under their frame.
bool IsOperandBlockWithInput(int type)
{
    using namespace BlockType;
    return type == Output || type == YOutput || type == Marker || type == NMarker || type == Hmi
           || type == DataLink;
}

// Blocks whose inputs stand on lines 1 to 3, beside the frame's inner lines.
bool HasInputsBesideFrame(int type)
{
    using namespace BlockType;
    switch (type) {
    case Shift: case Pulse: case RSTrigger: case RisingEdge: case FallingEdge: case Timer:
    case And: case AndEdge: case Nand: case NandEdge: case Or: case Nor: case Xor: case Not:
        return true;
    default:
        return false;
    }
}

// Blocks whose inputs fill the lines from line 0.
bool HasInputsFromTop(int type)
{
    using namespace BlockType;
    return type == Pwm || type == Multiplexer || type == Ramp || type == TruthTable;
}

// The register blocks show their first input on line 1; their second has
// no place in the picture and is reached on line 3.
bool IsRegisterBlock(int type)
{
    using namespace BlockType;
    return type == DataRegister || type == AddSubtract || type == MulDiv || type == Pid;
}

} // namespace

int InputOnLine(int type, int line)
{
    using namespace BlockType;
    if (line < 0 || line >= kLineCount)
        return 0;
    if (IsOperandBlockWithInput(type))
        return line == 2 ? 1 : 0;
    if (type == Rtc || type == Modbus)
        return line == 1 ? 1 : 0;
    if (HasInputsFromTop(type))
        return line + 1;
    if (HasInputsBesideFrame(type))
        return line;
    if (type == Counter || type == AnalogCompare)
        return line < 3 ? line + 1 : 0;
    if (IsRegisterBlock(type))
        return line == 1 ? 1 : line == 3 ? 2 : 0;
    return 0;
}

int LineOfInput(int type, int label)
{
    for (int line = 0; line < kLineCount; ++line)
        if (label != 0 && InputOnLine(type, line) == label)
            return line;
    return -1;
}

int InputAtCell(int type, int cell)
{
    const int line = LineOfCell(cell);
    if (line < 0 || cell % kLineWidth >= kSourceColumns)
        return 0;
    return InputOnLine(type, line);
}

int InputCell(int line)
{
    return line * kLineWidth;
}

int InputCursorCell(const CPanelState& panel, int line)
{
    const int first = InputCell(line);
    return panel.LcdCell(first) == LcdGlyph::Blank ? first + 1 : first;
}

int OperandNumberCell(int line)
{
    return InputCell(line) + kNumberOffset;
}

int LineOfCell(int cell)
{
    return cell >= 0 && cell < kLineWidth * kLineCount ? cell / kLineWidth : -1;
}

bool IsInputCell(int type, int cell)
{
    const int line = LineOfCell(cell);
    return line >= 0 && (cell == InputCell(line) || cell == InputCell(line) + 1)
        && InputOnLine(type, line) != 0;
}

bool IsOperandNumberCell(int type, int cell)
{
    const int line = LineOfCell(cell);
    return line >= 0 && cell == OperandNumberCell(line) && InputOnLine(type, line) != 0;
}

} // namespace ProgramInputCells
