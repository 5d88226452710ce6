#pragma once
// The number in an element's name: a function block's decimal number after
// its "B" (B012 gives 12), an operand's last two characters read as
// hexadecimal (I0A gives 10, M3F gives 63).
class CString;

int ParseElementIndex(const CString& name);
