#pragma once
// The MODBUS block's page: slave ID on line 1, V1 on line 2 (a register or a
// four-digit constant), V2's register on line 3; all hexadecimal.
namespace ModbusCells {
constexpr int kName = 12;             // "MU" and the number, 12-15
constexpr int kIdLabel = 17;          // "ID="
constexpr int kId = 20;               // two hexadecimal digits
constexpr int kV1Label = 33;          // "V1="
constexpr int kV1 = 36;               // four cells
constexpr int kV2Label = 49;          // "V2="
constexpr int kV2Register = 52;       // "DR" 52-53, number 54-55
} // namespace ModbusCells
