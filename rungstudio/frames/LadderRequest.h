#pragma once
// The envelope of the ladder's program frames: the header with the current
// station number and brand character, the command letters, the numbers that
// follow them, and the checksum and ETX at the request length the ladder's
// command table gives the frame's index (whichever table is in use).
#include "core/Types.h"

// Header and letters; the position after the letters.
int StartLadderRequest(BYTE* frame, const char* letters);
// Two upper-case hexadecimal digits of value (0-255) at pos.
void PutHexNumber(BYTE* frame, int pos, int value);
// Two decimal digits of value (0-99) at pos.
void PutDecimalNumber(BYTE* frame, int pos, int value);
// Checksum and ETX at the request length of the ladder command index.
void FinishLadderRequest(BYTE* frame, int commandIndex);
// Lengths in the ladder's table; 0 for an index outside it.
int LadderRequestLength(int commandIndex);
int LadderReplyLength(int commandIndex);
