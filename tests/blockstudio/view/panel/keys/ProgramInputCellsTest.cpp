// The one map of the inputs that program editing shows and the keys edit:
// every key and the picture must agree on the line of each input.
#include "blocks/BlockTypes.h"
#include "view/panel/keys/ProgramInputCells.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ProgramInputCells;

// One row of the map: a block type and what InputOnLine must answer for each of its lines, where 0
// means the line shows no input. The loop below reads inputs[line] up to kLineCount, so a row with
// fewer entries would be read past its end.
struct LinesCase {
    int type;
    std::vector<int> inputs; // the input label shown on lines 0 to 3
};

TEST(ProgramInputCells, EachTypeShowsItsInputsOnThePicturesLines)
{
    using namespace BlockType;
    const LinesCase cases[] = {
        {Output, {0, 0, 1, 0}},     {Marker, {0, 0, 1, 0}},   {Hmi, {0, 0, 1, 0}},
        {DataLink, {0, 0, 1, 0}},   {Pwm, {1, 2, 3, 4}},      {Shift, {0, 1, 2, 3}},
        {Timer, {0, 1, 2, 3}},      {And, {0, 1, 2, 3}},      {Not, {0, 1, 2, 3}},
        {Counter, {1, 2, 3, 0}},    {AnalogCompare, {1, 2, 3, 0}}, {Rtc, {0, 1, 0, 0}},
        {DataRegister, {0, 1, 0, 2}}, {Pid, {0, 1, 0, 2}},    {Multiplexer, {1, 2, 3, 4}},
        {Modbus, {0, 1, 0, 0}},     {TruthTable, {1, 2, 3, 4}}, {Input, {0, 0, 0, 0}},
        {High, {0, 0, 0, 0}},       {SplitPoint, {0, 0, 0, 0}},
    };
    for (const LinesCase& c : cases)
        for (int line = 0; line < kLineCount; ++line)
            EXPECT_EQ(InputOnLine(c.type, line), c.inputs[line]) << "type " << c.type << " line " << line;
}

TEST(ProgramInputCells, TheInputCellsAreTheLineStartAndTheNextAndTheNumberTwoToTheRight)
{
    using namespace BlockType;
    struct Case {
        int type;
        int cell;
        bool input;
        bool number;
        int inputAtCell;
    };
    const Case cases[] = {
        {Output, 32, true, false, 1},   {Output, 34, false, true, 1},
        {Output, 0, false, false, 0},   {Output, 36, false, false, 0}, // past the source columns
        {Timer, 16, true, false, 1},    {Timer, 18, false, true, 1},
        {Timer, 12, false, false, 0},   {Timer, 14, false, false, 0}, // the block's name
        {Timer, 0, false, false, 0},    {Counter, 0, true, false, 1},
        {Counter, 48, false, false, 0}, {DataRegister, 16, true, false, 1},
        {Pwm, 50, false, true, 4},
        // The keys put the cursor one cell in beside "Nop" or a three-character source.
        {And, 33, true, false, 2},      {Output, 33, true, false, 1},
        {Timer, 1, false, false, 0},    {And, 35, false, false, 2},
        {And, -1, false, false, 0},     {And, 64, false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInputCell(c.type, c.cell), c.input) << "type " << c.type << " cell " << c.cell;
        EXPECT_EQ(IsOperandNumberCell(c.type, c.cell), c.number) << "type " << c.type << " cell " << c.cell;
        EXPECT_EQ(InputAtCell(c.type, c.cell), c.inputAtCell) << "type " << c.type << " cell " << c.cell;
    }
}

TEST(ProgramInputCells, AnInputIsFoundOnItsLine)
{
    using namespace BlockType;
    EXPECT_EQ(LineOfInput(Output, 1), 2);
    EXPECT_EQ(LineOfInput(Timer, 2), 2);
    EXPECT_EQ(LineOfInput(Counter, 1), 0);
    EXPECT_EQ(LineOfInput(DataRegister, 2), 3);
    EXPECT_EQ(LineOfInput(Timer, 0), -1);
    EXPECT_EQ(LineOfInput(Rtc, 2), -1);
    EXPECT_EQ(OperandNumberCell(LineOfInput(Pwm, 3)), 34);
}

} // namespace
