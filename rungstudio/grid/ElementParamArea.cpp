/*
 * Moves parameter records between the grid's separate tables and one flat byte area. A single slot
 * list gives each kind's offset, block size and table, and the functions below find their ranges
 * through it. Packing fills the whole area, while reading and writing handle one kind's block,
 * addressed from the block's own start. The copied length is limited by both the block and the
 * table, so neither is overrun.
 */
#include "grid/ElementParamArea.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"

#include <algorithm>
#include <cstring>

namespace {

// Points into the grid's own table, so a copy to pBytes changes the program and the pointer lasts
// only as long as the grid.
struct TableBytes {
    BYTE* pBytes;
    int nCount;
};

template <int Count, int Size>
TableBytes BytesOf(ElementParamTable<Count, Size>& table)
{
    return {table.Bytes(), table.kByteCount};
}

struct AreaSlot {
    int nKind;
    ElementParamBlock block;
    TableBytes (*table)(CLadderGrid& grid);
};

// The analog input settings ride along in the area for the transfers'
// sake; no page edits them, so they are never written back.
const int kCarriedOnly = -1;

// The blocks adjoin without gaps and the last ends at 8620 + 200 = 8820, which is kParamAreaSize;
// resizing one means moving all later offsets.
const AreaSlot kSlots[] = {
    {kKindTimer, {0, 400}, [](CLadderGrid& g) { return BytesOf(g.m_TimerTable); }},
    {kKindCounter, {400, 400}, [](CLadderGrid& g) { return BytesOf(g.m_CounterTable); }},
    {kKindCompare, {800, 400}, [](CLadderGrid& g) { return BytesOf(g.m_CompareTable); }},
    {kKindClock, {1200, 400}, [](CLadderGrid& g) { return BytesOf(g.m_RtcTable); }},
    {kKindHmi, {1600, 400}, [](CLadderGrid& g) { return BytesOf(g.m_HmiTable); }},
    {kKindDataLink, {2000, 400}, [](CLadderGrid& g) { return BytesOf(g.m_LinkTable); }},
    {kCarriedOnly, {2400, 200}, [](CLadderGrid& g) { return BytesOf(g.m_AnalogInTable); }},
    {kKindPwm, {2600, 400}, [](CLadderGrid& g) { return BytesOf(g.m_PwmTable); }},
    {kKindAddSub, {3000, 800}, [](CLadderGrid& g) { return BytesOf(g.m_AddSubTable); }},
    {kKindMulDiv, {3800, 800}, [](CLadderGrid& g) { return BytesOf(g.m_MulDivTable); }},
    {kKindMux, {4600, 400}, [](CLadderGrid& g) { return BytesOf(g.m_MuxTable); }},
    {kKindRamp, {5000, 600}, [](CLadderGrid& g) { return BytesOf(g.m_RampTable); }},
    {kKindPid, {5600, 500}, [](CLadderGrid& g) { return BytesOf(g.m_PidTable); }},
    {kKindShift, {6100, 20}, [](CLadderGrid& g) { return BytesOf(g.m_ShiftRecord); }},
    {kKindDataReg, {6120, 2500}, [](CLadderGrid& g) { return BytesOf(g.m_DataRegTable); }},
    {kKindModbus, {8620, 200}, [](CLadderGrid& g) { return BytesOf(g.m_ModbusTable); }},
};

// The counters' one extra byte each lies in the counter block after the
// records, one byte per counter.
const int kCounterExtraOffset = 350;

const AreaSlot* SlotOf(int kind)
{
    for (const AreaSlot& slot : kSlots)
        if (slot.nKind == kind)
            return &slot;
    return nullptr;
}

// Record bytes a block holds after its spare byte.
int RecordBytesIn(const AreaSlot& slot, const TableBytes& table)
{
    // The spare byte costs one: a 400-byte block carries at most 399 record bytes, and less when
    // the table is smaller.
    return std::min(slot.block.nBytes - 1, table.nCount);
}

} // namespace

ElementParamBlock ElementParamBlockOf(int kind)
{
    // kCarriedOnly is turned away before the search, since -1 would otherwise match the analog
    // input slot and expose its block for editing.
    const AreaSlot* slot = kind == kCarriedOnly ? nullptr : SlotOf(kind);
    return slot ? slot->block : ElementParamBlock{0, 0};
}

void PackElementParamArea(CLadderGrid& grid, BYTE* area)
{
    // Clearing first gives the spare bytes and the unused block ends their 0.
    std::memset(area, 0, kParamAreaSize);
    for (const AreaSlot& slot : kSlots) {
        const TableBytes table = slot.table(grid);
        std::memcpy(area + slot.block.nOffset + 1, table.pBytes, size_t(RecordBytesIn(slot, table)));
    }
    // Comes after the loop, so the extra bytes are laid over the finished counter block, at 400 +
    // 350 = 750 in the area.
    std::memcpy(area + SlotOf(kKindCounter)->block.nOffset + kCounterExtraOffset, grid.m_CounterExtra,
                sizeof grid.m_CounterExtra);
}

void ReadElementParamBlock(CLadderGrid& grid, int kind, BYTE* block)
{
    const AreaSlot* slot = kind == kCarriedOnly ? nullptr : SlotOf(kind);
    if (!slot)
        return;
    const TableBytes table = slot->table(grid);
    // Byte 0 of the block and the bytes past the records keep what the caller had there.
    std::memcpy(block + 1, table.pBytes, size_t(RecordBytesIn(*slot, table)));
}

void WriteElementParamBlock(CLadderGrid& grid, int kind, const BYTE* block)
{
    const AreaSlot* slot = kind == kCarriedOnly ? nullptr : SlotOf(kind);
    if (!slot)
        return;
    const TableBytes table = slot->table(grid);
    // Replaces every record the block reaches, number bytes included, so the block must hold the
    // complete set of records and not just the edited one.
    std::memcpy(table.pBytes, block + 1, size_t(RecordBytesIn(*slot, table)));
    if (kind == kKindCounter)
        std::memcpy(grid.m_CounterExtra, block + kCounterExtraOffset, sizeof grid.m_CounterExtra);
}
