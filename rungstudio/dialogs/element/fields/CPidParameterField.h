#pragma once
// A time or gain value of a PID element on its page (grid/PidRecord.h): an
// analog operand field whose constant is typed into a five-digit masked
// edit ("#####") and taken from 0 to 32767, 0 as 1; a text beyond that puts
// the previous text back.
#include "dialogs/element/fields/CAnalogOperandFieldBase.h"

#include "edits/CMaskedEdit.h"

class CPidParameterField : public CAnalogOperandFieldBase {
public:
    CPidParameterField(CFieldHost& host, int slot, Ids ids);

    void OnChangeValue() override;

    CMaskedEdit m_editValue;

protected:
    CEdit& ValueEdit() override { return m_editValue; }
};
