#pragma once
// A binary stream over a CFile in the class library's archive format: values
// little-endian and unpadded, texts in its counted-string form. An archive
// either stores (writes) or loads (reads), never both.
//
// Errors: reading past the end throws CArchiveException(endOfFile), as does a
// text whose stated length exceeds the bytes left; file errors come as
// CFileException. Store mode: Close() (or Flush()) writes what is buffered;
// the destructor flushes too but swallows errors, so a save ends with Close().
#include "core/CString.h"

#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_pFile; }

    // The number of bytes read: less than count only at the end of the data.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Loading: the bytes between the read position and the end of the file.
    DWORD GetBytesLeft() const;

    // A text line without its "\n" or "\r\n"; FALSE at the end.
    BOOL ReadString(CString& line);
    // Writes the bytes of the text, without a terminator.
    void WriteString(const char* text);

    // Store: writes the buffer to the file. Load: drops what was read ahead
    // and puts the file back at the archive's read position, so that the
    // file can be read directly from there.
    void Flush();
    // Flushes (store) and detaches from the file; the file stays open.
    void Close();
    // Detaches without writing anything more; never throws.
    void Abort();

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(char value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(short value);
    CArchive& operator<<(int value);         // also LONG and BOOL
    CArchive& operator<<(unsigned value);    // also UINT and DWORD
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const char* text);  // as a CString

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(unsigned& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CString& text);

    // The counted-string length prefix alone, as the string form writes it.
    void WriteStringLength(DWORD length);

private:
    template <typename T> void StoreValue(T value);
    template <typename T> T LoadValue();
    void ReadExactly(void* buffer, UINT count);
    BOOL FillBuffer();
    int NextByte();                     // -1 at the end
    DWORD ReadStringLength(BOOL& wide);
    CString ReadCountedBytes(DWORD length);
    CString ReadCountedWide(DWORD length);
    void CheckMode(BOOL loading) const;
    [[noreturn]] void ThrowArchive(int cause) const;

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_nBufferPos = 0;    // load: next byte to read
    size_t m_nBufferEnd = 0;    // load: bytes held; store: bytes waiting to be written
};
