#pragma once
// The value of a data register on its page: where it comes from (the kind
// list, a CAnalogPickCombo with its pickers), a constant typed in decimal
// or in four hexadecimal digits, or the number of the operand it takes.
// A constant stays within the registers' range: 0 to 65535, or -32768 to
// 32767 when they are signed (a hexadecimal 8000 and up is then negative).
#include "dialogs/element/fields/CAnalogOperandField.h"

#include "edits/CHexMaskedEdit.h"

class CDataRegValueField : public CAnalogOperandField {
public:
    struct DataRegIds {
        Ids ids;
        int hexEdit;
    };

    CDataRegValueField(CFieldHost& host, DataRegIds ids);

    // Fills the kind list and gives both constant edits their forms; from
    // the host's OnInitDialog.
    void Init();
    // Shows the field's bytes, the constant in both forms.
    void Show();
    // While the program runs: the register's live value, every control
    // disabled.
    void ShowLive(int value);

    void Exchange(CDataExchange* pDX) override;
    BOOL OnFieldCommand(int id, int code) override;
    void OnChangeValue() override;
    void OnChangeHex();

    const int m_nHexEdit;
    bool m_bSignedValues = false;
    CHexMaskedEdit m_editHex;
    CString m_strHex;

private:
    // Takes a constant within the range into the field; TRUE when taken.
    bool TakeConstant(int value);
};
