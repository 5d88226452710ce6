/*
 * Converts text both ways between the layer's strings and wxString, with UTF-8 as the step
 * between.
 */
#include "backend/wx/WxText.h"
#include "core/ProgramText.h"

#include <string>

namespace {
wxString FromUtf8(const std::string& utf8)
{
    // Passing the length, not relying on a terminator, carries text with embedded null characters
    // through whole.
    return wxString::FromUTF8(utf8.data(), utf8.size());
}
}

wxString ToWx(const CString& text, TextKind kind)
{
    return FromUtf8(ProgramTextToUtf8(text.c_str(), text.GetLength(), kind));
}

wxString WindowTextToWx(const CString& text)
{
    return FromUtf8(WindowTextToUtf8(text.c_str(), text.GetLength()));
}

CString FromWx(const wxString& text, TextKind kind)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Utf8ToText(std::string(utf8.data(), utf8.length()), kind);
}

UINT CharacterByte(wxChar32 ch)
{
    return Windows1252Byte(char32_t(ch));
}
