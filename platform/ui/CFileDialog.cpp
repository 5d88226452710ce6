/*
 * Splits the filter string into pairs for the backend, runs the dialog through the backend and
 * derives name, extension and title from the one stored path. DoModal gives IDOK only when the
 * backend reports success and a path has been stored through SetChosenPath.
 */
#include "ui/CFileDialog.h"
#include "ui/CUiDataLock.h"
#include "ui/detail/UiBackend.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_dwFlags(dwFlags), m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt),
      m_strFileName(lpszFileName), m_pParentWnd(pParentWnd)
{
    const CString filter(lpszFilter);
    int start = 0;
    // "Text|*.txt|All|*.*||" gives (Text, *.txt) and (All, *.*); the last bar then yields two
    // empty parts, which end the loop.
    while (start < filter.GetLength()) {
        const int descriptionEnd = filter.Find('|', start);
        if (descriptionEnd < 0)
            break;
        int patternEnd = filter.Find('|', descriptionEnd + 1);
        if (patternEnd < 0)
            patternEnd = filter.GetLength();
        const CString description = filter.Mid(start, descriptionEnd - start);
        const CString patterns = filter.Mid(descriptionEnd + 1, patternEnd - descriptionEnd - 1);
        if (description.IsEmpty() && patterns.IsEmpty())
            break;
        m_filters.emplace_back(description, patterns);
        start = patternEnd + 1;
    }
}

INT_PTR CFileDialog::DoModal()
{
    CUiBackend* backend = AfxGetBackend();
    if (!backend)
        return IDCANCEL;
    // Lives until the return, so the caller has its lock levels back when it goes on.
    const CUiDataLock::Suspend waitForTheUser;
    if (!backend->RunFileDialog(*this) || m_strPathName.IsEmpty())
        return IDCANCEL;
    return IDOK;
}

void CFileDialog::SetChosenPath(const CString& path)
{
    m_strPathName = path;
    const CString name = GetFileName();
    // Only the last path part is searched for a dot: "/a.b/plan" still gets the extension.
    if (!m_bOpenFileDialog && !m_strDefExt.IsEmpty() && name.Find('.') < 0)
        m_strPathName += "." + m_strDefExt;
}

CString CFileDialog::GetFileName() const
{
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and keeps the whole path.
    return m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
