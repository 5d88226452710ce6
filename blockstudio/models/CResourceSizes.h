#pragma once
// How many numbers each operand family of the allocation table has: the
// counts of a model record, in the order the table is built from them.
// Ai and V are both sized by m_nAnalogInput.
class CModelType;

struct CResourceSizes {
    int m_nInput = 0;
    int m_nAnalogInput = 0;
    int m_nAT = 0;
    int m_nAQ = 0;
    int m_nDR = 0;
    int m_nOutput = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nH = 0;
    int m_nHighSpeedInput = 0;
    int m_nL = 0;
    int m_nMarker = 0;
    int m_nNMarker = 0;
    int m_nPWM = 0;
    int m_nShift = 0;
    int m_nTimer = 0;
    int m_nCounter = 0;
    int m_nRTC = 0;
    int m_nAnalogCompare = 0;
    int m_nZ = 0;
    int m_nAS = 0;
    int m_nMD = 0;
    int m_nPID = 0;
    int m_nMX = 0;
    int m_nAR = 0;
    int m_nMU = 0;

    // The counts of a model record.
    static CResourceSizes FromModel(const CModelType& model);
};
