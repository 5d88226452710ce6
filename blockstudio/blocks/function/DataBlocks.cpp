// The blocks with operand runs or screen contents of their own: shift
// register, data link and HMI/TEXT screen.
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CShift.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(CShift, CItemBase, 1)
IMPLEMENT_SERIAL(CLink, CItemBase, 1)
IMPLEMENT_SERIAL(CHMI, CItemBase, 1)

CShift::CShift() : m_nFamily(0), m_nBits(8), m_nFirst(1)
{
    m_nType = BlockType::Shift;
}

CItemBase* CShift::Clone() const
{
    CShift* copy = NewCopy<CShift>();
    copy->m_nFamily = m_nFamily;
    copy->m_nBits = m_nBits;
    copy->m_nFirst = m_nFirst;
    return copy;
}

// A new link covers operands 1 to 8 of family I on link bits 1 to 8.
CLink::CLink()
    : m_nMode(0), m_nFamily(0), m_nFirst(1), m_nLinkBit(1), m_nCount(8), m_nStation(0)
{
    m_nType = BlockType::DataLink;
}

CItemBase* CLink::Clone() const
{
    CLink* copy = NewCopy<CLink>();
    copy->m_nMode = m_nMode;
    copy->m_nFamily = m_nFamily;
    copy->m_nFirst = m_nFirst;
    copy->m_nLinkBit = m_nLinkBit;
    copy->m_nCount = m_nCount;
    copy->m_nStation = m_nStation;
    return copy;
}

// A new screen is blank. Its constructor writes the N marker's code (9),
// not the block's: the factories and the file reader set 10.
CHMI::CHMI() : m_nShowFlag(0)
{
    m_nType = BlockType::NMarker;
    std::fill(std::begin(m_nGlyph), std::end(m_nGlyph), kBlankGlyph);
    std::fill(std::begin(m_chText), std::end(m_chText), ' ');
}

// The glyph codes go with the text: a copy made by undo or paste shows the
// same screen as the original.
CItemBase* CHMI::Clone() const
{
    CHMI* copy = NewCopy<CHMI>();
    copy->m_nShowFlag = m_nShowFlag;
    std::copy(std::begin(m_nGlyph), std::end(m_nGlyph), copy->m_nGlyph);
    std::copy(std::begin(m_chText), std::end(m_chText), copy->m_chText);
    return copy;
}
