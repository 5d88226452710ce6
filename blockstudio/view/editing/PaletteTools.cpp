// The block tools of the palette by command.
#include "view/editing/PaletteTools.h"

#include "blocks/BlockTypes.h"
#include "models/CResourceTable.h"

#include "fbd_app_ids.h"

namespace {

using R = CResourceTable;
// Stands in the family column for tools whose blocks draw no number from the allocation table,
// such as High, And or the truth table. It equals what NumberFamilyOf gives for a type without a
// family, so test for it before looking a family up.
const int kNoFamily = -1;

// The edge blocks D and d are limited like every other function block:
// placing refuses them at the limit, so their buttons go grey there too.
const PaletteTool kPaletteTools[] = {
    {ID_TOOL_INPUT, BlockType::Input, R::FAMILY_I, false, false},
    {ID_TOOL_AINPUT, BlockType::AnalogInput, R::FAMILY_AI, false, false},
    {ID_TOOL_HSINPUT, BlockType::HighSpeedInput, R::FAMILY_HSI, false, false},
    {ID_TOOL_OUTPUT, BlockType::Output, R::FAMILY_Q, false, false},
    {ID_TOOL_XINPUT, BlockType::XInput, R::FAMILY_X, false, false},
    {ID_TOOL_YOUTPUT, BlockType::YOutput, R::FAMILY_Y, false, false},
    {ID_TOOL_MARKER, BlockType::Marker, R::FAMILY_M, false, false},
    {ID_TOOL_NMARKER, BlockType::NMarker, R::FAMILY_N, false, false},
    {ID_TOOL_HMI, BlockType::Hmi, R::FAMILY_H, false, false},
    {ID_TOOL_PWM, BlockType::Pwm, R::FAMILY_P, false, false},
    {ID_TOOL_SHIFT, BlockType::Shift, R::FAMILY_S, false, false},
    {ID_TOOL_DATALINK, BlockType::DataLink, R::FAMILY_L, false, false},
    {ID_TOOL_HIGH, BlockType::High, kNoFamily, false, false},
    {ID_TOOL_LOW, BlockType::Low, kNoFamily, false, false},
    {ID_TOOL_PULSE, BlockType::Pulse, kNoFamily, true, false},
    {ID_TOOL_RS, BlockType::RSTrigger, kNoFamily, true, false},
    {ID_TOOL_RISING, BlockType::RisingEdge, kNoFamily, true, false},
    {ID_TOOL_FALLING, BlockType::FallingEdge, kNoFamily, true, false},
    {ID_TOOL_TIMER, BlockType::Timer, R::FAMILY_TIMER, true, false},
    {ID_TOOL_COUNTER, BlockType::Counter, R::FAMILY_COUNTER, true, false},
    {ID_TOOL_RTC, BlockType::Rtc, R::FAMILY_RTC, true, false},
    {ID_TOOL_ACOMPARE, BlockType::AnalogCompare, R::FAMILY_COMPARE, true, false},
    {ID_TOOL_AND, BlockType::And, kNoFamily, true, false},
    {ID_TOOL_ANDEDGE, BlockType::AndEdge, kNoFamily, true, false},
    {ID_TOOL_NAND, BlockType::Nand, kNoFamily, true, false},
    {ID_TOOL_NANDEDGE, BlockType::NandEdge, kNoFamily, true, false},
    {ID_TOOL_OR, BlockType::Or, kNoFamily, true, false},
    {ID_TOOL_NOR, BlockType::Nor, kNoFamily, true, false},
    {ID_TOOL_XOR, BlockType::Xor, kNoFamily, true, false},
    {ID_TOOL_NOT, BlockType::Not, kNoFamily, true, false},
    {ID_TOOL_ZINPUT, BlockType::ZInput, R::FAMILY_Z, false, false},
    {ID_TOOL_VINPUT, BlockType::VInput, R::FAMILY_V, false, false},
    {ID_TOOL_AT, BlockType::AtInput, R::FAMILY_AT, false, true},
    {ID_TOOL_AQ, BlockType::AqOutput, R::FAMILY_AQ, false, true},
    {ID_TOOL_DR, BlockType::DataRegister, R::FAMILY_DR, true, true},
    {ID_TOOL_AS, BlockType::AddSubtract, R::FAMILY_AS, true, true},
    {ID_TOOL_MD, BlockType::MulDiv, R::FAMILY_MD, true, true},
    {ID_TOOL_PID, BlockType::Pid, R::FAMILY_PID, true, true},
    {ID_TOOL_MX, BlockType::Multiplexer, R::FAMILY_MX, true, true},
    {ID_TOOL_AR, BlockType::Ramp, R::FAMILY_AR, true, true},
    {ID_TOOL_MU, BlockType::Modbus, R::FAMILY_MU, true, true},
    {ID_TOOL_BL, BlockType::TruthTable, kNoFamily, true, true},
};

} // namespace

// Scans the table from the top and gives the row itself, not a copy. The table is constant and
// lives as long as the program, so the caller may keep the pointer and must not free it.
// ID_TOOL_TIMER, for example, stops at the nineteenth row, which pairs BlockType::Timer with
// FAMILY_TIMER. For the numbered function blocks the row's family must stay the one NumberFamilyOf
// returns for the same type.
const PaletteTool* FindPaletteTool(unsigned command)
{
    // The loop variable has to be a reference: with a copy, the address returned below would point
    // at a local that is gone after the return.
    for (const PaletteTool& tool : kPaletteTools) {
        // Each command has one row, so the order of rows does not affect the result; were a
        // command entered twice, the later row would never be reached.
        if (tool.command == command)
            return &tool;
    }
    // A command without a row ends here, so callers need a null test before reading the tool.
    return nullptr;
}
