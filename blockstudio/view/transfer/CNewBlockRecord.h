#pragma once
// The block record that a relay of newer firmware takes for one function
// block ("DW"): its header, its class and kind letters, its register number
// and the fixed fields of its kind. The input operand slots are written
// afterwards by the record builder (FillNewInputSlots) with the slot
// index given here.
#include "core/Types.h"
#include "view/transfer/RecordIndexes.h"

class CItemBase;

class CNewBlockRecord {
public:
    // Writes bytes 0-10 and the fixed fields of the block's kind into the
    // record, a buffer of at least 256 bytes filled with '0'. Both indexes
    // are 0, and the fields are not written, for a block without a record.
    static RecordIndexes Write(const CItemBase& block, BYTE* record);

private:
    static RecordIndexes WriteLogic(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteTruthTable(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteTimer(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteCounter(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteClock(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteCompare(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteAddMul(const CItemBase& block, BYTE* record);
    static RecordIndexes WritePid(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteMux(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteRamp(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteRegister(const CItemBase& block, BYTE* record);
    static RecordIndexes WriteModbus(const CItemBase& block, BYTE* record);
};
