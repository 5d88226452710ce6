// The counter page's mode picture: a timing chart per mode, painted with
// AND (its white takes the page's colour) into the frame beside the fields.
#include "dialogs/element/CCounterPageDlg.h"

#include "gdi/CBitmap.h"
#include "ui/CPaintDC.h"

namespace {

const int kPictureWidth = 302;
const int kPictureHeight = 115;
// What the frame keeps free around the picture.
const int kFrameMarginX = 30;
const int kFrameMarginY = 15;

UINT PictureOfMode(int mode)
{
    return mode >= 1 && mode <= 8 ? UINT(IDB_COUNTER_MODE_FIRST + mode - 1) : UINT(IDB_ELEMENT_MODE_PASS);
}

} // namespace

// From the top left of 1218, as wide as the frame 1212 less its margin and
// as high as from the top of 1214 to the frame's bottom less its margin.
CRect CCounterPageDlg::PictureRect() const
{
    CWnd* anchor = GetDlgItem(IDC_COUNTER_PICTURE);
    CWnd* frame = GetDlgItem(IDC_COUNTER_PICTURE_FRAME);
    CWnd* top = GetDlgItem(IDC_COUNTER_PICTURE_TOP);
    if (!anchor || !frame || !top)
        return CRect();
    CRect at, box, upper;
    anchor->GetWindowRect(&at);
    frame->GetWindowRect(&box);
    top->GetWindowRect(&upper);
    ScreenToClient(&at);
    ScreenToClient(&box);
    ScreenToClient(&upper);
    return CRect(at.left, at.top, at.left + box.Width() - kFrameMarginX,
                 at.top + box.bottom - upper.top - kFrameMarginY);
}

void CCounterPageDlg::OnPaint()
{
    CPaintDC dc(this);
    CBitmap picture;
    if (!picture.LoadBitmap(PictureOfMode(m_nMode)))
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* old = memory.SelectObject(&picture);
    const CRect target = PictureRect();
    dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, 0, 0, kPictureWidth,
                  kPictureHeight, SRCAND);
    memory.SelectObject(old);
}
