#pragma once
// An analog operand field (AnalogOperand.h) on its page whose constant is a
// whole number typed into an integer edit ("#####") and taken within the
// page's range for the field. The add/subtract, multiply/divide, multiplexer,
// analog ramp and PID pages and the analog output dialog hold one per
// signed operand.
#include "dialogs/element/fields/CAnalogOperandFieldBase.h"

#include "edits/CIntegerEdit.h"

class CAnalogOperandField : public CAnalogOperandFieldBase {
public:
    // A constant outside lo to hi is refused.
    CAnalogOperandField(CFieldHost& host, int slot, Ids ids, Offer offer, int lo, int hi);

    // Gives the constant edit its five-digit form; from the host's
    // OnInitDialog, after the first data exchange took the controls.
    void Init();

    // A constant outside the range shows the stored one again.
    void OnChangeValue() override;
    // Fields whose range follows the element's mode take it anew.
    void SetRange(int lo, int hi);
    // A constant 0 taken is stored as 1 (a rate or a maximum that may not
    // be 0).
    void StoreZeroAsOne() { m_bZeroAsOne = true; }

    CIntegerEdit m_editValue;

protected:
    CEdit& ValueEdit() override { return m_editValue; }

private:
    int m_nLo;
    int m_nHi;
    bool m_bZeroAsOne = false;
};
