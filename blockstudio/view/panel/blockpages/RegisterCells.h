#pragma once
// The data register's page: its name on line 0, the current value on line 1
// while running, its name again and the set value on line 2.
namespace RegisterCells {
constexpr int kName = 12;             // "DR" and the number "%.2X", 12-15
constexpr int kCurrentEnd = 27;       // while running
constexpr int kLabel = 33;            // a copy of 12-15, '=' at 37
constexpr int kEquals = 37;
constexpr int kSetBlank = 38;         // blanked before a source is shown
constexpr int kSetFirst = 39;
constexpr int kSetEnd = 43;           // the "%.5d" text ends here
constexpr int kSetLast = 44;
} // namespace RegisterCells
