/*
 * Keeps recent paths in a vector, newest first, and moves them between the profile and a menu.
 * ReadList and WriteList use one numbered profile entry for a slot, while UpdateMenu deletes the
 * list's old menu items and inserts new ones from the paths. Command ids run on from m_nStart in
 * list order, so a file's index, menu number and id change together.
 */
#include "ui/docview/CRecentFileList.h"
#include "ui/CCmdUI.h"
#include "ui/CMenu.h"
#include "ui/docview/CWinApp.h"

#include "core/FullPath.h"

#include <algorithm>

namespace {
const char kFolderGap[] = "...";

// A '&' in a name shows as itself, not as a mnemonic.
CString MenuText(int number, const CString& name)
{
    // The '&' before the number makes its digit the mnemonic: the name "R&D" as number 1 gives "&1
    // R&&D".
    CString text;
    text.Format("&%d ", number);
    for (int i = 0; i < name.GetLength(); ++i) {
        text += name[i];
        if (name[i] == '&')
            text += '&';
    }
    return text;
}
} // namespace

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart), m_strSection(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(std::max(nSize, 0)),
      m_nMaxDispLen(nMaxDispLen)
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    // Kept whole, so that the entry opens from whatever folder the program
    // is started in next time.
    const CString path = AfxFullPath(lpszPathName ? lpszPathName : "");
    if (path.IsEmpty() || m_nSize == 0)
        return;
    // An equal path is taken out before the insertion, so it moves instead of appearing twice.
    // With size 2 and the list a, b, adding b gives b, a; adding c then gives c, b.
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
    // Unused slots are written as empty strings, so that entries of an earlier, longer list do not
    // come back; ReadList skips the empty ones.
    for (int i = 0; i < m_nSize; ++i)
        app->WriteProfileString(m_strSection, EntryName(i), i < GetCount() ? m_paths[size_t(i)].c_str() : "");
}

CString CRecentFileList::GetDisplayName(int nIndex) const
{
    const CString& path = m_paths[size_t(nIndex)];
    if (path.GetLength() <= m_nMaxDispLen)
        return path;
    // With a limit of 20, "/one/two/three/file.rng" (23 characters) first loses "one", which saves
    // nothing because of the gap, then "two" as well, and "/.../three/file.rng" (19) fits.
    const int nameStart = path.ReverseFind('/') + 1;
    const CString root = path.Left(path.Find('/') + 1);
    // The folders nearest the file that still fit after the root and the gap.
    for (int cut = path.Find('/', root.GetLength()); cut >= 0 && cut < nameStart; cut = path.Find('/', cut + 1)) {
        const CString shortened = root + kFolderGap + path.Mid(cut);
        if (shortened.GetLength() <= m_nMaxDispLen)
            return shortened;
    }
    return path.Mid(nameStart);
}

BOOL CRecentFileList::IsEntryCommand(UINT nID) const
{
    // A list of size 0 still owns one id, that of the placeholder item.
    return nID >= m_nStart && nID < m_nStart + UINT(std::max(m_nSize, 1));
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu) {
        pCmdUI->Enable(!m_paths.empty());
        return;
    }
    // Read before the items are deleted and then kept, since later the same item may hold a file's
    // name.
    if (m_strOriginal.IsEmpty())
        menu->GetMenuString(pCmdUI->m_nIndex, m_strOriginal, MF_BYPOSITION);
    // Goes backwards, so that a deletion does not shift the items still to be looked at.
    for (UINT i = menu->GetMenuItemCount(); i-- > 0;) {
        if (!menu->GetSubMenu(int(i)) && IsEntryCommand(menu->GetMenuItemID(int(i))))
            menu->DeleteMenu(i, MF_BYPOSITION);
    }
    if (m_paths.empty()) {
        menu->InsertMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING, m_nStart, m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    for (int i = 0; i < GetCount(); ++i)
        menu->InsertMenu(pCmdUI->m_nIndex + UINT(i), MF_BYPOSITION | MF_STRING, GetCommandID(i),
                         MenuText(i + 1, GetDisplayName(i)));
    // Three files inserted at position 4 fill 4 to 6, and the index becomes 6.
    pCmdUI->m_nIndex += UINT(GetCount() - 1);
    pCmdUI->Enable(TRUE);
}
