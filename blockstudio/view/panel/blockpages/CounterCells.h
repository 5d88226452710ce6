#pragma once
// The counter's page: the count on line 1 and the preset on line 2; in the
// interval mode (7) the gate time on line 1 and the two limits below.
namespace CounterCells {
constexpr int kLetter = 13;           // 'C', then the number in 14-15
constexpr int kNumber = 14;
constexpr int kCurrent = 20;          // while running
constexpr int kPresetLabel = 33;
constexpr int kPresetEquals = 35;
constexpr int kPresetFirst = 36;
constexpr int kPresetLast = 41;
// Interval mode.
constexpr int kTimeLabel = 17;        // 'T', '=' at 19
constexpr int kTimeEquals = 19;
constexpr int kTimeFirst = 20;
constexpr int kTimeLast = 24;
constexpr int kTimeUnit = 25;         // "Sec" 25-27
constexpr int kUpperLabel = 33;       // 'C', the upper mark, '='
constexpr int kUpperFirst = 36;
constexpr int kUpperLast = 41;
constexpr int kLowerLabel = 49;
constexpr int kLowerFirst = 52;
constexpr int kLowerLast = 57;
} // namespace CounterCells
