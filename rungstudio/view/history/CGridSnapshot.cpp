// Taking and restoring one undo step. Both directions name the same parts
// through one list, so they cannot drift apart.
#include "view/history/CGridSnapshot.h"

#include <cstring>
#include <type_traits>

namespace {

// T is deduced from both arguments, so a part whose type or array size differs between snapshot
// and grid does not compile. Arrays arrive by reference, which makes sizeof cover the whole block.
template <class T>
void CopyPart(T& to, const T& from)
{
    static_assert(std::is_trivially_copyable_v<T>, "an undo step holds plain data only");
    std::memcpy(&to, &from, sizeof to);
}

// Calls copy(snapshot part, grid part) for every part of a step.
template <class Snapshot, class Grid, class Copy>
void ForEachPart(Snapshot& snapshot, Grid& grid, Copy copy)
{
    // A member added to CGridSnapshot needs a line here too: without it Take leaves that member
    // unset and RestoreInto leaves the grid's part as it was.
    copy(snapshot.m_CursorMap, grid.m_CursorMap);
    copy(snapshot.m_nLineCount, grid.m_nLineCount);
    copy(snapshot.m_Text, grid.m_Text);
    copy(snapshot.m_Link, grid.m_Link);
    copy(snapshot.m_LineFlags, grid.m_LineFlags);
    copy(snapshot.m_TimerTable, grid.m_TimerTable);
    copy(snapshot.m_CounterTable, grid.m_CounterTable);
    copy(snapshot.m_CounterExtra, grid.m_CounterExtra);
    copy(snapshot.m_CompareTable, grid.m_CompareTable);
    copy(snapshot.m_RtcTable, grid.m_RtcTable);
    copy(snapshot.m_HmiTable, grid.m_HmiTable);
    copy(snapshot.m_LinkTable, grid.m_LinkTable);
    copy(snapshot.m_PwmTable, grid.m_PwmTable);
    copy(snapshot.m_CommentText, grid.m_CommentText);
    copy(snapshot.m_HmiScreens, grid.m_HmiScreens);
    copy(snapshot.m_AnalogInTable, grid.m_AnalogInTable);
    copy(snapshot.m_AddSubTable, grid.m_AddSubTable);
    copy(snapshot.m_MulDivTable, grid.m_MulDivTable);
    copy(snapshot.m_MuxTable, grid.m_MuxTable);
    copy(snapshot.m_RampTable, grid.m_RampTable);
    copy(snapshot.m_PidTable, grid.m_PidTable);
    copy(snapshot.m_ShiftRecord, grid.m_ShiftRecord);
    copy(snapshot.m_DataRegTable, grid.m_DataRegTable);
    copy(snapshot.m_AnalogOutTable, grid.m_AnalogOutTable);
    copy(snapshot.m_ModbusTable, grid.m_ModbusTable);
}

} // namespace

void CGridSnapshot::Take(const CLadderGrid& grid)
{
    ForEachPart(*this, grid, [](auto& mine, const auto& theirs) { CopyPart(mine, theirs); });
}

// Replaces the listed parts only; the caller has to rebuild what depends on them, as
// ShowRestoredStep does with the usage tables and scroll sizes.
void CGridSnapshot::RestoreInto(CLadderGrid& grid) const
{
    // The list hands over the snapshot part first in both directions, so the arguments are swapped
    // here to write into the grid.
    ForEachPart(*this, grid, [](const auto& mine, auto& theirs) { CopyPart(theirs, mine); });
}
