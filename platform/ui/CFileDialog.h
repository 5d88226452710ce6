#pragma once
// The file open and save dialogs. The backend shows the dialog with the
// filters ("Description|*.ext|...|") and flags and hands back the chosen
// path; a save dialog adds the default extension when the chosen name has
// none.
#include "core/CString.h"
#include "ui/WinDefs.h"

#include <utility>
#include <vector>

class CWnd;

enum : DWORD {
    OFN_READONLY = 0x00000001,
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_NOCHANGEDIR = 0x00000008,
    OFN_ALLOWMULTISELECT = 0x00000200,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
};

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    // IDOK with a chosen path, else IDCANCEL.
    virtual INT_PTR DoModal();

    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    // --- for the backend ---------------------------------------------------------
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }
    const CString& GetDefaultExt() const { return m_strDefExt; }
    const CString& GetInitialFileName() const { return m_strFileName; }
    // (description, patterns) pairs; patterns separated by ";".
    const std::vector<std::pair<CString, CString>>& GetFilters() const { return m_filters; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    void SetChosenPath(const CString& path);

    DWORD m_dwFlags;
    CString m_strInitialDir;
    CString m_strTitle;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strPathName;
    CWnd* m_pParentWnd;
    std::vector<std::pair<CString, CString>> m_filters;
};
