/*
 * Places and draws the mode picture of an element page, either stretched to the page's
 * placeholders or at its own size. Both public paint functions first work out a rectangle in
 * client coordinates and then share PaintPicture, which draws nothing when that rectangle is
 * empty.
 */
#include "dialogs/element/PagePicture.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "ui/CWnd.h"

#include "rungstudio_element_ids.h"

namespace {

const int kFrameWidthMargin = 30;
const int kFrameBottomMargin = 15;

CRect ClientRectOf(const CWnd& page, int id)
{
    CRect rect;
    if (CWnd* control = page.GetDlgItem(id)) {
        control->GetWindowRect(&rect);
        page.ScreenToClient(&rect);
    }
    return rect;
}

void PaintPicture(CDC& dc, const CRect& area, UINT bitmapId)
{
    CBitmap picture;
    if (area.IsRectEmpty() || !picture.LoadBitmap(bitmapId))
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&picture);
    dc.StretchBlt(area.left, area.top, area.Width(), area.Height(), &memory, 0, 0, kPagePictureWidth,
                  kPagePictureHeight, SRCAND);
    // The bitmap has to leave the memory DC before both are destroyed, since GDI won't delete a
    // selected bitmap.
    memory.SelectObject(previous);
}

} // namespace

CRect PagePictureRect(const CWnd& page)
{
    // Checked first because a missing control would count as an empty rectangle and distort the
    // sums below.
    if (!page.GetDlgItem(IDC_PAGE_PICTURE) || !page.GetDlgItem(IDC_PAGE_PICTURE_FRAME)
        || !page.GetDlgItem(IDC_PAGE_PICTURE_TOP))
        return CRect();
    const CRect corner = ClientRectOf(page, IDC_PAGE_PICTURE);
    const CRect frame = ClientRectOf(page, IDC_PAGE_PICTURE_FRAME);
    const CRect top = ClientRectOf(page, IDC_PAGE_PICTURE_TOP);
    // A frame 332 wide gives a width of 302; a frame bottom at 200 and a top at 70 give a height
    // of 115.
    return CRect(corner.left, corner.top, corner.left + frame.Width() - kFrameWidthMargin,
                 corner.top + frame.bottom - top.top - kFrameBottomMargin);
}

void PaintPagePicture(const CWnd& page, CDC& dc, UINT bitmapId)
{
    PaintPicture(dc, PagePictureRect(page), bitmapId);
}

CRect PagePictureAtCorner(const CWnd& page)
{
    if (!page.GetDlgItem(IDC_PAGE_PICTURE))
        return CRect();
    const CRect corner = ClientRectOf(page, IDC_PAGE_PICTURE);
    return CRect(corner.left, corner.top, corner.left + kPagePictureWidth, corner.top + kPagePictureHeight);
}

void PaintPagePictureAtCorner(const CWnd& page, CDC& dc, UINT bitmapId)
{
    PaintPicture(dc, PagePictureAtCorner(page), bitmapId);
}
