#pragma once
// The ladder editor's own LCD glyph codes of HMI value fields: units, marks
// and day names, each a run of cells. The codes both editors share are in
// hmi/LcdGlyphCodes.h.
namespace HmiGlyph {

inline constexpr int kSecondsUnit[3] = {330, 348, 346};
inline constexpr int kMinutesUnit[3] = {324, 352, 357};
inline constexpr int kVoltUnit[2] = {333, 279};
inline constexpr int kMilliampUnit[2] = {356, 312};
inline constexpr int kOnMark[2] = {326, 325};
inline constexpr int kOffMark[3] = {326, 317, 317};
inline constexpr int kTemperatureUnit[2] = {970, 314};
// Sunday to Saturday, two cells each.
inline constexpr int kDayNames[7][2] = {{330, 332}, {324, 326}, {331, 332}, {334, 316},
                                        {331, 319}, {317, 329}, {330, 312}};
// The glyphs of letters start here; a value glyph at or above it is a
// letter of a reference text, not a digit.
inline constexpr int kFirstLetter = 312;

} // namespace HmiGlyph
