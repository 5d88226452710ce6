#pragma once
// PWM output block: a pulse-width output with eight stages (kind 1) or a
// pulse-train output (kind 2). Each of its sixteen stage values is a
// constant or refers to an operand whose current value is used; the source
// kind beside each value says which (see OperandReference.h).
#include "blocks/CItemBase.h"

class CPWM : public CItemBase {
    DECLARE_SERIAL(CPWM)

public:
    static constexpr int kStages = 8;
    static constexpr int kPulseWidthKind = 1;

    CPWM();
    CItemBase* Clone() const override;
    // On screen the running stage and values show only while the view shows
    // running values; on paper the stage and its setting only while the
    // block is on.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nWidth[kStages];          // width t of each stage (kind 2: the PN value)
    int m_nPeriod[kStages];         // period T of each stage (kind 2: the PF value)
    int m_nWidthSource[kStages];    // source kind of each m_nWidth
    int m_nPeriodSource[kStages];   // source kind of each m_nPeriod
    int m_nCurPeriod;               // current period while running
    int m_nCurWidth;                // current width while running
    // Stage 0 to 7, -1 for none: chosen in the dialog or read from the
    // relay and sent to it with the block; the running stage while simulating
    // or monitoring. The program file does not keep it.
    int m_nStage;
    int m_nKind;                    // 1 pulse width, 2 pulse train
    int m_nOption;                  // 1 or 2, sent to the relay after the kind
    int m_nOption2;                 // kept for the parameter dialog

private:
    CString RunningText() const;
    CString StageText() const;
    UINT SymbolId() const;
};
