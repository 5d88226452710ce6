#pragma once
// An unsigned operand field (UnsignedOperand.h) on its page: the kind list
// (N, V, A, T, C, AT, AQ, DR, AS, MD, PI, MX, AR; the first five in a
// compact program), the register number edit and the constant edit, which
// shows six digits ("######") or a value in hundredths ("##.##", where the
// point typed early fills zeros: "1.5" is 01.5). The counter
// and comparator pages hold one per operand. The unused edit is disabled.
// The counter's gate time keeps its third byte (it belongs to the counter's
// extra bytes) where a value in hundredths leaves it unused; the
// comparator's reference clears it.
#include "dialogs/element/fields/COperandField.h"

#include "edits/CMaskedEdit.h"

class CUnsignedOperandField : public COperandField {
public:
    enum class Constant { SixDigits, GateTime, Hundredths };

    CUnsignedOperandField(CFieldHost& host, int slot, Ids ids, Constant constant);

    // Fills the kind list for the program's capacity and gives the constant
    // edit its mask; from the host's OnInitDialog, after the first data
    // exchange took the controls.
    void Init();
    // Shows the field's bytes (after Place).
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
    // The bytes a new value keeps where its kind leaves them unused.
    OperandField KeptBytes() const;

    const Constant m_constant;
};
