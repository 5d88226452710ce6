#pragma once
// The block record that a relay of older firmware takes for one function
// block ("DW"): the first three characters of the block's name, its class
// and kind characters and the fixed fields of its kind. The input operands
// are written afterwards by the record builder (FillOldInputSlots) with
// the slot index given here; the comparator's fixed analog channels after
// them.
#include "core/Types.h"
#include "view/transfer/RecordIndexes.h"

class CItemBase;

class COldBlockRecord {
public:
    // A record is built in a zeroed buffer whose first bytes are '0'.
    static constexpr int kFilledBytes = 40;

    // Writes bytes 0-11 and the fixed fields of the block's kind into the
    // record, a buffer filled with '0'. Both indexes are 0, and nothing is
    // written, for a block that such a relay has no record for.
    static RecordIndexes Write(const CItemBase& block, BYTE* record);
    // The analog channels that some comparator modes compare, written over
    // whatever the inputs put there.
    static void WriteFixedChannels(const CItemBase& block, BYTE* record);

private:
    static RecordIndexes WriteLogic(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteTimer(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteCounter(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteClock(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteCompare(const CItemBase& block, BYTE* record);
};
