// The element dialog's tabs and pages: which tabs the model offers, opening
// the page of the kind being edited and switching pages with the tabs.
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/ElementTabs.h"

#include "document/CQM5LADDERDoc.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"

#include <algorithm>

namespace {

// The page lies in the tab control's client area below the tabs, less a
// margin on the other three sides.
const int kPageTop = 25;
const int kPageMargin = 4;

} // namespace

BEGIN_MESSAGE_MAP(CCoilParamDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_ELEMENT_TABS, OnSelchangeTab)
END_MESSAGE_MAP()

CCoilParamDlg::CCoilParamDlg(CQM5LADDERView* pView, CWnd* pParent)
    : CDialog(IDD, pParent), m_pView(pView), m_pDoc(pView ? pView->GetDocument() : nullptr)
{
    RegisterPage(m_pageQ);
    RegisterPage(m_pageY);
    RegisterPage(m_pageN);
    RegisterPage(m_pageC);
    RegisterPage(m_pageT);
    RegisterPage(m_pageR);
    RegisterPage(m_pageShift);
    RegisterPage(m_pageP);
    RegisterPage(m_pagePI);
    RegisterPage(m_pageAS);
    RegisterPage(m_pageMD);
    RegisterPage(m_pageG);
    RegisterPage(m_pageH);
    RegisterPage(m_pageL);
    RegisterPage(m_pageDR);
    RegisterPage(m_pageMU);
    RegisterPage(m_pageM);
    RegisterPage(m_pageMX);
    RegisterPage(m_pageAR);
}

void CCoilParamDlg::RegisterPage(CElementPageDlg& page)
{
    m_pages[page.m_nKind] = &page;
}

CElementPageDlg* CCoilParamDlg::PageOfKind(int kind) const
{
    const auto found = m_pages.find(kind);
    return found == m_pages.end() ? nullptr : found->second;
}

void CCoilParamDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ELEMENT_TABS, m_tabCtrl);
}

BOOL CCoilParamDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool compact = m_pView && m_pView->m_nCapacityMode == 1;
    m_tabKinds = ElementTabKinds(compact, m_pDoc ? m_pDoc->m_nModelCode : 0);
    for (int kind : m_tabKinds)
        m_tabCtrl.InsertItem(m_nTabCount++, ElementTabOf(kind)->pszLabel);
    m_nCoilMode = CoilModeFromFunctionChar(m_nFunctionChar);
    MakeEveryPage();
    if (m_nKind == kKindBlankCoil) {
        m_tabCtrl.SetCurSel(m_nTabCount - 1);
        return FALSE;
    }
    OpenPage(m_nKind, m_nNumber - 1, m_nCoilMode);
    return FALSE;
}

int CCoilParamDlg::TabOfKind(int kind) const
{
    const auto found = std::find(m_tabKinds.begin(), m_tabKinds.end(), kind);
    return found == m_tabKinds.end() ? -1 : int(found - m_tabKinds.begin());
}

void CCoilParamDlg::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
    const int tab = m_tabCtrl.GetCurSel();
    m_nKind = tab >= 0 && size_t(tab) < m_tabKinds.size() ? m_tabKinds[size_t(tab)] : kKindBlankCoil;
    HidePages();
    // Every tab starts at its first element as a plain coil; what was edited
    // on a page before the switch is dropped.
    if (m_nKind != kKindBlankCoil)
        OpenPage(m_nKind, 0, 0);
    *pResult = 0;
}

void CCoilParamDlg::HidePages()
{
    for (const auto& entry : m_pages)
        if (entry.second->m_hWnd)
            entry.second->ShowWindow(SW_HIDE);
}

// Every page is made and placed at once, hidden, and shows its first
// element, so that the dialog takes the room its largest page needs for
// what it shows as it opens and keeps its size and place from tab to tab;
// each page is loaded again when its tab shows it.
void CCoilParamDlg::MakeEveryPage()
{
    for (int kind : m_tabKinds) {
        CElementPageDlg* page = PageOfKind(kind);
        if (page && MakePage(*page))
            LoadPage(*page, 0, 0);
    }
    // Placed again once all are made: a later page may have grown the row
    // of tabs the earlier ones were placed in.
    for (const auto& entry : m_pages) {
        if (entry.second->m_hWnd) {
            entry.second->ShowWindow(SW_HIDE);
            PlacePage(*entry.second);
        }
    }
}

void CCoilParamDlg::OpenPage(int kind, int index, int coilMode)
{
    const int tab = TabOfKind(kind);
    if (tab >= 0)
        m_tabCtrl.SetCurSel(tab);
    CElementPageDlg* page = PageOfKind(kind);
    if (!page || !MakePage(*page))
        return;
    page->ShowWindow(SW_SHOW);
    LoadPage(*page, index, coilMode);
    if (CWnd* first = page->GetDlgItem(page->InitialFocusId()))
        first->SetFocus();
}

BOOL CCoilParamDlg::MakePage(CElementPageDlg& page)
{
    if (page.m_hWnd)
        return TRUE;
    page.m_pView = m_pView;
    if (!page.Create(page.GetTemplateID(), this))
        return FALSE;
    PlacePage(page);
    return TRUE;
}

// The page shows element index + 1 of its block in the parameter area.
void CCoilParamDlg::LoadPage(CElementPageDlg& page, int index, int coilMode)
{
    page.m_nIndex = index;
    page.m_nCoilMode = coilMode;
    const ElementParamBlock block = ElementParamBlockOf(page.m_nKind);
    const BYTE* bytes = m_abParamArea + block.nOffset;
    page.m_Block.assign(bytes, bytes + block.nBytes);
    page.m_BlockSaved = page.m_Block;
    page.LoadElement(index);
}

void CCoilParamDlg::RefreshParamBlock(int kind)
{
    const ElementParamBlock block = ElementParamBlockOf(kind);
    if (m_pView && block.nBytes)
        ReadElementParamBlock(*m_pView, kind, m_abParamArea + block.nOffset);
}

// The pages are the dialog's own children laid over the tab control's
// client area, so that every backend shows them above the tabs.
void CCoilParamDlg::PlacePage(CElementPageDlg& page)
{
    CRect area;
    m_tabCtrl.GetClientRect(&area);
    area.top = kPageTop;
    area.left += kPageMargin;
    area.right -= kPageMargin;
    area.bottom -= kPageMargin;
    m_tabCtrl.ClientToScreen(&area);
    ScreenToClient(&area);
    page.MoveWindow(&area, TRUE);
}

// The MODBUS page chooses its element by lists of its own.
void CCoilParamDlg::FocusPageNumber()
{
    if (m_nKind == kKindModbus)
        return;
    CElementPageDlg* page = PageOfKind(m_nKind);
    CWnd* number = page && page->m_hWnd ? page->GetDlgItem(page->NumberControlId()) : nullptr;
    if (number)
        number->SetFocus();
}
