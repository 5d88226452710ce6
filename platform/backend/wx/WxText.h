#pragma once
// Text between the window layer (bytes: UTF-8, or Windows-1252 where the
// bytes are not UTF-8) and wxWidgets strings.
#include "core/CString.h"

#include <wx/string.h>

wxString ToWx(const CString& text);
// Text the toolkit gives (a paste, a combo box's typed text) in the layer's
// character set, Windows-1252, as typing gives it: a character the set has
// no byte for is left out, as a key that gives one types nothing. File
// names do not come this way: they keep the file system's bytes.
CString FromWx(const wxString& text);
// The byte a typed character is in the layer (Windows-1252), 0 when the
// character has none.
UINT CharacterByte(wxChar32 ch);
