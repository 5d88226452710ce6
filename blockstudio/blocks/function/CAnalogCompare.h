#pragma once
// Analog comparator block: compares Ax with Ay or with a reference value.
#include "blocks/CItemBase.h"

class CAnalogCompare : public CItemBase {
public:
    // Mode 0 is on while Ay - reference <= Ax <= Ay + reference, 1 while
    // Ax <= Ay, 2 while Ax >= Ay, 3 while reference >= Ax, 4 while
    // reference <= Ax; 5 (shown as 0), 6 and 7 are further modes. Modes 3, 4,
    // 6 and 7 use Ax and the reference only.
    static constexpr int kZeroMode = 5;

    CAnalogCompare();
    CItemBase* Clone() const override;
    // Both rebuild the summary of mode, number and values into m_strExtra
    // and show it below the symbol.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    // The stored mode + 1; 0 for mode 5; modes 6 and 7 as themselves.
    int GetShownMode() const;

    int m_nMode;
    float m_fCurrent1;      // current value of Ax; run-time
    float m_fCurrent2;      // current value of Ay; run-time
    float m_fReference;
    float m_fAxValue;       // value of Ax while its pin is not connected
    float m_fAyValue;       // value of Ay while its pin is not connected
    int m_nFlag;            // kept for the parameter dialog
    int m_nNumber;          // comparator number, from 1

private:
    CString BuildSummary() const;
    UINT SymbolId() const;
};
