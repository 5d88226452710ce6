#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/ControlClicks.h"

#include "backend/wx/WxAutomation.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iconv.h>
#include <iterator>

namespace {

const int kGlyphBytes = 32;

// The characters of a UTF-8 text, one UTF-8 string each.
std::vector<std::string> CharactersOf(const std::string& utf8)
{
    std::vector<std::string> characters;
    for (size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        characters.push_back(utf8.substr(at, length));
        at += length;
    }
    return characters;
}

// The character's code point in lower-case hexadecimal, as the input
// method's hexadecimal entry takes it.
std::string HexCodeOf(const std::string& character)
{
    const unsigned char lead = static_cast<unsigned char>(character[0]);
    unsigned code = character.size() == 1 ? lead : lead & (0xFFu >> (character.size() + 1));
    for (size_t i = 1; i < character.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(character[i]) & 0x3Fu);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", code);
    return hex;
}

// Types the text through the toolkit's own input method: a character
// beyond ASCII by its hexadecimal entry, which the input method commits
// on Space.
BOOL CommitThroughInputMethod(const std::string& text)
{
    BOOL simulated = TRUE;
    for (const std::string& character : CharactersOf(text)) {
        if (character.size() == 1) {
            simulated = WxTypeText(character.c_str()) && simulated;
            continue;
        }
        simulated = WxPressKey('U', WX_KEY_CONTROL | WX_KEY_SHIFT) && WxTypeText(HexCodeOf(character).c_str())
                    && WxPressKey(VK_SPACE) && simulated;
    }
    return simulated;
}

BOOL BringText(CWnd& field, const GlyphConversion& conversion)
{
    switch (conversion.way) {
    case GlyphTextWay::CtrlV:
        return WxPutClipboardText(conversion.text) && ClickControlMiddle(&field) && WxPressKey('V', WX_KEY_CONTROL);
    case GlyphTextWay::FieldMenu:
        return WxPutClipboardText(conversion.text) && WxClickFieldMenuItem(&field, ControlMiddle(&field), "Paste");
    case GlyphTextWay::InputMethod:
        return ClickControlMiddle(&field) && CommitThroughInputMethod(conversion.text);
    }
    return FALSE;
}

std::string Converted(const char* to, const std::string& utf8)
{
    iconv_t converter = iconv_open(to, "UTF-8");
    if (converter == iconv_t(-1))
        return std::string();
    std::string in = utf8;
    std::string out(16, '\0');
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const bool whole = iconv(converter, &source, &sourceLeft, &target, &targetLeft) != size_t(-1);
    iconv_close(converter);
    out.resize(whole ? out.size() - targetLeft : 0);
    return out;
}

std::vector<unsigned char> ProgramFolderFile(const char* name)
{
    std::ifstream in(std::string(SUITE_BIN_DIR) + "/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The GB2312 code of a Chinese character as the system of the locale types
// it: directly on the mainland's, through the Big5 table in Taiwan's.
std::string Gb2312CodeOf(const std::string& character, const std::string& locale)
{
    if (locale.rfind("zh_TW", 0) != 0)
        return Converted("GB2312", character);
    static const std::vector<unsigned char> table = ProgramFolderFile("b2g.dat");
    const std::string big5 = Converted("BIG5", character);
    if (big5.size() != 2 || table.size() != 131072)
        return std::string();
    const size_t at = size_t(static_cast<unsigned char>(big5[0])) * 512 + size_t(static_cast<unsigned char>(big5[1])) * 2;
    return std::string{char(table[at]), char(table[at + 1])};
}

// The font file's picture of a GB2312 code; all blank where it has none.
std::vector<unsigned char> PictureOf(const std::string& gb2312)
{
    static const std::vector<unsigned char> font = ProgramFolderFile("CHS16.FON");
    std::vector<unsigned char> picture(kGlyphBytes, 0);
    if (gb2312.size() != 2)
        return picture;
    const size_t row = static_cast<unsigned char>(gb2312[0]) - 0xA1u;
    const size_t cell = static_cast<unsigned char>(gb2312[1]) - 0xA1u;
    const size_t at = (row * 94 + cell) * kGlyphBytes;
    if (at + kGlyphBytes <= font.size())
        picture.assign(font.begin() + long(at), font.begin() + long(at + kGlyphBytes));
    return picture;
}

} // namespace

BOOL RunGlyphConversions(CLcdTextDlg& dialog, const GlyphDialogRun& run, GlyphDialogSight& sight)
{
    CWnd* field = dialog.GetDlgItem(dialog.m_ids.nTextEdit);
    if (!field)
        return FALSE;
    BOOL simulated = TRUE;
    for (const GlyphConversion& conversion : run.conversions) {
        if (conversion.firstSlot >= 0)
            simulated = WxClickAt(&dialog, dialog.m_SlotRects[size_t(conversion.firstSlot)].CenterPoint()) && simulated;
        simulated = BringText(*field, conversion) && simulated;
        WxSettle();
        sight.shown.push_back(WxFieldShownText(field));
        simulated = ClickDialogControl(dialog, dialog.m_ids.nConvertButton) && simulated;
        WxSettle();
        sight.left.push_back(WxFieldShownText(field));
    }
    return simulated;
}

std::vector<unsigned char> ExpectedUserGlyphs(const std::vector<GlyphDialogRun>& runs,
                                              std::vector<unsigned char> glyphs, int slots)
{
    glyphs.resize(size_t(slots) * kGlyphBytes, 0);
    for (const GlyphDialogRun& run : runs) {
        int slot = 0;
        for (const GlyphConversion& conversion : run.conversions) {
            if (conversion.firstSlot >= 0)
                slot = conversion.firstSlot;
            for (const std::string& character : CharactersOf(conversion.text)) {
                if (character.size() == 1)
                    continue;   // a single-byte character stores nothing
                const std::vector<unsigned char> picture = PictureOf(Gb2312CodeOf(character, run.locale));
                std::copy(picture.begin(), picture.end(), glyphs.begin() + long(slot) * kGlyphBytes);
                slot = (slot + 1) % slots;
            }
        }
    }
    return glyphs;
}

void UseSystemLocale(const char* locale)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", locale, 1);
}

void UseToolkitInputMethod()
{
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
}
