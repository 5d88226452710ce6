#pragma once
// One line of text from a byte source: nextByte() gives the next byte, or -1
// at the end. The line ends at "\n" or "\r\n" (not kept); a last line without
// an end still counts. FALSE, with an empty line, when no byte was left.
#include "core/CString.h"

#include <string>

template <typename NextByte> BOOL ReadTextLine(NextByte nextByte, CString& line)
{
    line.Empty();
    int ch = nextByte();
    if (ch < 0)
        return FALSE;
    std::string text;
    for (; ch >= 0 && ch != '\n'; ch = nextByte())
        text += char(ch);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(text);
    return TRUE;
}
