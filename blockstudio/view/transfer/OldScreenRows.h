#pragma once
// A relay of older firmware shows a text screen row in 12 bytes where the
// editor keeps 16 LCD codes: value fields shrink to the relay's shorter
// forms and codes it cannot show become blanks.
#include "core/Types.h"

constexpr int kOldScreenRowCells = 16;
constexpr int kOldScreenRowBytes = 12;

// The 12 bytes the relay takes for one row of 16 codes.
void ConvertOldScreenRow(const BYTE* row, BYTE* sent);
