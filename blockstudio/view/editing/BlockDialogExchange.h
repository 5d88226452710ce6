#pragma once
// What placing a block and editing its properties both exchange with the
// block dialogs: the label, the number and the parameters kept as decimal
// text.
#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "core/CString.h"
#include "document/CTamblePCDoc.h"

#include <initializer_list>

class CMU;
class CMUDlg;

// Parameters the dialogs edit as decimal text.
CString DecimalText(int value);
// The text's leading decimal number; 0 when it has none.
int LeadingDecimal(const CString& text);

// A parameter the dialog edits as decimal text, and the block's value.
struct DecimalField {
    CString& text;
    int& value;
};

void OfferDecimals(std::initializer_list<DecimalField> fields);
void TakeDecimals(std::initializer_list<DecimalField> fields);

// The MU block's request (station, function, registers, data) to its dialog
// and back.
void OfferModbusRequest(CMUDlg& dialog, const CMU& modbus);
void TakeModbusRequest(const CMUDlg& dialog, CMU& modbus);

// What every numbered dialog is given: the label, the number as two
// hexadecimal digits, the model and its allocation table (with the table
// the dialog refuses a number another block holds).
template <class Dialog>
void OfferLabelAndNumber(Dialog& dialog, const CItemBase& block, int number, const CTamblePCDoc& document)
{
    dialog.m_strLabel = block.m_strLabel;
    dialog.m_strNumber = FormatHex2(number);
    dialog.m_pModel = document.m_pModel.get();
    dialog.m_pResources = document.m_pResourceTable.get();
}
