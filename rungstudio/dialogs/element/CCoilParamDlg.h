#pragma once
// The element dialog: what the coil cell of a rung holds and that element's
// parameters. One tab per element kind the relay model offers; under each
// tab the kind's page. The caller (the ladder view's element editor) sets
// the kind, number and function character to start with, the cell as it
// was, and a copy of the program's parameter tables; at OK the dialog checks
// the number, writes the shown kind's parameter block and symbol name into
// the view and hands back kind, number and function character for the cell.
// Cancel, Escape on a page and closing the dialog write nothing.
#include "dialogs/element/pages/CAddSubPageDlg.h"
#include "dialogs/element/pages/CAnalogCompPageDlg.h"
#include "dialogs/element/pages/CCounterPageDlg.h"
#include "dialogs/element/pages/CMulDivPageDlg.h"
#include "dialogs/element/pages/CDataLinkPageDlg.h"
#include "dialogs/element/pages/CDataRegPageDlg.h"
#include "dialogs/element/pages/CAnalogRampPageDlg.h"
#include "dialogs/element/pages/CMCoilPageDlg.h"
#include "dialogs/element/pages/CMuxPageDlg.h"
#include "dialogs/element/pages/CHmiPageDlg.h"
#include "dialogs/element/pages/CModbusPageDlg.h"
#include "dialogs/element/pages/CNCoilPageDlg.h"
#include "dialogs/element/pages/CPidPageDlg.h"
#include "dialogs/element/pages/CPwmPageDlg.h"
#include "dialogs/element/pages/CQCoilPageDlg.h"
#include "dialogs/element/pages/CRtcPageDlg.h"
#include "dialogs/element/pages/CShiftPageDlg.h"
#include "dialogs/element/pages/CTimerPageDlg.h"
#include "dialogs/element/pages/CYCoilPageDlg.h"

#include "grid/ElementParamArea.h"
#include "grid/LadderGridLayout.h"

#include "ui/CDialog.h"
#include "ui/controls/CTabCtrl.h"

#include "rungstudio_element_ids.h"

#include <map>
#include <vector>

class CQM5LADDERDoc;
class CQM5LADDERView;

class CCoilParamDlg : public CDialog {
public:
    enum { IDD = IDD_ELEMENT_DIALOG };

    // The dialog edits `pView`'s program and its document.
    explicit CCoilParamDlg(CQM5LADDERView* pView, CWnd* pParent = nullptr);
    CCoilParamDlg(const CCoilParamDlg&) = delete;
    CCoilParamDlg& operator=(const CCoilParamDlg&) = delete;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    // Focuses the number control of the page of m_nKind.
    void FocusPageNumber();
    // Takes a kind's block anew from the view's table, after something
    // other than the pages (the HMI text editor) stored into that table.
    void RefreshParamBlock(int kind);

    // The page that edits a kind; a kind without one shows no page under its
    // tab. Pages register here from the constructor.
    void RegisterPage(CElementPageDlg& page);
    CElementPageDlg* PageOfKind(int kind) const;

    CQCoilPageDlg m_pageQ;
    CYCoilPageDlg m_pageY;
    CNCoilPageDlg m_pageN;
    CCounterPageDlg m_pageC;
    CTimerPageDlg m_pageT;
    CRtcPageDlg m_pageR;
    CShiftPageDlg m_pageShift;
    CPwmPageDlg m_pageP;
    CPidPageDlg m_pagePI;
    CAddSubPageDlg m_pageAS;
    CMulDivPageDlg m_pageMD;
    CAnalogCompPageDlg m_pageG;
    CHmiPageDlg m_pageH;
    CDataLinkPageDlg m_pageL;
    CDataRegPageDlg m_pageDR;
    CModbusPageDlg m_pageMU;
    CMCoilPageDlg m_pageM;
    CMuxPageDlg m_pageMX;
    CAnalogRampPageDlg m_pageAR;

    CTabCtrl m_tabCtrl;
    int m_nTabCount = 0;
    CQM5LADDERView* m_pView;
    CQM5LADDERDoc* m_pDoc;
    int m_nKind = 0;
    int m_nCellKind = 0;
    char m_chCellLetter = ' ';
    int m_nCellNumber = 0;
    int m_nFunctionChar = kNormalCoilFunction;
    int m_nNumber = 1;
    int m_nCoilMode = 0;
    BYTE m_abParamArea[kParamAreaSize] = {};
    int m_nRow = 0;

private:
    void MakeEveryPage();
    // Creates (on first use), places, shows and loads the page of a kind.
    void OpenPage(int kind, int index, int coilMode);
    // Creates and places the page on first use.
    BOOL MakePage(CElementPageDlg& page);
    void LoadPage(CElementPageDlg& page, int index, int coilMode);
    void PlacePage(CElementPageDlg& page);
    void HidePages();
    int TabOfKind(int kind) const;

    // The checks of OK; each shows its refusal and gives FALSE.
    BOOL CheckNumberFree(const CElementPageDlg& page);
    BOOL CheckTimerNumbers(const CElementPageDlg& page);
    BOOL CheckCounterChannel(const CElementPageDlg& page);
    BOOL CheckKindEntries(CElementPageDlg& page);
    void StoreElement(const CElementPageDlg& page);
    void ShowRefusal(const CString& text);

    std::map<int, CElementPageDlg*> m_pages;
    std::vector<int> m_tabKinds;

    DECLARE_MESSAGE_MAP()
};
