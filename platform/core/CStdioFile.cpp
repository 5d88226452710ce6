/*
 * Reads a file through a block held in memory, so that line reading does not call the file for
 * each byte. The file's own position then stands past the reader's by the unread bytes of the
 * block. Read hands out those bytes first, GetPosition subtracts them, and Write and Seek step the
 * file back over them before acting.
 */
#include "core/CStdioFile.h"
#include "core/CFileException.h"
#include "core/TextLine.h"

#include <algorithm>
#include <cstring>

namespace {
const size_t kReadAheadSize = 4096;
}

CStdioFile::CStdioFile(const char* fileName, UINT openFlags) : CFile(fileName, openFlags)
{
}

BOOL CStdioFile::FillBuffer()
{
    // The old block is overwritten, so this may run only when its bytes have all been read.
    m_readAhead.resize(kReadAheadSize);
    const UINT n = CFile::Read(m_readAhead.data(), UINT(m_readAhead.size()));
    m_readAhead.resize(n);
    m_readPos = 0;
    return n > 0;
}

int CStdioFile::NextByte()
{
    if (m_readPos >= m_readAhead.size() && !FillBuffer())
        return -1;
    // The cast keeps byte 0xFF at 255, apart from the -1 that marks the end.
    return static_cast<unsigned char>(m_readAhead[m_readPos++]);
}

// Puts the file back where the reader stands, so plain reads, writes and
// seeks see the position the caller expects.
void CStdioFile::DropReadAhead()
{
    // With 4096 bytes held and 100 taken, 3996 are unread and the file moves back by 3996.
    const size_t unread = m_readAhead.size() - m_readPos;
    m_readAhead.clear();
    m_readPos = 0;
    if (unread > 0)
        CFile::Seek(-LONG(unread), current);
}

BOOL CStdioFile::ReadString(CString& line)
{
    return ReadTextLine([this] { return NextByte(); }, line);
}

char* CStdioFile::ReadString(char* buffer, UINT maxChars)
{
    if (!buffer || maxChars == 0)
        return nullptr;
    UINT used = 0;
    int ch = 0;
    while (used + 1 < maxChars && (ch = NextByte()) >= 0) {
        buffer[used++] = char(ch);
        if (ch == '\n')
            break;
    }
    buffer[used] = '\0';
    // The bytes "ab\r\n" make used 4; the '\n' moves onto the '\r' and used becomes 3.
    if (used >= 2 && buffer[used - 1] == '\n' && buffer[used - 2] == '\r') {
        buffer[used - 2] = '\n';
        buffer[--used] = '\0';
    }
    return used > 0 ? buffer : nullptr;
}

void CStdioFile::WriteString(const char* text)
{
    if (text)
        Write(text, UINT(strlen(text)));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    const size_t held = std::min(size_t(count), m_readAhead.size() - m_readPos);
    if (held > 0)
        memcpy(buffer, m_readAhead.data() + m_readPos, held);
    m_readPos += held;
    if (held == count)
        return count;
    return UINT(held) + CFile::Read(static_cast<char*>(buffer) + held, count - UINT(held));
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    DropReadAhead();
    CFile::Write(buffer, count);
}

LONG CStdioFile::Seek(LONG offset, UINT from)
{
    DropReadAhead();
    return CFile::Seek(offset, from);
}

DWORD CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - DWORD(m_readAhead.size() - m_readPos);
}

void CStdioFile::Close()
{
    // The held bytes belong to the file being closed and must not be served afterwards; no seek
    // back is needed.
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Abort();
}
