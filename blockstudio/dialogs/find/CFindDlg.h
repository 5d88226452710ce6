#pragma once
// Find: looks for a block by its name or its label, one hit per press of
// Find Next, in top-to-bottom order of the blocks on the sheet, down or up,
// without wrapping. The block found becomes the only selection and is
// brought to the middle of the window; when nothing more is found a
// modeless notice says so. Choosing a direction restarts from that end.
#include "ui/CDialog.h"

#include "fbd_find_ids.h"

#include <deque>

class CMessageDlg;
class CTamblePCView;

class CFindDlg : public CDialog {
public:
    enum { IDD = IDD_FIND };

    explicit CFindDlg(CWnd* pParent = nullptr);
    ~CFindDlg() override;

    void SetView(CTamblePCView* pView) { m_pView = pView; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSearchByName();
    void OnSearchByLabel();
    void OnUp();
    void OnDown();
    void OnFindNext();
    void OnCancel() override;

    CString m_strName;
    CString m_strLabel;
    CTamblePCView* m_pView = nullptr;
    std::deque<int> m_Order;   // indexes into the view's m_Items, by the blocks' y
    int m_bDown = 1;
    int m_nSearchBy = 0;       // 0 by name, 1 by label
    int m_nPos = -1;           // position in m_Order of the last hit
    CMessageDlg* m_pNotice = nullptr;

private:
    void BuildOrder();
    // Position in m_Order of the next matching block, or -1.
    int NextMatch() const;
    bool Matches(int item) const;
    void ShowFound(int item);
    void ShowNotice();
    void CloseNotice();

    DECLARE_MESSAGE_MAP()
};
