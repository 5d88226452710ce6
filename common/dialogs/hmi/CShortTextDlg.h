#pragma once
// Asks for the short text of a short-text screen: at most 15 characters; a
// change that would make it longer (typed or pasted) is undone whole.
#include "core/CString.h"
#include "ui/CDialog.h"

class CShortTextDlg : public CDialog {
public:
    enum { IDD = 273 };   // the same template in both editors' libraries
    static constexpr int kMaxLength = 15;

    explicit CShortTextDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strText;

protected:
    void OnChangeText();

    DECLARE_MESSAGE_MAP()
};
