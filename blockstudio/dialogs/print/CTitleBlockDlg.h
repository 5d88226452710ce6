#pragma once
// The title block dialog: the six texts printed in every page's title
// block, which kinds of pages a print job holds, whether the title block
// is drawn, and the page size. Typing past a text's limit is undone at once.
#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

class CTitleBlockDlg : public CDialog {
public:
    enum { IDD = 520 };
    static const int kTexts = 6;
    // Texts in the order the program keeps them: title, company name,
    // programmer, remark, version, date.
    static const int kTextLimits[kTexts];

    explicit CTitleBlockDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strText[kTexts];
    CString m_strSeventh = "/";   // shown only, never kept
    int m_bPrintDiagram = 1;
    int m_bPrintParamList = 1;
    int m_bPrintHmi = 1;
    int m_bPrintTitleBlock = 1;
    int m_nPageSizeOption = 1;    // 0 large, 1 normal, 2 small
    CComboBox m_cbPageSize;

protected:
    void LimitText(int index);
    void OnChangeTitle() { LimitText(0); }
    void OnChangeCompany() { LimitText(1); }
    void OnChangeProgrammer() { LimitText(2); }
    void OnChangeRemark() { LimitText(3); }
    void OnChangeVersion() { LimitText(4); }
    void OnChangeDate() { LimitText(5); }

    DECLARE_MESSAGE_MAP()
};
