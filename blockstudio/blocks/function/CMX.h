#pragma once
// Multiplexer block MX: passes one of four presets, with a symbol twice as
// tall as the others.
#include "blocks/CItemBase.h"

class CMX : public CItemBase {
public:
    CMX();
    CItemBase* Clone() const override;
    // Draw rebuilds the summary of number, current value and presets into
    // m_strExtra; Print shows the same lines and leaves m_strExtra alone.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nNumber;    // multiplexer number, from 1
    int m_nSpare;     // kept and stored only
    int m_nCurrent;   // current output value
    int m_nPreset1;
    int m_nPreset2;
    int m_nPreset3;
    int m_nPreset4;
    int m_nMode;      // one decimal digit

private:
    CString BuildSummary() const;
    UINT SymbolId() const;
};
