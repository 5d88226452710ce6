#pragma once
// The number in the name of an analog operand block ("Ai01", "V02", "AT03").
#include "core/CString.h"

// The decimal number of the (at most two) digits that follow the prefix of
// `prefixLength` characters; reading stops at the first other character, and
// a name without digits there gives 0.
int OperandNumberInName(const CString& name, int prefixLength);
