#pragma once
// The ladder editor's station search: the shared search, whose failure the
// ladder reports with its own text.
#include "dialogs/link/CCommProgressDlg.h"

#include "rungstudio_ids.h"

class CLadderCommProgressDlg : public CCommProgressDlg {
public:
    explicit CLadderCommProgressDlg(CWnd* pParent = nullptr) : CCommProgressDlg(pParent, IDS_LADDER_MONITOR_ERROR) {}
};
