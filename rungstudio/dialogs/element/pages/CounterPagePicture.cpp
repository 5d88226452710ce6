// The counter page's mode picture: a timing chart per mode, painted with
// AND (its white takes the page's colour) into the frame beside the fields.
#include "dialogs/element/pages/CCounterPageDlg.h"
#include "dialogs/element/PagePicture.h"

#include "ui/CPaintDC.h"

namespace {

UINT PictureOfMode(int mode)
{
    return mode >= 1 && mode <= 8 ? UINT(IDB_COUNTER_MODE_FIRST + mode - 1) : UINT(IDB_ELEMENT_MODE_PASS);
}

} // namespace

CRect CCounterPageDlg::PictureRect() const
{
    return PagePictureRect(*this);
}

void CCounterPageDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintPagePicture(*this, dc, PictureOfMode(m_nMode));
}
