#include "view/upload/CUploadedPoints.h"

#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"

CUploadedPoints::CUploadedPoints(CTamblePCView& view, const CItemBase& block, const BYTE* reply)
    : m_view(view), m_block(block), m_r(reply), m_nLargest(view.m_Pins.GetMaxPinNumber())
{
}

int CUploadedPoints::X() const
{
    return m_block.m_nX;
}

int CUploadedPoints::Y() const
{
    return m_block.m_nY;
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

CPin CUploadedPoints::MakePin(int label, int direction, int x, int y)
{
    CPin pin;
    pin.m_nNumber = m_nLargest + ++m_nIndex;
    pin.m_strOwner = m_block.m_strName;
    pin.m_strLabel.Format("%d", label);
    pin.m_nDirection = direction;
    pin.m_nX = x;
    pin.m_nY = y;
    return pin;
}

void CUploadedPoints::Append(const CPin& pin)
{
    m_view.m_Pins.Append(pin);
}
