#pragma once
// The parameter records of the function elements travel one element a frame
// with relays of newer firmware: "FR"/"FW" with the kind letter for T, C, G,
// R, H, P, L and S, "GR"/"GW" with the two letters for AS, MD, PI, MX, AR
// and MU, the element number as two hexadecimal digits after the letters.
// The data characters of a write request and of the read's reply lie at the
// same positions, so one field list per kind serves both directions.
//
// Some fields do not come back as they went (the frames carry less than the
// records hold): a timer's byte 1 is a decimal pair; a clock's weekday 7
// goes out as 0 and a 0 comes back as 7; a counter of mode 7 or 8 and a PWM
// element keep only what their form carries; an HMI screen's 0 comes back
// as ' ' unless it follows the 0xFF of a user glyph.
#include "core/Types.h"

class CLadderGrid;

// Element kinds are the codes of operands/OperandKinds.h (kKindTimer ...).

// The write request of element `number` of the kind from its record: the
// command index to send it with (the C record of mode 8 and the stepped P
// record take their long forms), or 0 when the kind has no element frame or
// the number is outside the kind's frames (nothing written). An H write first
// turns every 0 of the program's screen that does not follow 0xFF into ' ';
// with firmware 3.09 or lower it sends a "W" or "O" field of the screen as
// six blanks.
int BuildElementWrite(BYTE* frame, CLadderGrid& grid, int kind, int number, float firmware);
// The read request: its command index, 0 when there is none.
int BuildElementRead(BYTE* frame, int kind, int number);
// Reads the reply of `length` bytes into the element's record (with the
// counter's extra byte and the HMI screen); the fields the reply is too
// short for keep their bytes. FALSE, and nothing changed, for a kind or a
// number without frames.
BOOL DecodeElementReply(const BYTE* reply, int length, CLadderGrid& grid, int kind, int number);

// The gain and offset of analog input 1 to 8: "AW" + channel + data, and
// the "AR" read of the channel, whose reply carries the data from byte 7.
int BuildAnalogInputWrite(BYTE* frame, CLadderGrid& grid, int channel);
int BuildAnalogInputRead(BYTE* frame, int channel);
BOOL DecodeAnalogInputReply(const BYTE* reply, int length, CLadderGrid& grid, int channel);
inline constexpr int kAnalogInputChannels = 8;
