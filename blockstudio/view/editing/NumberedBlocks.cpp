/*
 * Ties a numbered function block to its allocation family and to the field that holds its number.
 * Both switches cover the same eleven type codes, so a type with a family also has a field; a new
 * numbered type must be added to both. A number is drawn from the family's operand table, then
 * stored by the caller through the field pointer.
 */
#include "view/editing/NumberedBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "models/CResourceTable.h"

#include <algorithm>

int NumberFamilyOf(int type)
{
    switch (type) {
    case BlockType::Timer: return CResourceTable::FAMILY_TIMER;
    case BlockType::Counter: return CResourceTable::FAMILY_COUNTER;
    case BlockType::Rtc: return CResourceTable::FAMILY_RTC;
    case BlockType::AnalogCompare: return CResourceTable::FAMILY_COMPARE;
    case BlockType::DataRegister: return CResourceTable::FAMILY_DR;
    case BlockType::AddSubtract: return CResourceTable::FAMILY_AS;
    case BlockType::MulDiv: return CResourceTable::FAMILY_MD;
    case BlockType::Pid: return CResourceTable::FAMILY_PID;
    case BlockType::Multiplexer: return CResourceTable::FAMILY_MX;
    case BlockType::Ramp: return CResourceTable::FAMILY_AR;
    case BlockType::Modbus: return CResourceTable::FAMILY_MU;
    default: return -1;
    }
}

int* NumberFieldOf(CItemBase& block)
{
    // The casts are unchecked: m_nType must match the object's real class. The pointer aims into
    // the block and dies with it.
    switch (block.m_nType) {
    case BlockType::Timer: return &static_cast<CTimer&>(block).m_nNumber;
    case BlockType::Counter: return &static_cast<CCounter&>(block).m_nNumber;
    case BlockType::Rtc: return &static_cast<CRTC&>(block).m_nNumber;
    case BlockType::AnalogCompare: return &static_cast<CAnalogCompare&>(block).m_nNumber;
    case BlockType::DataRegister: return &static_cast<CDR&>(block).m_nNumber;
    // One class serves both types, yet their numbers come from separate families.
    case BlockType::AddSubtract: case BlockType::MulDiv: return &static_cast<CArithmeticBlock&>(block).m_nNumber;
    case BlockType::Pid: return &static_cast<CPID&>(block).m_nNumber;
    case BlockType::Multiplexer: return &static_cast<CMX&>(block).m_nNumber;
    case BlockType::Ramp: return &static_cast<CAR&>(block).m_nNumber;
    case BlockType::Modbus: return &static_cast<CMU&>(block).m_nNumber;
    default: return nullptr;
    }
}

const int* NumberFieldOf(const CItemBase& block)
{
    // The cast picks the non-const overload, which only takes an address; without it this function
    // would call itself forever.
    return NumberFieldOf(const_cast<CItemBase&>(block));
}

int TakeLowestFreeNumber(COperandFamily& numbers)
{
    const int number = numbers.FindLowestFree();
    if (number == 0)
        return 0;
    numbers.SetUsed(number, TRUE);
    // The count is kept apart from the used marks: 3 becomes 2, while 0 stays 0.
    numbers.m_nFree = std::max(0, numbers.m_nFree - 1);
    return number;
}
