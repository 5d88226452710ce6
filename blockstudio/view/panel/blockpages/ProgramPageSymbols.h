#pragma once
// The symbol a function block shows inside its frame on the program
// editing page: letters and line pieces by the block's type and mode.
class CItemBase;
class CPanelState;

// The mode the symbol follows: that of timers, counters, clocks,
// comparators and AR blocks; 0 for every other block.
int ProgramPageMode(const CItemBase& block);

// Writes the block's symbol into the cells inside its frame.
void WriteProgramSymbol(CPanelState& panel, const CItemBase& block);
