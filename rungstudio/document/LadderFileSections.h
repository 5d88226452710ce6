#pragma once
// The sections of the ladder program file that the current and the old
// layout share, each one field list for writing and reading.
#include "core/Types.h"

class CArchive;
class CLadderGrid;
class CProgramRecordIO;

// Bytes of one element record group: the T and C records, the counter's
// extra byte, then the G, R, H, L and analog-input records of one number.
inline constexpr int kElementGroupBytes = 71;
inline constexpr int kDisplayLineFlags = 800;

// A counted text: one length byte n and n characters. Written: the text,
// cut to maxChars. Read: all n characters are taken from the file, and at
// most bufferSize - 1 of them kept, terminated.
void ExchangeCountedText(CProgramRecordIO& io, char* buffer, int bufferSize, int maxChars);

// The grid's first `pairs` text and link bytes, one pair after another.
void ExchangeGridPairs(CProgramRecordIO& io, CLadderGrid& grid, int pairs);
// The 800 line flags; reading adds the comment lines to m_nLineCount.
void ExchangeLineFlags(CProgramRecordIO& io, CLadderGrid& grid);
// The element record groups 1 to `count`.
void ExchangeElementGroups(CProgramRecordIO& io, CLadderGrid& grid, int count);
// The comment texts of the 800 display lines, then the eight program
// information texts.
void ExchangeCommentAndInfoTexts(CProgramRecordIO& io, CLadderGrid& grid);

// The password: four characters with bit 7 set, "%04X" of the password.
// Reading keeps the value only when the password-set flag is not 0.
void ExchangePassword(CProgramRecordIO& io, CLadderGrid& grid);
// The model byte, password flag, password, spare byte and comment-line
// count that open both layouts. Reading sets the document's model code.
void ExchangeProgramHead(CProgramRecordIO& io, CLadderGrid& grid, int& modelCode);
// Seven relay settings as signed bytes, in the file order.
void NarrowSettings(const CLadderGrid& grid, signed char bytes[7]);
void WidenSettings(CLadderGrid& grid, const signed char bytes[7]);
