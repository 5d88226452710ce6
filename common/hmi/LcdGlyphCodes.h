#pragma once
// The glyph codes of the relay's LCD as the emulated panel, the HMI screens
// and printing draw them: each code names an 8 x 18 bitmap of BlockStudio's
// resource library. Device character codes (the bytes a relay stores for a
// text) reach a glyph through the glyph table, which depends on the glyph
// set the relay's firmware or the program's format brings.
namespace LcdGlyph {
enum : int {
    Blank = 279,          // the glyph of ' '; every code without a glyph shows it
    Placeholder = 282,    // '#', a value that is not shown
    Minus = 292,
    LadderWire = 942,     // the ladder LCD program editor's wire, read back as '-'
    Point = 293,
    FirstDigit = 295,     // the digit d is FirstDigit + d
    Colon = 305,
    Equals = 308,
    AsciiOffset = 247,    // printable characters: character code + 247
    Degree = 3020,
    UpperLimit = 496,
    LowerLimit = 497,
    CursorBar = 506,      // the full cell the blinking cursor shows
    Underline = 514,      // 10 x 2, drawn under the cell or digit being edited
    BuiltInWide = 1216,   // a built-in 16 x 16 glyph; the next cell holds its number
    UserWide = 1210,      // a user 16 x 16 glyph; the next cell holds its number
};
} // namespace LcdGlyph

// Entries of a glyph table: one per device character code.
constexpr int kGlyphTableSize = 256;

// Where a resource library keeps the glyphs that differ between the editors'
// libraries: the newer set of the codes 161 to 216, the alternate language's
// glyphs of the codes 179 to 216, and the glyph of code 241.
struct LcdGlyphLibrary {
    int nNewerSetOffset;
    int nAlternateSetOffset;
    int nCode241Glyph;
};
constexpr LcdGlyphLibrary kBlockGlyphLibrary{1252, 1290, 860};
constexpr LcdGlyphLibrary kLadderGlyphLibrary{485, 523, 937};

// Fills the table from device character code to glyph code. newerSet: the
// relay or the program brings the newer glyphs for the codes 161 to 216;
// languageListIndex is the index chosen among the further display languages,
// of which index 1 has its own glyphs for the codes 179 to 216.
void FillLcdGlyphTable(int table[kGlyphTableSize], bool newerSet, int languageListIndex,
                       const LcdGlyphLibrary& library);

// The newer glyph set applies: while linked, for firmware above 3.099;
// offline, for a program format version above 3.4.
bool UsesNewerGlyphSet(bool linked, float firmwareVersion, double formatVersion);
