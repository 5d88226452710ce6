#pragma once
// The hit list: a modeless window listing grid places another command
// found (the relay compare); a click on a row puts the grid cursor there.
//
// Its filler creates the window when it has none (parent: the view),
// centres it on the main window, sets m_pView, assigns m_Hits, shows the
// window and calls OnInitDialog again, which rebuilds the list.
#include "dialogs/find/CHitRecord.h"
#include "edits/CMultiSelectListCtrl.h"

#include "ui/CDialog.h"

#include "rungstudio_find_ids.h"

#include <deque>

class CQM5LADDERView;

class CHitListDlg : public CDialog {
public:
    enum { IDD = IDD_LADDER_HIT_LIST };

    explicit CHitListDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A click in the list (its own coordinates) moves the cursor to the
    // place of the row under it.
    void OnLButtonDown(UINT nFlags, CPoint point);

    CQM5LADDERView* m_pView = nullptr;
    CMultiSelectListCtrl m_List;
    std::deque<CHitRecord> m_Hits;

private:
    void FillRows();

    DECLARE_MESSAGE_MAP()
};
