#include "view/editing/BlockDialogExchange.h"

#include "blocks/function/CMU.h"
#include "dialogs/modbus/CMUDlg.h"

#include <cstdlib>

CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

int LeadingDecimal(const CString& text)
{
    return std::atoi(text.c_str());
}

void OfferDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields)
        field.text = DecimalText(field.value);
}

void TakeDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields)
        field.value = LeadingDecimal(field.text);
}

void OfferModbusRequest(CMUDlg& dialog, const CMU& modbus)
{
    dialog.m_nStation = modbus.m_nSlaveId;
    dialog.m_nFunction = modbus.m_nFunction;
    dialog.m_nDataRegister = modbus.m_nOperandReg;
    dialog.m_nData = modbus.m_nOperandConst;
    dialog.m_nRegister = modbus.m_nRegister;
}

void TakeModbusRequest(const CMUDlg& dialog, CMU& modbus)
{
    modbus.m_nSlaveId = dialog.m_nStation;
    modbus.m_nFunction = dialog.m_nFunction;
    modbus.m_nOperandReg = dialog.m_nDataRegister;
    modbus.m_nOperandConst = dialog.m_nData;
    modbus.m_nRegister = dialog.m_nRegister;
}
