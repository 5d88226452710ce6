// The field encodings of the ladder's element and register frames.
#include "frames/CFrameFieldIO.h"

#include "operands/OperandCodes.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayFrame.h"

#include <cstring>

namespace {

// This pair of letters in a record stands for no operand; in a frame that is three spaces.
constexpr BYTE kNoOperandLetter = 'L';
constexpr BYTE kNoOperandNumber = 'o';
constexpr int kOperandTextLength = 4;

bool IsNoOperand(const BYTE* pair)
{
    return pair[0] == kNoOperandLetter && pair[1] == kNoOperandNumber;
}

// Reading: the high nibble of an analog operand's first byte tells a constant
// (0, or 1 when negative) from a register class.
constexpr int kNegativeConstant = 1;

} // namespace

// A writer has a frame and no reply, a reader the reverse; the exchange methods pick their
// direction from IsWriting.
CFrameFieldIO CFrameFieldIO::Writing(BYTE* frame, int length)
{
    return CFrameFieldIO(frame, nullptr, length);
}

CFrameFieldIO CFrameFieldIO::Reading(const BYTE* reply, int length)
{
    return CFrameFieldIO(nullptr, reply, length);
}

// Keeps fields clear of the trailer: a field may end at m_nLength - RELAY_TRAILER_LENGTH and no
// further. One that does not fit is skipped, not cut short.
bool CFrameFieldIO::Fits(int pos, int width) const
{
    return pos >= 0 && width >= 0 && pos + width <= m_nLength - RELAY_TRAILER_LENGTH;
}

void CFrameFieldIO::Put(int pos, const char* text)
{
    const int length = int(std::strlen(text));
    if (IsWriting() && Fits(pos, length))
        std::memcpy(m_pOut + pos, text, size_t(length));
}

void CFrameFieldIO::PutChar(int pos, char ch)
{
    if (IsWriting() && Fits(pos, 1))
        m_pOut[pos] = BYTE(ch);
}

void CFrameFieldIO::PutHexDigit(int pos, int value)
{
    PutChar(pos, CRelayProtocol::NibbleToHex(value & 0x0F));
}

// Gives -1 on a writer or past the end, which no byte of a reply can equal, so callers test for >=
// 0.
int CFrameFieldIO::Char(int pos) const
{
    return !IsWriting() && Fits(pos, 1) ? m_pIn[pos] : -1;
}

int CFrameFieldIO::Digit(int pos) const
{
    const int ch = Char(pos);
    // The mask forces a result of 0 to 15 for whatever character stands there: a space gives 0 and
    // 'A' (0x41) gives 1.
    return ch < 0 ? -1 : (ch - '0') & 0x0F;
}

int CFrameFieldIO::HexDigit(int pos) const
{
    const int ch = Char(pos);
    return ch < 0 ? -1 : HexDigitValue(char(ch));
}

void CFrameFieldIO::Raw(int pos, BYTE& value)
{
    if (IsWriting()) {
        PutChar(pos, char(value));
        return;
    }
    const int ch = Char(pos);
    if (ch >= 0)
        value = BYTE(ch);
}

void CFrameFieldIO::DecimalPair(int pos, BYTE& value)
{
    if (!Fits(pos, 2))
        return;
    // Each nibble goes out as one digit, so 0x37 is sent as "37" and not as its value 55.
    if (IsWriting()) {
        PutDigit(pos, value >> 4);
        PutDigit(pos + 1, value & 0x0F);
        return;
    }
    ReadPair(pos, value, DigitPairs::Decimal);
}

void CFrameFieldIO::HexPair(int pos, BYTE& value)
{
    if (!Fits(pos, 2))
        return;
    if (IsWriting()) {
        PutHexDigit(pos, value >> 4);
        PutHexDigit(pos + 1, value);
        return;
    }
    ReadPair(pos, value, DigitPairs::Hex);
}

void CFrameFieldIO::ReadPair(int pos, BYTE& value, DigitPairs rule) const
{
    if (IsWriting() || !Fits(pos, 2))
        return;
    const int first = m_pIn[pos];
    const int second = m_pIn[pos + 1];
    if (rule == DigitPairs::Decimal) {
        // '3' and '7' give (51 + 13) * 16 + 55 = 0x437, cut to 0x37: the 13 makes the offsets of
        // both '0' characters add up to 0x400, which the BYTE drops. The characters are not
        // checked.
        value = BYTE((first + 13) * 16 + second);
        return;
    }
    const int high = HexDigitValue(char(first));
    const int low = HexDigitValue(char(second));
    // One character that is no hex digit leaves the old byte as it was.
    if (high >= 0 && low >= 0)
        value = BYTE(16 * high + low);
}

int CFrameFieldIO::ReadSingleDigit(int pos, DigitPairs rule) const
{
    return rule == DigitPairs::Decimal ? Digit(pos) : HexDigit(pos);
}

void CFrameFieldIO::Operand(int pos, BYTE* pair, NoOperandDigit blankDigit, bool blankLetterIsNone)
{
    if (!Fits(pos, 3))
        return;
    if (IsWriting()) {
        // An unset first byte counts as no operand only for callers that ask for it; for others it
        // is sent as it stands.
        const bool blankLetter = pair[0] == 0 || pair[0] == ' ';
        if (IsNoOperand(pair) || (blankLetterIsNone && blankLetter)) {
            Put(pos, "   ");
            return;
        }
        PutChar(pos, char(pair[0]));
        HexPair(pos + 1, pair[1]);
        return;
    }
    // A reply counts as empty when the letter and the one digit named by blankDigit are spaces;
    // the other digit is not looked at.
    const int digitPos = pos + (blankDigit == NoOperandDigit::First ? 1 : 2);
    if (m_pIn[pos] == ' ' && m_pIn[digitPos] == ' ') {
        pair[0] = kNoOperandLetter;
        pair[1] = kNoOperandNumber;
        return;
    }
    pair[0] = m_pIn[pos];
    ReadPair(pos + 1, pair[1], DigitPairs::Hex);
}

void CFrameFieldIO::PutProgramCode(int pos, BYTE b0, BYTE b1, BYTE b2)
{
    const BYTE code[3] = {b0, b1, b2};
    const CString text = ProgramCodeToFrameText(code);
    // Shorter texts are filled up with spaces so that no old frame bytes stay in the field.
    for (int i = 0; i < kOperandTextLength; ++i)
        PutChar(pos + i, i < text.GetLength() ? text[i] : ' ');
}

void CFrameFieldIO::ReadProgramCode(int pos, BYTE& b0, BYTE& b1, BYTE& b2) const
{
    if (IsWriting() || !Fits(pos, kOperandTextLength))
        return;
    char text[kOperandTextLength + 1] = {};
    std::memcpy(text, m_pIn + pos, kOperandTextLength);
    const int code = OperandToProgramCode(text);
    // A text without a code is stored as 0, 0, 0xFF, so that nothing of the old value stays
    // behind.
    if (code < 0) {
        b0 = 0;
        b1 = 0;
        b2 = 0xFF;
        return;
    }
    b0 = BYTE(code >> 16);
    b1 = BYTE(code >> 8);
    b2 = BYTE(code);
}

// Only the operand form uses b2: the constant "01234" reads as 0x12, 0x34 and leaves b2 unchanged.
// constantDigits matters only when reading; writing treats both kinds alike.
void CFrameFieldIO::ProgramValue(int pos, BYTE& b0, BYTE& b1, BYTE& b2, DigitPairs constantDigits)
{
    if (!Fits(pos, 5))
        return;
    if (IsWriting()) {
        if ((b0 >> 4) <= 9) {
            PutChar(pos, '0');
            DecimalPair(pos + 1, b0);
            DecimalPair(pos + 3, b1);
        } else {
            PutChar(pos, '1');
            PutProgramCode(pos + 1, b0, b1, b2);
        }
        return;
    }
    if (m_pIn[pos] == '0') {
        ReadPair(pos + 1, b0, constantDigits);
        ReadPair(pos + 3, b1, constantDigits);
    } else {
        ReadProgramCode(pos + 1, b0, b1, b2);
    }
}

void CFrameFieldIO::LongProgramValue(int pos, BYTE& b0, BYTE& b1, BYTE& b2)
{
    if (!Fits(pos, 7))
        return;
    if (IsWriting()) {
        if ((b0 >> 4) <= 9) {
            PutChar(pos, '0');
            DecimalPair(pos + 1, b0);
            DecimalPair(pos + 3, b1);
            DecimalPair(pos + 5, b2);
        } else {
            PutChar(pos, '1');
            PutProgramCode(pos + 1, b0, b1, b2);
            // A code is two characters shorter than the six digits of a constant; the zeros keep
            // the field at seven.
            Put(pos + 5, "00");
        }
        return;
    }
    if (m_pIn[pos] == '0') {
        ReadPair(pos + 1, b0, DigitPairs::Decimal);
        ReadPair(pos + 3, b1, DigitPairs::Decimal);
        ReadPair(pos + 5, b2, DigitPairs::Decimal);
    } else {
        ReadProgramCode(pos + 1, b0, b1, b2);
    }
}

void CFrameFieldIO::PwmValue(int pos, BYTE& b0, BYTE& b1, BYTE& b2, char closing)
{
    if (!Fits(pos, 6))
        return;
    if (IsWriting()) {
        if ((b0 >> 4) <= 9) {
            PutChar(pos, '0');
            // The first byte has one digit here: 0x05, 0x12, 0x34 goes out as "051234".
            PutDigit(pos + 1, b0 & 0x0F);
            DecimalPair(pos + 2, b1);
            DecimalPair(pos + 4, b2);
        } else {
            PutChar(pos, '1');
            PutProgramCode(pos + 1, b0, b1, b2);
            PutChar(pos + 5, closing);
        }
        return;
    }
    if (m_pIn[pos] == '0') {
        b0 = BYTE(Digit(pos + 1));
        ReadPair(pos + 2, b1, DigitPairs::Decimal);
        ReadPair(pos + 4, b2, DigitPairs::Decimal);
    } else {
        ReadProgramCode(pos + 1, b0, b1, b2);
    }
}

// The closing text makes the operand form as long as the constant: tag, sign and five digits are
// seven characters, tag, four-character text and "00" likewise.
void CFrameFieldIO::SignedValue(int pos, BYTE* b, DigitPairs constantDigits)
{
    ExchangeAnalogOperand(pos, b, true, "00", constantDigits);
}

// Without a sign, one space is enough to bring the operand up to the constant's six characters.
void CFrameFieldIO::UnsignedValue(int pos, BYTE* b, DigitPairs constantDigits)
{
    ExchangeAnalogOperand(pos, b, false, " ", constantDigits);
}

// With a sign, 0x13, 0x27, 0x68 goes out as "0-32768"; a positive value has '0' in the sign's
// place.
void CFrameFieldIO::PutAnalogConstant(int pos, const BYTE* b, bool withSign)
{
    int at = pos + 1;
    if (withSign)
        PutChar(at++, (b[0] >> 4) == kNegativeConstant ? '-' : '0');
    PutDigit(at, b[0] & 0x0F);
    BYTE pairs[2] = {b[1], b[2]};
    DecimalPair(at + 1, pairs[0]);
    DecimalPair(at + 3, pairs[1]);
}

void CFrameFieldIO::ReadAnalogConstant(int pos, BYTE* b, bool withSign, DigitPairs rule) const
{
    int at = pos + 1;
    // Without a sign the && stops before at++, so the digits start one place earlier.
    const bool negative = withSign && m_pIn[at++] == '-';
    const int first = ReadSingleDigit(at, rule);
    if (first >= 0)
        b[0] = BYTE(first | (negative ? kNegativeConstant << 4 : 0));
    ReadPair(at + 1, b[1], rule);
    ReadPair(at + 3, b[2], rule);
}

void CFrameFieldIO::ExchangeAnalogOperand(int pos, BYTE* b, bool withSign, const char* closing,
                                          DigitPairs rule)
{
    const int width = 1 + kOperandTextLength + int(std::strlen(closing));
    if (!Fits(pos, width))
        return;
    if (IsWriting()) {
        const int tag = b[0] >> 4;
        PutChar(pos, tag <= kNegativeConstant ? '0' : '1');
        if (tag <= kNegativeConstant) {
            PutAnalogConstant(pos, b, withSign);
            return;
        }
        // The class moves from the high nibble down to a byte of its own: 0x60 with number 5
        // becomes the pair 6, 5.
        const BYTE pair[2] = {BYTE(tag), b[1]};
        const CString text = RegisterPairToFrameText(pair);
        for (int i = 0; i < kOperandTextLength; ++i)
            PutChar(pos + 1 + i, i < text.GetLength() ? text[i] : ' ');
        Put(pos + 1 + kOperandTextLength, closing);
        return;
    }
    if (m_pIn[pos] == '0') {
        ReadAnalogConstant(pos, b, withSign, rule);
        return;
    }
    char text[kOperandTextLength + 1] = {};
    std::memcpy(text, m_pIn + pos + 1, kOperandTextLength);
    const int address = OperandToExtRegisterAddress(text);
    b[0] = BYTE(address >> 8);
    b[1] = BYTE(address);
    b[2] = 0;
}

void CFrameFieldIO::MarkerOutput(int pos, BYTE* b)
{
    if (!Fits(pos, 3))
        return;
    if (IsWriting()) {
        if (b[0] == 0) {
            Put(pos, "   ");
            return;
        }
        PutChar(pos, b[0] == 1 ? 'M' : 'N');
        HexPair(pos + 1, b[1]);
        return;
    }
    const int letter = m_pIn[pos];
    // Another letter, a space included, clears both bytes, so the three spaces written for an
    // empty output read back as 0.
    if (letter != 'M' && letter != 'N') {
        b[0] = 0;
        b[1] = 0;
        return;
    }
    b[0] = letter == 'M' ? 1 : 2;
    ReadPair(pos + 1, b[1], DigitPairs::Hex);
}
