#pragma once
// Writes the fields of a relay record at fixed byte positions. A record is
// built in a buffer filled with '0', so every byte a field leaves alone stays
// '0'. Each field has its first and last byte: a text longer than its field
// is cut to it and nothing is ever written past it (numbers keep their last
// digits, operand texts their first characters).
#include "core/CString.h"
#include "core/Types.h"

class CRecordFields {
public:
    explicit CRecordFields(BYTE* record) : m_pRecord(record) {}

    void Char(int pos, char ch) { m_pRecord[pos] = BYTE(ch); }
    void Blanks(int first, int last);
    // One upper-case hexadecimal digit of the value (CRelayProtocol::NibbleToHex).
    void Hex(int pos, int value);
    // The tens and the units of the value, each as one hexadecimal digit.
    void TwoDigits(int pos, int value);
    // The value in upper-case hexadecimal, as many digits as the field has.
    void HexNumber(int first, int last, int value);
    // The value in decimal with at least minDigits digits ("%.5d": a minus
    // sign stands right before the digits), its last character at byte last;
    // the bytes of the field to its left keep what they had.
    void Decimal(int first, int last, int value, int minDigits = 1);
    // The text from byte first on, cut at byte last.
    void Text(int first, int last, const CString& text);

private:
    // The characters of text that fit the field, right-aligned at last.
    void RightAligned(int first, int last, const CString& text);

    BYTE* m_pRecord;
};

// Whole units of a value sent in hundredths (the integer part of
// value x 100 + 0.1, as the relay expects).
int Hundredths(float value);
// A time preset in its unit: hundredths for unit 0, tenths for unit 1,
// whole units for the others.
int PresetInUnits(float preset, int unit);
