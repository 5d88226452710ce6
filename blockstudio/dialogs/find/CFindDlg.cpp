#include "dialogs/find/CFindDlg.h"

#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"

#include "dialogs/CMessageDlg.h"
#include "ui/DDX.h"
#include "ui/ScreenArea.h"

#include "fbd_app_ids.h"

#include <utility>

namespace {
const int kNoticeGap = 8;   // pixels between the Find dialog and its notice

// Where a window of `size` in a `frame` sits beside `dialog` in its own
// `dialogFrame` without covering it: to its right, else to its left, else
// below it, else above it; on the screen. Frames, as the window manager
// draws them, keep the gap between them.
CRect PlaceBeside(const CRect& dialog, const CRect& dialogFrame, const CSize& size, const CRect& frame)
{
    const CRect outside = WithFrame(dialog, dialogFrame);
    const CSize outer(size.cx + frame.left + frame.right, size.cy + frame.top + frame.bottom);
    const CPoint corners[] = {
        CPoint(outside.right + kNoticeGap, outside.top),
        CPoint(outside.left - kNoticeGap - outer.cx, outside.top),
        CPoint(outside.left, outside.bottom + kNoticeGap),
        CPoint(outside.left, outside.top - kNoticeGap - outer.cy),
    };
    const auto keptAt = [&](const CPoint& corner) {
        return KeptOnScreen(CRect(CPoint(corner.x + frame.left, corner.y + frame.top), size), frame);
    };
    for (const CPoint& corner : corners) {
        const CRect kept = keptAt(corner);
        CRect overlap;
        if (!overlap.IntersectRect(WithFrame(kept, frame), outside))
            return kept;
    }
    return keptAt(corners[0]);
}
} // namespace

BEGIN_MESSAGE_MAP(CFindDlg, CDialog)
    ON_BN_CLICKED(IDC_FIND_BY_NAME, OnSearchByName)
    ON_BN_CLICKED(IDC_FIND_BY_LABEL, OnSearchByLabel)
    ON_BN_CLICKED(IDC_FIND_UP, OnUp)
    ON_BN_CLICKED(IDC_FIND_DOWN, OnDown)
    ON_BN_CLICKED(IDC_FIND_NEXT, OnFindNext)
END_MESSAGE_MAP()

CFindDlg::CFindDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

// The notice is normally gone with OnCancel; this covers a dialog ended
// another way.
CFindDlg::~CFindDlg()
{
    CloseNotice();
}

void CFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FIND_NAME, m_strName);
    DDX_Text(pDX, IDC_FIND_LABEL, m_strLabel);
}

BOOL CFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pNotice = new CMessageDlg;
    GetDlgItem(IDC_FIND_LABEL)->EnableWindow(FALSE);
    CheckRadioButton(IDC_FIND_BY_NAME, IDC_FIND_BY_NAME, IDC_FIND_BY_NAME);
    CheckRadioButton(IDC_FIND_UP, IDC_FIND_DOWN, IDC_FIND_DOWN);
    m_nPos = -1;
    m_nSearchBy = 0;
    m_bDown = 1;
    BuildOrder();
    return TRUE;
}

// An exchange pass: blocks of equal height keep the order it leaves them in.
void CFindDlg::BuildOrder()
{
    m_Order.clear();
    if (!m_pView)
        return;
    const auto& items = m_pView->m_Items.m_items;
    for (int i = 0; i < m_pView->m_Items.m_nCount; ++i)
        m_Order.push_back(i);
    for (size_t j = 0; j < m_Order.size(); ++j)
        for (size_t k = j + 1; k < m_Order.size(); ++k)
            if (items[size_t(m_Order[k])]->m_nY < items[size_t(m_Order[j])]->m_nY)
                std::swap(m_Order[j], m_Order[k]);
}

void CFindDlg::OnSearchByName()
{
    m_nSearchBy = 0;
    GetDlgItem(IDC_FIND_LABEL)->EnableWindow(FALSE);
    GetDlgItem(IDC_FIND_NAME)->EnableWindow(TRUE);
}

void CFindDlg::OnSearchByLabel()
{
    m_nSearchBy = 1;
    GetDlgItem(IDC_FIND_NAME)->EnableWindow(FALSE);
    GetDlgItem(IDC_FIND_LABEL)->EnableWindow(TRUE);
}

void CFindDlg::OnUp()
{
    m_bDown = 0;
    m_nPos = int(m_Order.size());
}

void CFindDlg::OnDown()
{
    m_bDown = 1;
    m_nPos = -1;
}

void CFindDlg::OnFindNext()
{
    UpdateData(TRUE);
    const int found = NextMatch();
    if (found < 0) {
        ShowNotice();
        return;
    }
    m_nPos = found;
    ShowFound(m_Order[size_t(found)]);
}

int CFindDlg::NextMatch() const
{
    const int step = m_bDown ? 1 : -1;
    for (int n = m_nPos + step; n >= 0 && n < int(m_Order.size()); n += step)
        if (Matches(m_Order[size_t(n)]))
            return n;
    return -1;
}

// Names are matched whatever the case of either side, so names with small
// letters (analog inputs, constants) can be found too; labels exactly.
bool CFindDlg::Matches(int item) const
{
    const CItemBase& block = *m_pView->m_Items.m_items[size_t(item)];
    if (m_nSearchBy == 0)
        return block.m_strName.CompareNoCase(m_strName) == 0;
    return block.m_strLabel == m_strLabel;
}

void CFindDlg::ShowFound(int item)
{
    CTamblePCView& view = *m_pView;
    CItemBase& block = *view.m_Items.m_items[size_t(item)];
    view.ClearSelection();
    block.m_bSelected = 1;
    view.m_SelItems.push_back(item);
    ++view.m_nSelItemCount;
    view.m_bHasSelection = 1;
    CRect client;
    view.GetClientRect(&client);
    const int x = int(block.m_nX * view.m_fZoom - client.Width() / 2);
    const int y = int(block.m_nY * view.m_fZoom - client.Height() / 2);
    view.ScrollToPosition(CPoint(x, y));
    view.Invalidate(TRUE);
}

void CFindDlg::ShowNotice()
{
    if (m_pNotice->GetSafeHwnd()) {
        m_pNotice->ShowWindow(SW_SHOWNORMAL);
        return;
    }
    m_pNotice->m_strText.LoadString(IDS_SEARCH_FINISHED);
    m_pNotice->m_strTitle.LoadString(IDS_MESSAGE_CAPTION);
    m_pNotice->Create(CMessageDlg::IDD, this);
    CRect dialog, notice;
    GetWindowRect(&dialog);
    m_pNotice->GetWindowRect(&notice);
    const CRect place = PlaceBeside(dialog, GetScreenFrame(*this), notice.Size(), GetScreenFrame(*m_pNotice));
    m_pNotice->MoveWindow(&place, TRUE);
    m_pNotice->ShowWindow(SW_SHOW);
}

void CFindDlg::CloseNotice()
{
    if (!m_pNotice)
        return;
    if (m_pNotice->GetSafeHwnd())
        m_pNotice->DestroyWindow();
    delete m_pNotice;
    m_pNotice = nullptr;
}

void CFindDlg::OnCancel()
{
    CloseNotice();
    CDialog::OnCancel();
}
