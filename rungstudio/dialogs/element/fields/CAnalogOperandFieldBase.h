#pragma once
// What the analog operand fields (AnalogOperand.h) share, whatever edit
// takes their constant: the kind list with the constant entry and the kinds
// V to AR, the register number edit, what a kind chosen, a number typed or
// a picker's choice writes, and how the field shows its bytes and a live
// value. The subclass owns the constant edit and its check.
#include "dialogs/element/fields/COperandField.h"

// "%.5d" of a live value; `alignSign` puts a blank before a value without a
// minus sign, so that it lines up with negative ones (" 00123", "-00123").
CString LiveValueText(int value, bool alignSign);

class CAnalogOperandFieldBase : public COperandField {
public:
    using COperandField::COperandField;

    // Shows the field's bytes (from the host's LoadElement, after Place).
    void Show();
    // While the program runs: the live value in the constant edit
    // (LiveValueText), every control disabled.
    void ShowLive(int value, bool alignSign);

    // A new kind starts at its number 1, the constant at the neutral
    // constant.
    void OnSelchangeKind() override;

    // The constant the kind list's constant entry gives, and the constant
    // edit shows while the field names a register (0 unless set).
    void SetNeutralConstant(int value) { m_nNeutral = value; }

protected:
    BOOL ValidateNumber(CString& text, int caret) override;
    void WriteNumber(int number) override;
    void WritePicked(const PickedOperand& picked) override;

private:
    CString NeutralText() const;

    int m_nNeutral = 0;
};
