// The editable LCD characters in the relay's layout. The program keeps a
// character row by row (two bytes a row, the leftmost pixel in bit 7); the
// relay takes it column by column in bands of eight rows (the band's top
// row in bit 0), left half before right half, top band first.
#include "view/CTamblePCView.h"

#include <array>

namespace {

constexpr int kRowsPerBand = 8;
constexpr int kBytesPerRow = 2;

std::array<BYTE, CTamblePCView::kCharacterBytes> ToRelayLayout(const BYTE* stored)
{
    std::array<BYTE, CTamblePCView::kCharacterBytes> relay {};
    for (int band = 0; band < 2; ++band) {
        for (int side = 0; side < kBytesPerRow; ++side) {
            for (int column = 0; column < 8; ++column) {
                const BYTE mask = BYTE(0x80 >> column);
                BYTE& out = relay[16 * band + 8 * side + column];
                for (int row = 0; row < kRowsPerBand; ++row) {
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

void CTamblePCView::EncodeCharacterPoints(const BYTE* character, char* text)
{
    const auto relay = ToRelayLayout(character);
    for (int i = 0; i < kCharacterBytes; ++i) {
        text[2 * i] = NibbleChar(relay[i] >> 4);
        text[2 * i + 1] = NibbleChar(relay[i] & 0x0F);
    }
}

char CTamblePCView::NibbleChar(int value)
{
    if (value >= 0 && value <= 9)
        return char('0' + value);
    if (value >= 10 && value <= 15)
        return char('A' + value - 10);
    return 0;
}
