/*
 * Wraps a std::string in an interface that takes int positions and plain char pointers. Conversion
 * to const char* is implicit, so an object can go where C text is expected; the pointer refers to
 * the object's own storage and must not be used after the text changes or the object dies. Editing
 * methods work in place, while slices and + return new objects. GetBuffer opens the storage for
 * direct writing, and ReleaseBuffer then sets the length.
 */
#pragma once
// Text as the relay and the program files see it: a string of bytes. Indexes
// and lengths count bytes, as the file formats and frames do.
#include "core/Types.h"
#include <cstdarg>
#include <string>

class CString {
public:
    CString() = default;
    // A null pointer gives empty text rather than reaching std::string, which does not accept one.
    CString(const char* text) : m_str(text ? text : "") {}
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(const std::string& text) : m_str(text) {}

    int GetLength() const { return int(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    char GetAt(int index) const;
    void SetAt(int index, char ch);
    // Returns a copy of the byte, so text[i] cannot be assigned to; SetAt changes a byte.
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_str.c_str(); }
    const char* c_str() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimRight();
    void TrimLeft(char ch);
    void TrimRight(char ch);
    // Trimming the end first leaves TrimLeft fewer bytes to shift.
    void Trim() { TrimRight(); TrimLeft(); }
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // The attribute counts the hidden this as argument 1, so format is 2 and its values start at
    // 3.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Direct access to the buffer, for code that fills text in place.
    char* GetBuffer(int minLength = 0);
    // Makes the text exactly length bytes long, cutting it or padding with NULs; a negative length
    // counts as 0.
    char* GetBufferSetLength(int length);
    // Without a length the text ends at its first NUL. Call this after writing through GetBuffer,
    // or the padding stays part of the text.
    void ReleaseBuffer(int newLength = -1);

    // Loads a string-table entry of the current resource library; FALSE when
    // the id has no entry (the text is then empty).
    BOOL LoadString(UINT id);

private:
    int ClampIndex(int index) const;
    std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);
