#pragma once
// The timer's page: its number, the running value on line 1, the preset and
// its time base on line 2; a twin timer (mode 6) has its second number at
// the top right and its second preset on line 3.
namespace TimerCells {
constexpr int kLetter = 13;           // 'T', then the number "%.2X" in 14-15
constexpr int kNumber = 14;
constexpr int kCurrent = 20;          // while running
constexpr int kPresetLabel = 33;      // 'T' (mode 6: the on-time mark 33-34)
constexpr int kPresetLabelTail = 34;
constexpr int kPresetEquals = 35;
constexpr int kPresetFirst = 36;
constexpr int kPresetLast = 40;
constexpr int kBase = 41;             // the unit word 41-43: the time base field
// Mode 6.
constexpr int kTwinLetter = 10;       // the first number at 10-12
constexpr int kTwinNumber = 11;
constexpr int kOffLabel = 49;         // the off-time mark 49-50 and '=' at 51
constexpr int kOffLabelTail = 50;
constexpr int kOffEquals = 51;
constexpr int kPreset2First = 52;
constexpr int kPreset2Last = 56;
constexpr int kBase2 = 57;            // the second unit word 57-59
} // namespace TimerCells
