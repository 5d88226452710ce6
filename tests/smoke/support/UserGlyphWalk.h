#pragma once
// The user glyph dialog of either editor walked as a user of a Chinese
// system does: the editor's HMI text editor opened from its menu, the user
// glyph palette chosen and its dialog opened; there Chinese text pasted
// into the field by Ctrl+V and by the field's own menu, or committed by
// the toolkit's own input method (its hexadecimal entry: Ctrl+Shift+U, the
// code, Space), each converted in turn; both dialogs ended by OK and the
// program saved; the whole once for each system language of the walk. What
// the field shows is read from the toolkit; the glyphs the program saved
// are judged against the pictures the LCD font file holds for those
// characters, found here by the system's own conversions (and, in Taiwan,
// the Big5 table beside the programs), not by the program's.
#include "CLaterAction.h"
#include "SmokeWalkNotes.h"

#include "dialogs/hmi/CLcdTextDlg.h"

#include <functional>
#include <string>
#include <vector>

// The text pasted by Ctrl+V or the field's menu; committed by the toolkit's
// own input method; typed as pinyin through a desktop's input method (each
// character's pinyin, then Space for its first candidate); or so typed
// without its second character, which is then typed after a click between
// the first and the rest.
enum class GlyphTextWay { CtrlV, FieldMenu, InputMethod, Pinyin, PinyinAfterClick };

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

// Where the editor's user glyph dialog is opened from.
struct UserGlyphEditor {
    const char* menu;
    const char* item;   // of the menu: the HMI text editor
    int userPalette;    // the editor's radio button of the user glyph palette
    int glyphsButton;   // and its button that opens the dialog
};

struct UserGlyphWalkSight : SmokeWalkNotes {
    int glyphDialogs = 0;             // the dialogs the walk worked in
    std::vector<std::string> shown;   // what the field showed before each Convert
    std::vector<std::string> left;    // and after it
    int saves = 0;                    // of the program, that wrote its file
};

// What a step of the walk asks of the driver that runs it.
struct GlyphWalkStep {
    BOOL more = TRUE;               // FALSE past the last step
    BOOL stay = FALSE;              // the step again on the next tick
    std::function<BOOL()> awaited;  // the next step comes once it holds
};

class CUserGlyphWalk {
public:
    CUserGlyphWalk(const UserGlyphEditor& editor, std::vector<GlyphDialogRun> runs, UserGlyphWalkSight& sight)
        : m_editor(editor), m_runs(std::move(runs)), m_sight(sight)
    {
    }

    // Step `step` (from 0) on the editor's main window; `save` saves the
    // program.
    GlyphWalkStep Run(int step, CWnd& main, const std::function<BOOL()>& save);
    // Ends what the steps left open, before the program is left.
    void Finish() { m_later.DestroyWindow(); }

private:
    GlyphWalkStep Convert(const GlyphDialogRun& run);

    const UserGlyphEditor m_editor;
    const std::vector<GlyphDialogRun> m_runs;
    UserGlyphWalkSight& m_sight;
    CLaterAction m_later;
    CDialog* m_pEditor = nullptr;   // while it runs
    BOOL m_bEditorEnded = FALSE;
};

// The walk's system language for the program, set before it starts, and
// its input method: the toolkit's own, whichever one the desktop would
// choose for the language (a walk through a desktop's input method makes
// that one the program's afterwards). The toolkit does not need the C library to have
// the locale: the walks run under it where it is missing.
void UseFirstSystemLocale(const std::vector<GlyphDialogRun>& runs);
// Both as they were after the walk.
void LeaveSystemLocale();

// Checks that every input could be simulated and every dialog and save
// came, what the field showed, and that the glyphs saved (`slots` x 32
// bytes) are the font's pictures of the characters converted, from each
// dialog's starting slot on.
void ExpectGlyphsOfTheFont(const UserGlyphWalkSight& sight, const std::vector<GlyphDialogRun>& runs,
                           const std::vector<unsigned char>& saved, int slots);
