#pragma once
// What the OK key's steps on the LCD program editor and the element pages
// share: the coil glyphs they read and the element record reset.
class CLadderGrid;

namespace EditorOk {

// The coil functions as the editor shows them: normal, paired ('P'), set
// and reset.
inline constexpr int kPlainCoilGlyph = 771;
inline constexpr int kPairedPrefixGlyph = 327;
inline constexpr int kSetCoilGlyph = 496;
inline constexpr int kResetCoilGlyph = 497;

// Record `number` of the element named by its prefix and kind letter back
// to its kind's defaults (T, C, G and the clock R; other kinds and numbers
// outside the kind's table are left as they are). The comparator's first
// inputs follow the relay model.
void ResetElementRecord(CLadderGrid& grid, char prefix, char kind, int number, int modelCode);

} // namespace EditorOk
