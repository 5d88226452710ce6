#include "smoke/support/UserGlyphWalk.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iconv.h>
#include <iterator>

namespace {

const int kGlyphBytes = 32;
// A desktop's input method commits within this time after the key.
const std::chrono::milliseconds kCommitWait(3000);
// Each opening: the menu title, its item, the editor, the dialog, the
// editor's OK, the save.
const int kStepsPerRun = 6;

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

// The pinyin of the characters the walks type through a desktop's input
// method, whose first candidate each is.
std::string PinyinOf(const std::string& character)
{
    static const std::pair<const char*, const char*> kPinyin[] = {{"中", "zhong"}, {"文", "wen"}, {"天", "tian"}};
    for (const auto& [chinese, pinyin] : kPinyin) {
        if (character == chinese)
            return pinyin;
    }
    return character;
}

BOOL TypePinyin(const std::vector<std::string>& characters)
{
    BOOL simulated = TRUE;
    for (const std::string& character : characters)
        simulated = WxTypeText(PinyinOf(character).c_str()) && WxPressKey(VK_SPACE) && simulated;
    return simulated;
}

// The text's characters but its second, typed; then a click where the
// second goes, and the second typed there.
BOOL TypePinyinAroundClick(CWnd& field, const std::string& text)
{
    std::vector<std::string> characters = CharactersOf(text);
    const std::string second = characters.at(1);
    characters.erase(characters.begin() + 1);
    CPoint between;
    return ClickControlMiddle(&field) && TypePinyin(characters)
        && WaitForProgram([&] { return WxFieldShownText(&field) == characters[0] + characters[1]; }, kCommitWait)
        && WxFieldTextPoint(&field, 1, &between) && WxClickAt(&field, between) && TypePinyin({second});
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
    case GlyphTextWay::Pinyin:
        return ClickControlMiddle(&field) && TypePinyin(CharactersOf(conversion.text));
    case GlyphTextWay::PinyinAfterClick:
        return TypePinyinAroundClick(field, conversion.text);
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


void SetSystemLocale(const char* locale)
{
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", locale, 1);
}

// The user glyphs the runs leave, `slots` x 32 bytes, by the font file and
// Big5 table of the program folder.
std::vector<unsigned char> ExpectedUserGlyphs(const std::vector<GlyphDialogRun>& runs, int slots)
{
    std::vector<unsigned char> glyphs(size_t(slots) * kGlyphBytes, 0);
    for (const GlyphDialogRun& run : runs) {
        int slot = 0;   // where the dialog opens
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

} // namespace

GlyphWalkStep CUserGlyphWalk::Run(int step, CWnd& main, const std::function<BOOL()>& save)
{
    const size_t run = size_t(step) / kStepsPerRun;
    if (run >= m_runs.size())
        return {FALSE};
    switch (step % kStepsPerRun) {
    case 0:
        SetSystemLocale(m_runs[run].locale);
        m_sight.Note(WxClickMenuTitle(&main, m_editor.menu));
        return {};
    case 1:
        // The click returns once the editor it opens has ended.
        m_bEditorEnded = FALSE;
        m_later.Arm([this, &main] {
            m_sight.Note(WxClickMenuItem(&main, m_editor.menu, m_editor.item));
            m_bEditorEnded = TRUE;
        });
        return {};
    case 2:
        m_pEditor = ShownModalDialogOf<CDialog>();
        if (!m_pEditor)
            return {TRUE, TRUE};
        m_sight.Note(ClickControlBox(m_pEditor->GetDlgItem(m_editor.userPalette)));
        m_later.Arm([this] { m_sight.Note(ClickDialogControl(*m_pEditor, m_editor.glyphsButton)); });
        return {};
    case 3:
        return Convert(m_runs[run]);
    case 4:
        m_sight.Note(ClickDialogControl(*m_pEditor, IDOK));
        return {TRUE, FALSE, [this] { return m_bEditorEnded; }};
    default:
        m_sight.saves += save() ? 1 : 0;
        return {};
    }
}

// The conversions done in the shown dialog as a user does them, then OK.
GlyphWalkStep CUserGlyphWalk::Convert(const GlyphDialogRun& run)
{
    auto* dialog = ShownModalDialogOf<CLcdTextDlg>();
    CWnd* field = dialog ? dialog->GetDlgItem(dialog->m_ids.nTextEdit) : nullptr;
    if (!field)
        return {TRUE, TRUE};
    ++m_sight.glyphDialogs;
    for (const GlyphConversion& conversion : run.conversions) {
        if (conversion.firstSlot >= 0)
            m_sight.Note(WxClickAt(dialog, dialog->m_SlotRects[size_t(conversion.firstSlot)].CenterPoint()));
        m_sight.Note(BringText(*field, conversion));
        // A desktop's input method commits after the key.
        WaitForProgram([&] { return WxFieldShownText(field) == conversion.text; }, kCommitWait);
        m_sight.shown.push_back(WxFieldShownText(field));
        m_sight.Note(ClickDialogControl(*dialog, dialog->m_ids.nConvertButton));
        WxSettle();
        m_sight.left.push_back(WxFieldShownText(field));
    }
    m_sight.Note(ClickDialogControl(*dialog, IDOK));
    return {TRUE, FALSE, [] { return !FocusedModalDialogOf<CLcdTextDlg>(); }};
}

void UseFirstSystemLocale(const std::vector<GlyphDialogRun>& runs)
{
    SetSystemLocale(runs.front().locale);
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
}

void LeaveSystemLocale()
{
    unsetenv("LANG");
    unsetenv("GTK_IM_MODULE");
}

void ExpectGlyphsOfTheFont(const UserGlyphWalkSight& sight, const std::vector<GlyphDialogRun>& runs,
                           const std::vector<unsigned char>& saved, int slots)
{
    EXPECT_TRUE(sight.input) << WhyInputFailed();
    ASSERT_EQ(sight.glyphDialogs, int(runs.size()));
    ASSERT_EQ(sight.saves, int(runs.size()));
    size_t conversion = 0;
    for (const GlyphDialogRun& run : runs) {
        for (const GlyphConversion& brought : run.conversions) {
            ASSERT_LT(conversion, sight.shown.size());
            EXPECT_EQ(sight.shown[conversion], brought.text) << run.locale << ": the field shows what came in";
            EXPECT_EQ(sight.left[conversion], "") << run.locale << ": Convert empties the field";
            ++conversion;
        }
    }
    const std::vector<unsigned char> expected = ExpectedUserGlyphs(runs, slots);
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t slot = 0; slot < expected.size() / kGlyphBytes; ++slot) {
        const auto from = long(slot) * kGlyphBytes;
        EXPECT_TRUE(std::equal(saved.begin() + from, saved.begin() + from + kGlyphBytes, expected.begin() + from))
            << "user glyph " << slot << " is the font's picture of its character";
    }
}
