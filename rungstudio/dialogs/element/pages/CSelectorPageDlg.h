#pragma once
// What the multiplexer and analog ramp pages share: fifteen elements, the
// setting (the low nibble of record byte 1, with its description), analog
// operand fields whose unused edit is hidden, two selector contacts, and
// while the program runs the element's result and the values in effect,
// each with a blank before a value without a minus sign.
#include "dialogs/element/CElementPageDlg.h"
#include "dialogs/element/fields/CAnalogOperandFieldBase.h"
#include "dialogs/element/fields/CInputContactField.h"

#include <vector>

class CSelectorPageDlg : public CElementPageDlg {
public:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The setting chosen: the record keeps its high nibble.
    void OnSelchangeSetting();

    CInputContactField m_select1;
    CInputContactField m_select2;
    CString m_strResult;
    // The values in effect of the fields, in their order.
    std::vector<CString> m_astrNow;

protected:
    // A page of `kind` whose records of `recordSize` bytes lie in a block
    // of `blockBytes`; `nowIds` are the statics of the values in effect.
    CSelectorPageDlg(UINT nIDTemplate, int kind, int blockBytes, int recordSize, std::vector<int> nowIds);

    // A field of the page; its kind list is filled with the others.
    void AddOperand(CAnalogOperandFieldBase& field);
    // Record index + 1 of the working block; nullptr outside it.
    BYTE* RecordOf(int index);
    // Shows the number, the setting and the symbol name; the selectors on
    // record bytes `selector1` and `selector1` + 2.
    void ShowCommon(int index, BYTE* record, int selector1);
    // While the program runs: the result and the values in effect; the
    // number, setting and selectors disabled.
    void ShowRunning(int result, const std::vector<int>& values);

private:
    const int m_nRecordSize;
    const std::vector<int> m_nowIds;
    std::vector<CAnalogOperandFieldBase*> m_operands;

    DECLARE_MESSAGE_MAP()
};
