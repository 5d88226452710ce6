#pragma once
// The exchanges of the value polls while monitoring and the fields of their
// replies. A poll request is a fixed text of letters and hexadecimal digits;
// what came back is used, skipped (a "BR" read that failed its check while
// monitoring: that one value keeps what it was) or ends the poll (the
// transaction has reported the failure).
#include "core/Types.h"

enum class PollRead { Failed, Skipped, Read };

// The request of letters (closed at the command index's length) and its
// reply into the zeroed reply buffer (RELAY_FRAME_BUFFER_SIZE bytes).
PollRead ExchangePoll(const char* letters, int commandIndex, BYTE* reply);
// The request letters with an element number as two upper-case
// hexadecimal digits, and a suffix ("BRT" 0x1F -> "BRT1F", "HRAS" 5 "01"
// -> "HRAS0501").
void PollLetters(char* out, const char* head, int number, const char* tail = "");

// count decimal digits from reply[first], most significant first, each
// counted as its character - '0'.
int ReplyDigits(const BYTE* reply, int first, int count);
// A group of count characters read as a decimal integer; leading blanks
// are skipped.
int ReplyGroup(const BYTE* reply, int first, int count);
// A sign character ('-' negative) and five digits.
int ReplySigned(const BYTE* reply, int first);
// Whether the reply's ETX stands at the byte.
bool ReplyEndsAt(const BYTE* reply, int etxPos);
// The first ETX among the reply's first 20 bytes, -1 without one.
int FirstReplyEtx(const BYTE* reply);
