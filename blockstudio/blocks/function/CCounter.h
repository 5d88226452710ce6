#pragma once
// Counter block: up counters, compare counters and the 1 kHz counters.
#include "blocks/CItemBase.h"

class CCounter : public CItemBase {
public:
    // Modes 0 to 3 count without or with overtaking the preset and without
    // or with keeping the count at power-down (0 neither, 1 overtaking,
    // 2 keeping, 3 both); 4 and 5 are compare counters; 6 counts the 1 kHz
    // input; 7 is the 1 kHz compare counter with an interval time and limits;
    // 8 has no preset.
    static constexpr int kIntervalMode = 7;
    static constexpr int kNoPresetMode = 8;

    CCounter();
    CItemBase* Clone() const override;
    // Both rebuild the summary of mode, number and values into m_strExtra
    // and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // The stored mode + 1, and 0 for mode 8.
    int GetShownMode() const;
    // The counters that stop at their preset (modes 0 and 2).
    bool StopsAtPreset() const;

    int m_nCurrent;          // current count; run-time
    int m_nPreset;           // 0 to 999999
    int m_nMode;
    int m_nRunPreset;        // working copy used by the simulation
    float m_fFixedTime;      // interval time of mode 7, seconds
    float m_fRunFixedTime;   // working copy
    int m_nLower;            // lower limit of mode 7
    int m_nRunLower;         // working copy
    int m_nUpper;            // upper limit of mode 7
    int m_nRunUpper;         // working copy
    float m_fCurFixedTime;   // elapsed interval time of mode 7, seconds; run-time
    DWORD m_dwGatePeriodStart; // mode 7: when the running gate period began, milliseconds; run-time
    int m_bFirstScan;        // cleared by the first simulated evaluation
    int m_nNumber;           // counter number, from 1

private:
    CString BuildSummary(bool onPaper);
    UINT SymbolId() const;
};
