#pragma once
// Which texts explain the MU block's data and register for a function
// (1-6) and the data's source (0 a constant, 1 a data register).
#include "core/CString.h"
#include "core/Types.h"

struct CMuExplanation {
    UINT dataText = 0;       // 0: no text
    UINT registerText = 0;   // 0: a blank
};

CMuExplanation ChooseMuExplanation(int function, int dataFromRegister);
// The editions whose MU dialog shows no explanations.
bool HidesMuExplanations(const CString& editionWord);
