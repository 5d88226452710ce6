/*
 * Answers whether a record still matches a new program by keeping a private grid, filled with the
 * defaults of one model code, and comparing the leading bytes of a record with those of the
 * same-numbered record there.
 */
#include "grid/CUntouchedElements.h"

#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"

#include <cstring>

namespace {

// The record bytes from byte 1 that tell whether the user set the element.
int ComparedBytes(int kind)
{
    switch (kind) {
    case kKindTimer: return 5;        // mode, preset, reset contact
    case kKindCounter: return 9;
    case kKindCompare: return 7;
    case kKindClock: return 7;
    case kKindPwm: return 55;         // mode, eight steps, the three sources
    case kKindDataLink: return 4;
    case kKindModbus: return 9;
    case kKindShift: return 4;
    case kKindAddSub: return 10;
    case kKindMulDiv: return 10;
    case kKindPid: return 20;
    case kKindMux: return 17;
    case kKindRamp: return 27;
    case kKindAnalogIn: return 4;
    }
    // Kinds without a case, such as kKindHmi and kKindDataReg, get 0, which makes IsUntouched
    // answer FALSE for them.
    return 0;
}

BYTE* RecordOf(CLadderGrid& grid, int kind, int number)
{
    return kind == kKindAnalogIn ? grid.m_AnalogInTable.Record(number) : grid.ElementRecord(kind, number);
}

} // namespace

CUntouchedElements::CUntouchedElements(int modelCode) : m_pDefaults(std::make_unique<CLadderGrid>())
{
    // The model code must be in place before the tables are filled, since the comparators' default
    // inputs depend on it.
    m_pDefaults->m_byModelCode = BYTE(modelCode);
    m_pDefaults->InitElementTables();
}

CUntouchedElements::~CUntouchedElements() = default;

BOOL CUntouchedElements::IsUntouched(CLadderGrid& grid, int kind, int number) const
{
    const int count = ComparedBytes(kind);
    const BYTE* record = RecordOf(grid, kind, number);
    const BYTE* defaults = RecordOf(*m_pDefaults, kind, number);
    // Byte 0 is skipped because it holds only the record's number; the null checks must precede
    // memcmp.
    return count > 0 && record && defaults && std::memcmp(record + 1, defaults + 1, size_t(count)) == 0;
}
