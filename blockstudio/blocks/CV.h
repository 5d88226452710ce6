#pragma once
// V input: the analog input of the same number scaled by its Set Analog gain
// and offset, shown below the symbol.
#include "blocks/CItemBase.h"

class CV : public CItemBase {
    DECLARE_SERIAL(CV)

public:
    CV();
    CItemBase* Clone() const override;
    // Works the value out from the drawing view's settings, keeps it in
    // m_fValue and shows it.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    // Shows the value worked out the same way, without keeping it.
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    float m_fValue;   // gain x analog input + offset, as last drawn or monitored

private:
    float ValueFromSettings(const CProgramDiagram& diagram) const;
};
