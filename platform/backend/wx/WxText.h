#pragma once
// Text between the window layer and wxWidgets strings. A program's text is
// Windows-1252: a field shows exactly one character for each of its bytes,
// so a character position in the toolkit's text is the byte position in
// the layer's. Window text (a title bar, a menu's recent files, a message)
// shows the file names it holds with the file system's characters.
#include "core/CString.h"
#include "core/ProgramText.h"

#include <wx/string.h>

// A program's text as the toolkit shows it; a text of the system's kind
// (ProgramText.h) in the system's code.
wxString ToWx(const CString& text, TextKind kind = TextKind::Program);
// Window text as the toolkit shows it: where its bytes read as UTF-8 (a
// file name's), so; else as a program's text.
wxString WindowTextToWx(const CString& text);
// Text the toolkit gives (a paste) in the layer's character set,
// Windows-1252 (or the system's code for a text of its kind), as typing
// gives it: a character the set has no byte for is left out, as a key that
// gives one types nothing. File names do not come this way: they keep the
// file system's bytes.
CString FromWx(const wxString& text, TextKind kind = TextKind::Program);
// The byte a typed character is in the layer (Windows-1252), 0 when the
// character has none.
UINT CharacterByte(wxChar32 ch);
