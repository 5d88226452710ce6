#pragma once
// The ladder editor's one-button message dialog: the program's own notice
// from the ladder editor's template.
#include "dialogs/CMessageDlg.h"

class CLadderMessageDlg : public CMessageDlg {
public:
    enum { IDD = 158 };

    explicit CLadderMessageDlg(CWnd* pParent = nullptr) : CMessageDlg(pParent, IDD) {}

    // The window title; empty keeps the template's.
    CString& m_strCaption = m_strTitle;
};
