#pragma once
// What the diagram takes of the relay: the operands and function-block
// numbers booked in the document's allocation table, the function blocks
// counted against the model's limit and the program memory they fill.
// Reads the diagram and the document of the view it serves.
class CItemBase;
class CTamblePCView;

class CResourceUsage {
public:
    explicit CResourceUsage(CTamblePCView& view) : m_View(view) {}
    CResourceUsage(const CResourceUsage&) = delete;
    CResourceUsage& operator=(const CResourceUsage&) = delete;

    // Recomputes the document's operand allocation table, its count of
    // counters in modes 6 and 7, and the function-block and byte totals from
    // the diagram.
    void RebuildResourceUsage();
    // Blocks that count against g_nBlockLimit, and the relay program memory
    // in units the diagram takes (against kProgramMemoryBudget); both walk
    // the blocks afresh.
    int CountFunctionBlocks() const;
    int EstimateProgramMemory() const;
    // Memory units one block takes; 0 for a block that is no function block.
    static int ProgramMemoryOf(const CItemBase& block);
    // Gives the document's allocation table back what the block takes: its
    // operand name, or its function-block numbers, and a counter's place
    // among the counters in modes 6 and 7. A free count grows only for a
    // mark that was set.
    void ReleaseBlockOperands(const CItemBase& block);
    static const int kProgramMemoryBudget = 6000;

private:
    CTamblePCView& m_View;
};
