#pragma once
// One pass over the data characters of a ladder frame, in either direction:
// the same list of fields builds a write request from a record and reads the
// record back from the reply of the matching read, so the two cannot drift
// apart. Every field lies at a fixed frame position (counted from the STX at
// 0); a field that does not lie wholly before the frame's checksum is skipped
// in both directions, so a short reply leaves the record bytes of the fields
// it lacks as they were.
//
// Record bytes are packed decimal, two digits a byte, sent as two digit
// characters; reading combines two characters c1 c2 as ((c1 + 13) * 16 + c2)
// modulo 256, which is the packed byte for decimal digits. A nibble above 9
// goes out as '0' + nibble.
#include "core/Types.h"

// How the constant digits of a value field are read back.
enum class DigitPairs {
    Decimal,   // the decimal-pair rule above
    Hex,       // two hexadecimal digits; a pair with another character is skipped
};

// Which digit of an operand field, blank together with the letter, means
// "no operand" on reading.
enum class NoOperandDigit {
    First,
    Second,
};

class CFrameFieldIO {
public:
    // Writing the data of a request frame of `length` bytes.
    static CFrameFieldIO Writing(BYTE* frame, int length);
    // Reading the data of a reply of `length` bytes.
    static CFrameFieldIO Reading(const BYTE* reply, int length);

    bool IsWriting() const { return m_pOut != nullptr; }
    // Whether `width` characters from pos lie before the checksum.
    bool Fits(int pos, int width) const;

    // --- One direction only ---
    // Writing: characters at pos; reading: nothing.
    void Put(int pos, const char* text);
    void PutChar(int pos, char ch);
    void PutDigit(int pos, int value) { PutChar(pos, char('0' + value)); }
    void PutHexDigit(int pos, int value);
    // Reading: the character at pos (0-255), -1 when writing or outside.
    int Char(int pos) const;
    // Reading: the character less '0' as a nibble, -1 when there is none.
    int Digit(int pos) const;
    // Reading: the value of a hexadecimal digit, -1 for another character.
    int HexDigit(int pos) const;

    // --- Fields of both directions ---
    // One record byte as a raw character.
    void Raw(int pos, BYTE& value);
    // Two digit characters of a packed decimal byte.
    void DecimalPair(int pos, BYTE& value);
    // Two hexadecimal digits, upper case when written; reading accepts both
    // cases and skips a pair with another character.
    void HexPair(int pos, BYTE& value);
    // Three characters: the letter and the number as a hexadecimal pair in
    // pair[0] and pair[1]; "Lo" in the record means no operand and travels as
    // three blanks. With blankLetterIsNone, a letter 0 or ' ' is sent as
    // three blanks too.
    void Operand(int pos, BYTE* pair, NoOperandDigit blankDigit, bool blankLetterIsNone = false);
    // Five characters: '0' and the four digits of the constant in b0 b1, or
    // '1' and the operand text of the program code b0 b1 b2; the constant is
    // sent while b0's high nibble is 9 or less.
    void ProgramValue(int pos, BYTE& b0, BYTE& b1, BYTE& b2, DigitPairs constantDigits);
    // Seven characters: '0' and the six digits of b0 b1 b2, or '1', the
    // operand text of the program code and "00".
    void LongProgramValue(int pos, BYTE& b0, BYTE& b1, BYTE& b2);
    // Six characters of a PWM value: '0', the digit of b0's low nibble and
    // the digits of b1 b2, or '1', the operand text of the program code and
    // the closing character.
    void PwmValue(int pos, BYTE& b0, BYTE& b1, BYTE& b2, char closing);
    // Seven characters of an analog operand b[0..2]: '0', a sign ('-' for
    // b0's high nibble 1) and five digits, or '1', a register text and "00".
    void SignedValue(int pos, BYTE* b, DigitPairs constantDigits);
    // Six characters: '0' and five digits, or '1', a register text and ' '.
    void UnsignedValue(int pos, BYTE* b, DigitPairs constantDigits);
    // Three characters: 'M' or 'N' and the number as a hexadecimal pair, or
    // three blanks; b[0] is the family (1 M, 2 N, 0 none), b[1] the number.
    void MarkerOutput(int pos, BYTE* b);

    // The program code of a four-character operand text at pos (its three
    // bytes), or 0, 0, 0xFF when the text names no operand.
    void ReadProgramCode(int pos, BYTE& b0, BYTE& b1, BYTE& b2) const;
    void PutProgramCode(int pos, BYTE b0, BYTE b1, BYTE b2);

private:
    CFrameFieldIO(BYTE* out, const BYTE* in, int length) : m_pOut(out), m_pIn(in), m_nLength(length) {}

    void ReadPair(int pos, BYTE& value, DigitPairs rule) const;
    int ReadSingleDigit(int pos, DigitPairs rule) const;
    // Analog operands: the constant part, then the register part.
    void PutAnalogConstant(int pos, const BYTE* b, bool withSign);
    void ReadAnalogConstant(int pos, BYTE* b, bool withSign, DigitPairs rule) const;
    void ExchangeAnalogOperand(int pos, BYTE* b, bool withSign, const char* closing, DigitPairs rule);

    BYTE* m_pOut;
    const BYTE* m_pIn;
    int m_nLength;
};
