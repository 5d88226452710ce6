#pragma once
// Analog input Ai: shows its input voltage below the symbol.
#include "blocks/CItemBase.h"

class CAinput : public CItemBase {
    DECLARE_SERIAL(CAinput)

public:
    CAinput();
    CItemBase* Clone() const override;
    // The screen shows the view's live value of the input, paper this block's.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    float m_fValue;   // input value in volts, 0.00 to 9.99
};
