/*
 * Builds a block's connection points and appends them to the view's pins, handing each named
 * source to the coil names on the way.
 */
#include "view/upload/CUploadedPoints.h"

#include "blocks/CItemBase.h"
#include "blocks/PinLayout.h"
#include "view/CTamblePCView.h"

CUploadedPoints::CUploadedPoints(CTamblePCView& view, const CItemBase& block, const BYTE* reply)
    : m_view(view), m_block(block), m_r(reply), m_nLargest(view.m_Pins.GetMaxPinNumber())
{
}

int CUploadedPoints::Count() const
{
    return m_block.m_nPinCount;
}

void CUploadedPoints::Named(CPin pin, const CString& source)
{
    pin.m_strSource = source;
    CProgramUpload::RememberCoilName(source);
    Append(pin);
}

CPin CUploadedPoints::MakePin(int label, int direction)
{
    const PinPlace place = PinPlaceOf(m_block, direction == 1, label);
    CPin pin;
    // The largest number was read once, at construction, so pins added by other code while this
    // object is in use could receive the same numbers.
    pin.m_nNumber = m_nLargest + ++m_nIndex;
    pin.m_strOwner = m_block.m_strName;
    pin.m_strLabel.Format("%d", label);
    pin.m_nDirection = direction;
    pin.m_nX = place.x;
    pin.m_nY = place.y;
    return pin;
}

void CUploadedPoints::Append(const CPin& pin)
{
    m_view.m_Pins.Append(pin);
}
