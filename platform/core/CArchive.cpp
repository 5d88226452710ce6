/*
 * Moves typed values between memory and a CFile through one buffer. The operators go through
 * StoreValue and LoadValue, which fix the byte order and pass the bytes to Write and ReadExactly;
 * loading refills the buffer in FillBuffer, storing empties it in Flush. Strings carry a length
 * prefix, which is checked against GetBytesLeft when read. The file is borrowed: it is not closed
 * here and must stay alive until Close, Abort or the destructor has run.
 */
#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"
#include "core/TextLine.h"
#include "core/ProgramText.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

void ToLittleEndian(BYTE* bytes, size_t size)
{
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    std::reverse(bytes, bytes + size);
#else
    (void)bytes;
    (void)size;
#endif
}

}  // namespace

// The buffer holds at least 64 bytes, so a zero or negative size still leaves room for FillBuffer
// to read into.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_pFile(file), m_nMode(mode), m_buffer(size_t(std::max(bufferSize, 64)))
{
}

CArchive::~CArchive()
{
    // Close and Abort clear m_pFile, so an archive already detached writes nothing here.
    if (!m_pFile || IsLoading() || (m_nMode & bNoFlushOnDelete))
        return;
    try {
        Flush();
    } catch (...) {
        // A failed write marks the file, so it will not replace a saved file.
    }
}

void CArchive::ThrowArchive(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath().c_str() : nullptr);
}

// The cause names the mode the archive is in, not the one asked for: reading from a storing
// archive throws writeOnly. A detached archive throws genericException either way.
void CArchive::CheckMode(BOOL loading) const
{
    if (!m_pFile)
        ThrowArchive(CArchiveException::genericException);
    if (loading && !IsLoading())
        ThrowArchive(CArchiveException::writeOnly);
    if (!loading && IsLoading())
        ThrowArchive(CArchiveException::readOnly);
}

// ---- raw bytes

BOOL CArchive::FillBuffer()
{
    m_nBufferPos = 0;
    m_nBufferEnd = m_pFile->Read(m_buffer.data(), UINT(m_buffer.size()));
    // CFile::Read stops short only at the end of the file, so zero bytes means the end.
    return m_nBufferEnd > 0;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckMode(TRUE);
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        // One request may span several refills: 100 bytes asked with 30 buffered copies 30,
        // refills, then copies 70. The result is short only when a refill finds nothing.
        if (m_nBufferPos == m_nBufferEnd && !FillBuffer())
            break;
        const size_t n = std::min(size_t(count - done), m_nBufferEnd - m_nBufferPos);
        memcpy(out + done, m_buffer.data() + m_nBufferPos, n);
        m_nBufferPos += n;
        done += UINT(n);
    }
    return done;
}

void CArchive::ReadExactly(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        ThrowArchive(CArchiveException::endOfFile);
}

int CArchive::NextByte()
{
    // Does not check the mode; ReadString does so before the first call. The byte is widened to
    // int, so 0xFF comes back as 255 and stays distinct from -1.
    if (m_nBufferPos == m_nBufferEnd && !FillBuffer())
        return -1;
    return m_buffer[m_nBufferPos++];
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckMode(FALSE);
    // Flushing first keeps the bytes in order: with a 4096-byte buffer holding 4000, 200 more send
    // the 4000 out and are then buffered alone.
    if (m_nBufferEnd + count > m_buffer.size())
        Flush();
    // A block that fills the buffer goes straight to the file. Nothing older is waiting by now:
    // had the buffer held even one byte, the test above would have flushed it.
    if (count >= m_buffer.size()) {
        m_pFile->Write(buffer, count);
        return;
    }
    memcpy(m_buffer.data() + m_nBufferEnd, buffer, count);
    m_nBufferEnd += count;
}

DWORD CArchive::GetBytesLeft() const
{
    CheckMode(TRUE);
    // The file position is ahead of the archive by the buffered bytes, so those are added back:
    // 10000 bytes long, 4096 read ahead and 100 consumed gives 5904 + 3996 = 9900. The min keeps a
    // position past the end from wrapping below zero.
    const DWORD inFile = m_pFile->GetLength() - std::min(m_pFile->GetLength(), m_pFile->GetPosition());
    return inFile + DWORD(m_nBufferEnd - m_nBufferPos);
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsLoading()) {
        const size_t unread = m_nBufferEnd - m_nBufferPos;
        m_nBufferPos = m_nBufferEnd = 0;
        if (unread > 0)
            m_pFile->Seek(-LONG(unread), CFile::current);
        return;
    }
    const size_t pending = m_nBufferEnd;
    // Cleared before the write, so bytes whose write failed are not written again by a later Flush
    // or by the destructor.
    m_nBufferEnd = 0;
    if (pending > 0)
        m_pFile->Write(m_buffer.data(), UINT(pending));
}

void CArchive::Close()
{
    // A loading archive is not flushed here, so the file stays where the read-ahead left it; call
    // Flush first to go on reading the file directly.
    if (m_pFile && IsStoring())
        Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nBufferPos = m_nBufferEnd = 0;
}

// ---- text lines

BOOL CArchive::ReadString(CString& line)
{
    CheckMode(TRUE);
    return ReadTextLine([this] { return NextByte(); }, line);
}

void CArchive::WriteString(const char* text)
{
    if (text)
        Write(text, UINT(strlen(text)));
}

// ---- values: little-endian, unpadded

template <typename T> void CArchive::StoreValue(T value)
{
    static_assert(std::is_arithmetic<T>::value, "plain values only");
    BYTE bytes[sizeof(T)];
    memcpy(bytes, &value, sizeof(T));
    // The int 1 is stored as 01 00 00 00 on machines of either byte order.
    ToLittleEndian(bytes, sizeof(T));
    Write(bytes, sizeof(T));
}

template <typename T> T CArchive::LoadValue()
{
    static_assert(std::is_arithmetic<T>::value, "plain values only");
    BYTE bytes[sizeof(T)];
    CheckMode(TRUE);
    ReadExactly(bytes, sizeof(T));
    ToLittleEndian(bytes, sizeof(T));
    T value;
    memcpy(&value, bytes, sizeof(T));
    return value;
}

CArchive& CArchive::operator<<(BYTE value) { StoreValue(value); return *this; }
CArchive& CArchive::operator<<(char value) { StoreValue(value); return *this; }
CArchive& CArchive::operator<<(WORD value) { StoreValue(value); return *this; }
CArchive& CArchive::operator<<(short value) { StoreValue(value); return *this; }
// The casts to 32-bit types here and in the next operators fix the stored size at four bytes.
CArchive& CArchive::operator<<(int value) { StoreValue(int32_t(value)); return *this; }
CArchive& CArchive::operator<<(unsigned value) { StoreValue(uint32_t(value)); return *this; }
CArchive& CArchive::operator<<(float value) { StoreValue(value); return *this; }
CArchive& CArchive::operator<<(double value) { StoreValue(value); return *this; }

CArchive& CArchive::operator>>(BYTE& value) { value = LoadValue<BYTE>(); return *this; }
CArchive& CArchive::operator>>(char& value) { value = LoadValue<char>(); return *this; }
CArchive& CArchive::operator>>(WORD& value) { value = LoadValue<WORD>(); return *this; }
CArchive& CArchive::operator>>(short& value) { value = LoadValue<short>(); return *this; }
CArchive& CArchive::operator>>(int& value) { value = LoadValue<int32_t>(); return *this; }
CArchive& CArchive::operator>>(unsigned& value) { value = LoadValue<uint32_t>(); return *this; }
CArchive& CArchive::operator>>(float& value) { value = LoadValue<float>(); return *this; }
CArchive& CArchive::operator>>(double& value) { value = LoadValue<double>(); return *this; }

// ---- counted strings
//
// Length prefix: one byte below 255; 0xFF and a WORD below 0xFFFE; 0xFF,
// 0xFFFF and a DWORD. The WORD 0xFFFE marks a string of UTF-16 units whose
// count follows in the same form.

void CArchive::WriteStringLength(DWORD length)
{
    // Lengths take the shortest form: 254 gives FE, 255 gives FF FF 00, and 65534 gives FF FF FF
    // FE FF 00 00, since as a WORD it would read as the wide marker.
    if (length < 0xFF) {
        StoreValue(BYTE(length));
    } else if (length < 0xFFFE) {
        StoreValue(BYTE(0xFF));
        StoreValue(WORD(length));
    } else {
        StoreValue(BYTE(0xFF));
        StoreValue(WORD(0xFFFF));
        StoreValue(DWORD(length));
    }
}

CArchive& CArchive::operator<<(const CString& text)
{
    WriteStringLength(DWORD(text.GetLength()));
    Write(text.c_str(), UINT(text.GetLength()));
    return *this;
}

CArchive& CArchive::operator<<(const char* text)
{
    return *this << CString(text);
}

DWORD CArchive::ReadStringLength(BOOL& wide)
{
    wide = FALSE;
    for (;;) {
        const BYTE shortLength = LoadValue<BYTE>();
        if (shortLength < 0xFF)
            return shortLength;
        const WORD wordLength = LoadValue<WORD>();
        // The marker is accepted once, then the loop reads the count from its one-byte form on: FF
        // FE FF 05 means 5 wide units. A second marker throws below.
        if (wordLength == 0xFFFE && !wide) {
            wide = TRUE;
            continue;
        }
        if (wordLength == 0xFFFE)
            ThrowArchive(CArchiveException::genericException);
        if (wordLength < 0xFFFF)
            return wordLength;
        return LoadValue<DWORD>();
    }
}

// The stated length is checked against the file before anything is
// allocated: the file comes from outside and may lie.
CString CArchive::ReadCountedBytes(DWORD length)
{
    if (length > GetBytesLeft())
        ThrowArchive(CArchiveException::endOfFile);
    std::string text(length, '\0');
    ReadExactly(text.data(), length);
    return CString(text);
}

CString CArchive::ReadCountedWide(DWORD units)
{
    // Widened to 64 bits because doubling could wrap: 0x80000000 units would come to 0 bytes and
    // pass the check.
    if (uint64_t(units) * 2 > GetBytesLeft())
        ThrowArchive(CArchiveException::endOfFile);
    std::vector<BYTE> bytes(size_t(units) * 2);
    ReadExactly(bytes.data(), UINT(bytes.size()));
    return Utf16LeToWindows1252(bytes.data(), units);
}

CArchive& CArchive::operator>>(CString& text)
{
    BOOL wide = FALSE;
    const DWORD length = ReadStringLength(wide);
    // The text is assigned only after the whole string was read, so a throw leaves the caller's
    // text as it was.
    text = wide ? ReadCountedWide(length) : ReadCountedBytes(length);
    return *this;
}
