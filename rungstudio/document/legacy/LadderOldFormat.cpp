// The ladder program file of format version 22 and earlier, read in the
// old layout and converted to the current one.
#include "document/CQM5LADDERDoc.h"
#include "document/LadderFileSections.h"
#include "document/legacy/ConvertOldProgramData.h"

#include "grid/CLadderGrid.h"

#include "core/CArchive.h"
#include "document/ProgramRecordIO.h"
#include "document/TableRecords.h"

#include <cstring>

namespace {

// 200 rows of 12 characters.
const int kOldGridPairs = 2400;
const int kOldRecords = 15;
const int kOldScreens = 15;
const int kOldLineChars = 12;
const int kOldUserGlyphs = 40;
const int kSlotTextMax = 13;

// Slot groups in file order: I, X, Q, Y, M, T, C, R, G, H, P, L, each as
// its first slot in the slot table and its number of slots.
struct FileSlotGroup {
    int firstSlot;
    int slots;
};
// The first slots follow the slot table, not the file: T is read after M but lies before it, at 20
// against 35. Together the groups cover slots 0 to 142 once each.
const FileSlotGroup kFileSlotGroups[] = {{0, 12},  {110, 12}, {12, 8},  {122, 12}, {35, 15}, {20, 15},
                                         {50, 15}, {80, 15},  {65, 15}, {95, 15},  {134, 1}, {135, 8}};

void ReadOldHmiScreens(CProgramRecordIO& io, CLadderGrid& grid)
{
    for (int screen = 0; screen < kOldScreens; ++screen)
        for (int line = 0; line < 4; ++line) {
            // Each 12-character line starts on a 16-byte step, where the conversion expects it and
            // has room to widen its numbers.
            BYTE* text = grid.m_HmiScreens[screen] + 16 * line;
            io.Bytes(text, kOldLineChars);
            for (int i = 0; i < kOldLineChars; ++i)
                if (text[i] == 0)
                    text[i] = ' ';
        }
}

void ReadSlotComments(CProgramRecordIO& io, CLadderGrid& grid)
{
    for (const FileSlotGroup& group : kFileSlotGroups)
        for (int slot = group.firstSlot; slot < group.firstSlot + group.slots; ++slot)
            ExchangeCountedText(io, grid.m_OldCommentSlots[slot], CLadderGrid::kOldCommentSlotSize, kSlotTextMax);
}

} // namespace

// Reads the sections strictly in file order, then converts. What follows the info texts is
// optional and read only while bytes are left, so a shorter file loads too.
void CQM5LADDERDoc::ReadOldFormat(CArchive& ar, CLadderGrid& grid)
{
    CProgramRecordIO io(ar);
    ExchangeProgramHead(io, grid, m_nModelCode);
    signed char settings[7];
    // Fills the array before the reads, so settings that a shorter file lacks keep these values.
    NarrowSettings(grid, settings);
    io.Bytes(&settings[0], 2);
    ExchangeGridPairs(io, grid, kOldGridPairs);
    ExchangeLineFlags(io, grid);
    if (grid.m_nLineCount > kDisplayLineFlags)
        io.ThrowDamaged();
    ExchangeElementGroups(io, grid, kOldRecords);
    // The last of these bytes, 55, is also the last one the conversion changes in this record.
    io.Bytes(grid.m_PwmTable.Record(1), 56);
    ReadOldHmiScreens(io, grid);
    // Both tables are cleared because a file without the Z texts would otherwise have leftovers
    // turned into comments.
    std::memset(grid.m_OldCommentSlots, 0, sizeof grid.m_OldCommentSlots);
    std::memset(grid.m_OldZCommentSlots, 0, sizeof grid.m_OldZCommentSlots);
    ReadSlotComments(io, grid);
    ExchangeCommentAndInfoTexts(io, grid);
    if (io.HasBytesLeft())
        io.Bytes(&settings[2], 3);
    if (io.HasBytesLeft()) {
        io.Bytes(&settings[5], 2);
        for (auto& slot : grid.m_OldZCommentSlots)
            ExchangeCountedText(io, slot, CLadderGrid::kOldCommentSlotSize, kSlotTextMax);
    }
    if (io.HasBytesLeft())
        io.Bytes(grid.m_UserGlyphs, kOldUserGlyphs * CLadderGrid::kUserGlyphSize);
    // Cleared even when no table records follow, so that none from before remain.
    grid.m_TableRecords.clear();
    if (io.HasBytesLeft())
        ExchangeTableRecords(io, grid.m_TableRecords);
    WidenSettings(grid, settings);
    // Runs after the last read, because it rewrites the old layout that the reads fill.
    ConvertOldProgramData(grid);
    TakeModelOfFile(grid);
}
