#pragma once
// The trio of controls that edits an operand field of a record: its kind
// list (a CAnalogPickCombo with its pickers), a constant edit and a
// register-number edit. What it shares across the operand encodings: the
// number edit as a two-character overwrite field, the kind list's and the
// pickers' messages (1073 + slot and 1060 + slot), where the three bytes lie
// and which of the two edits is available. The encoding is the subclass's.
#include "dialogs/element/pickers/CAnalogPickCombo.h"
#include "dialogs/element/fields/CPageField.h"

#include "operands/OperandField.h"

#include "core/CString.h"

class CEdit;
class CFieldHost;

// The operand a picker offers: a list kind and a number; kind 0 when the
// picker has nothing chosen.
struct PickedOperand {
    int listKind = 0;
    int number = 0;
};

// What the shown picker of a kind list has chosen (the analog input picker
// first, then the register picker); nothing when neither is shown.
PickedOperand PickedOperandOf(const CAnalogPickCombo& list);

class COperandField : public CPageField {
public:
    struct Ids {
        int kindList;
        int numberEdit;
        int valueEdit;
    };
    // Whether the unused edit is hidden or only disabled.
    enum class Offer { ShowOne, EnableOne };

    COperandField(CFieldHost& host, int slot, Ids ids, Offer offer);

    // Where the field's three bytes lie in the record on view; the host
    // places the field before showing it.
    void Place(BYTE* b0, BYTE* b1, BYTE* b2);
    void Place(BYTE* first) { Place(first, first + 1, first + 2); }
    OperandField Bytes() const;
    void Write(const OperandField& field);

    void Exchange(CDataExchange* pDX) override;
    BOOL OnFieldCommand(int id, int code) override;
    BOOL OnFieldMessage(UINT message) override;

    // The number edit: a character typed into a full field takes the place
    // of the next one; a refused text goes back to what it was.
    void OnChangeNumber();
    virtual void OnSelchangeKind() = 0;
    virtual void OnChangeValue() = 0;
    void OnPickerReport();

    // The constant edit or the number edit is the one available.
    void OfferValue(bool constant);
    // Every control of the field disabled (the program runs).
    void DisableAll();

    const Ids m_ids;
    const int m_nSlot;
    CAnalogPickCombo m_listKind;
    int m_nKindIndex = 0;
    CString m_strValue;
    CString m_strNumber;

protected:
    // The check of a number typed with the caret at `caret`.
    virtual BOOL ValidateNumber(CString& text, int caret) = 0;
    virtual void WriteNumber(int number) = 0;
    virtual void WritePicked(const PickedOperand& picked) = 0;
    // The constant edit, subclassed by the subclass's own edit class.
    virtual CEdit& ValueEdit() = 0;

    CFieldHost& m_host;

private:
    const Offer m_offer;
    BYTE* m_pB0 = nullptr;
    BYTE* m_pB1 = nullptr;
    BYTE* m_pB2 = nullptr;
};

// The number of a two-digit text after padding: an empty text and "0" (and
// "00") count as 01, one character c as 0c.
int PaddedOperandNumber(const CString& text);
