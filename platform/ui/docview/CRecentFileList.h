#pragma once
// The most recently used files, newest first, at most a fixed number, kept
// in the program's profile (section "Recent File List", entries "File1",
// "File2", ...).
#include "core/CString.h"

#include <vector>

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);

    // Puts the path first; an entry for the same path moves up, the oldest
    // entry drops out when the list is full.
    void Add(LPCTSTR lpszPathName);
    void Remove(int nIndex);
    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_paths.size()); }
    const CString& operator[](int nIndex) const { return m_paths[size_t(nIndex)]; }
    // The command id of entry nIndex (the first entry has nStart).
    UINT GetCommandID(int nIndex) const { return m_nStart + UINT(nIndex); }

    void ReadList();
    void WriteList() const;

private:
    CString EntryName(int nIndex) const;

    UINT m_nStart;
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nSize;
    std::vector<CString> m_paths;
};
