#pragma once
// A value of a PWM channel on its page (grid/PwmRecord.h): the source list
// (the thirteen kinds, with the analog pickers), the five-digit constant
// edit ("#####") and the register number edit; the unused edit is disabled.
// A constant is taken while it is typed, within the limit the page sets for
// the value; one beyond it puts the previous text back.
#include "dialogs/element/fields/COperandField.h"

#include "edits/CMaskedEdit.h"

class CPwmValueField : public COperandField {
public:
    // `second`: the channel's second value, whose constant entry starts at 0
    // (the first value's at 1).
    CPwmValueField(CFieldHost& host, int slot, Ids ids, bool second);

    // Shows the field's bytes (after Place).
    void Show();
    // While the program runs: the value in effect, every control disabled.
    void ShowLive(int value);

    BOOL OnFieldCommand(int id, int code) override;
    void OnSelchangeKind() override;
    void OnChangeValue() override;
    // Leaving the constant edit shows the value again in its five digits.
    void OnValueFocusLost();

    CMaskedEdit m_editValue;
    // The largest constant the value takes.
    int m_nLimit;

protected:
    BOOL ValidateNumber(CString& text, int caret) override;
    void WriteNumber(int number) override;
    void WritePicked(const PickedOperand& picked) override;
    CEdit& ValueEdit() override { return m_editValue; }

private:
    bool HoldsConstant() const;

    const bool m_bSecond;
};
