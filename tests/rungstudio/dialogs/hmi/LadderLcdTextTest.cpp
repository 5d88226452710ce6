// The ladder editor's user glyph dialog with a small fixture font (glyph k
// is 32 bytes of the value k + 1) and Big5 table: 60 cells that wrap, the
// clear button, the pointer, and tables that are short or missing.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/hmi/CLadderLcdTextDlg.h"

#include "dialogs/CLadderMessageDlg.h"

#include "core/CFile.h"
#include "core/ProgramText.h"
#include "ui/controls/CEdit.h"
#include "ui/Afx.h"
#include "ui/MouseCapture.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Runs the dialog modally against a headless backend and reads its glyph buffer, current cell and
// modified flag directly. SetUp writes the font file and fixes the language. Each test then passes
// its steps to Run, which lends the dialog the font and a table path and plays the steps while the
// dialog is open. Text goes in through the clipboard and the convert button. Since the bytes of a
// glyph share one value, a single byte of a cell shows which glyph landed there.
const int kGlyph = 32;
// GB2312 0xA1A1, 0xA1A2 and 0xA1A3 in UTF-8: glyphs 0, 1 and 2 of the font.
const char kThreeCharacters[] = "\xE3\x80\x80\xE3\x80\x81\xE3\x80\x82";

class LadderLcdTextTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        const std::string font = std::string(m_strDir) + "/font.fon";
        std::ofstream out(font, std::ios::binary);
        // Values start at 1, so a stored glyph never looks like a cleared cell, and 200 glyphs
        // keep the largest value within one byte.
        for (int k = 0; k < 200; ++k)
            out << std::string(kGlyph, char(k + 1));
        // Closing flushes the buffered bytes before the file is opened again for reading.
        out.close();
        ASSERT_TRUE(m_font.Open(font.c_str(), CFile::modeRead));
        const char* lang = std::getenv("LANG");
        // Copied now, because UseLanguage changes the environment that lang points into.
        m_savedLang = lang ? lang : "";
        UseLanguage("zh_CN.UTF-8");
    }
    void TearDown() override
    {
        setenv("LANG", m_savedLang.c_str(), 1);
        LadderDocFixture::TearDown();
    }
    static void UseLanguage(const char* locale)
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so either one left set would hide the
        // locale chosen here.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale, 1);
    }
    INT_PTR Run(CLadderLcdTextDlg& dialog, const std::function<void(CLadderLcdTextDlg&)>& steps)
    {
        // Capturing steps by reference is sound because DoModal runs the callback before Run
        // returns.
        m_backend.OnDialog(CLadderLcdTextDlg::IDD,
                           [&steps](CDialog& shown) { steps(static_cast<CLadderLcdTextDlg&>(shown)); });
        dialog.m_pFontFile = &m_font;
        dialog.m_strTablePath = m_strDir + "/b2g.dat";
        return dialog.DoModal();
    }
    // Pastes the text (UTF-8, as another program gives it) into the field
    // and converts it.
    void Convert(CLadderLcdTextDlg& dialog, const char* text)
    {
        m_backend.SetClipboardText(Utf8ToText(text, TextKind::System), TextKind::System);
        auto* field = static_cast<CEdit*>(dialog.GetDlgItem(IDC_LADDER_GLYPH_TEXT));
        // Selecting the whole field makes the paste replace whatever text is left in it.
        field->SetSel(0, -1);
        field->Paste();
        CHeadlessBackend::ClickButton(&dialog, IDC_LADDER_GLYPH_CONVERT);
    }

    CFile m_font;
    std::string m_savedLang;
};

TEST_F(LadderLcdTextTest, ConversionFillsCellsFromTheCurrentOneAndWraps)
{
    CLadderLcdTextDlg dialog;
    Run(dialog, [&](CLadderLcdTextDlg& shown) {
        ASSERT_EQ(shown.m_SlotRects.size(), 60u);
        Convert(shown, "AB12");
        EXPECT_EQ(shown.m_bModified, 0) << "ASCII stores nothing";
        // Starting at cell 58, the three glyphs go to cells 58, 59 and 0, which leaves cell 1
        // current.
        shown.m_nSlot = 58;
        Convert(shown, kThreeCharacters);
        EXPECT_EQ(shown.m_abGlyph[58 * kGlyph], 1);
        EXPECT_EQ(shown.m_abGlyph[59 * kGlyph], 2);
        EXPECT_EQ(shown.m_abGlyph[0], 3);
        EXPECT_EQ(shown.m_nSlot, 1);
        EXPECT_EQ(shown.m_bModified, 1);
        EXPECT_TRUE(shown.GetDlgItem(IDC_LADDER_GLYPH_TEXT)->GetWindowText().IsEmpty());

        // Cell 59 still holds glyph 1 (value 2) from the conversion, so the zeros below come from
        // the clear button. Its bytes are 1888 to 1919, and the current cell then wraps to 0.
        shown.m_nSlot = 59;
        CHeadlessBackend::ClickButton(&shown, IDC_LADDER_GLYPH_CLEAR);
        EXPECT_EQ(shown.m_abGlyph[59 * kGlyph], 0);
        EXPECT_EQ(shown.m_abGlyph[60 * kGlyph - 1], 0);
        EXPECT_EQ(shown.m_nSlot, 0);
    });
}

TEST_F(LadderLcdTextTest, OkWithoutAChangeHandsBackTheGlyphsUnmodified)
{
    CLadderLcdTextDlg dialog;
    // Set before the dialog opens, so the check after OK also shows that opening it leaves the
    // caller's glyphs alone.
    dialog.m_abGlyph[5] = 0x42;
    EXPECT_EQ(Run(dialog, [](CLadderLcdTextDlg& shown) { CHeadlessBackend::ClickButton(&shown, IDOK); }), IDOK);
    EXPECT_EQ(dialog.m_bModified, 0);
    EXPECT_EQ(dialog.m_abGlyph[5], 0x42);
}

TEST_F(LadderLcdTextTest, APressBetweenCellsShowsTheArrowAndKeepsTheCell)
{
    CLadderLcdTextDlg dialog;
    Run(dialog, [&](CLadderLcdTextDlg& shown) {
        // Cells repeat every 22 pixels from x = 15, so cell 3 starts at 81 and this press is at
        // 86.
        m_backend.PressMouse(&shown, CPoint(15 + 22 * 3 + 5, 25));   // cell 3
        EXPECT_EQ(shown.m_nSlot, 3);
        EXPECT_EQ(m_backend.GetShownCursor(),
                  ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LADDER_SELECT)));
        // This is x = 102, one pixel before cell 4 starts at 103.
        m_backend.PressMouse(&shown, CPoint(15 + 22 * 4 - 1, 25));   // the gap after it
        EXPECT_EQ(shown.m_nSlot, 3);
        EXPECT_EQ(m_backend.GetShownCursor(), ::LoadCursor(nullptr, IDC_ARROW));
    });
}

TEST_F(LadderLcdTextTest, TaiwanTextGoesThroughTheTableAndABadTableIsTold)
{
    UseLanguage("zh_TW.UTF-8");
    // Big5 0xA140 (ideographic space) as GB2312 0xA1A2, glyph 1 of the font.
    std::vector<char> table(131072, 0);
    // The table has two bytes for each 16-bit code: 512 bytes per lead byte, then two per trail
    // byte. 0xA140 is therefore at 161 * 512 + 128 = 82560, high byte first.
    table[0xA1 * 512 + 0x40 * 2] = char(0xA1);
    table[0xA1 * 512 + 0x40 * 2 + 1] = char(0xA2);
    const std::string path = std::string(m_strDir) + "/b2g.dat";
    // The temporary stream is destroyed at the end of the statement, so the table is fully written
    // before the dialog runs.
    std::ofstream(path, std::ios::binary).write(table.data(), std::streamsize(table.size()));
    CLadderLcdTextDlg whole;
    Run(whole, [&](CLadderLcdTextDlg& shown) {
        Convert(shown, "x\xE3\x80\x80");   // a letter first shifts nothing
        EXPECT_EQ(shown.m_abGlyph[0], 2);
        EXPECT_EQ(shown.m_nSlot, 1);
    });
    EXPECT_TRUE(m_messages.empty());

    // The first pass leaves a table of 100 bytes and the second leaves none; each must add exactly
    // one message.
    for (bool present : {true, false}) {
        std::remove(path.c_str());
        if (present)
            std::ofstream(path, std::ios::binary) << std::string(100, '\0');
        CLadderLcdTextDlg dialog;
        Run(dialog, [&](CLadderLcdTextDlg& shown) { Convert(shown, "\xE3\x80\x80"); });
    }
    ASSERT_EQ(m_messages.size(), 2u);
    CString expected;
    expected.LoadString(IDS_LADDER_WRONG_TYPE);
    EXPECT_EQ(m_messages[0], expected);
    EXPECT_EQ(m_messages[1], expected);
}

} // namespace
