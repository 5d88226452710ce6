#pragma once
// AT input: shows the view's value of its AT operand below the symbol.
#include "blocks/CItemBase.h"

class CAT : public CItemBase {
    DECLARE_SERIAL(CAT)

public:
    CAT();
    CItemBase* Clone() const override;
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nCurrent;   // current value in tenths (253 is 25.3)
};
