#pragma once
// What CFile::GetStatus tells about a path.
#include "core/CString.h"
#include "core/CTime.h"

struct CFileStatus {
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        directory = 0x10,
    };

    CTime m_mtime;        // last change of the contents
    DWORD m_size = 0;     // bytes (0xFFFFFFFF for a file too large to count in 32 bits)
    BYTE m_attribute = normal;
    CString m_szFullName; // the absolute path
};
