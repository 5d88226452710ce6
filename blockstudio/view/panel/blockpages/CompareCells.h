#pragma once
// The analog comparator's page: Ax on line 1, Ay on line 2 (modes 0-2 only),
// the reference G on line 3, each in volts.
namespace CompareCells {
constexpr int kLetter = 13;           // 'G', then the number in 14-15
constexpr int kNumber = 14;
constexpr int kAxLabel = 17;          // "Ax="
constexpr int kAxFirst = 20;
constexpr int kAxLast = 24;
constexpr int kAxUnit = 25;
constexpr int kAyLabel = 33;          // "Ay="
constexpr int kAyFirst = 36;
constexpr int kAyLast = 40;
constexpr int kAyUnit = 41;
constexpr int kRefLabel = 49;         // 'G', '=' at 51
constexpr int kRefEquals = 51;
constexpr int kRefFirst = 52;
constexpr int kRefLast = 56;
constexpr int kRefUnit = 57;
} // namespace CompareCells
