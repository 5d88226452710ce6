#pragma once
// Data register block DR: holds a value that other blocks read by number.
#include "blocks/CItemBase.h"

class CDR : public CItemBase {
    DECLARE_SERIAL(CDR)

public:
    CDR();
    CItemBase* Clone() const override;
    // Both rebuild the summary of number, current value and preset into
    // m_strExtra and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nPreset;    // preset value
    int m_nCurrent;   // current value, read from the relay while monitoring
    int m_nNumber;    // data register number, from 1

private:
    void UpdateSummary();
};
