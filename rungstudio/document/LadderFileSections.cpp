/*
 * Moves the shared sections of a program file between the grid and the archive. The direction of
 * CProgramRecordIO decides whether a call fills the grid or writes from it, so the order of the io
 * calls is the file layout, and changing it breaks reading of existing files. Values that need
 * another form in the file are packed before the shared call and unpacked after it.
 * ExchangeProgramHead comes first, since it supplies the model code when reading.
 */
#include "document/LadderFileSections.h"

#include "grid/CLadderGrid.h"

#include "document/ProgramRecordIO.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Added to the model byte and the password characters when writing, and masked off when reading.
const BYTE kMarkBit = 0x80;
const int kPasswordChars = 4;
const int kCountDigits = 3;
// Settings in file order: elements 2, 4, 7, 6, 5, 3 and 1.
const int kSettingFileOrder[7] = {1, 3, 6, 5, 4, 2, 0};

// The number the leading characters spell in the base, stopping at the
// first character that is not a digit of it.
int LeadingNumber(const char* text, int length, int base)
{
    // "0A3F" in base 16 gives 2623 and "12x" in base 10 gives 12; text without a leading digit
    // gives 0.
    int value = 0;
    for (int i = 0; i < length; ++i) {
        // The cast matters because toupper and isdigit are undefined for negative char values.
        const int c = std::toupper(static_cast<unsigned char>(text[i]));
        const int digit = std::isdigit(c) ? c - '0' : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    return value;
}

} // namespace

void ExchangeCountedText(CProgramRecordIO& io, char* buffer, int bufferSize, int maxChars)
{
    if (io.IsStoring()) {
        // strnlen stops at bufferSize, so a full buffer without a terminator is not overrun. The
        // length must fit one byte, so maxChars may not exceed 255.
        const int length = std::min(int(strnlen(buffer, size_t(bufferSize))), maxChars);
        char count = char(length);
        io.Byte(count);
        io.Bytes(buffer, UINT(length));
        return;
    }
    char count = 0;
    io.Byte(count);
    // Read as unsigned, so a count byte of 0xC8 means 200 and not -56.
    const int length = static_cast<unsigned char>(count);
    std::vector<char> text(size_t(length) + 1, '\0');
    // The whole text is consumed even when the buffer is smaller; otherwise the next field would
    // start in the middle of it.
    io.Bytes(text.data(), UINT(length));
    const int kept = std::min(length, bufferSize - 1);
    std::memcpy(buffer, text.data(), size_t(kept));
    buffer[kept] = '\0';
}

void ExchangeGridPairs(CProgramRecordIO& io, CLadderGrid& grid, int pairs)
{
    // The grid keeps text and links in separate arrays while the file interleaves them: pair 3
    // takes bytes 6 and 7.
    std::vector<BYTE> bytes(size_t(pairs) * 2);
    if (io.IsStoring())
        for (int i = 0; i < pairs; ++i) {
            bytes[size_t(2 * i)] = BYTE(grid.m_Text[i]);
            bytes[size_t(2 * i + 1)] = grid.m_Link[i];
        }
    io.Bytes(bytes.data(), UINT(bytes.size()));
    if (!io.IsStoring())
        for (int i = 0; i < pairs; ++i) {
            grid.m_Text[i] = char(bytes[size_t(2 * i)]);
            grid.m_Link[i] = bytes[size_t(2 * i + 1)];
        }
}

void ExchangeLineFlags(CProgramRecordIO& io, CLadderGrid& grid)
{
    io.Bytes(grid.m_LineFlags, kDisplayLineFlags);
    // This adds to the count, so m_nLineCount must hold its base beforehand; Serialize sets 300
    // before the sections are read.
    if (!io.IsStoring())
        grid.m_nLineCount += grid.CountCommentLines();
}

void ExchangeElementGroups(CProgramRecordIO& io, CLadderGrid& grid, int count)
{
    // Records are numbered from 1 but m_CounterExtra is indexed from 0. Seven records of 10 bytes
    // and the extra byte make the 71 of kElementGroupBytes.
    for (int number = 1; number <= count; ++number) {
        io.Bytes(grid.m_TimerTable.Record(number), 10);
        io.Bytes(grid.m_CounterTable.Record(number), 10);
        io.Bytes(&grid.m_CounterExtra[number - 1], 1);
        io.Bytes(grid.m_CompareTable.Record(number), 10);
        io.Bytes(grid.m_RtcTable.Record(number), 10);
        io.Bytes(grid.m_HmiTable.Record(number), 10);
        io.Bytes(grid.m_LinkTable.Record(number), 10);
        io.Bytes(grid.m_AnalogInTable.Record(number), 10);
    }
}

void ExchangeCommentAndInfoTexts(CProgramRecordIO& io, CLadderGrid& grid)
{
    // An empty text still takes its length byte, so the number of texts must stay fixed.
    for (auto& line : grid.m_CommentText)
        for (char* text : line)
            ExchangeCountedText(io, text, kCommentTextSize, kCommentTextSize);
    for (int i = 0; i < CLadderGrid::kProgramInfoCount; ++i)
        ExchangeCountedText(io, grid.m_ProgramInfo[i], CLadderGrid::kProgramInfoSizes[i],
                            CLadderGrid::kProgramInfoSizes[i]);
}

void ExchangePassword(CProgramRecordIO& io, CLadderGrid& grid)
{
    char text[kPasswordChars + 1] = {};
    if (io.IsStoring()) {
        char printed[16];
        // Only the first four digits are stored, so the password must fit 0xFFFF. 2623 prints as
        // "0A3F" and is written as the bytes B0 C1 B3 C6.
        std::snprintf(printed, sizeof printed, "%04X", unsigned(grid.m_nPassword));
        for (int i = 0; i < kPasswordChars; ++i)
            text[i] = char(BYTE(printed[i]) | kMarkBit);
    }
    io.Bytes(text, kPasswordChars);
    if (io.IsStoring())
        return;
    for (char& c : text)
        c = char(BYTE(c) & ~kMarkBit);
    // The password was written as four hexadecimal digits and is read back
    // as such; a file of decimal digits reads as before.
    text[kPasswordChars] = '\0';
    // The four bytes are consumed whatever the flag says; with a flag of 0 the grid's password
    // stays as it was.
    if (grid.m_byPasswordSet != 0)
        grid.m_nPassword = LeadingNumber(text, kPasswordChars, 16);
}

void ExchangeProgramHead(CProgramRecordIO& io, CLadderGrid& grid, int& modelCode)
{
    if (io.IsStoring()) {
        grid.m_byModelCode = BYTE(modelCode);
        // A code of 0x14 is written as 0x94. The sum only sets the top bit while codes stay below
        // 0x80.
        grid.m_byModelCodeMarked = BYTE(modelCode + kMarkBit);
        // Brings the flag into line with the password before both are written; a flag that is
        // already nonzero keeps its value.
        if (grid.m_nPassword > 0 && grid.m_byPasswordSet == 0)
            grid.m_byPasswordSet = 1;
        else if (grid.m_nPassword == 0)
            grid.m_byPasswordSet = 0;
    }
    io.Bytes(&grid.m_byModelCodeMarked, 1);
    if (!io.IsStoring()) {
        grid.m_byModelCode = BYTE(grid.m_byModelCodeMarked & ~kMarkBit);
        modelCode = grid.m_byModelCode;
    }
    // Must precede ExchangePassword, which tests this flag when reading.
    io.Bytes(&grid.m_byPasswordSet, 1);
    ExchangePassword(io, grid);
    io.Bytes(&grid.m_byHeaderSpare, 1);

    // The count is written from the line flags, so it always has three digits.
    char count[kCountDigits + 1] = {};
    // The limit of 999 keeps the text within three digits and its terminator; 12 lines give "012".
    if (io.IsStoring())
        std::snprintf(count, sizeof count, "%03d", std::min(grid.CountCommentLines(), 999));
    io.Bytes(count, kCountDigits);
    if (!io.IsStoring())
        grid.m_nCommentLineCount = LeadingNumber(count, kCountDigits, 10);
}

void NarrowSettings(const CLadderGrid& grid, signed char bytes[7])
{
    // File byte 0 takes setting 1 and byte 6 takes setting 0. Values outside -128 to 127 do not
    // survive the narrowing.
    for (int i = 0; i < 7; ++i)
        bytes[i] = static_cast<signed char>(grid.m_RelaySettings[kSettingFileOrder[i]]);
}

void WidenSettings(CLadderGrid& grid, const signed char bytes[7])
{
    // Uses the same order table as NarrowSettings, so each byte returns to its own setting, sign
    // included.
    for (int i = 0; i < 7; ++i)
        grid.m_RelaySettings[kSettingFileOrder[i]] = bytes[i];
}
