/*
 * Moves one field at a time between a variable and the archive, the archive's mode choosing the
 * direction. Typed values go through Exchange and raw blocks through Bytes; a block that comes up
 * short or an impossible count ends in an archive exception.
 */
#include "document/ProgramRecordIO.h"

#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

template <class Value> void CProgramRecordIO::Exchange(Value& value)
{
    if (IsStoring())
        m_ar << value;
    else
        m_ar >> value;
}

void CProgramRecordIO::Int(int& value) { Exchange(value); }
void CProgramRecordIO::Float(float& value) { Exchange(value); }
void CProgramRecordIO::Text(CString& text) { Exchange(text); }
void CProgramRecordIO::Byte(char& value) { Exchange(value); }

void CProgramRecordIO::Bytes(void* data, UINT count)
{
    if (IsStoring()) {
        m_ar.Write(data, count);
        return;
    }
    if (m_ar.Read(data, count) != count)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_ar.GetFile()->GetFilePath().c_str());
}

void CProgramRecordIO::FixedText(CString& text, int width)
{
    std::vector<char> field(size_t(width), '\0');
    if (IsStoring()) {
        memcpy(field.data(), text.c_str(), size_t(std::min(text.GetLength(), width)));
        Bytes(field.data(), UINT(width));
        return;
    }
    Bytes(field.data(), UINT(width));
    // A text that fills the whole width has no zero after it in the file, so the search for its
    // end is bounded by the field's size.
    text = CString(field.data(), int(strnlen(field.data(), field.size())));
}

int CProgramRecordIO::ReadCount(int minRecordBytes)
{
    int count = 0;
    m_ar >> count;
    // Dividing the bytes left avoids the overflow that multiplying the count could cause: 100
    // bytes left at 35 each allow 2 records, so a count of 3 is refused. minRecordBytes must not
    // be 0.
    if (count < 0 || DWORD(count) > m_ar.GetBytesLeft() / DWORD(minRecordBytes))
        ThrowDamaged();
    return count;
}

BOOL CProgramRecordIO::HasBytesLeft() const
{
    return m_ar.GetBytesLeft() > 0;
}

void CProgramRecordIO::ThrowDamaged() const
{
    AfxThrowArchiveException(CArchiveException::badIndex, m_ar.GetFile()->GetFilePath().c_str());
}
