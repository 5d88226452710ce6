// The user glyph dialog and the short text dialog: glyphs from typed text
// through small fixture font and table files, slots that wrap, and texts
// kept to their length.
#include "HmiEditorBench.h"

#include "dialogs/hmi/CLcdTextDlg.h"
#include "dialogs/hmi/CShortTextDlg.h"
#include "dialogs/hmi/UserGlyphText.h"
#include "diagram/Globals.h"

#include "dialogs/CMessageDlg.h"
#include "core/ProgramText.h"
#include "ui/controls/CEdit.h"

#include "fbd_hmi_dialog_ids.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

const int kGlyph = UserGlyphText::kGlyphBytes;

// A font file whose glyph k is 32 bytes of the value k + 1 (k < 200).
std::string WriteFont(const std::string& dir)
{
    const std::string path = dir + "/font.fon";
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < 200; ++k)
        out << std::string(kGlyph, char(k + 1));
    return path;
}

class UserGlyphTest : public HmiEditorTest {
protected:
    void SetUp() override
    {
        HmiEditorTest::SetUp();
        m_strDir = ::testing::TempDir() + "/user_glyphs";
        std::filesystem::create_directories(m_strDir);
        ASSERT_TRUE(m_fixtureFont.Open(WriteFont(m_strDir).c_str(), CFile::modeRead));
        g_pFontFile = &m_fixtureFont;
        m_savedProgramDir = g_strProgramDir;
        g_strProgramDir = m_strDir.c_str();
        m_savedLang = std::getenv("LANG") ? std::getenv("LANG") : "";
    }
    void TearDown() override
    {
        g_strProgramDir = m_savedProgramDir;
        setenv("LANG", m_savedLang.c_str(), 1);
        unsetenv("LC_ALL");
        HmiEditorTest::TearDown();
    }
    void UseLanguage(const char* locale)
    {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale, 1);
    }
    // Runs the glyph dialog from slot `slot` with the steps.
    int RunGlyphs(CLcdTextDlg& dialog, const std::function<void(CLcdTextDlg&)>& steps)
    {
        m_bench.m_backend.OnDialog(IDD_LCD_TEXT,
                                   [&steps](CDialog& shown) { steps(static_cast<CLcdTextDlg&>(shown)); });
        dialog.m_pFontFile = &m_fixtureFont;
        dialog.m_strTablePath = (m_strDir + "/b2g.dat").c_str();
        return int(dialog.DoModal());
    }
    // Pastes the text (UTF-8, as another program gives it) into the field
    // and takes it.
    void TakeText(CLcdTextDlg& dialog, const char* text)
    {
        PasteText(m_bench.m_backend, dialog, text);
        CHeadlessBackend::ClickButton(&dialog, IDC_LCD_TEXT_TAKE);
    }
    static void PasteText(CHeadlessBackend& backend, CLcdTextDlg& dialog, const char* text)
    {
        backend.SetClipboardText(Utf8ToText(text, TextKind::System), TextKind::System);
        auto* field = static_cast<CEdit*>(dialog.GetDlgItem(IDC_LCD_TEXT_EDIT));
        field->SetSel(0, -1);
        field->Paste();
    }

    std::string m_strDir;
    CFile m_fixtureFont;
    CString m_savedProgramDir;
    std::string m_savedLang;
};

TEST_F(UserGlyphTest, TypedTextFillsSlotsFromTheFontInItsOrder)
{
    UseLanguage("zh_CN.UTF-8");
    CLcdTextDlg dialog(CHmiTextDlg::kUserGlyphDialog, nullptr);
    RunGlyphs(dialog, [&](CLcdTextDlg& shown) {
        // The field holds the pasted text in the system's code.
        PasteText(m_bench.m_backend, shown, "A\xE5\x95\x8A");
        EXPECT_STREQ(shown.GetDlgItem(IDC_LCD_TEXT_EDIT)->GetWindowText(), "A\xB0\xA1");
        // "A" and one character: the letter is skipped. The character is
        // GB2312 0xB0A1 (row 16, cell 1): glyph (0xB0 - 0xA1) x 94 = 1410.
        CHeadlessBackend::ClickButton(&shown, IDC_LCD_TEXT_TAKE);
        EXPECT_EQ(shown.m_nSlot, 1);
        EXPECT_EQ(shown.m_bModified, 1);
        EXPECT_TRUE(shown.GetDlgItem(IDC_LCD_TEXT_EDIT)->GetWindowText().IsEmpty());
        // 1410 lies past the fixture font: the slot is stored blank. The
        // first character of row 1 is glyph 0.
        EXPECT_EQ(shown.m_abGlyph[0], 0);
        TakeText(shown, "\xE3\x80\x80");   // ideographic space, 0xA1A1
        EXPECT_EQ(shown.m_abGlyph[kGlyph], 1);
        EXPECT_EQ(shown.m_abGlyph[2 * kGlyph - 1], 1);
    });
}

// The program file keeps 40 glyphs: slot 39 is the last one offered.
TEST_F(UserGlyphTest, SlotsWrapAfterTheLastOnFillAndClear)
{
    UseLanguage("zh_CN.UTF-8");
    CLcdTextDlg dialog(CHmiTextDlg::kUserGlyphDialog, nullptr);
    RunGlyphs(dialog, [&](CLcdTextDlg& shown) {
        shown.m_nSlot = 39;
        TakeText(shown, "\xE3\x80\x80\xE3\x80\x81");   // 0xA1A1 0xA1A2
        EXPECT_EQ(shown.m_abGlyph[39 * kGlyph], 1);
        EXPECT_EQ(shown.m_abGlyph[0], 2);
        EXPECT_EQ(shown.m_nSlot, 1);
        shown.m_nSlot = 39;
        CHeadlessBackend::ClickButton(&shown, IDC_LCD_TEXT_CLEAR);
        EXPECT_EQ(shown.m_abGlyph[39 * kGlyph], 0);
        EXPECT_EQ(shown.m_nSlot, 0);
    });
}

TEST_F(UserGlyphTest, TaiwanTextGoesThroughTheBig5Table)
{
    UseLanguage("zh_TW.UTF-8");
    // Big5 0xA140 (ideographic space) maps to GB2312 0xA1A2 here.
    std::vector<char> table(UserGlyphText::kBig5TableBytes, 0);
    table[0xA1 * 512 + 0x40 * 2] = char(0xA1);
    table[0xA1 * 512 + 0x40 * 2 + 1] = char(0xA2);
    std::ofstream(m_strDir + "/b2g.dat", std::ios::binary).write(table.data(), std::streamsize(table.size()));
    CLcdTextDlg dialog(CHmiTextDlg::kUserGlyphDialog, nullptr);
    RunGlyphs(dialog, [&](CLcdTextDlg& shown) {
        TakeText(shown, "x\xE3\x80\x80y");
        EXPECT_EQ(shown.m_nSlot, 1);
        EXPECT_EQ(shown.m_abGlyph[0], 2);
    });
}

TEST_F(UserGlyphTest, AShortTableIsReportedAndAMissingOneIsNot)
{
    UseLanguage("zh_TW.UTF-8");
    std::vector<CString> messages;
    m_bench.m_backend.OnDialog(CMessageDlg::IDD, [&messages](CDialog& shown) {
        messages.push_back(static_cast<CMessageDlg&>(shown).m_strText);
    });
    for (bool present : {false, true}) {
        if (present)
            std::ofstream(m_strDir + "/b2g.dat", std::ios::binary) << std::string(100, '\0');
        CLcdTextDlg dialog(CHmiTextDlg::kUserGlyphDialog, nullptr);
        RunGlyphs(dialog, [&](CLcdTextDlg& shown) { TakeText(shown, "\xE3\x80\x80"); });
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(std::string(messages[0]), "Can Not Open This Kind of File!");
}

// A character the Big5 table cannot convert has no picture to store: not
// the one its Big5 code names in the font's GB2312 order.
TEST_F(UserGlyphTest, ACharacterTheTableCannotConvertStoresNothing)
{
    UseLanguage("zh_TW.UTF-8");
    m_bench.m_backend.OnDialog(CMessageDlg::IDD, [](CDialog&) {});   // a short table is told
    const std::string path = m_strDir + "/b2g.dat";
    // Every entry of the short table holds 0xA1A1, but it ends long before
    // the entry of 0xA4A4; the whole table holds zero there.
    const struct {
        const char* table;
        bool present;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"short", true, std::string(100, '\xA1')},
        {"zero entry", true, std::string(UserGlyphText::kBig5TableBytes, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        std::remove(path.c_str());
        if (c.present)
            std::ofstream(path, std::ios::binary) << c.bytes;
        CLcdTextDlg dialog(CHmiTextDlg::kUserGlyphDialog, nullptr);
        RunGlyphs(dialog, [&](CLcdTextDlg& shown) {
            TakeText(shown, "\xE4\xB8\xAD");   // Big5 0xA4A4
            EXPECT_EQ(shown.m_nSlot, 0);
            EXPECT_EQ(shown.m_bModified, 0);
        });
    }
}

TEST(UserGlyphText, Big5WalksCharacterByCharacter)
{
    std::vector<BYTE> table(UserGlyphText::kBig5TableBytes, 0);
    table[0xA4 * 512 + 0x40 * 2] = 0xD2;
    table[0xA4 * 512 + 0x40 * 2 + 1] = 0xBB;
    // A Latin letter before the character must not pair with its lead byte.
    EXPECT_EQ(UserGlyphText::Big5ToGb2312("a\xA4\x40z", table), "a\xD2\xBBz");
    EXPECT_EQ(UserGlyphText::Big5ToGb2312("\xA4", table), "\xA4");
}

TEST_F(UserGlyphTest, CancelKeepsTheEditorsGlyphs)
{
    UseLanguage("zh_CN.UTF-8");
    m_bench.Screen(1, {});
    for (int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        m_bench.m_backend.OnDialog(IDD_LCD_TEXT, [this, button](CDialog& shown) {
            TakeText(static_cast<CLcdTextDlg&>(shown), "\xE3\x80\x80");
            CHeadlessBackend::ClickButton(&shown, button);
        });
        Edit([&](CHmiTextDlg& editor) {
            ChoosePalette(editor, IDC_HMI_PALETTE_USER);
            ASSERT_TRUE(editor.GetDlgItem(IDC_HMI_USER_GLYPHS)->IsWindowVisible());
            CHeadlessBackend::ClickButton(&editor, IDC_HMI_USER_GLYPHS);
            EXPECT_EQ(editor.m_abUserGlyph[0], button == IDOK ? 1 : 0);
            EXPECT_EQ(editor.m_bModified, button == IDOK ? 1 : 0);
        });
    }
}

TEST_F(HmiEditorTest, ShortTextRefusesAChangeThatMakesItTooLong)
{
    m_bench.Screen(1, {"\xF3"});
    m_bench.m_backend.OnDialog(CShortTextDlg::IDD, [](CDialog& shown) {
        auto* edit = static_cast<CEdit*>(shown.GetDlgItem(IDC_SHORT_TEXT_EDIT));
        edit->ReplaceSel("HELLO");
        edit->SetSel(0, -1);
        edit->ReplaceSel("0123456789ABCDEF");
        EXPECT_EQ(std::string(edit->GetWindowText()), "HELLO");
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    Edit([&](CHmiTextDlg& editor) {
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_SHORT_TEXT_BUTTON);
        EXPECT_EQ(Row(editor, 0), "\xF3HELLO          ");
        EXPECT_EQ(Glyph(editor, 1), 'H' + 247);
    });
}

TEST_F(HmiEditorTest, AFullShortTextFillsTheRowAndLaterScreensRefuseOne)
{
    for (int n = 1; n <= 21; ++n)
        m_bench.Screen(n, {"\xF3"});
    m_bench.m_backend.OnDialog(CShortTextDlg::IDD, [](CDialog& shown) {
        static_cast<CEdit*>(shown.GetDlgItem(IDC_SHORT_TEXT_EDIT))->ReplaceSel("ABCDEFGHIJKLMNO");
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    Edit([&](CHmiTextDlg& editor) {
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_SHORT_TEXT_BUTTON);
        EXPECT_EQ(Row(editor, 0), "\xF3" "ABCDEFGHIJKLMNO");
        EXPECT_EQ(Glyph(editor, 15), 'O' + 247);

        editor.m_ScreenCombo.SetCurSel(20);
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HMI_SCREEN, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(editor.m_ScreenCombo.m_hWnd));
        ASSERT_EQ(editor.m_nScreen, 20);
        m_bench.m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_SHORT_TEXT_BUTTON);
        EXPECT_EQ(Row(editor, 0), "\xF3" + std::string(15, ' '));
    });
    ASSERT_EQ(m_bench.m_backend.GetMessageBoxes().size(), 1u);
    CString refusal;
    refusal.LoadString(IDS_HMI_SHORT_TEXT_PAST);
    EXPECT_EQ(m_bench.m_backend.GetMessageBoxes()[0].text, refusal);
}

} // namespace
