#pragma once
// An analog operand field (AnalogOperand.h) on its page: the kind list with
// the constant entry and the kinds V to AR, the constant edit ("#####", a
// whole number within the page's range for the field) and the register
// number edit. The add/subtract, multiply/divide, multiplexer and analog
// ramp pages and the analog output dialog hold one per operand.
#include "dialogs/element/COperandField.h"

#include "edits/CIntegerEdit.h"

class CAnalogOperandField : public COperandField {
public:
    // A constant outside lo to hi is refused.
    CAnalogOperandField(CFieldHost& host, int slot, Ids ids, Offer offer, int lo, int hi);

    // Gives the constant edit its five-digit form; from the host's
    // OnInitDialog, after the first data exchange took the controls.
    void Init();
    // Shows the field's bytes (from the host's LoadElement, after Place).
    void Show();
    // While the program runs: the live value in the constant edit, every
    // control disabled; `alignSign` puts a blank before a value without a
    // minus sign, so that it lines up with negative ones.
    void ShowLive(int value, bool alignSign);

    void OnSelchangeKind() override;
    void OnChangeValue() override;

    CIntegerEdit m_editValue;

protected:
    BOOL ValidateNumber(CString& text, int caret) override;
    void WriteNumber(int number) override;
    void WritePicked(const PickedOperand& picked) override;
    CEdit& ValueEdit() override { return m_editValue; }

private:
    const int m_nLo;
    const int m_nHi;
};
