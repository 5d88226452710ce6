#pragma once
// The most recently used files, newest first, at most a fixed number, kept
// in the program's profile (section "Recent File List", entries "File1",
// "File2", ...). The update handler of its first command shows the list in
// a menu: one numbered item a file, or the menu's placeholder, greyed,
// while the list is empty.
#include "core/CString.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    // A file's name in the menu keeps at most nMaxDispLen characters.
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 30);

    // Puts the path first, a relative one made absolute from the current
    // folder; an entry for the same path moves up, the oldest entry drops
    // out when the list is full.
    void Add(LPCTSTR lpszPathName);
    void Remove(int nIndex);
    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_paths.size()); }
    const CString& operator[](int nIndex) const { return m_paths[size_t(nIndex)]; }
    // The command id of entry nIndex (the first entry has nStart).
    UINT GetCommandID(int nIndex) const { return m_nStart + UINT(nIndex); }

    void ReadList();
    void WriteList() const;

    // Entry nIndex as the menu names it: the path, shortened to the display
    // length by leaving out folders next to the root ("/.../dir/file.rng"),
    // or the file's name alone when even that is too long.
    CString GetDisplayName(int nIndex) const;
    // The update handler's work: the menu of pCmdUI gets the entries from
    // the item it asks about on, and pCmdUI->m_nIndex points at the last.
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    CString EntryName(int nIndex) const;
    BOOL IsEntryCommand(UINT nID) const;

    UINT m_nStart;
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDispLen;
    CString m_strOriginal;  // the menu's placeholder, as the menu first showed it
    std::vector<CString> m_paths;
};
