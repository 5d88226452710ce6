#pragma once
// 1 kHz input HS-I: shows its setting below the symbol.
#include "blocks/CItemBase.h"

class CHSInput : public CItemBase {
    DECLARE_SERIAL(CHSInput)

public:
    CHSInput();
    CItemBase* Clone() const override;
    // Both rewrite the third text to "Value:" and the setting, and show it.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nFrequency;   // value of the input, 1 to 1000

private:
    void UpdateValueText();
};
