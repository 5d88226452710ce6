#pragma once
// PID controller block: steps its manipulated value toward the set value
// once per sample time while it is enabled in simulation. Its symbol is twice
// as tall as the others.
#include "blocks/CItemBase.h"

#include <cstdint>

class CPID : public CItemBase {
    DECLARE_SERIAL(CPID)

public:
    CPID();
    CItemBase* Clone() const override;
    // Both rebuild the summary of number, output and parameters into
    // m_strExtra and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // One evaluation in simulation. `enable` is the value on the enable input
    // now and `previousEnable` at the previous evaluation; *error becomes the
    // block's output bit: 1 when the block is enabled with a sample time or
    // gain of 0, else 0. The first evaluation with the enable on starts the
    // step history; after it the controller steps whenever a sample time has
    // passed on the high-resolution clock.
    void SimulateStep(int enable, int previousEnable, int* error);

    int m_nNumber;            // PID number, from 1
    int m_nSetValue;          // SV, -32768..32767
    int m_nProcessValue;      // PV, -32768..32767
    int m_nSampleTime;        // in 0.01 s
    int m_nGain;              // proportional gain in 0.01
    int m_nIntegralTime;      // in 0.1 s; 0 leaves out the integral term
    int m_nDerivativeTime;    // in 0.1 s
    int m_nOption;            // kept for the parameter dialog and the relay
    int m_nOutput;            // manipulated value MV, the whole part of m_fOutput
    int m_nLastError;         // SV - PV at the previous step; run-time
    int m_nLastPV;            // PV at the previous step; run-time
    int m_nPrevPV;            // PV two steps back; run-time
    int64_t m_liLastStep;     // clock reading at the previous step; run-time
    float m_fOutput;          // accumulated MV, -32768..32767; run-time

private:
    void LimitParameters();
    void StartSteps(int error, int64_t now);
    void Step(int error, int64_t now);
    BlockLook BuildLook();
};
