// Characters on the LCD: the panel's own texts take letters, digits and a
// few signs; hexadecimal fields show every byte by the character rule.
#include "view/CTamblePCView.h"

#include "blocks/hmi/LcdGlyphCodes.h"

#include <cctype>

int CTamblePCView::CharToGlyph(char c)
{
    switch (c) {
    case '-': return LcdGlyph::Minus;
    case '.': return LcdGlyph::Point;
    case ':': return LcdGlyph::Colon;
    default: break;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 128 && std::isalnum(byte) ? byte + LcdGlyph::AsciiOffset : LcdGlyph::Blank;
}

int CTamblePCView::HexCharToGlyph(char c)
{
    return static_cast<unsigned char>(c) + LcdGlyph::AsciiOffset;
}
