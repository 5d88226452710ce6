#pragma once
// A program's text (what the user types, what the program files and the
// relay hold) is Windows-1252: one byte, one character, whatever the bytes
// would read as in another set. A file name keeps the file system's bytes.
// Here both become the UTF-8 the toolkits show, and characters become the
// program's bytes again.
#include "core/CString.h"

#include <string>

// The sign a byte Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) shows as: the same sign for each, so the text keeps one character
// a byte.
constexpr char32_t kUndefinedByteSign = 0xFFFD;

// The character a byte of a program's text shows as.
char32_t Windows1252Character(unsigned char byte);
// The byte a character is in a program's text; 0 when the set has none
// (the undefined bytes' sign included).
UINT Windows1252Byte(char32_t character);

// A program's text as shown: each byte its Windows-1252 character, so the
// shown text has exactly one character for each byte.
std::string ProgramTextToUtf8(const char* text, int count);
// Window text as a title bar or a message shows it: a file name in it
// keeps the file system's characters, so bytes that read as UTF-8 show as
// such; other text shows as a program's text.
std::string WindowTextToUtf8(const char* text, int count);
// Text of characters beyond the program's set (the program's own signs).
std::string WideTextToUtf8(const std::wstring& text);

// Little-endian UTF-16 text (as resource files and wide archive strings
// hold it) in a program's character set; a character the set lacks becomes
// "?", as the system's conversion to its character set gives it.
CString Utf16LeToWindows1252(const BYTE* data, size_t units);
