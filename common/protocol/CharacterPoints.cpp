// The editable LCD characters in the relay's layout (CharacterPoints.h).
#include "protocol/CharacterPoints.h"

#include <array>
#include <cstring>

namespace {

constexpr int kRowsPerBand = 8;
constexpr int kBytesPerRow = 2;

// Turns a character stored by rows into the column bytes that EncodeCharacterPoints spells out;
// DecodeCharacterPoints reverses the same index arithmetic. For example, band 1, side 0, column 3
// gives relay byte 19, built from bit 0x10 of stored bytes 16, 18 and so on to 30.
std::array<BYTE, kCharacterPointBytes> ToRelayLayout(const BYTE* stored)
{
    std::array<BYTE, kCharacterPointBytes> relay {};
    for (int band = 0; band < 2; ++band) {
        for (int side = 0; side < kBytesPerRow; ++side) {
            for (int column = 0; column < 8; ++column) {
                const BYTE mask = BYTE(0x80 >> column);
                BYTE& out = relay[16 * band + 8 * side + column];
                for (int row = 0; row < kRowsPerBand; ++row) {
                    // Each row enters at bit 7 and later rows push it down, so after eight rounds
                    // row 0 rests in bit 0. A pixel in row 2 is shifted five more times, from 0x80
                    // to 0x04.
                    out = BYTE(out >> 1);
                    if (stored[kBytesPerRow * (kRowsPerBand * band + row) + side] & mask)
                        out |= 0x80;
                }
            }
        }
    }
    return relay;
}

} // namespace

void EncodeCharacterPoints(const BYTE* character, char* text)
{
    const auto relay = ToRelayLayout(character);
    for (int i = 0; i < kCharacterPointBytes; ++i) {
        text[2 * i] = NibbleChar(relay[i] >> 4);
        text[2 * i + 1] = NibbleChar(relay[i] & 0x0F);
    }
}

char NibbleChar(int value)
{
    if (value >= 0 && value <= 9)
        return char('0' + value);
    if (value >= 10 && value <= 15)
        return char('A' + value - 10);
    return 0;
}

int HexCharToNibble(char c)
{
    // Without the cast, codes from 0x80 up would be negative where char is signed and would take
    // the first branch instead of giving 0.
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < '0')
        return (code - '0') & 0xFF;
    if (code <= '9')
        return code - '0';
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return 0;
}

void DecodeCharacterPoints(const char* text, BYTE* character)
{
    // The loops below only set bits, so the target must start all clear.
    std::memset(character, 0, kCharacterPointBytes);
    BYTE relay[kCharacterPointBytes];
    // The cast keeps the low eight bits of the sum: '/' gives 255, so "/0" comes to 4080 and is
    // stored as 0xF0.
    for (int i = 0; i < kCharacterPointBytes; ++i)
        relay[i] = BYTE(16 * HexCharToNibble(text[2 * i]) + HexCharToNibble(text[2 * i + 1]));
    for (int band = 0; band < 2; ++band) {
        for (int side = 0; side < kBytesPerRow; ++side) {
            for (int column = 0; column < 8; ++column) {
                const BYTE bits = relay[16 * band + 8 * side + column];
                for (int row = 0; row < kRowsPerBand; ++row) {
                    if (bits & (1 << row))
                        character[16 * band + side + kBytesPerRow * row] |= BYTE(0x80 >> column);
                }
            }
        }
    }
}
