// The fields of the element pages as the page writers place them.
#include "view/panel/elements/ElementFields.h"

#include <stdexcept>

namespace ElementFields {

namespace {

using S = Step;

constexpr unsigned kTimeModes = kWeekdayModes;
// Modes 1 and 2 only. Mode 3 is left out as well, because its date fields cover the same cells
// under kDateMode.
constexpr unsigned kNotMode4 = 1u << 1 | 1u << 2;
constexpr unsigned kMode4 = 1u << 4;

// Block layout: the name's kind letter at (2,13).
constexpr Field kBlockTimer[] = {
    {0, 4, 4, S::Mode, 0, 6}, {1, 2, 2, S::TimeBase}, {2, 4, 8, S::Value}, {2, 13, 13, S::Name}, {3, 0, 2, S::Input},
};
constexpr Field kBlockCounter[] = {
    {0, 4, 4, S::Mode, 0, 8},   {1, 0, 2, S::Input},      {1, 5, 10, S::Value}, {2, 5, 10, S::Value},
    {2, 13, 13, S::Name},       {3, 0, 2, S::Input},      {3, 5, 10, S::Value},
};
constexpr Field kBlockCompare[] = {
    {0, 4, 4, S::Mode, 0, 7}, {1, 5, 9, S::Value}, {2, 5, 9, S::Value}, {2, 13, 13, S::Name}, {3, 5, 9, S::Value},
};
constexpr Field kBlockHmi[] = {{0, 4, 4, S::Mode, 1, 2}, {2, 13, 13, S::Name}};
constexpr Field kBlockLink[] = {
    {0, 4, 4, S::Mode, 1, 2},  {1, 2, 2, S::LinkCount}, {1, 4, 4, S::LinkFamily}, {1, 5, 6, S::LinkFirst},
    {2, 13, 13, S::Name},      {3, 5, 6, S::LinkWord},
};
// The inputs of rows 1 to 3 share one step, so FieldOf reaches the second and third only when it
// is given their row.
constexpr Field kBlockPwm[] = {
    {0, 4, 4, S::Mode, 1, 2}, {0, 11, 11, S::PwmSet},    {1, 0, 2, S::Input},        {1, 15, 15, S::PwmOutput},
    {2, 0, 2, S::Input},      {2, 5, 9, S::CappedValue}, {2, 13, 13, S::Name},       {3, 0, 2, S::Input},
    {3, 5, 9, S::CappedValue},
};
// Several entries cover the same cells with different steps, and the mode bits decide between
// them: (2,5) and (2,6) are the hours in modes 1, 2 and 4 but the month in mode 3. The masks of
// such a pair must not overlap. Mode 0 is in neither mask, which leaves the mode digit and the
// name.
constexpr Field kBlockClock[] = {
    {0, 5, 6, S::Weekday, 0, 0, kWeekdayModes}, {0, 5, 6, S::Value, 0, 0, kDateMode},
    {0, 8, 9, S::Weekday, 0, 0, kWeekdayModes}, {0, 8, 9, S::Value, 0, 0, kDateMode},
    {1, 2, 2, S::Mode, 0, 4},
    {2, 5, 6, S::Hours, 0, 0, kTimeModes},      {2, 5, 6, S::Month, 0, 0, kDateMode},
    {2, 8, 9, S::Minutes, 0, 0, kTimeModes},    {2, 8, 9, S::Day, 0, 0, kDateMode},
    {2, 13, 13, S::Name},
    {3, 5, 6, S::Hours, 0, 0, kTimeModes},      {3, 5, 6, S::Month, 0, 0, kDateMode},
    {3, 8, 9, S::Minutes, 0, 0, kTimeModes},    {3, 8, 9, S::Day, 0, 0, kDateMode},
};
constexpr Field kBlockRamp[] = {
    {0, 2, 2, S::Mode, 1, 2},    {0, 4, 9, S::SignedValue}, {1, 0, 2, S::Input}, {1, 4, 9, S::SignedValue},
    {1, 12, 14, S::Operand},     {2, 0, 2, S::Input},       {2, 4, 9, S::SignedValue}, {2, 13, 13, S::Name},
    {3, 4, 9, S::SignedValue},
};
// Serves both AS and MD. Column 4 is the sign, columns 5 to 9 the five digits that 32767 needs.
constexpr Field kBlockAddSub[] = {
    {1, 4, 9, S::CappedValue}, {1, 12, 14, S::Operand}, {2, 4, 9, S::CappedValue}, {2, 13, 13, S::Name},
    {3, 4, 9, S::CappedValue},
};
constexpr Field kBlockPid[] = {
    {0, 2, 2, S::Digit, 0, 3}, {1, 4, 10, S::PidValue}, {1, 12, 14, S::Operand}, {2, 4, 10, S::PidValue},
    {2, 13, 13, S::Name},      {3, 4, 10, S::UnsignedValue},
};
constexpr Field kBlockMux[] = {
    {0, 2, 2, S::Digit, 0, 3}, {0, 4, 9, S::SignedValue}, {1, 0, 2, S::Input}, {1, 4, 9, S::SignedValue},
    {2, 0, 2, S::Input},       {2, 4, 9, S::SignedValue}, {2, 13, 13, S::Name}, {3, 4, 9, S::SignedValue},
};
// The number in row 1 is split into two fields because its first digit stops at 7 while the second
// is a full hexadecimal digit, so the pair reaches 7F at most.
constexpr Field kBlockModbus[] = {
    {0, 4, 4, S::Mode, 1, 5},  {1, 7, 7, S::Digit, 0, 7}, {1, 8, 8, S::HexDigits}, {2, 5, 8, S::HexDigits},
    {2, 13, 13, S::Name},      {3, 5, 8, S::Operand},
};
constexpr Field kBlockShift[] = {
    {1, 2, 2, S::ShiftCount}, {2, 0, 2, S::Input}, {2, 4, 4, S::ShiftFamily}, {2, 5, 6, S::ShiftFirst},
    {2, 13, 13, S::Name},
};
// The page's only field. There is no Name entry, so asking FieldOf for one in this list throws.
constexpr Field kDataRegister[] = {{2, 5, 10, S::DataRegister}};

// Labelled layout: the name's kind letter at (0,13).
constexpr Field kLabelledTimer[] = {{0, 13, 13, S::Name}, {2, 4, 8, S::Value}, {2, 9, 11, S::TimeUnit}};
constexpr Field kLabelledCounter[] = {
    {0, 13, 13, S::Name}, {1, 4, 9, S::Value}, {2, 4, 9, S::Value}, {3, 4, 9, S::Value},
};
constexpr Field kLabelledAddSub[] = {
    {0, 13, 13, S::Name}, {1, 4, 9, S::CappedValue}, {2, 4, 9, S::CappedValue}, {3, 4, 9, S::CappedValue},
};
constexpr Field kLabelledCompare[] = {
    {0, 13, 13, S::Name}, {1, 4, 8, S::Value}, {2, 4, 8, S::Value}, {3, 4, 8, S::Value},
};
// Mode 4 shifts row 3 one column to the right. Cell (3,5) ends the weekday in modes 1 and 2, ends
// the value in mode 3 and starts the hours in mode 4, so a cell names its field only together with
// the mode.
constexpr Field kLabelledClock[] = {
    {0, 8, 9, S::Weekday, 0, 0, kMode4},       {0, 13, 13, S::Name},
    {2, 4, 5, S::Weekday, 0, 0, kNotMode4},    {2, 4, 5, S::Value, 0, 0, kDateMode},
    {2, 7, 8, S::Hours, 0, 0, kNotMode4},      {2, 7, 8, S::Month, 0, 0, kDateMode},
    {2, 10, 11, S::Minutes, 0, 0, kNotMode4},  {2, 10, 11, S::Day, 0, 0, kDateMode},
    {3, 4, 5, S::Weekday, 0, 0, kNotMode4},    {3, 4, 5, S::Value, 0, 0, kDateMode},
    {3, 5, 6, S::Hours, 0, 0, kMode4},
    {3, 7, 8, S::Hours, 0, 0, kNotMode4},      {3, 7, 8, S::Month, 0, 0, kDateMode},
    {3, 8, 9, S::Minutes, 0, 0, kMode4},
    {3, 10, 11, S::Minutes, 0, 0, kNotMode4},  {3, 10, 11, S::Day, 0, 0, kDateMode},
    {3, 11, 12, S::Seconds, 0, 0, kMode4},
};
constexpr Field kLabelledPid[] = {
    {0, 13, 13, S::Name},       {1, 4, 10, S::PidValue},      {1, 13, 14, S::Operand}, {1, 15, 15, S::Digit, 0, 3},
    {2, 4, 10, S::PidValue},    {3, 4, 10, S::UnsignedValue},
};
constexpr Field kLabelledRamp[] = {
    {0, 4, 10, S::SignedValue}, {0, 13, 13, S::Name},        {1, 4, 10, S::SignedValue},
    {2, 4, 10, S::SignedValue}, {3, 4, 10, S::SignedValue},
};
constexpr Field kLabelledMux[] = {
    {0, 4, 10, S::SignedValue}, {0, 13, 13, S::Name},        {1, 4, 10, S::SignedValue},
    {1, 15, 15, S::Digit, 0, 3}, {2, 4, 10, S::SignedValue}, {3, 4, 10, S::SignedValue},
};
constexpr Field kLabelledModbus[] = {
    {0, 13, 13, S::Name}, {1, 4, 4, S::Digit, 0, 7}, {1, 5, 5, S::HexDigits}, {2, 4, 7, S::HexDigits},
    {3, 4, 7, S::Operand},
};

// N comes from the array itself, so a field added to a table needs no count changed elsewhere. The
// pointer stays valid because the tables have static storage.
template <std::size_t N>
FieldList ListOf(const Field (&fields)[N])
{
    return {fields, N};
}

} // namespace

// The prefix matters for R and S alone: DR is the register page, AR the ramp and any other R the
// clock; AS takes the table it shares with MD, any other S the shift.
FieldList BlockFields(char prefix, char kind)
{
    switch (kind) {
    case 'T': return ListOf(kBlockTimer);
    case 'C': return ListOf(kBlockCounter);
    case 'G': return ListOf(kBlockCompare);
    case 'H': return ListOf(kBlockHmi);
    case 'L': return ListOf(kBlockLink);
    case 'P': return ListOf(kBlockPwm);
    case 'D': return ListOf(kBlockAddSub);
    case 'I': return ListOf(kBlockPid);
    case 'X': return ListOf(kBlockMux);
    case 'U': return ListOf(kBlockModbus);
    case 'R':
        return prefix == 'D' ? ListOf(kDataRegister) : prefix == 'A' ? ListOf(kBlockRamp) : ListOf(kBlockClock);
    case 'S': return prefix == 'A' ? ListOf(kBlockAddSub) : ListOf(kBlockShift);
    default: return {nullptr, 0};
    }
}

// H, L and P have no entry here and get the empty list, over which a loop runs zero times.
FieldList LabelledFields(char prefix, char kind)
{
    switch (kind) {
    case 'T': return ListOf(kLabelledTimer);
    case 'C': return ListOf(kLabelledCounter);
    case 'G': return ListOf(kLabelledCompare);
    case 'D':
    case 'S': return ListOf(kLabelledAddSub);
    case 'I': return ListOf(kLabelledPid);
    case 'X': return ListOf(kLabelledMux);
    case 'U': return ListOf(kLabelledModbus);
    case 'R': return prefix == 'A' ? ListOf(kLabelledRamp) : ListOf(kLabelledClock);
    default: return {nullptr, 0};
    }
}

// UnsignedValue counts too although it is never negative: its first cell is still kept as a sign
// place, so a field starting at column 4 has its digits from column 5.
bool HasSignCell(Step step)
{
    return step == S::CappedValue || step == S::SignedValue || step == S::PidValue || step == S::UnsignedValue;
}

// The first match wins and the mode bits are not looked at, so the order of a table matters. In
// the PID block's table PidValue without a row gives row 1; the value below it needs row 2 passed.
// The reference points into the static table.
const Field& FieldOf(FieldList list, Step step, int row)
{
    for (const Field& field : list)
        if (field.step == step && (row < 0 || field.row == row))
            return field;
    throw std::logic_error("an element page writes a field its field table lacks");
}

} // namespace ElementFields
