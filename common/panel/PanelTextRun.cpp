#include "panel/PanelTextRun.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cstdlib>

namespace {

// The number after an opening mark up to its closing mark; `c` moves past it.
int TakeNumber(const char*& c, char close)
{
    char* end = nullptr;
    const long value = std::strtol(c + 1, &end, 10);
    c = *end == close ? end + 1 : end;
    return int(value);
}

} // namespace

int PutPanelText(int* cells, int first, const char* text)
{
    int cell = first;
    for (const char* c = text; *c;) {
        if (*c == '{') {
            cells[cell++] = LcdGlyph::BuiltInWide;
            cells[cell++] = TakeNumber(c, '}');
        } else if (*c == '<') {
            cells[cell++] = TakeNumber(c, '>');
        } else {
            cells[cell++] = CharToGlyph(*c++);
        }
    }
    return cell;
}
