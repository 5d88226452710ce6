#include "view/transfer/OldScreenRows.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr BYTE kFieldMarker = 0xF2;
constexpr int kLastMarkerAt = 12;

void Clear(BYTE* work, int from, int count)
{
    std::fill(work + from, work + from + count, BYTE(0));
}

// Drops work[at] by moving work[at + 1 .. last] one place down.
void Remove(BYTE* work, int at, int last)
{
    std::memmove(work + at, work + at + 1, size_t(last - at));
}

// Shrinks the value field whose marker is at l to the relay's form; a field
// too close to the row's end to fit is cleared.
void ShrinkField(BYTE* work, int l)
{
    switch (work[l + 1]) {
    case 'T':
        if (l > 7)
            return Clear(work, l, 5);
        work[l + 2] = work[l + 3];
        work[l + 3] = '#';
        work[l + 4] = '#';
        return;
    case 'C':
        if (l > 6)
            return Clear(work, l, 5);
        work[l + 2] = work[l + 3];
        work[l + 3] = '#';
        return;
    case 'A':
        if (l > 8)
            return Clear(work, l, 5);
        work[l + 2] = work[l + 3];
        work[l + 3] = '#';
        return Remove(work, l + 4, 15);
    case 'I': case 'Z': case 'M': case 'X': case 'N':
        if (l > 8)
            return Clear(work, l, 4);
        work[l + 2] = work[l + 3];
        return Remove(work, l + 3, 13);
    case 'O': case 'W': return Clear(work, l, 6);
    default: return;
    }
}

bool ShrinkFields(BYTE* work)
{
    bool marked = false;
    for (int l = 0; l <= kLastMarkerAt; ++l) {
        if (work[l] != kFieldMarker)
            continue;
        marked = true;
        ShrinkField(work, l);
    }
    return marked;
}

// A row that begins with a whole-row value field drops its third byte; the
// field's own bytes go as zeros.
void SendWholeRowField(const BYTE* row, BYTE* sent)
{
    sent[0] = row[0];
    sent[1] = row[1];
    std::copy(row + 3, row + 13, sent + 2);
    if (row[0] == 0xF0 && row[1] == 'O')
        std::fill(sent, sent + 6, BYTE(0));
    if (row[0] == 0xF1 && (row[1] == 'O' || row[1] == 'W'))
        std::fill(sent, sent + 4, BYTE(0));
}

} // namespace

void ConvertOldScreenRow(const BYTE* row, BYTE* sent)
{
    BYTE work[20] = {};
    std::copy(row, row + kOldScreenRowCells, work);
    if (ShrinkFields(work)) {
        std::replace(work, work + kOldScreenRowBytes, BYTE(0), BYTE(' '));
        std::copy(work, work + kOldScreenRowBytes, sent);
        return;
    }
    if (row[0] == 0xF0 || row[0] == 0xF1)
        return SendWholeRowField(row, sent);
    std::copy(row, row + kOldScreenRowBytes, sent);
    if (row[11] == 0xFF || row[11] == 0xFE)
        sent[11] = ' ';
}
