#pragma once
// The ladder view's high-speed input window: the values the simulation
// adds for each edge of I01 and I02, 0 to 1000 each, kept in the view.
// Modeless and parentless; the view's command makes and ends it.
#include "toolwindows/CHSInputValuesDlg.h"

#include "rungstudio_sim_tool_ids.h"

class CQM5LADDERView;

class CLadderHSInputSetDlg : public CHSInputValuesDlg {
public:
    enum { IDD = IDD_HS_INPUT_SETTINGS };

    explicit CLadderHSInputSetDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nValue1 = 1;
    int m_nValue2 = 1;
    CQM5LADDERView* m_pView = nullptr;   // set by the view once made

protected:
    // The view takes both values only when both are in range.
    void OnApply() override;

    DECLARE_MESSAGE_MAP()
};
