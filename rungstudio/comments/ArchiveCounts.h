#pragma once
// Counts and lengths read from a program file are outside input: before a
// loader trusts one, it must be possible at all (not negative, within its
// limit, and not asking for more bytes than the file has left).
#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <climits>

// Throws CArchiveException(badIndex) naming the archive's file.
[[noreturn]] inline void ThrowBadArchiveData(CArchive& ar)
{
    CFile* file = ar.GetFile();
    AfxThrowArchiveException(CArchiveException::badIndex, file ? file->GetFilePath().c_str() : nullptr);
}

// Reads a count of items that take at least bytesPerItem bytes each.
inline int ReadArchiveCount(CArchive& ar, DWORD bytesPerItem, int maxCount = INT_MAX)
{
    int count = 0;
    ar >> count;
    if (count < 0 || count > maxCount || DWORD(count) > ar.GetBytesLeft() / bytesPerItem)
        ThrowBadArchiveData(ar);
    return count;
}
