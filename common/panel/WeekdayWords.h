#pragma once
// The two-glyph week-day words the emulated relays show on their status,
// clock and HMI screens, in the ten panel languages.

// The glyphs of the day (0 Sunday to 6 Saturday) in panel language 1-10
// (any other language as 1); false, glyphs untouched, for a day outside the
// week.
bool WeekdayWordGlyphs(int language, int weekday, int glyphs[2]);
