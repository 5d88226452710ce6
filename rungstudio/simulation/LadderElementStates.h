#pragma once
// The working records of the simulated function elements, one per element
// number. The coil pass stores each element's input power in its record;
// the element's own evaluation reads and fills the rest. The monitor poll
// writes the relay's values into the same records, so the grid, the panel
// and the element pages show one set of values in both modes. Every record
// is all zeros after the simulation ends (but the PWM's selected pair).
#include "simulation/SCounterState.h"

struct STimerState {
    int nValue;          // current time in the timer's unit
    int nPreset;         // preset in the unit
    int bRunning;        // the timer advance moves only running timers
    int nReserved1;
    int bEnable;         // input power
    int bPrevEnable;
    float fElapsed;      // tenths of a second
    float fPreset;       // seconds (minutes for the minute unit)
    int nReserved2;
};

struct SCompareState {
    int bEnable;
    int nAx;
    int nAy;
    int nReference;
};

struct SPwmState {
    int bEnable;
    int bPrevEnable;
    int nPeriod;
    int nWidth;
    int nSelectedPair;   // 0 while disabled; -1 after the simulation ends
    int nPulsesCounted;
    int nPulsesDue;
};

struct SShiftState {
    int bEnable;         // also the element's result
    int bPrevEnable;
    int bClock;
    int bPrevClock;
    int nPosition = 1;   // 1 to the number of outputs
};

struct SAddSubState {
    int nResult, nValue1, nValue2, nValue3, nPrevResult, bEnable, bPrevEnable;
};

struct SMulDivState {
    int nResult, nValue1, nValue2, nDivisor, nPrevResult, bEnable, bPrevEnable;
};

struct SPidState {
    int nResult;
    int bEnable, bPrevEnable;
    int nSetValue, nProcessValue, nSampleTime, nGain, nIntegralTime, nDerivativeTime;
    int nReserved1, nReserved2;
    int nPrevError, nPrevProcessValue, nPrevPrevProcessValue;
    int nStampLow, nStampHigh;
    float fAccumulator;
    int nReserved3;
};

struct SMuxState {
    int nResult, bEnable, bPrevEnable, nReserved;
    int nValues[4];
};

struct SRampState {
    int nResult;
    int nP1, nP2, nP3, nP4, nP5;
    float fScale;
    int nP7, nReserved;
    int bSelector1, bPrevSelector1, bSelector2, bPrevSelector2;
    int bEnable, bPrevEnable;
    int bStart;
    int nStampLow, nStampHigh;
    int bStop;
    float fLevel;
};

struct SDataRegState {
    int nValue, nLoadedValue, bEnable, bPrevEnable;
};

struct SModbusState {
    int bEnable, bPrevEnable, nAddressValue, nValue1, nValue2;
};
