#pragma once
// The working record of one counter while the program runs on the PC or
// on a monitored relay: what the counter page shows live.
struct SCounterState {
    int nCount = 0;             // 0 to 999999
    int nPreset = 0;            // the preset, or the gate time in mode 8
    int nGateTime = 0;          // mode 8, hundredths of a second
    int nGateElapsed = 0;       // mode 8, the elapsed gate time as shown, hundredths
    int nOnThreshold = 0;
    int nOffThreshold = 0;
    int nReserved = 0;
    int nCountInput = 0;        // the count input's power
    int nPreviousInput = 0;     // the previous count input (modes 7 and 8: high-speed input)
    int nPreviousHighSpeed = 0; // mode 8
};
