#pragma once
// MODBUS block MU: one MODBUS request to a slave, with its operands in data
// registers or as a constant.
#include "blocks/CItemBase.h"

class CMU : public CItemBase {
public:
    CMU();
    CItemBase* Clone() const override;
    // Both rebuild the summary into m_strExtra and show it: on screen number,
    // function, slave and the two values, on paper number and function only.
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nNumber;          // MODBUS block number, from 1
    int m_nSlaveId;         // station ID of the slave, 0 to 127
    int m_nFunction;        // MODBUS function, 1 to 6
    int m_nOperandReg;      // 0: the operand is m_nOperandConst; else its data register, 1 to 240
    int m_nOperandConst;    // constant operand, up to four hexadecimal digits
    int m_nRegister;        // data register of the second operand, 1 to 240
    int m_nOperandShown;    // operand value while simulating or monitoring; run-time
    int m_nRegisterShown;   // value of data register m_nRegister, likewise

private:
    CString BuildSummary(bool onPaper) const;
};
