#pragma once
// The way from typed Chinese text to user 16 x 16 glyphs: the text comes in
// the double-byte code of the user's system (Big5 in Taiwan, else GB2312),
// Big5 is turned into GB2312 through the conversion table, and each GB2312
// character's picture is taken from the LCD font file.
#include "core/CString.h"
#include "core/Types.h"

#include <string>
#include <vector>

class CFile;

namespace UserGlyphText {

constexpr int kGlyphBytes = 32;
constexpr size_t kBig5TableBytes = 131072;

enum class TableState { Missing, Short, Loaded };
// Reads the Big5 to GB2312 table (read-only) into `table`: as much of it as
// the file holds, nothing when it is missing.
TableState ReadBig5Table(const CString& path, std::vector<BYTE>& table);

// Big5 text in GB2312: a lead byte 0x81 to 0xFE and the byte after it are
// one character, replaced by the table's pair; every other byte stands as
// it is. A character whose entry the table lacks or holds no GB2312 code in
// is left out: it has no picture to store, and never another's.
std::string Big5ToGb2312(const std::string& big5, const std::vector<BYTE>& table);

// Stores the picture of each GB2312 character of the text into the next
// slot of `glyphs` (`slots` x 32 bytes) from `slot` on, wrapping after the
// last slot;
// other bytes are skipped, and so is a pair outside the font's order. A
// picture the font file is too short for is stored blank. Returns the
// number of glyphs stored.
int StoreGlyphs(const std::string& gb2312, CFile& font, BYTE* glyphs, int slots, int& slot);

} // namespace UserGlyphText
