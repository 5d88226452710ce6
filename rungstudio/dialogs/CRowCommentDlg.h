#pragma once
// A comment line's four texts, 51 characters each at most: a change that
// makes a line longer puts the line as it was back.
#include "ui/CDialog.h"

#include "rungstudio_sim_tool_ids.h"

class CRowCommentDlg : public CDialog {
public:
    enum { IDD = IDD_ROW_COMMENT };
    static constexpr int kLineLength = 51;

    explicit CRowCommentDlg(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strLine1, m_strLine2, m_strLine3, m_strLine4;
    CString m_strPrev1, m_strPrev2, m_strPrev3, m_strPrev4;

protected:
    void OnLineChanged(UINT id);

    DECLARE_MESSAGE_MAP()
};
