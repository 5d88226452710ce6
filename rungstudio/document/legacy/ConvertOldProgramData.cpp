/*
 * Rewrites a grid holding the old relay layout into the current one, in place and in four steps:
 * cell text and links, element records, HMI lines, then slot comments. One-digit operand numbers
 * gain a second place, digit characters in the records become values, and slot texts go into the
 * note lists by type. The steps work on separate parts of the grid, so none needs another's
 * result. The whole may run only once on a grid, because a second pass would take converted data
 * for old data.
 */
#include "document/legacy/ConvertOldProgramData.h"

#include "grid/CLadderGrid.h"

#include "protocol/HexDigits.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

const int kOldRows = 200;
const int kOldRowWidth = 12;
const int kOldCellWidth = 3;
const int kOldRecords = 15;
const int kOldScreens = 15;
const int kScreenLineLength = 16;
const int kOldLineUsed = 12;

// One comment slot group: its comment type and its number of slots.
struct SlotGroup {
    int type;
    int slots;
};
// The groups in the order they lie in the slots.
const SlotGroup kSlotGroups[] = {{1, 12}, {4, 8}, {8, 15}, {6, 15}, {9, 15}, {11, 15},
                                 {10, 15}, {12, 15}, {2, 12}, {5, 12}, {13, 1}, {14, 8}};
const int kZCommentType = 3;

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The character put in front of a one-digit operand number.
char InsertedDigit(char letterOrWire)
{
    // After a letter the new place is part of a number, so '0'; a wire is carried on with '-';
    // anything else gets a blank.
    return IsLetter(letterOrWire) ? '0' : letterOrWire == '-' ? '-' : ' ';
}

BYTE DigitValueByte(BYTE c)
{
    return BYTE(HexDigitValue(char(c)));
}

// A source operand's number: a blank or 'o' marks "no source" and stays.
void ConvertSourceNumber(BYTE& number)
{
    if (number != ' ' && number != 'o')
        number = DigitValueByte(number);
}

void ConvertGrid(CLadderGrid& grid)
{
    // The old cells are copied out first because the target overlaps them: cell 0 writes four
    // bytes, and byte 3 is still the first of old cell 1.
    std::vector<char> text(grid.m_Text, grid.m_Text + kOldRows * kOldRowWidth);
    std::vector<BYTE> link(grid.m_Link, grid.m_Link + kOldRows * kOldRowWidth);
    for (int row = 0; row < kOldRows; ++row)
        for (int cell = 0; cell < 4; ++cell) {
            const char* old = &text[size_t(row * kOldRowWidth + cell * kOldCellWidth)];
            const BYTE* oldLink = &link[size_t(row * kOldRowWidth + cell * kOldCellWidth)];
            char* cellText = grid.m_Text + row * 16 + cell * kCellWidth;
            BYTE* cellLink = grid.m_Link + row * 16 + cell * kCellWidth;
            // In cells 0 to 2 the letter comes first, so I1- becomes I01-; in the last cell it
            // comes second, so -Q1 becomes -Q01.
            if (cell < 3) {
                const char converted[4] = {old[0], InsertedDigit(old[0]), old[1], old[2]};
                std::memcpy(cellText, converted, 4);
            } else {
                const char converted[4] = {old[0], old[1], InsertedDigit(old[1]), old[2]};
                std::memcpy(cellText, converted, 4);
            }
            std::memcpy(cellLink, oldLink, 3);
            cellLink[3] = 0;
        }
}

BYTE KindCode(BYTE letter)
{
    switch (letter) {
    case 'A': return 0xF3;
    case 'V': return 0xF2;
    case 'T': return 0xF4;
    case 'C': return 0xF5;
    }
    return letter;
}

void ConvertRecords(CLadderGrid& grid)
{
    for (int number = 1; number <= kOldRecords; ++number) {
        BYTE* timer = grid.m_TimerTable.Record(number);
        ConvertSourceNumber(timer[5]);
        BYTE* counter = grid.m_CounterTable.Record(number);
        // With 8 in the high half of byte 1, bytes 5 and 7 stay as they were read.
        if ((counter[1] >> 4) != 8) {
            ConvertSourceNumber(counter[5]);
            ConvertSourceNumber(counter[7]);
        }
        BYTE* compare = grid.m_CompareTable.Record(number);
        compare[4] = DigitValueByte(compare[4]);
        compare[5] = DigitValueByte(compare[5]);
        compare[6] = KindCode(compare[6]);
        compare[7] = KindCode(compare[7]);
        BYTE* link = grid.m_LinkTable.Record(number);
        link[3] = DigitValueByte(link[3]);
    }
    BYTE* pwm = grid.m_PwmTable.Record(1);
    pwm[1] = BYTE(pwm[1] + 0x10);
    // Each pair is a letter and its number; after 'L' the number becomes the 'o' that marks no
    // source.
    for (int pair = 50; pair <= 54; pair += 2)
        pwm[pair + 1] = pwm[pair] == 'L' ? BYTE('o') : DigitValueByte(pwm[pair + 1]);
}

// Moves the bytes from `from` to the end of the old line one place right
// and puts '0' at `from`.
void WidenNumberAt(BYTE* line, int from)
{
    // The byte at place 11 ends at place 12, which fits because a line has 16 bytes.
    if (from < kOldLineUsed)
        std::memmove(line + from + 1, line + from, size_t(kOldLineUsed - from));
    line[from] = '0';
}

void ConvertHmiLine(BYTE* line)
{
    if (line[0] == 0xF0 || line[0] == 0xF1) {
        WidenNumberAt(line, 2);
        return;
    }
    // A mark at place 11, the last one looked at, leads to writes no further than place 15, still
    // inside the line.
    for (int i = 0; i < kOldLineUsed; ++i) {
        if (line[i] != 0xF2)
            continue;
        switch (line[i + 1]) {
        case 'T':
        case 'C':
            // The digit moves over the next byte and the rest stays put: T5 and a blank become
            // T05.
            line[i + 3] = line[i + 2];
            line[i + 2] = '0';
            break;
        case 'A':
            WidenNumberAt(line, i + 2);
            // A3 becomes A03#, the '#' replacing the byte that followed the number.
            line[i + 4] = '#';
            break;
        case 'I':
        case 'M':
        case 'X':
        case 'Z':
            WidenNumberAt(line, i + 2);
            break;
        }
    }
}

void ConvertHmiScreens(CLadderGrid& grid)
{
    for (int screen = 0; screen < kOldScreens; ++screen)
        for (int line = 0; line < 4; ++line)
            ConvertHmiLine(grid.m_HmiScreens[screen] + line * kScreenLineLength);
}

void MoveSlotComment(CLadderGrid& grid, int type, int key, const char* slot)
{
    // The length stops at 12, so a slot filled that far needs no ending zero.
    const CString text(slot, int(strnlen(slot, 12)));
    if (text.IsEmpty())
        return;
    CElemNoteList* list = grid.m_pElemNotes->FindList(type);
    if (!list)
        list = grid.m_pElemNotes->AddList(type);
    list->SetText(key, text);
}

// The slots in the order I, X, Q, Y, M, T, C, R, G, H, P, L, then Z.
void MoveSlotComments(CLadderGrid& grid)
{
    int firstSlot[sizeof kSlotGroups / sizeof kSlotGroups[0]];
    int slot = 0;
    // Running sums give each group's first slot: 0, 12, 20, 35 and so on up to 135.
    for (size_t g = 0; g < sizeof kSlotGroups / sizeof kSlotGroups[0]; ++g) {
        firstSlot[g] = slot;
        slot += kSlotGroups[g].slots;
    }
    // Indexes into kSlotGroups. A missing list is added at its type's first text, so this order
    // also decides the order in which lists are added.
    const int handlingOrder[] = {0, 8, 1, 9, 3, 2, 4, 6, 5, 7, 10, 11};
    for (int g : handlingOrder)
        for (int key = 0; key < kSlotGroups[g].slots; ++key)
            MoveSlotComment(grid, kSlotGroups[g].type, key, grid.m_OldCommentSlots[firstSlot[g] + key]);
    for (int key = 0; key < CLadderGrid::kOldZCommentSlotCount; ++key)
        MoveSlotComment(grid, kZCommentType, key, grid.m_OldZCommentSlots[key]);
}

} // namespace

void ConvertOldProgramData(CLadderGrid& grid)
{
    ConvertGrid(grid);
    ConvertRecords(grid);
    ConvertHmiScreens(grid);
    MoveSlotComments(grid);
}
