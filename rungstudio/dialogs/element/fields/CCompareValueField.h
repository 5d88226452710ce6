#pragma once
// Ax or Ay of the comparator on its page: a kind byte and a number byte of
// the record. A kind byte 0xF1 + entry names a reference of kind list entry
// `entry` (V to AR) with its number in the number byte; any other kind byte
// holds the two integer digits of a constant dd.dd (BCD) whose hundredths
// are the number byte. The kind list holds the constant entry and V to AR
// (the first five in a compact program, which takes no constant: choosing
// it gives V); the register number edit and the constant edit ("##.##") are
// shown one at a time.
#include "dialogs/element/fields/COperandField.h"

#include "edits/CMaskedEdit.h"

class CCompareValueField : public COperandField {
public:
    CCompareValueField(CFieldHost& host, int slot, Ids ids);

    // Fills the kind list for the program's capacity; from the host's
    // OnInitDialog, after the first data exchange took the controls.
    void Init();
    // Where the field's two bytes lie in the record on view.
    void Place(BYTE* kind, BYTE* number);
    void Show();

    void OnSelchangeKind() override;
    void OnChangeValue() override;

    CMaskedEdit m_editValue;

protected:
    BOOL ValidateNumber(CString& text, int caret) override;
    void WriteNumber(int number) override;
    void WritePicked(const PickedOperand& picked) override;
    CEdit& ValueEdit() override { return m_editValue; }

private:
    void WriteKindAndNumber(int kind, int number);

    // The field has no third byte; the base's writes land here.
    BYTE m_unused = 0;
};
