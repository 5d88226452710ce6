/*
 * Carries out the byte-string operations on one std::string. Slices and insertions clamp their
 * positions through ClampIndex, while SetAt and Delete ignore an index out of range. Searches
 * return -1 when nothing is found. Formatting goes through FormatV, and GetBuffer and
 * ReleaseBuffer bracket code that writes into the text directly. Methods that hand the text to C
 * functions stop at its first NUL byte, while those working on the std::string see its whole
 * length.
 */
#include "core/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

CString::CString(const char* text, int length)
{
    // strnlen ends the copy at a NUL, so length is an upper limit: "ab" with length 5 gives two
    // bytes.
    if (text && length > 0)
        m_str.assign(text, strnlen(text, size_t(length)));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_str.assign(size_t(repeat), ch);
}

int CString::ClampIndex(int index) const
{
    // The length itself is allowed, so an insertion can go at the end and a slice starting there
    // is empty.
    return std::clamp(index, 0, GetLength());
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_str[size_t(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_str[size_t(index)] = ch;
}

CString& CString::operator=(const char* text)
{
    m_str = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_str += text.m_str;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        m_str += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

int CString::Compare(const char* text) const
{
    int r = strcmp(m_str.c_str(), text ? text : "");
    // strcmp promises only the sign of its result; callers get exactly -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    int r = strcasecmp(m_str.c_str(), text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = ClampIndex(first);
    if (count < 0)
        count = 0;
    // For "abcde", Mid(3, 10) has 2 bytes left after position 3, so count becomes 2 and the result
    // is "de".
    count = std::min(count, GetLength() - first);
    return CString(m_str.substr(size_t(first), size_t(count)));
}

CString CString::Left(int count) const
{
    return CString(m_str.substr(0, size_t(ClampIndex(count))));
}

CString CString::Right(int count) const
{
    count = ClampIndex(count);
    return CString(m_str.substr(size_t(GetLength() - count)));
}

CString CString::SpanIncluding(const char* charSet) const
{
    return Left(int(strspn(m_str.c_str(), charSet)));
}

CString CString::SpanExcluding(const char* charSet) const
{
    return Left(int(strcspn(m_str.c_str(), charSet)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = m_str.find(ch, size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is accepted here, unlike in the search for one byte, so an empty
    // sub is found at the end.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t pos = m_str.find(sub, size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::FindOneOf(const char* charSet) const
{
    size_t pos = m_str.find_first_of(charSet ? charSet : "");
    return pos == std::string::npos ? -1 : int(pos);
}

void CString::MakeUpper()
{
    // toupper expects the value of an unsigned char; a byte above 127 held in a signed char would
    // be passed as negative.
    for (char& c : m_str)
        c = char(toupper(static_cast<unsigned char>(c)));
}

void CString::MakeLower()
{
    for (char& c : m_str)
        c = char(tolower(static_cast<unsigned char>(c)));
}

void CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
}

void CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_str.size() && isspace(static_cast<unsigned char>(m_str[n])))
        ++n;
    m_str.erase(0, n);
}

void CString::TrimRight()
{
    while (!m_str.empty() && isspace(static_cast<unsigned char>(m_str.back())))
        m_str.pop_back();
}

void CString::TrimLeft(char ch)
{
    size_t n = 0;
    while (n < m_str.size() && m_str[n] == ch)
        ++n;
    m_str.erase(0, n);
}

void CString::TrimRight(char ch)
{
    while (!m_str.empty() && m_str.back() == ch)
        m_str.pop_back();
}

int CString::Replace(char oldCh, char newCh)
{
    int n = 0;
    for (char& c : m_str) {
        if (c == oldCh) {
            c = newCh;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty oldText would match wherever the search stands, and the loop would not end.
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText), to(newText ? newText : "");
    int n = 0;
    size_t pos = 0;
    while ((pos = m_str.find(from, pos)) != std::string::npos) {
        m_str.replace(pos, from.size(), to);
        // Moving past the inserted text keeps it from being searched again; replacing "a" with
        // "aa" would otherwise not end.
        pos += to.size();
        ++n;
    }
    return n;
}

int CString::Remove(char ch)
{
    size_t before = m_str.size();
    // std::remove only moves the kept bytes forward; erase cuts off the tail left behind.
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return int(before - m_str.size());
}

int CString::Insert(int index, char ch)
{
    m_str.insert(size_t(ClampIndex(index)), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text)
        m_str.insert(size_t(ClampIndex(index)), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // erase stops at the end of the text, so a count that is too large deletes the rest.
    if (index >= 0 && index < GetLength() && count > 0)
        m_str.erase(size_t(index), size_t(count));
    return GetLength();
}

void CString::FormatV(const char* format, va_list args)
{
    // The measuring pass uses up a va_list, so it works on a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    int needed = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_str.clear();
        return;
    }
    // The extra byte holds the terminator: "%d" of 1234 needs 4, so the buffer has 5 and 4 are
    // kept. Building apart from m_str lets an argument point into this text.
    std::vector<char> buffer(size_t(needed) + 1);
    vsnprintf(buffer.data(), buffer.size(), format, args);
    m_str.assign(buffer.data(), size_t(needed));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    // If formatting fails, this stays empty and the existing text is unchanged.
    CString more;
    va_list args;
    va_start(args, format);
    more.FormatV(format, args);
    va_end(args);
    m_str += more.m_str;
}

char* CString::GetBuffer(int minLength)
{
    // The text may grow but is not shortened, and its length counts the padding NULs until
    // ReleaseBuffer.
    if (minLength > GetLength())
        m_str.resize(size_t(minLength), '\0');
    return m_str.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_str.resize(size_t(std::max(length, 0)), '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = int(strnlen(m_str.c_str(), m_str.size()));
    // The limit keeps a given length from extending the text.
    m_str.resize(size_t(std::min(newLength, GetLength())));
}

CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

// Two CStrings are compared over their whole length; against a plain char pointer, Compare stops
// at the first NUL.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
// The three orderings below are derived from this one, so they agree with it.
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator>(const CString& a, const CString& b) { return b < a; }
bool operator<=(const CString& a, const CString& b) { return !(b < a); }
bool operator>=(const CString& a, const CString& b) { return !(a < b); }
