#pragma once
// Whether the program has room for the clipboard's blocks: free operands
// and numbers of every family the blocks take one from, the relay's
// function-block limit, its program memory and its fast counters. A paste
// is all or nothing, so the whole buffer is added up before anything is
// inserted.
#include "models/CResourceTable.h"

class CItemBase;

// The family a pasted block takes its name or number from; -1 for none.
int PasteFamilyOf(const CItemBase& block);
// A counter that counts a fast input of its own (modes above 5 but 8).
bool IsFastCounter(const CItemBase& block);

struct PasteTotals {
    int functionBlocks = 0;
    int memory = 0;
    int fastCounters = 0;
    int families[CResourceTable::FAMILY_COUNT] = {};   // numbers the buffer asks of each family
};

// The program's totals with the clipboard's blocks added.
PasteTotals AddClipboardTo(int functionBlocks, int memory, int fastCounters);
// The totals fit the table's free numbers (as many as are both counted
// free and unmarked), the block limit, the memory budget and the fast
// counters the model allows.
bool PasteFits(const PasteTotals& totals, const CResourceTable& table, int blockLimit, int memoryBudget,
               int fastCounterAllowance);
