#pragma once
// A program's text (what the user types, what the program files and the
// relay hold) is Windows-1252: one byte, one character, whatever the bytes
// would read as in another set. A file name keeps the file system's bytes.
// Here both become the UTF-8 the toolkits show, and characters become the
// program's bytes again.
#include "core/CString.h"

#include <string>

// The character set of a text the user types and sees. A program's text is
// Windows-1252 wherever it shows. A text of the user's own system is in
// that system's code: on a Chinese system its double-byte code (GB2312
// where the language is the mainland's, Big5 where it is Taiwan's), on any
// other Windows-1252 too. The field the user types Chinese into to make
// glyphs of it holds such a text.
enum class TextKind { Program, System };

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
// shown text has exactly one character for each byte. A system's text
// shows each character of its code; a byte that begins none (a lone lead
// byte, a pair the code leaves unassigned is one character) shows as the
// undefined bytes' sign, so each character shown stands for the same bytes
// whatever the text holds.
std::string ProgramTextToUtf8(const char* text, int count, TextKind kind = TextKind::Program);
// The bytes a character is in a text of the kind; empty when its code has
// none.
CString CharacterInText(char32_t character, TextKind kind);
// UTF-8 text (a paste from another program) in a text of the kind: a
// character its code has no bytes for is left out, as a key that gives one
// types nothing.
CString Utf8ToText(const std::string& utf8, TextKind kind);
// The characters the first `bytes` bytes of a text show as, and the bytes
// the first `characters` characters take (both bounded by the text).
int CharactersInBytes(const char* text, int count, int bytes, TextKind kind);
int BytesOfCharacters(const char* text, int count, int characters, TextKind kind);
// The bytes of the character that starts at byte `at`: 2 for a double-byte
// character of a system's code, else 1.
int CharacterBytesAt(const char* text, int count, int at, TextKind kind);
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
