#pragma once
// The palettes of the HMI/Text editor as data: the LCD characters with the
// device code each one stores and the glyph that shows it, and the built-in
// 16 x 16 glyphs with the device code each one stores.
#include "core/CString.h"
#include "core/Types.h"

namespace HmiPalettes {

constexpr int kCharacterEntries = 215;
constexpr int kBuiltInEntries = 85;
constexpr int kUserEntries = 40;   // the user glyphs the program file keeps
// Character entries up to this one are the codes a short-text screen's
// rows may hold ('z'); a digit's entry is its code - 32.
constexpr int kLastShortTextEntry = 90;
constexpr int kFirstDigitEntry = 16;
constexpr int kLastDigitEntry = 25;

// Where a library keeps the newer firmware's letters (codes 161 to 216):
// glyph = code + offset, the further display language's from code 179 on.
struct NewerLetterGlyphs {
    int nOffset;
    int nLanguageOffset;
};
constexpr NewerLetterGlyphs kBlockNewerLetters = {1252, 1290};
constexpr NewerLetterGlyphs kLadderNewerLetters = {485, 523};

// newerSet: the relay or the program brings the newer glyphs;
// languageListIndex: the chosen further display language.
void FillCharacterPalette(int glyphs[kCharacterEntries], BYTE codes[kCharacterEntries], bool newerSet,
                          int languageListIndex, const NewerLetterGlyphs& newer = kBlockNewerLetters);

// The picture of the built-in 16 x 16 table that entry k shows.
int BuiltInPicture(int entry);

// Each built-in entry stores its picture number, except that the edition
// whose word is "Ostrel" stores four letters for the entries 62 to 65.
void FillBuiltInCodes(BYTE codes[kBuiltInEntries], const CString& editionWord);

} // namespace HmiPalettes
