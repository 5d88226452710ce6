#pragma once
// AR block: an analog ramp. Mode 1 starts at a start/stop level, ramps at a
// rate toward one of two levels and, on a stop, ramps back to the start/stop
// level and ends at the offset; any other mode steps toward one of four
// levels picked by two inputs. Its symbol is twice as tall as the others.
#include "blocks/CItemBase.h"

#include <cstdint>

class CAR : public CItemBase {
public:
    static constexpr int kRateMode = 1;   // mode 1; every other mode is the level mode

    CAR();
    CItemBase* Clone() const override;
    // Both rebuild the summary of mode, number, output and parameters into
    // m_strExtra and show it below the symbol; on paper without the mode.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // One evaluation in simulation, with the values on inputs 1 (enable),
    // 2 and 3 now and those of inputs 1 and 3 at the previous evaluation.
    // Moves the output and sets m_nValue, the output bit: 1 when the gain
    // (mode 1) or the divisor (level mode) cannot be used.
    void SimulateStep(int in1, int in2, int in3, int previousIn1, int previousIn3);

    int m_nMode;
    int m_nNumber;        // AR number, from 1
    int m_nOutput;        // output value, in output units
    // Mode 1: level 1 (select input off), level 2 (select input on), the
    // maximum level (shown only) and the start/stop offset. Level mode:
    // levels 0 to 3.
    int m_nLevel1;
    int m_nLevel2;
    int m_nLevel3;
    int m_nLevel4;
    int m_nRate;          // mode 1: level units per second; level mode: the maximum level
    float m_fGain;        // mode 1: gain A; level mode: the ramp divisor
    int m_nOffset;        // mode 1: offset B (level = output x A + B)
    int m_nOption;        // kept for the parameter dialog and the relay
    float m_fLevel;       // mode 1: working level in output units; run-time
    int64_t m_liLastUpdate;   // clock reading of the last update; run-time
    int m_bHold;          // mode 1: a 100 ms hold at the start/stop level runs; run-time
    int m_bStopping;      // mode 1: a stop has begun; run-time
    int m_bStopped;       // mode 1: the stop has ended; the output stays; run-time

private:
    void StepRateMode(int in1, int in2, int in3, int previousIn1, int previousIn3);
    void StepLevelMode(int in1, int in2, int in3, int previousIn1);
    // Mode 1: the working level and the output at the level (in level units).
    void SetLevel(double level);
    void SetOutputLevel(double outputUnits);
    // Mode 1: moves the level toward the end at the rate for the time since
    // the last update; true once it has arrived.
    bool RampToward(double end, double elapsedMs);
    void StepTowardLevel(int target);
    int SelectedLevel(int in2, int in3) const;
    CString BuildSummary(bool withMode) const;
    UINT SymbolId() const;
};
