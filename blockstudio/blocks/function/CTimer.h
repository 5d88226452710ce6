#pragma once
// Timer block: on-delay, off-delay and flash timers with one or two times.
#include "blocks/CItemBase.h"

class CTimer : public CItemBase {
    DECLARE_SERIAL(CTimer)

public:
    // Modes 0 and 1 delay switching on, 2 and 3 switching off, 4 to 6 flash;
    // mode 6 runs two times on two timer numbers; mode 7 has no preset.
    static constexpr int kTwinFlashMode = 6;
    static constexpr int kNoPresetMode = 7;

    CTimer();
    CItemBase* Clone() const override;
    // Both rebuild the summary of mode, numbers and times into m_strExtra
    // and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // The mode number the user and the relay see: the stored mode + 1, and 0
    // for mode 7.
    int GetShownMode() const;

    int m_nMode;
    int m_nTimeBase1;       // unit of preset 1: 0 1/100 s, 1 1/10 s, 2 s, 3 min
    int m_nTimeBase2;       // unit of preset 2 (mode 6)
    float m_fCurrent1;      // elapsed time of timer 1, in its unit; run-time
    float m_fCurrent2;      // elapsed time of timer 2 (mode 6); run-time
    float m_fRunPreset1;    // working copies the simulation compares against
    float m_fRunPreset2;
    int m_bRunning1;        // timer 1 counts in simulation
    int m_bRunning2;        // timer 2 counts (mode 6)
    int m_nTicks1;          // elapsed tenths of a second of timer 1
    int m_nTicks2;          // elapsed tenths of a second of timer 2
    float m_fPreset1;       // preset 1, in the unit of m_nTimeBase1
    float m_fPreset2;       // preset 2 (mode 6)
    int m_nNumber;          // timer number, from 1
    int m_nNumber2;         // second timer number, taken by mode 6

private:
    CString BuildSummary(bool onPaper) const;
    UINT SymbolId() const;
};
