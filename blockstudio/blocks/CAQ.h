#pragma once
// AQ output: shows the view's value of its AQ operand below the symbol.
#include "blocks/CItemBase.h"

class CAQ : public CItemBase {
    DECLARE_SERIAL(CAQ)

public:
    CAQ();
    CItemBase* Clone() const override;
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nCurrent;   // current value in hundredths while simulating or monitoring
    int m_nOutput;    // set output value in hundredths, 0 to 1000
};
