// The relay's two limits on a program, the number of function blocks and
// the program memory, as placing a block meets them and as the status bar
// shows them.
#include "view/CTamblePCView.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/Globals.h"

namespace {
const int kFreeBlocksPane = 6;

// The logic, timing and function blocks of the palette, the edge blocks
// among them although they cost nothing.
bool IsLimitedType(int type)
{
    return (type >= BlockType::Pulse && type <= BlockType::Not) || type == BlockType::DataRegister
        || (type >= BlockType::AddSubtract && type <= BlockType::Ramp) || type == BlockType::Modbus
        || type == BlockType::TruthTable;
}
} // namespace

// The new block's own memory counts: a diagram at 5999 units has no room
// for a block of 23.
BOOL CTamblePCView::FitsProgramLimits(const CItemBase& block)
{
    if (!IsLimitedType(block.m_nType))
        return TRUE;
    m_nFunctionBlocks = m_Resources.CountFunctionBlocks();
    if (m_nFunctionBlocks >= g_nBlockLimit)
        return FALSE;
    m_nProgramMemory = m_Resources.EstimateProgramMemory();
    return m_nProgramMemory + m_Resources.ProgramMemoryOf(block) <= CResourceUsage::kProgramMemoryBudget;
}

void CTamblePCView::ShowFreeFunctionBlocks()
{
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    CString text;
    text.Format("%d", g_nBlockLimit - m_Resources.CountFunctionBlocks());
    main->SetStatusText(kFreeBlocksPane, text);
}
