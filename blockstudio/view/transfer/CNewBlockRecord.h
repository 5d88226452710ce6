#pragma once
// The block record that a relay of newer firmware takes for one function
// block ("DW"): its header, its class and kind letters, its register number
// and the fixed fields of its kind. The input operand slots are written
// afterwards by the view (CTamblePCView::FillNewInputSlots) with the slot
// index given here.
#include "core/Types.h"

class CItemBase;

struct NewRecordIndexes {
    int slots = 0; // command index whose slot table the inputs use
    int send = 0;  // command index the record is sent with
};

class CNewBlockRecord {
public:
    // Writes bytes 0-10 and the fixed fields of the block's kind into the
    // record, a buffer of at least 256 bytes filled with '0'. Both indexes
    // are 0, and the fields are not written, for a block without a record.
    static NewRecordIndexes Write(const CItemBase& block, BYTE* record);

private:
    static NewRecordIndexes WriteLogic(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteTruthTable(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteTimer(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteCounter(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteClock(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteCompare(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteAddMul(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WritePid(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteMux(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteRamp(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteRegister(const CItemBase& block, BYTE* record);
    static NewRecordIndexes WriteModbus(const CItemBase& block, BYTE* record);
};
