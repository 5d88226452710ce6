// Draws the character set of the relay's LCD: one 8 x 18 bitmap per glyph
// code, dark dots on white, and for each editor's resource library the
// script that names them. The printable ASCII characters keep their code +
// 247; the relay's further characters are drawn as the letters and signs its
// display languages need. Both libraries take the same characters from one
// table; they differ in the codes of the newer firmware's letters and in the
// marks and pieces each editor's panel draws itself. Letters and signs take
// their dots from GNU Unifont's 8 x 16 glyphs, the font the build makes the
// LCD font file from (LCD_GLYPH_FONT).
#include "PictureScript.h"

#include <cairo.h>
#include <cstdio>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const int kWidth = 8;
const int kHeight = 18;
const int kFontRows = 16;
const int kTopMargin = 1;

// A glyph drawn from a character of the font.
struct TextGlyph {
    int code;
    char32_t character;
};

// Glyph codes from `first` on, one per character of the UTF-8 text.
void AddRun(std::vector<TextGlyph>& glyphs, int first, const std::string& characters)
{
    for (size_t i = 0; i < characters.size();) {
        const unsigned char lead = static_cast<unsigned char>(characters[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length; ++k)
            character = (character << 6) | (static_cast<unsigned char>(characters[i + k]) & 0x3F);
        glyphs.push_back({first++, character});
        i += length;
    }
}

enum class Library { Blocks, Ladder };

std::vector<TextGlyph> TextGlyphs(Library library)
{
    const bool ladder = library == Library::Ladder;
    std::vector<TextGlyph> glyphs;
    // Device codes 16 to 31: signs of units and comparisons.
    // The ladder keeps only the two arrows its palette offers; its 277 is a
    // box side.
    // BlockStudio's codes 19 to 22 are the pulse edges its block pages also
    // write (DotGlyphs).
    AddRun(glyphs, 263, ladder ? "↑↓" : "↑↓→");
    if (!ladder)
        AddRun(glyphs, 270, "½¼×÷≤≥≠∞√");
    for (int c = 32; c <= 122; ++c)
        glyphs.push_back({c + 247, char32_t(c)});
    // BlockStudio draws the braces itself (DotGlyphs).
    if (ladder) {
        AddRun(glyphs, 507, "{|}~⌂");
    } else {
        // Code 126 is the clock the program page draws in a clock block.
        AddRun(glyphs, 508, "|");
        AddRun(glyphs, 511, "⌂");
    }
    // Device codes 128 to 159: the accented Latin letters.
    AddRun(glyphs, 375, "ÄÖÜäöüßÉéèêàáâçÇñÑóòôúùûíìîåÅøØæ");
    // Device codes 161 to 216, older firmware: Cyrillic and punctuation.
    // The LCD shows code 160 with the glyph of code 170 (423), the editor's
    // palette with 413: both carry the same sign.
    AddRun(glyphs, 414, "БГДЁЖЗИЙЛ€УФЦЧШЩЪЫЬЭЮЯбвгдёжзийклмнптфцчшщъыьэюя¡¿«»§¶©®");
    AddRun(glyphs, 413, "€");
    // The same codes, newer firmware: Central and South European letters.
    // The ladder editor numbers them from 646 (code + 485), BlockStudio
    // from 1413 (code + 1252).
    AddRun(glyphs, ladder ? 646 : 1413, "ĄĆĘŁŃŚŹŻąćęłńśźżČĎĚŇŘŠŤŮŽčďěňřšťůžŐŰőűĞİŞğışÃÕãõËÏëïŸŒœÝ");
    // Codes 179 to 216 for the further display language with its own set.
    AddRun(glyphs, ladder ? 702 : 1469, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθλμπσφω");
    // Device codes 217 to 225 and 228: pictograms.
    // Codes 224 and 225 are the comparison signs the relay's program page
    // also draws between a comparator's values.
    AddRun(glyphs, 487, "◄►▲▼■□●≤≥");
    AddRun(glyphs, 498, "♥");
    AddRun(glyphs, 470, "µΩ");
    AddRun(glyphs, 473, "Σ");
    AddRun(glyphs, 475, "Δ");
    AddRun(glyphs, 483, "π");
    AddRun(glyphs, 800, "°′″‰¢");
    AddRun(glyphs, ladder ? 937 : 860, "≈");
    // The panels' marks: a set password or chosen option (the ladder), the Z
    // keys acting as inputs (BlockStudio).
    AddRun(glyphs, 482, "√");
    if (!ladder) {
        // BlockStudio's status pages: an expansion unit, the degree sign.
        AddRun(glyphs, 3019, "▪");
        AddRun(glyphs, 3020, "°");
        // The shift page's mark between the first and the last operand.
        AddRun(glyphs, 480, "→");
        return glyphs;
    }
    // The ladder panel's own signs beyond the printable ones (its masked
    // digit '*', '+', menu cursor '>' and off mark 'x' are printable): the
    // minus sign of values, the degree of a temperature.
    AddRun(glyphs, 523, "−");
    AddRun(glyphs, 970, "°");
    return glyphs;
}

// A glyph cell drawn by `draw` on white; nothing when it cannot be drawn.
template <class Draw> cairo_surface_t* DrawCell(Draw draw)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const bool drawn = draw(cr);
    cairo_destroy(cr);
    if (drawn)
        return surface;
    cairo_surface_destroy(surface);
    return nullptr;
}

// The 8 x 16 dot rows of each character in the font file, by code point.
using FontGlyphs = std::map<char32_t, std::vector<int>>;

bool ReadFont(const char* path, FontGlyphs& font)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || line.size() - colon - 1 != 2 * kFontRows)
            continue;
        std::vector<int> rows;
        for (int row = 0; row < kFontRows; ++row)
            rows.push_back(std::stoi(line.substr(colon + 1 + 2 * row, 2), nullptr, 16));
        font[char32_t(std::stoul(line.substr(0, colon), nullptr, 16))] = rows;
    }
    return !font.empty();
}

bool DrawCharacter(cairo_t* cr, const FontGlyphs& font, char32_t character)
{
    const auto glyph = font.find(character);
    if (glyph == font.end())
        return false;
    for (int row = 0; row < kFontRows; ++row)
        for (int column = 0; column < kWidth; ++column)
            if (glyph->second[size_t(row)] & (0x80 >> column))
                cairo_rectangle(cr, column, kTopMargin + row, 1, 1);
    cairo_fill(cr);
    return true;
}

// The bar graph characters 232 to 239: level 1 to 8 of eight, from the
// bottom of the cell; the full block is also the panel's cursor.
void DrawBar(cairo_t* cr, int level)
{
    const int height = (kHeight * level + 4) / 8;
    cairo_rectangle(cr, 0, kHeight - height, kWidth, height);
    cairo_fill(cr);
}

// The marks of the upper and lower compare values: an arrow against a bar,
// pointing up to the bar at the top or down to the bar at the bottom.
void DrawLimitMark(cairo_t* cr, bool upper)
{
    auto row = [&](int x, int y, int width, int height) {
        cairo_rectangle(cr, x, upper ? y : kHeight - y - height, width, height);
    };
    row(1, 2, 6, 1);
    row(3, 6, 2, 9);
    for (int k = 0; k < 3; ++k)
        row(3 - k, 4 + k, 2 + 2 * k, 1);
    cairo_fill(cr);
}

// Line pieces: arms from the cell's middle to its edges. The ladder
// program editor's wire and vertical links (bold while they conduct), and
// the sides and corners of the boxes both editors' pages draw.
struct Arms {
    bool left, right, up, down;
};

void DrawLinePiece(cairo_t* cr, Arms arms, bool bold)
{
    const int thickness = bold ? 2 : 1;
    const int y = kHeight / 2 - thickness / 2;
    const int x = kWidth / 2 - thickness / 2;
    if (arms.left)
        cairo_rectangle(cr, 0, y, x + thickness, thickness);
    if (arms.right)
        cairo_rectangle(cr, x, y, kWidth - x, thickness);
    if (arms.up)
        cairo_rectangle(cr, x, 0, thickness, y + thickness);
    if (arms.down)
        cairo_rectangle(cr, x, y, thickness, kHeight - y);
    cairo_fill(cr);
}

// Line pieces by glyph code.
struct LinePiece {
    int code;
    Arms arms;
    bool bold;
};

const LinePiece kLinePieces[] = {
    // The wire; a vertical link through the cell, starting there downwards,
    // ending there from above; the links conducting (the conducting wire
    // is the '-' glyph).
    {942, {true, true, false, false}, false},
    {772, {true, true, true, true}, false},
    {773, {true, true, false, true}, false},
    {774, {true, true, true, false}, false},
    {943, {true, true, true, true}, true},
    {944, {true, true, false, true}, true},
    {945, {true, true, true, false}, true},
    // The right side of an element page's box, an output leaving it.
    {277, {false, true, true, true}, false},
};

// The sides and corners of a box around an element or a block, and the
// corners and side an input enters; both editors' pages draw them.
const LinePiece kBoxPieces[] = {
    {371, {false, false, true, true}, false},
    {407, {true, false, true, true}, false},
    {477, {false, true, false, true}, false},
    {476, {true, false, false, true}, false},
    {472, {false, true, true, false}, false},
    {474, {true, false, true, false}, false},
    {373, {true, true, false, true}, false},
    {372, {true, true, true, false}, false},
};

// BlockStudio's block frame also has the side the output leaves.
const LinePiece kOutputSide = {374, {false, true, true, true}, false};

// The expansion groups of the status page: one the relay reported (full),
// one only configured (empty).
void DrawGroupMark(cairo_t* cr, bool reported)
{
    cairo_rectangle(cr, 1, 5, 6, 8);
    if (!reported) {
        cairo_rectangle(cr, 2, 6, 4, 6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_fill(cr);
}

// A coil's cell: the two halves of its round brackets.
void DrawCoil(cairo_t* cr)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, 7.5, kHeight / 2.0, 6, 2.5, 3.78);
    cairo_stroke(cr);
    cairo_arc(cr, 0.5, kHeight / 2.0, 6, -0.64, 0.64);
    cairo_stroke(cr);
}

// Glyphs drawn dot by dot: 'X' a dark dot, rows from the cell's top.
struct DotGlyph {
    int code;
    const char* rows[kHeight];
};

// BlockStudio's glyphs of two uses. Device codes 19 to 22 are pulse edges,
// which a twin timer's page puts in pairs as the labels of its times: the
// rise and the high level ending in a fall (269 267) are the on time, the
// fall and the low level ending in a rise (268 266) the off time. Device
// codes 123 and 125, the braces, have a pointed middle long enough to read
// as the data link's direction: '}' the local operands go to the link
// words, '{' they come from them.
const DotGlyph kDotGlyphs[] = {
    {266, {"", "", "", "", "....XXXX", "....X", "....X", "....X", "....X", "....X", "....X", "....X",
           "....X", "....X", "....X", "XXXXX"}},
    {267, {"", "", "", "", "XXXXX", "....X", "....X", "....X", "....X", "....X", "....X", "....X",
           "....X", "....X", "....X", "....XXXX"}},
    {268, {"", "", "", "", "XXXX", "...X", "...X", "...X", "...X", "...X", "...X", "...X", "...X",
           "...X", "...X", "...XXXXX"}},
    {269, {"", "", "", "", "...XXXXX", "...X", "...X", "...X", "...X", "...X", "...X", "...X",
           "...X", "...X", "...X", "XXXX"}},
    {507, {"", "", ".....XX", "....X", "....X", "....X", "....X", "....X", "...X", "XXX", "...X",
           "....X", "....X", "....X", "....X", "....X", ".....XX"}},
    {509, {"", "", ".XX", "...X", "...X", "...X", "...X", "...X", "....X", ".....XXX", "....X",
           "...X", "...X", "...X", "...X", "...X", ".XX"}},
};

// The pieces of the symbols on BlockStudio's program editing page, which
// draws a block's function as signal shapes: the high level on row 4, the
// low level on row 15 where '_' lies, the edges above between them.
const DotGlyph kSymbolGlyphs[] = {
    // The high level.
    {486, {"", "", "", "", "XXXXXXXX"}},
    // The high level while the set time runs: a span under it.
    {512, {"", "", "", "", "XXXXXXXX", "", "", "", "X......X", "XXXXXXXX", "X......X"}},
    // The set value reached: a rise marked by an arrow head.
    {805, {"", "", "", "", "...XXXXX", "..XXX", ".X.X.X", "...X", "...X", "...X", "...X", "...X", "...X",
           "...X", "...X", "XXXX"}},
    // The shape goes on beyond the symbol.
    {408, {"", "", "", "", "", "", "", "", "", "X.X.X.X"}},
    // A ramp rising from the low to the high level.
    {930, {"", "", "", "", ".......X", "......X", "......X", ".....X", ".....X", "....X", "....X",
           "...X", "...X", "..X", "..X", "XX"}},
    // A step of a ramp.
    {806, {"", "", "", "", ".....XXX", ".....X", ".....X", ".....X", "..XXXX", "..X", "..X", "..X",
           "..X", "..X", "..X", "XXX"}},
    // A clock's one-second pulse and the low level between pulses.
    {965, {"", "", "", "", "..XXX", "..X.X", "..X.X", "..X.X", "..X.X", "..X.X", "..X.X", "..X.X",
           "..X.X", "..X.X", "..X.X", "XXX.XXXX"}},
    {966, {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "XXXXXXXX"}},
    // A clock face.
    {510, {"", "", "", "..XXX", ".X...X", "X..X..X", "X..X..X", "X..XX.X", "X.....X", ".X...X", "..XXX"}},
};

void DrawDots(cairo_t* cr, const DotGlyph& glyph)
{
    for (int row = 0; row < kHeight; ++row) {
        const char* dots = glyph.rows[row];
        for (int column = 0; dots && dots[column] && column < kWidth; ++column)
            if (dots[column] == 'X')
                cairo_rectangle(cr, column, row, 1, 1);
    }
    cairo_fill(cr);
}

// Every glyph, in the order the script names them.
std::vector<Picture> Glyphs(const FontGlyphs& font, Library library)
{
    std::vector<Picture> glyphs;
    auto add = [&](int code, std::function<bool(cairo_t*)> draw) {
        glyphs.push_back({code, std::to_string(code) + ".bmp", [draw] { return DrawCell(draw); }});
    };
    for (const TextGlyph& glyph : TextGlyphs(library))
        add(glyph.code, [&font, glyph](cairo_t* cr) {
            if (DrawCharacter(cr, font, glyph.character))
                return true;
            std::fprintf(stderr, "the font has no 8 x 16 glyph U+%04X\n", unsigned(glyph.character));
            return false;
        });
    for (int level = 1; level <= 8; ++level)
        add(498 + level, [level](cairo_t* cr) {
            DrawBar(cr, level);
            return true;
        });
    // The status pages show an element that is on by its digit or letter
    // light on dark: BlockStudio's digits at their code + 619, A to F at
    // + 612; the ladder's at the glyph of the character - 55.
    auto addHighlighted = [&](int code, char32_t character) {
        add(code, [&font, character](cairo_t* cr) {
            if (!DrawCharacter(cr, font, character))
                return false;
            cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            return true;
        });
    };
    const bool ladder = library == Library::Ladder;
    auto addPiece = [&](const LinePiece& piece) {
        add(piece.code, [piece](cairo_t* cr) {
            DrawLinePiece(cr, piece.arms, piece.bold);
            return true;
        });
    };
    for (const LinePiece& piece : kBoxPieces)
        addPiece(piece);
    for (char32_t digit = '0'; digit <= '9'; ++digit)
        addHighlighted(int(digit) + 247 + (ladder ? -55 : 619), digit);
    for (char32_t letter = 'A'; letter <= 'F'; ++letter)
        addHighlighted(int(letter) + 247 + (ladder ? -55 : 612), letter);
    if (ladder) {
        add(771, [](cairo_t* cr) {
            DrawCoil(cr);
            return true;
        });
        for (const LinePiece& piece : kLinePieces)
            addPiece(piece);
        for (int code : {968, 969})
            add(code, [code](cairo_t* cr) {
                DrawGroupMark(cr, code == 968);
                return true;
            });
    }
    if (!ladder) {
        for (const DotGlyph& glyph : kDotGlyphs)
            add(glyph.code, [&glyph](cairo_t* cr) {
                DrawDots(cr, glyph);
                return true;
            });
        for (const DotGlyph& glyph : kSymbolGlyphs)
            add(glyph.code, [&glyph](cairo_t* cr) {
                DrawDots(cr, glyph);
                return true;
            });
        addPiece(kOutputSide);
    }
    for (int code : {496, 497})
        add(code, [code](cairo_t* cr) {
            DrawLimitMark(cr, code == 496);
            return true;
        });
    return glyphs;
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    FontGlyphs font;
    if (!ReadFont(LCD_GLYPH_FONT, font)) {
        std::fprintf(stderr, "cannot read the font %s\n", LCD_GLYPH_FONT);
        return 1;
    }
    const int blocks = GeneratePictures(*out, "fbd_lcd_glyphs", "BlockStudio's LCD glyphs by glyph code.",
                                        "LCD glyphs", Glyphs(font, Library::Blocks));
    if (blocks != 0)
        return blocks;
    return GeneratePictures(*out, "ladder_lcd_glyphs", "RungStudio's LCD glyphs by glyph code.", "LCD glyphs",
                            Glyphs(font, Library::Ladder));
}
