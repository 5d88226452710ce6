#include "backend/wx/WxText.h"
#include "gdi/FontResolver.h"

#include <wx/strconv.h>

#include <string>

namespace {
wxCSConv& Windows1252()
{
    static wxCSConv conv(wxFONTENCODING_CP1252);
    return conv;
}
}

wxString ToWx(const CString& text)
{
    const std::string utf8 = ToUtf8(text, text.GetLength());
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

CString FromWx(const wxString& text)
{
    if (text.IsAscii())
        return CString(text.ToStdString().c_str());
    std::string bytes;
    for (const wxUniChar ch : text) {
        if (const UINT byte = CharacterByte(ch.GetValue()))
            bytes += char(byte);
    }
    return CString(bytes.c_str());
}

UINT CharacterByte(wxChar32 ch)
{
    if (ch < 0x80)
        return UINT(ch);
    const wxString single(1, wxUniChar(ch));
    const wxCharBuffer bytes = single.mb_str(Windows1252());
    return bytes.length() == 1 ? UINT(static_cast<unsigned char>(bytes.data()[0])) : 0;
}
