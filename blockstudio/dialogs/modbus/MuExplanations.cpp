/*
 * Maps a Modbus function number and the source of its data to the string ids that explain the
 * block's data and register. ChooseMuExplanation picks one pair of the four lookup functions by
 * the source, and each lookup answers 0 for a function it has no text for.
 */
#include "dialogs/modbus/MuExplanations.h"

#include "fbd_analog_dialog_ids.h"

namespace {

UINT DataFromRegisterText(int function)
{
    switch (function) {
    case 1: case 3: case 6: return IDS_MU_READ_REGISTERS;
    case 2: return IDS_MU_INPUT_REGISTERS;
    case 4: return IDS_MU_INPUT_REG_REGISTERS;
    case 5: return IDS_MU_WRITE_REGISTER;
    default: return 0;
    }
}

// Functions 2 and 5 have no text for constant data. With function 5 and a constant, dataText is 0
// while registerText is still IDS_MU_CONSTANT_WRITE_ANSWER.
UINT ConstantDataText(int function)
{
    switch (function) {
    case 1: case 6: return IDS_MU_CONSTANT_READ;
    case 3: return IDS_MU_FUNCTION1 + 1;
    case 4: return IDS_MU_CONSTANT_INPUT;
    default: return 0;
    }
}

UINT RegisterFromRegisterText(int function)
{
    switch (function) {
    case 1: case 6: return IDS_MU_READ_ANSWER;
    case 2: return IDS_MU_INPUT_ANSWER;
    case 3: return IDS_MU_HOLDING_ANSWER;
    case 4: return IDS_MU_INPUT_REG_ANSWER;
    case 5: return IDS_MU_WRITE_ANSWER;
    default: return 0;
    }
}

UINT ConstantRegisterText(int function)
{
    switch (function) {
    case 1: case 6: return IDS_MU_CONSTANT_ANSWER;
    case 2: case 3: return IDS_MU_INPUT_ANSWER;
    case 4: return IDS_MU_CONSTANT_INPUT_ANSWER;
    case 5: return IDS_MU_CONSTANT_WRITE_ANSWER;
    default: return 0;
    }
}

} // namespace

CMuExplanation ChooseMuExplanation(int function, int dataFromRegister)
{
    CMuExplanation texts;
    // Any nonzero dataFromRegister counts as a register.
    texts.dataText = dataFromRegister ? DataFromRegisterText(function) : ConstantDataText(function);
    texts.registerText = dataFromRegister ? RegisterFromRegisterText(function) : ConstantRegisterText(function);
    return texts;
}

bool HidesMuExplanations(const CString& editionWord)
{
    return editionWord == "QEV" || editionWord == "Brelund";
}
