/*
 * Shows a notice with one button, growing the dialog from its template's size when the text needs
 * more room. DoDataExchange attaches the button; OnInitDialog measures the text, resizes the
 * window, places the button and records m_rcText, where OnPaint draws. The text and m_bProgramText
 * must be set before the dialog opens, since the size is worked out once.
 */
#include "dialogs/CMessageDlg.h"
#include "dialogs/MessageText.h"

#include "ui/DDX.h"

namespace {
const int kTextLeft = 20;
const int kTextTop = 10;
const int kRoomBelowText = 20;
} // namespace

BEGIN_MESSAGE_MAP(CMessageDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CMessageDlg::CMessageDlg(CWnd* pParent, UINT nIDTemplate) : CDialog(nIDTemplate, pParent), m_rcText{}
{
}

void CMessageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

BOOL CMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);

    CRect window, client, button;
    GetWindowRect(&window);
    GetClientRect(&client);
    const int frameHeight = window.Height() - client.Height();
    m_btnClose.GetWindowRect(&button);
    // Height free for text above the button: with the button's top 200 below the window's top and
    // a frame of 30, it is 200 - 30 - 20 = 150, so text 180 high lowers the bottom edge by 30.
    const int room = button.top - window.top - frameHeight - kRoomBelowText;
    const int bottomGap = window.bottom - button.bottom;

    const CSize text = MeasureMessageText(this, m_strText, m_bProgramText);
    if (window.Width() < text.cx + 2 * kTextLeft)
        window.right = window.left + text.cx + 2 * kTextLeft;
    if (text.cy > room)
        window.bottom += text.cy - room;
    ResizeGrownDialog(this, window);

    GetClientRect(&client);
    m_btnClose.GetWindowRect(&button);
    m_btnClose.MoveWindow(client.Width() / 2 - button.Width() / 2, client.Height() - button.Height() - bottomGap,
                          button.Width(), button.Height(), TRUE);
    m_rcText = CRect(kTextLeft, kTextTop, text.cx + kTextLeft, text.cy + kTextTop);
    return TRUE;
}

void CMessageDlg::OnPaint()
{
    PaintMessageText(this, m_strText, m_rcText, m_bProgramText);
}
