/*
 * Keeps a shift element's run of coils inside its family when the family or first coil changes.
 */
#include "grid/ShiftRecord.h"

#include <algorithm>

int ShiftFamilyLast(char family)
{
    switch (family) {
    case 'Q': return 8;
    case 'Y': return 12;
    case 'M':
    case 'N': return 63;
    default: return 0;
    }
}

int ShiftCountLimit(char family, int first)
{
    // Q from 6 gives 8 - 6 + 1 = 3 coils, M from 1 is cut from 63 to 8, and Q from 9 gives 0.
    return std::clamp(ShiftFamilyLast(family) - first + 1, 0, kShiftMaxCount);
}

void ChooseShiftFamily(BYTE* record, char family)
{
    record[kShiftFamilyByte] = BYTE(family);
    record[kShiftFirstByte] = 1;
}

void SetShiftFirst(BYTE* record, int first)
{
    record[kShiftFirstByte] = BYTE(first);
    if (record[kShiftCountByte] > ShiftCountLimit(char(record[kShiftFamilyByte]), first))
        record[kShiftCountByte] = 1;
}
