#pragma once
// One relay model as the ladder editor knows it: its name and its
// capability counts (the model type file's keys).
#include "core/CString.h"

class CModelInfo {
public:
    CModelInfo() = default;
    virtual ~CModelInfo() = default;
    CModelInfo(const CModelInfo&) = default;
    CModelInfo& operator=(const CModelInfo&) = default;

    // A new record (the caller owns it) with this one's name and I/O and
    // one-letter element counts; every model offers the four keys Z, and
    // the two-letter element counts, AT, AQ, DR and the list index start
    // at 0 in the copy.
    CModelInfo* Clone() const;

    CString m_strName;
    int m_nInput = 0;
    int m_nAnalogInput = 0;
    int m_nOutput = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nZ = 0;
    int m_nL = 0;
    int m_nH = 0;
    int m_nMarker = 0;
    int m_nNMarker = 0;
    int m_nPwm = 0;
    int m_nShift = 0;
    int m_nRtc = 0;
    int m_nTimer = 0;
    int m_nCounter = 0;
    int m_nComparator = 0;
    int m_n1kHzInput = 0;
    int m_nListIndex = 0;     // position in the model list
    int m_nAS = 0;
    int m_nMD = 0;
    int m_nPid = 0;
    int m_nMX = 0;
    int m_nAR = 0;
    int m_nAT = 0;
    int m_nAQ = 0;
    int m_nDR = 0;
};
