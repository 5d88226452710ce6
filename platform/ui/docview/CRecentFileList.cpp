#include "ui/docview/CRecentFileList.h"
#include "ui/docview/CWinApp.h"

#include <algorithm>

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_strSection(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(std::max(nSize, 0))
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    const CString path(lpszPathName ? lpszPathName : "");
    if (path.IsEmpty() || m_nSize == 0)
        return;
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
    m_paths.insert(m_paths.begin(), path);
    if (int(m_paths.size()) > m_nSize)
        m_paths.resize(size_t(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_paths.erase(m_paths.begin() + nIndex);
}

CString CRecentFileList::EntryName(int nIndex) const
{
    CString name;
    name.Format(m_strEntryFormat, nIndex + 1);
    return name;
}

void CRecentFileList::ReadList()
{
    m_paths.clear();
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        const CString path = app->GetProfileString(m_strSection, EntryName(i));
        if (!path.IsEmpty())
            m_paths.push_back(path);
    }
}

void CRecentFileList::WriteList() const
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i)
        app->WriteProfileString(m_strSection, EntryName(i), i < GetCount() ? m_paths[size_t(i)].c_str() : "");
}
