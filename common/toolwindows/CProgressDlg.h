#pragma once
// The transfer progress window: a caption and a bar. The view makes it once
// and keeps it hidden; a read or a write shows it and moves the bar.
#include "ui/CDialog.h"
#include "ui/controls/CProgressCtrl.h"

#include "common_tool_window_ids.h"

class CProgressDlg : public CDialog {
public:
    enum { IDD = IDD_PROGRESS };

    void DoDataExchange(CDataExchange* pDX) override;

    CProgressCtrl m_Progress;
    CString m_strText;
};
