#pragma once
// Where the fields of the HMI screen shown lie: the screen's record line
// under an LCD cell, and the columns of the line a field's parts use.
#include "view/CQM5LADDERView.h"

#include "grid/HmiScreenFields.h"
#include "hmi/CHmiScreenReader.h"

namespace HmiFieldLine {

inline constexpr int kColumns = CHmiScreenReader::kColumns;
// A value field's kind letter, element number and sub-field.
inline constexpr int kKindByte = 1;
inline constexpr int kNumberByte = 2;
inline constexpr int kSubFieldByte = 5;

// The 16 bytes of the shown screen's line that holds the cell; null when
// no screen is shown or the cell lies outside it.
inline const BYTE* LineOfCell(const CQM5LADDERView& v, int cell)
{
    if (v.m_nHmiScreen < 1 || v.m_nHmiScreen > CLadderGrid::kHmiScreenCount)
        return nullptr;
    if (cell < 0 || cell >= CHmiScreenReader::kCells)
        return nullptr;
    return v.m_HmiScreens[v.m_nHmiScreen - 1] + cell - cell % kColumns;
}

inline bool IsValueField(const BYTE* line, char kind)
{
    return line[0] == CHmiScreenReader::kParameterRow && char(line[kKindByte]) == kind;
}

// The element or operand number a field names: two hexadecimal digits.
inline int FieldNumber(const BYTE* digits)
{
    return CharDigitValue(char(digits[0])) * 16 + CharDigitValue(char(digits[1]));
}

} // namespace HmiFieldLine
