/*
 * Copies a model record, overriding the few fields that must differ.
 */
#include "models/CModelType.h"

CModelType* CModelType::Clone() const
{
    CModelType* copy = new CModelType(*this);
    copy->m_nAnalogInput2 = m_nAnalogInput;
    copy->m_nZ = 4;
    copy->m_nIndex = 0;
    return copy;
}
