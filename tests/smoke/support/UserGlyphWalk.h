#pragma once
// The user glyph dialog of either editor walked as a user of a Chinese
// system does: Chinese text pasted into its field by Ctrl+V and by the
// field's own menu, or committed by the toolkit's own input method (its
// hexadecimal entry: Ctrl+Shift+U, the code, Space), then Convert. What the
// field shows is read from the toolkit; the glyphs the program saved are
// judged against the pictures the LCD font file holds for those characters,
// found here by the system's own conversions (and, in Taiwan, the Big5
// table beside the programs), not by the program's.
#include "SmokeWalkNotes.h"

#include "dialogs/hmi/CLcdTextDlg.h"

#include <string>
#include <vector>

enum class GlyphTextWay { CtrlV, FieldMenu, InputMethod };

// One text brought into the field and converted.
struct GlyphConversion {
    GlyphTextWay way;
    const char* text;   // UTF-8
    int firstSlot;      // the slot clicked before; -1 keeps the current one
};

// The conversions of one opening of the dialog, under a system language.
struct GlyphDialogRun {
    const char* locale;
    std::vector<GlyphConversion> conversions;
};

struct GlyphDialogSight {
    std::vector<std::string> shown;      // what the field showed before each Convert
    std::vector<std::string> left;       // and after it
};

// The conversions done in the shown dialog, as a user does them; FALSE when
// an input could not be simulated.
BOOL RunGlyphConversions(CLcdTextDlg& dialog, const GlyphDialogRun& run, GlyphDialogSight& sight);

// The user glyphs `slots` x 32 bytes the runs leave, from `glyphs` (what
// the program held before), by the font file and Big5 table of the
// program folder.
std::vector<unsigned char> ExpectedUserGlyphs(const std::vector<GlyphDialogRun>& runs,
                                              std::vector<unsigned char> glyphs, int slots);

// The system language of the program from now on (its default language).
// The toolkit does not need the C library to have the locale: the walks
// run under it where it is missing.
void UseSystemLocale(const char* locale);
// The toolkit's own input method for the program's fields, whichever one
// the desktop would choose for the language.
void UseToolkitInputMethod();
