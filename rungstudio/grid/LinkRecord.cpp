/*
 * Reads and edits the packed bytes of a data link record in place. The direction and the count
 * share one byte, so each of their setters rewrites its own nibble and keeps the other. The first
 * link word is stored as packed decimal and converted to and from a block index.
 */
#include "grid/LinkRecord.h"
#include "grid/ModbusRecord.h"
#include "operands/OperandCodes.h"

namespace {

const int kFullMarkers = 63;
const int kCompactMarkers = 15;
const int kWordsPerBlock = 8;

} // namespace

int LinkDirection(const BYTE* record)
{
    return record[kLinkModeByte] & 0x0F;
}

int LinkCount(const BYTE* record)
{
    return record[kLinkModeByte] >> 4;
}

void SetLinkDirection(BYTE* record, int direction)
{
    record[kLinkModeByte] = BYTE((record[kLinkModeByte] & 0xF0) | (direction & 0x0F));
}

void SetLinkCount(BYTE* record, int count)
{
    record[kLinkModeByte] = BYTE((count << 4) | (record[kLinkModeByte] & 0x0F));
}

int LinkFamilyLast(char family, bool compact)
{
    switch (family) {
    case 'I':
    case 'X':
    case 'Y': return 12;
    case 'Q': return 8;
    case 'M': return compact ? kCompactMarkers : kFullMarkers;
    case 'N': return kFullMarkers;
    default: return 1;
    }
}

int LinkBlockFirstWord(int block)
{
    return kWordsPerBlock * block + 1;
}

int LinkWordBlock(const BYTE* record)
{
    // Taking 1 off first keeps a block's last word inside it: word 16 gives 15 / 8 = block 1,
    // while word 17 gives block 2.
    return (BcdToBinary(record[kLinkWordByte]) - 1) / kWordsPerBlock;
}

void SetLinkWordBlock(BYTE* record, int block)
{
    record[kLinkWordByte] = PackedDecimal(LinkBlockFirstWord(block));
}

int LinkStationBlock(int station)
{
    return station % kLinkWordBlocks;
}

bool ChooseLinkFamily(BYTE* record, char family)
{
    if (record[kLinkFamilyByte] == BYTE(family))
        return false;
    record[kLinkFamilyByte] = BYTE(family);
    // The old start could lie beyond the new family's end, as M 40 would in Q, which stops at 8.
    record[kLinkStartByte] = 1;
    return true;
}
