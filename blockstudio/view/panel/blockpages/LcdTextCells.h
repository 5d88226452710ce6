#pragma once
// The pages of HMI, PWM, shift and data-link blocks.
namespace HmiCells {
constexpr int kName = 0;              // "HMI" and the name's last two characters
constexpr int kModeLabel = 17;        // "Mode:"
constexpr int kMode = 22;             // '1' displayed, '2' not
constexpr int kNo = 32;               // "No" when not displayed
constexpr int kDisplay = 35;          // "Display"
} // namespace HmiCells

namespace PwmCells {
constexpr int kName = 0;              // "PWM" and the name's last two characters
constexpr int kMode = 8;              // "Mode:%d"
constexpr int kSet = 17;              // "SET" and the channel at 21
constexpr int kChannel = 21;
constexpr int kOutput = 24;           // "Out:Q0%d"
constexpr int kTpLabel = 33;          // "TP" and the channel, '=' at 36
constexpr int kTtLabel = 49;
constexpr int kLabelEquals = 3;       // from the label's first cell
constexpr int kTpFirst = 37;          // five cells
constexpr int kTtFirst = 53;
constexpr int kValueCells = 5;
} // namespace PwmCells

namespace ShiftCells {
constexpr int kName = 0;              // "Shift" and the name's last two characters
constexpr int kTypeLabel = 33;        // "Type:"
constexpr int kKind = 38;             // the operand letter: the kind field
constexpr int kFirst = 39;
constexpr int kRange = 41;            // the range mark
constexpr int kLastKind = 42;
constexpr int kLast = 43;
constexpr int kCountLabel = 50;       // "Num:"
constexpr int kCount = 54;            // the count field (its first digit)
} // namespace ShiftCells

namespace DataLinkCells {
constexpr int kIo = 0;                // "I/O"
constexpr int kName = 4;              // "Link" and the name's last two characters
constexpr int kModeLabel = 17;        // "Mode:"
constexpr int kDirection = 22;        // '1' own station, '2' a chosen group
constexpr int kCountLabel = 24;       // "Num:"
constexpr int kCount = 28;
constexpr int kKind = 35;             // the operand letter
constexpr int kLocalFirst = 36;       // the first local number ends at 37
constexpr int kLocalFirstEnd = 37;
constexpr int kArrow = 38;
constexpr int kWord = 39;             // 'W'
constexpr int kRemoteFirst = 40;      // the first remote number, 40-41
constexpr int kRemoteFirstEnd = 41;
constexpr int kLastKind = 51;
constexpr int kLocalLast = 52;
constexpr int kLastArrow = 54;
constexpr int kLastWord = 55;
constexpr int kRemoteLast = 56;
} // namespace DataLinkCells
