#include "hmi/MenuGlyphs.h"

#include "core/CFile.h"

#include <cstring>

BYTE g_MenuGlyphs[kMenuGlyphBytes];

namespace {

const int kFirstCode = 0xA1;
const int kCodesPerRow = 94;
const int kAlternateRow = 4;

// The menu words of the emulated relay, in GB2312.
const char* const kMenuRows[kMenuGlyphRows] = {
    // run, stop, program, clear, setup, clock, password, language
    "\xD4\xCB\xD0\xD0\xCD\xA3\xD6\xB9\xB1\xE0\xB3\xCC\xC7\xE5\xB3\xFD\xC9\xE8\xD6\xC3\xCA\xB1\xD6\xD3\xC3\xDC\xC2\xEB\xD3\xEF\xD1\xD4",
    // input, output, auxiliary, relay, timer, counter, compare, analog
    "\xCA\xE4\xC8\xEB\xCA\xE4\xB3\xF6\xB8\xA8\xD6\xFA\xBC\xCC\xB5\xE7\xB6\xA8\xCA\xB1\xBC\xC6\xCA\xFD\xB1\xC8\xBD\xCF\xC4\xA3\xC4\xE2",
    // parameter, monitor, write, read, confirm, cancel, back, menu
    "\xB2\xCE\xCA\xFD\xBC\xE0\xBF\xD8\xD0\xB4\xC8\xEB\xB6\xC1\xC8\xA1\xC8\xB7\xC8\xCF\xC8\xA1\xCF\xFB\xB7\xB5\xBB\xD8\xB2\xCB\xB5\xA5",
    // the week days, year, month, day, hour, minute, second
    "\xD0\xC7\xC6\xDA\xD2\xBB\xB6\xFE\xC8\xFD\xCB\xC4\xCE\xE5\xC1\xF9\xC8\xD5\xC4\xEA\xD4\xC2\xC8\xD5\xCA\xB1\xB7\xD6\xC3\xEB\xA1\xA1",
    // system, expansion, module, address, communication, rate, parity, version
    "\xCF\xB5\xCD\xB3\xC0\xA9\xD5\xB9\xC4\xA3\xBF\xE9\xB5\xD8\xD6\xB7\xCD\xA8\xD1\xB6\xCB\xD9\xC2\xCA\xD0\xA3\xD1\xE9\xB0\xE6\xB1\xBE",
    // on, off, valid, invalid, normal, error, yes, no
    "\xBF\xAA\xC6\xF4\xB9\xD8\xB1\xD5\xD3\xD0\xD0\xA7\xCE\xDE\xD0\xA7\xD5\xFD\xB3\xA3\xB4\xED\xCE\xF3\xCA\xC7\xB7\xF1\xA1\xA1\xA1\xA1",
};
// The alternate edition's relays show "model" where the others show "version".
const char kAlternateFifthRow[] = "\xCF\xB5\xCD\xB3\xC0\xA9\xD5\xB9\xC4\xA3\xBF\xE9\xB5\xD8\xD6\xB7\xCD\xA8\xD1\xB6\xCB\xD9\xC2\xCA\xD0\xA3\xD1\xE9\xD0\xCD\xBA\xC5";

const char* RowText(int row, BOOL alternateFifthRow)
{
    return row == kAlternateRow && alternateFifthRow ? kAlternateFifthRow : kMenuRows[row];
}

}  // namespace

void LoadMenuGlyphs(CFile* fontFile, BOOL alternateFifthRow, int glyphsPerRow, BYTE* table,
                    int tableBytes)
{
    if (!fontFile || glyphsPerRow > kMenuGlyphsPerRow)
        return;
    for (int row = 0; row < kMenuGlyphRows; ++row) {
        const BYTE* text = reinterpret_cast<const BYTE*>(RowText(row, alternateFifthRow));
        for (int cell = 0; cell < glyphsPerRow; ++cell) {
            const int offset = (row * glyphsPerRow + cell) * kGlyphBytes;
            if (offset + kGlyphBytes > tableBytes)
                return;
            const int lead = text[2 * cell];
            const int trail = text[2 * cell + 1];
            const long index = long(lead - kFirstCode) * kCodesPerRow + (trail - kFirstCode);
            BYTE glyph[kGlyphBytes];
            fontFile->Seek(index * kGlyphBytes, CFile::begin);
            if (fontFile->Read(glyph, kGlyphBytes) != UINT(kGlyphBytes))
                continue;
            std::memcpy(&table[offset], glyph, kGlyphBytes);
        }
    }
}
