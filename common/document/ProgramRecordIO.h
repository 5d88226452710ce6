#pragma once
// One pass over a record of the program file, in either direction: the same
// list of fields serves writing and reading, so the two cannot drift apart.
// Values go through the archive in its own encodings; floats are their four
// raw bytes. Reading checks every count and every text against the bytes
// the file still holds, so a damaged file fails with the archive's
// exception instead of making the reader allocate or loop without end.
#include "core/CArchive.h"
#include "core/CString.h"
#include "core/Types.h"

class CProgramRecordIO {
public:
    explicit CProgramRecordIO(CArchive& ar) : m_ar(ar) {}

    BOOL IsStoring() const { return m_ar.IsStoring(); }

    void Int(int& value);
    void Float(float& value);
    void Text(CString& text);
    void Byte(char& value);
    void Bytes(void* data, UINT count);
    // A text of exactly `width` bytes, zero-padded: a longer text is cut to
    // the width when stored; on reading, the text ends at the first zero.
    void FixedText(CString& text, int width);

    // Reading: a record count that must be 0 or more and cannot ask for more
    // records of at least `minRecordBytes` bytes each than the file holds.
    int ReadCount(int minRecordBytes);
    // Reading: whether the file still has unread bytes.
    BOOL HasBytesLeft() const;
    // Reading: ends the read as a file of unknown or damaged content.
    [[noreturn]] void ThrowDamaged() const;

private:
    template <class Value> void Exchange(Value& value);

    CArchive& m_ar;
};
