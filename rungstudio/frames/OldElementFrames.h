#pragma once
// The parameter records of relays of older firmware (2.5 and lower): 15
// elements of T, C, G, R and H, one PWM element and 8 data links, one
// element a frame ("FR"/"FW", the kind letter and the number as two
// hexadecimal digits, data from position 10). The frames are shorter than
// the newer ones: operand numbers of one character, register references of
// one letter and one digit, HMI lines of 12 characters.
//
// A read leaves some record bytes as the raw characters of the reply (the
// operand numbers, a comparator's kinds, a data link's number) for the
// conversion of an older program to turn into values; a write encodes from
// the current record layout.
#include "core/Types.h"

class CLadderGrid;

// A request and the bytes of it that go out: some older writes are shorter
// than the request length of the command index they are exchanged under.
struct OldElementRequest {
    int nCommandIndex = 0;   // 0: nothing to send
    int nLength = 0;
};

// Elements 1 to this number of T, C, G, R and H travel.
inline constexpr int kOldElementCount = 15;

// The write of element `number` of the kind from its record (a counter of
// mode 8 and a clock of mode 3 take their long forms; an HMI screen's lines
// are cut to 12 characters, and a 0 of a plain line becomes ' ' in the
// screen itself). Nothing to send for a kind or number without frames.
OldElementRequest BuildOldElementWrite(BYTE* frame, CLadderGrid& grid, int kind, int number);
// The read request: its command index, 0 when there is none.
int BuildOldElementRead(BYTE* frame, int kind, int number);
// The reply of `length` bytes into the element's record (and screen); the
// fields the reply is too short for keep their bytes. FALSE, and nothing
// changed, for a kind or number without frames.
BOOL DecodeOldElementReply(const BYTE* reply, int length, CLadderGrid& grid, int kind, int number);

// The 12 characters an older relay keeps of a 16-byte HMI line: inline
// fields shortened to the older widths (or blanked where they do not fit
// or the relay has none), whole-line fields without their third byte, a
// glyph escape that would lose its index blanked; 0 goes out as ' '.
void ConvertHmiLineForOldRelay(const BYTE* line, BYTE* out);
