#pragma once
// A small entry dialog opened at a screen point, in which the text of a
// comment is typed.
#include "core/CString.h"
#include "ui/CDialog.h"

#include "fbd_properties_ids.h"

class CPopupEntryDlg : public CDialog {
public:
    enum { IDD = IDD_POPUP_ENTRY };

    explicit CPopupEntryDlg(CWnd* pParent = nullptr);

    // The screen point where the dialog's top-left corner goes.
    void SetPosition(CPoint point) { m_ptPos = point; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strText;
    CPoint m_ptPos;
};
