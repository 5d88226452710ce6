#pragma once
// The check of an operand name typed into the find and replace dialogs: the
// name is normalised in place (X1 and X001 become X01, MD1 becomes MD01) and
// classified against the relay model of the program.
#include "core/CString.h"

enum OperandTextAnswer {
    kOperandValid = 0,
    kOperandNotOnModel = 1,   // a name the program's relay model does not have
    kOperandInvalid = 2
};

// Pads the name with blanks to four characters, then normalises and
// classifies it. Four blanks and the edge and wire texts ('d', '-', 'D' not
// followed by 'R') pass unchanged.
int CheckOperandName(CString& text, int modelCode);

// The find dialog's form: a lone 'D', 'd' or '-' is first completed to a
// whole edge or wire cell, and a lone other character gets a blank.
int CheckOperandText(CString& text, int modelCode);
