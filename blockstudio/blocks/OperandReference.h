#pragma once
// Operand references of the PWM stage values: a stage value is either a
// constant or the number of an operand whose current value is used.

// What a stage value holds.
enum OperandSourceKind {
    kSourceConstant = 0,        // the constant itself
    kSourceV = 2,               // the number of a V operand
    kSourceAnalogInput = 3,     // the number of an analog input (Ai)
    kSourceAT = 4,              // the number of an AT operand
    kSourceAQ = 5,              // the number of an AQ operand
    kSourceFunctionBlock = 6,   // the number of a function block ("B" name)
};

// Decodes an operand reference field of a relay record ("1AQ0A", "1B123",
// "1V02"): gives its source kind and stores its number through `value`. A
// field that does not begin with "1" gives 0 and leaves `value` as it was.
// Characters past the end of a short field count as absent: the number ends
// there.
int ParseOperandText(const char* text, int* value);
