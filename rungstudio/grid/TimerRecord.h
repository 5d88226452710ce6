#pragma once
// The rules of a timer record as the element dialog edits it. A record is
// 10 bytes: 0 its number | 0x80; 1 the mode (high nibble, 0 to 7) and the
// time base (low nibble, 1 to 4); 2, 3 and 6 the preset (a constant as four
// BCD digits in bytes 2 and 3, or an operand: operands/UnsignedOperand.h); 4
// and 5 the reset contact (a contact letter and its number, or 'L' 'o' for
// none). A timer in mode 7 is paired with the next one: both records hold
// mode 7 and the second's number as their reset contact.
#include "operands/OperandField.h"
#include "core/CString.h"
#include "core/Types.h"

#include <vector>

inline constexpr int kTimerCount = 31;
inline constexpr int kCompactTimerCount = 15;
inline constexpr int kTimerRecordSize = 10;
inline constexpr int kTimerPairMode = 7;
// Byte offsets in a timer record.
inline constexpr int kTimerModeByte = 1;
inline constexpr int kTimerPresetCodeByte = 2;
inline constexpr int kTimerPresetKindByte = 3;
inline constexpr int kTimerResetLetterByte = 4;
inline constexpr int kTimerResetNumberByte = 5;
inline constexpr int kTimerPresetNumberByte = 6;

// Record `number` (1 to 31) of a timer block (a spare byte, then the
// records); nullptr when the block does not hold it.
BYTE* TimerRecordOf(std::vector<BYTE>& block, int number);

inline int TimerMode(const BYTE* record) { return record[kTimerModeByte] >> 4; }
inline int TimerTimeBase(const BYTE* record) { return record[kTimerModeByte] & 0x0F; }
void SetTimerMode(BYTE* record, int mode);
void SetTimerTimeBase(BYTE* record, int timeBase);
// The preset's three bytes (2, 3 and 6) as one operand field
// (operands/UnsignedOperand.h), and back.
OperandField TimerPresetField(const BYTE* record);
void SetTimerPresetField(BYTE* record, const OperandField& field);

// Pairs timer `number` with the next (both records mode 7, reset contact
// T of the next number). The last timer has no next: FALSE, nothing changes.
BOOL PairTimers(std::vector<BYTE>& block, int number, int lastNumber);
// Ends the pair that timer `number` starts: it and its partner go back to
// mode 1. A timer that is not paired leaves both records as they are.
void SplitTimerPair(std::vector<BYTE>& block, int number);

// The mask of a constant preset in a time base: 0.01 s "##.##", 0.1 s
// "###.#", else "####".
CString PresetMaskOfTimeBase(int timeBase);
// A preset text under a mask as four BCD digits in two bytes: the
// fraction is padded to the mask's decimals, the whole part to the rest
// ("12.3" under "##.##" gives 0x12 0x30, "5" under "####" 0x00 0x05).
void PresetTextToBcd(const CString& text, const CString& mask, BYTE& high, BYTE& low);
// A current value in time-base steps as the page shows it: four digits,
// with the point of a 0.01 s or 0.1 s base while the text has fewer than
// five characters (123 in 0.01 s: "01.23").
CString TimerValueText(int value, int timeBase);
