#pragma once
// Text between the window layer (bytes: UTF-8, or Windows-1252 where the
// bytes are not UTF-8) and wxWidgets strings.
#include "core/CString.h"

#include <wx/string.h>

wxString ToWx(const CString& text);
// Windows-1252 where every character has a byte there, else UTF-8, so text
// typed by the user reads back as the layer's own typed characters do.
CString FromWx(const wxString& text);
// The byte a typed character is in the layer (Windows-1252), 0 when the
// character has none.
UINT CharacterByte(wxChar32 ch);
