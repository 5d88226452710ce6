#pragma once
// The symbol name of an element: one text of at most 12 characters. A
// longer text is refused at OK by the data exchange's own message and the
// dialog stays open.
#include "ui/CDialog.h"

#include "rungstudio_element_ids.h"

class CSymbolTableDlg : public CDialog {
public:
    enum { IDD = IDD_SYMBOL_TABLE };
    static const int kMaxNameLength = 12;

    explicit CSymbolTableDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strText;
};
