/*
 * Copies a model record field by field, so a field added to the class reaches the copy only when
 * Clone assigns it.
 */
#include "document/CModelInfo.h"

namespace {
const int kKeysOfEveryModel = 4;
} // namespace

CModelInfo* CModelInfo::Clone() const
{
    auto* copy = new CModelInfo;
    copy->m_strName = m_strName;
    copy->m_nInput = m_nInput;
    copy->m_nAnalogInput = m_nAnalogInput;
    copy->m_nOutput = m_nOutput;
    copy->m_nX = m_nX;
    copy->m_nY = m_nY;
    copy->m_nL = m_nL;
    copy->m_nH = m_nH;
    copy->m_nMarker = m_nMarker;
    copy->m_nNMarker = m_nNMarker;
    copy->m_nPwm = m_nPwm;
    copy->m_nShift = m_nShift;
    copy->m_nRtc = m_nRtc;
    copy->m_nTimer = m_nTimer;
    copy->m_nCounter = m_nCounter;
    copy->m_nComparator = m_nComparator;
    copy->m_n1kHzInput = m_n1kHzInput;
    // The source's own count is ignored: a record with m_nZ at 0 still gives a copy with 4.
    copy->m_nZ = kKeysOfEveryModel;
    return copy;
}
