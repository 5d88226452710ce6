#pragma once
// One relay model of the model table: its name and how many operands of
// every family it offers. Read from the model type files (ModelFiles.h).
#include "core/CString.h"

class CModelType {
public:
    CModelType() = default;
    virtual ~CModelType() = default;
    CModelType(const CModelType&) = default;
    CModelType& operator=(const CModelType&) = default;

    // A new record with this one's name and counts, for the document's
    // current model: the second analog count follows the first, every model
    // offers the four keys Z, and the table index is left to the caller.
    CModelType* Clone() const;

    CString m_strName;
    int m_nInput = 0;          // digital inputs I
    int m_nAnalogInput = 0;    // analog inputs Ai; also sizes the V family
    int m_nAnalogInput2 = 0;   // always equal to m_nAnalogInput
    int m_nOutput = 0;         // outputs Q
    int m_nX = 0;              // extension inputs
    int m_nY = 0;              // extension outputs
    int m_nZ = 0;              // key inputs
    int m_nL = 0;              // data links
    int m_nH = 0;              // HMI text screens
    int m_nMarker = 0;         // markers M
    int m_nNMarker = 0;        // markers N
    int m_nPWM = 0;            // PWM outputs P
    int m_nShift = 0;          // shift registers S
    int m_nRTC = 0;            // clock blocks
    int m_nTimer = 0;
    int m_nCounter = 0;
    int m_nAnalogCompare = 0;  // analog comparators
    int m_nAS = 0;
    int m_nMD = 0;
    int m_nHighSpeedInput = 0; // 1 kHz inputs HS-I
    int m_nIndex = 0;          // position in the model table
    int m_nPID = 0;
    int m_nMX = 0;
    int m_nMU = 0;             // MODBUS numbers: 250 with data links, else 0
    int m_nAR = 0;
    int m_nAT = 0;             // temperature inputs
    int m_nAQ = 0;             // analog outputs
    int m_nDR = 0;             // data registers
};
