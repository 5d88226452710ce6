// The HMI text screen editor over a ladder program, by control id and by
// the user's clicks and keys at the normal layout's cell positions: where
// characters and glyphs land, which fields a write removes, the phone
// screens, and what OK and Cancel store.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "document/LadderGlobals.h"

#include "dialogs/hmi/CShortTextDlg.h"
#include "hmi/LcdGlyphCodes.h"

#include "core/CFile.h"
#include "ui/KeyState.h"
#include "ui/controls/CEdit.h"

#include "common_hmi_dialog_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "BlankScreenLine.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Opens the editor dialog over a view's screens on the headless backend and acts on it as a user
// would. Edit registers the steps as the handler for the dialog's id and then runs the editor
// modally. A test therefore prepares the view first, checks the editor's own text, glyphs and
// cursor inside the steps, and checks what reached the view after Edit returns. SetUp supplies the
// font file through a global and a Chinese locale through the environment, so both are in place
// before an editor is made.
class LadderHmiEditorTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
        // A failed ASSERT leaves SetUp at once, and googletest then skips the test body. The
        // global set next points into this fixture object, so TearDown clears it before m_font
        // goes away.
        ASSERT_TRUE(m_font.Open(SUITE_BIN_DIR "/CHS16.FON", CFile::modeRead));
        g_pFontFile = &m_font;
        const char* lang = std::getenv("LANG");
        // Copied into a string because the setenv that follows may invalidate the pointer getenv
        // returned.
        m_savedLang = lang ? lang : "";
        UseLanguage("zh_CN.UTF-8");
    }
    void TearDown() override
    {
        g_pFontFile = nullptr;
        setenv("LANG", m_savedLang.c_str(), 1);
        LadderDocFixture::TearDown();
    }
    static void UseLanguage(const char* locale)
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so with either of them set the locale
        // chosen here would not decide the message language.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale, 1);
    }
    void Screen(int number, const std::string& text)
    {
        BYTE* screen = m_view->m_HmiScreens[number - 1];
        std::memset(screen, ' ', 64);
        std::memcpy(screen, text.data(), std::min<size_t>(text.size(), 64));
    }
    // Runs the editor over the view with the steps as the user's; the steps
    // end it (or the test's own Cancel does).
    INT_PTR Edit(const std::function<void(CLadderHmiTextDlg&)>& steps)
    {
        // The handler runs while DoModal below is active, so a reference to steps is enough: Edit
        // is still on the stack.
        m_backend.OnDialog(CLadderHmiTextDlg::IDD, [&steps](CDialog& shown) {
            auto& editor = static_cast<CLadderHmiTextDlg&>(shown);
            steps(editor);
            // Steps that pressed OK or Cancel may have ended the dialog already, and that result
            // must stand. IDABORT marks a dialog that was still open after its steps.
            if (editor.ContinueModal())
                editor.EndDialog(IDABORT);
        });
        CLadderHmiTextDlg editor(m_view);
        return editor.DoModal();
    }

    // LCD cells are 12 by 20 pixels, 16 to a row. Cell 31 is column 15 of row 1, so its point is
    // (30 + 180, 60 + 20) = (210, 80).
    static CPoint LcdPoint(int cell) { return CPoint(30 + 12 * (cell % 16), 60 + 20 * (cell / 16)); }
    static CPoint CharPoint(int entry) { return CPoint(35 + 12 * (entry % 36), 315 + 19 * (entry / 36)); }
    // Glyph entries are 22 pixels square, 20 to a row: entry 7 gives (194, 318). The tests use
    // these points only after choosing one of the glyph palettes.
    static CPoint GlyphPoint(int entry) { return CPoint(40 + 22 * (entry % 20), 318 + 22 * (entry / 20)); }
    void Click(CWnd& wnd, CPoint point)
    {
        m_backend.PressMouse(&wnd, point);
        m_backend.ReleaseMouse(&wnd, point);
    }
    // Sends key codes, not characters. A letter key's code is that of its capital, so 'a' goes out
    // as 0x41 and the case comes from Shift and Caps Lock; a digit's key code equals its
    // character.
    static void Type(CWnd& wnd, const std::string& keys)
    {
        for (char key : keys)
            CHeadlessBackend::PressKey(&wnd, UINT(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key));
    }
    // A screen of -1 means the one shown. The explicit length of 16 keeps marker and glyph bytes
    // in the result whatever their value.
    static std::string Line(const CLadderHmiTextDlg& editor, int line, int screen = -1)
    {
        const int s = screen < 0 ? editor.m_nScreen : screen;
        return std::string(reinterpret_cast<const char*>(editor.m_abText[s]) + 16 * line, 16);
    }
    static int Glyph(const CLadderHmiTextDlg& editor, int cell) { return editor.m_anCellGlyph[editor.m_nScreen][cell]; }
    // Tabs count from 0, while screens count from 1 and are titled in hexadecimal: tab 20 is
    // screen 21, H15.
    static void ShowTab(CLadderHmiTextDlg& editor, int tab) { editor.m_ScreenTabs.SelectTabByUser(tab); }
    void AnswerMessageBoxes(int answer)
    {
        m_backend.SetMessageBoxAnswer([answer](const CString&, UINT) { return answer; });
    }
    CString Text(UINT id) const
    {
        CString text;
        text.LoadString(id);
        return text;
    }

    CFile m_font;
    std::string m_savedLang;
};

TEST_F(LadderHmiEditorTest, OpensOnH01WithItsOptionAndTheBlinkTimer)
{
    // 0x10 in byte 1 of a screen's record is the option switched on; the test of OK below finds
    // 0x20 where it is off.
    m_view->m_HmiTable.Record(1)[1] = 0x10;
    // The literal is split after the marker because a hex escape would otherwise take in the
    // digits that follow. The number sits on screen 3, so the phone edit must be empty while H01
    // is shown.
    Screen(3, "\xF3" "5551234");
    Edit([&](CLadderHmiTextDlg& editor) {
        EXPECT_EQ(editor.m_ScreenTabs.GetItemCount(), 31);
        EXPECT_EQ(std::string(editor.m_ScreenTabs.GetItemText(30)), "H1F");
        EXPECT_EQ(editor.m_ScreenTabs.GetCurSel(), 0);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_HMI_SCREEN_OPTION), 1u);
        EXPECT_TRUE(editor.GetDlgItem(IDC_HMI_PHONE_EDIT)->GetWindowText().IsEmpty());
        EXPECT_EQ(m_backend.GetTimerInterval(&editor, 1), 400u);
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_OWN_GLYPHS)->IsWindowVisible());
        EXPECT_TRUE(editor.GetDlgItem(IDC_HMI_PALETTE_OWN)->IsWindowVisible());
        EXPECT_EQ(editor.m_DataRegCombo.GetCount(), 240);
        EXPECT_EQ(editor.m_AnalogFamilyCombo.GetCount(), 3);
    });
}

TEST_F(LadderHmiEditorTest, WithoutTheFontOrAChineseSystemTheGlyphPalettesAreOut)
{
    // Undoes what SetUp arranged, and does so before Edit because the editor is constructed there.
    // Both conditions are taken away together, so the test does not tell which one disables which
    // palette.
    g_pFontFile = nullptr;
    UseLanguage("en_US.UTF-8");
    Edit([&](CLadderHmiTextDlg& editor) {
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_PALETTE_FIXED)->IsWindowEnabled());
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_PALETTE_OWN)->IsWindowEnabled());
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_PALETTE_OWN)->IsWindowVisible());
    });
}

TEST_F(LadderHmiEditorTest, TypedKeysWriteTheirCharacterAndGlyph)
{
    Edit([&](CLadderHmiTextDlg& editor) {
        Type(editor, "a");
        AfxSetKeyState(VK_SHIFT, TRUE);
        Type(editor, "a");
        AfxSetKeyState(VK_SHIFT, FALSE);
        CHeadlessBackend::PressKey(&editor, 0x67);   // numeric pad 7
        EXPECT_EQ(Line(editor, 0).substr(0, 3), "aA7");
        // A plain character's glyph number is its code plus 247: 'a' is 97 and gives 344, 'A' is
        // 65 and gives 312.
        EXPECT_EQ(Glyph(editor, 0), 344);
        EXPECT_EQ(Glyph(editor, 1), 312);
        EXPECT_EQ(editor.m_nCursor, 3);
        EXPECT_EQ(editor.m_bModified, 1);
    });
}

// With Caps Lock on a letter key types the capital, and with Shift too
// the small letter, as a keyboard does; digits keep their own characters.
TEST_F(LadderHmiEditorTest, CapsLockChoosesTheLetterCaseWithShift)
{
    Edit([&](CLadderHmiTextDlg& editor) {
        // Five keys in order: Caps Lock alone gives A and 1, Caps Lock with Shift gives a and !,
        // and neither gives a. Both are let go within the steps so that the last letter is typed
        // on a plain keyboard.
        CHeadlessBackend::SetCapsLock(TRUE);
        Type(editor, "a1");
        AfxSetKeyState(VK_SHIFT, TRUE);
        Type(editor, "a1");
        AfxSetKeyState(VK_SHIFT, FALSE);
        CHeadlessBackend::SetCapsLock(FALSE);
        Type(editor, "a");
        EXPECT_EQ(Line(editor, 0).substr(0, 5), "A1a!a");
    });
}

TEST_F(LadderHmiEditorTest, AWriteRemovesTheFieldsItWouldBreak)
{
    // A phone or whole-line field goes with its entire line, which leaves only the q. An inline
    // timer takes five cells: with the marker in cell 2 it reaches cell 6, so the x there is
    // blanked too, while y and z stay. Writing on a glyph's second cell blanks the first, since
    // the pair is broken.
    struct Case {
        const char* name;
        std::string line0;
        int cursor;
        std::string expected;
    };
    const Case cases[] = {
        {"into a phone line", "\xF3" "5551234", 3, "   q" + std::string(12, ' ')},
        {"over an inline timer's third cell", "ab\xF2T01xyz", 4, "ab  q  yz" + std::string(7, ' ')},
        {"over a glyph's second cell", "ab\xFF\x07xy", 3, "ab qxy" + std::string(10, ' ')},
        {"into a whole-line field", "\xF0T01 1", 5, "     q" + std::string(10, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(1, c.line0);
        Edit([&](CLadderHmiTextDlg& editor) {
            Click(editor, LcdPoint(c.cursor));
            Type(editor, "q");
            EXPECT_EQ(Line(editor, 0), c.expected);
            EXPECT_EQ(Glyph(editor, c.cursor), 'q' + 247);
        });
    }
}

TEST_F(LadderHmiEditorTest, AFixedGlyphTakesTwoCellsAndNeverTheLastColumn)
{
    Edit([&](CLadderHmiTextDlg& editor) {
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_PALETTE_FIXED);
        ASSERT_EQ(editor.m_nPaletteSize, 85);
        Click(editor, LcdPoint(14));
        Click(editor, GlyphPoint(3));
        // The pair is the lead byte FF and the glyph's number, 5 for entry 3. The first cell is
        // drawn as BuiltInWide and the second keeps the number itself. Cells 14 and 15 are now
        // filled, so the cursor stands at 16.
        EXPECT_EQ(Line(editor, 0).substr(14), "\xFF\x05");
        EXPECT_EQ(Glyph(editor, 14), LcdGlyph::BuiltInWide);
        EXPECT_EQ(Glyph(editor, 15), 5);
        EXPECT_EQ(editor.m_nCursor, 16);

        // Cell 31 is the last of its line, and a pair does not run on to the next one. The glyph
        // is not written, the line stays blank and the cursor moves on to 32.
        Click(editor, LcdPoint(31));
        // The first glyph already set the flag, so it is reset to show that the click at the last
        // column sets it by itself.
        editor.m_bModified = 0;
        Click(editor, GlyphPoint(3));
        EXPECT_EQ(Line(editor, 1), kBlankLine);
        EXPECT_EQ(editor.m_nCursor, 32);
        EXPECT_EQ(editor.m_bModified, 1);

        CHeadlessBackend::ClickButton(&editor, IDC_HMI_PALETTE_OWN);
        EXPECT_TRUE(editor.GetDlgItem(IDC_HMI_OWN_GLYPHS)->IsWindowVisible());
        // No click on the LCD is needed first, as the cursor already stands at 32. A glyph of the
        // user's own has the lead byte FE, and entry 7 writes number 0C.
        Click(editor, GlyphPoint(7));
        EXPECT_EQ(Line(editor, 2).substr(0, 2), "\xFE\x0C");
        EXPECT_EQ(Glyph(editor, 32), LcdGlyph::UserWide);
    });
}

TEST_F(LadderHmiEditorTest, PhoneScreensAreTheFirstTwentyOnly)
{
    // Answers the number dialog that the phone button opens from inside the editor, so it has to
    // be registered before that button is pressed.
    m_backend.OnDialog(CShortTextDlg::IDD, [](CDialog& shown) {
        static_cast<CEdit*>(shown.GetDlgItem(IDC_SHORT_TEXT_EDIT))->ReplaceSel("5551234");
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    Edit([&](CLadderHmiTextDlg& editor) {
        ShowTab(editor, 20);   // H15
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_PHONE_BUTTON)->IsWindowEnabled());
        // The command still refuses when it comes while the button is grey.
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HMI_PHONE_BUTTON, BN_CLICKED), 0);
        ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);
        EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, Text(IDS_HMI_PHONE_REFUSED));

        ShowTab(editor, 2);
        EXPECT_TRUE(editor.GetDlgItem(IDC_HMI_PHONE_BUTTON)->IsWindowEnabled());
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_PHONE_BUTTON);
        // The marker, seven digits and eight blanks fill the 16 cells. The digits are drawn from
        // cell 1 on, and the cursor goes to the start of the next line.
        EXPECT_EQ(Line(editor, 0), "\xF3" "5551234        ");
        EXPECT_EQ(Glyph(editor, 1), '5' + 247);
        EXPECT_EQ(editor.m_nCursor, 16);
        EXPECT_EQ(std::string(editor.GetDlgItem(IDC_HMI_PHONE_EDIT)->GetWindowText()), "5551234");
    });
}

TEST_F(LadderHmiEditorTest, ThePhoneEditKeepsElevenCharacters)
{
    Edit([&](CLadderHmiTextDlg& editor) {
        auto* edit = static_cast<CEdit*>(editor.GetDlgItem(IDC_HMI_PHONE_EDIT));
        edit->ReplaceSel("12345678901");
        // The edit is already full with eleven characters, so this twelfth one is dropped.
        edit->ReplaceSel("2");
        EXPECT_EQ(std::string(edit->GetWindowText()), "12345678901");
    });
}

TEST_F(LadderHmiEditorTest, ClearAsksFirst)
{
    // One fill serves both rounds, because No comes first and leaves the text as it is.
    Screen(1, "HELLO");
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        AnswerMessageBoxes(answer);
        Edit([&](CLadderHmiTextDlg& editor) {
            CHeadlessBackend::ClickButton(&editor, IDC_HMI_CLEAR_BUTTON);
            EXPECT_EQ(Line(editor, 0), answer == IDYES ? kBlankLine : "HELLO" + kBlankLine.substr(5));
            EXPECT_EQ(editor.m_bModified, answer == IDYES);
        });
    }
}

TEST_F(LadderHmiEditorTest, OkRefusesAPhoneScreenThatShowsAGlyph)
{
    Screen(3, "\xF3" "555" + kBlankLine.substr(4) + "ab\xFE\x05");
    Screen(25, "\xF3" "x" + kBlankLine.substr(2) + "\xFF\x03");
    const INT_PTR result = Edit([&](CLadderHmiTextDlg& editor) {
        CHeadlessBackend::ClickButton(&editor, IDOK);
        EXPECT_TRUE(editor.ContinueModal());
        EXPECT_EQ(editor.m_ScreenTabs.GetCurSel(), 2);
        EXPECT_EQ(editor.m_nScreen, 2);
    });
    // IDABORT comes from Edit itself, which confirms that the refused OK did not close the dialog.
    EXPECT_EQ(result, IDABORT);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);
    CString expected;
    expected.Format(Text(IDS_HMI_PHONE_BAD), 3);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, expected);
}

TEST_F(LadderHmiEditorTest, OkStoresEveryScreenOptionAndTheGlyphsAsOneStep)
{
    m_view->m_HmiTable.Record(7)[1] = 0x10;
    Screen(31, "LAST");
    // Cleared so that the flag checked at the end comes from OK and not from the preparation.
    m_doc->SetModifiedFlag(FALSE);
    const int undoBefore = m_view->m_nUndoCount;
    const INT_PTR result = Edit([&](CLadderHmiTextDlg& editor) {
        Type(editor, "hi");
        // Screen 5 gets its option on its tab, while screens 7 and 31 are prepared in the view and
        // never shown; OK has to store them all.
        ShowTab(editor, 4);
        editor.CheckDlgButton(IDC_HMI_SCREEN_OPTION, 1);
        editor.m_UserGlyphs[59][0] = 0xAA;
        CHeadlessBackend::ClickButton(&editor, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m_view->m_HmiScreens[0]), 3), "hi ");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m_view->m_HmiScreens[30]), 4), "LAST");
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(m_view->m_HmiTable.Record(n)[1], n == 5 || n == 7 ? 0x10 : 0x20) << n;
    EXPECT_EQ(m_view->m_UserGlyphs[59][0], 0xAA);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
}

TEST_F(LadderHmiEditorTest, CancelAfterAChangeAsksWhatToDo)
{
    Screen(3, "\xF3" "555" + kBlankLine.substr(4) + "\xFE\x05");
    struct Case {
        int answer;
        bool staysOpen;
    };
    for (const Case& c : {Case{IDYES, true}, Case{IDNO, false}, Case{IDCANCEL, true}}) {
        SCOPED_TRACE(c.answer);
        AnswerMessageBoxes(c.answer);
        // The backend's list of boxes grows over the rounds; this index finds the question asked
        // in the present one.
        const size_t before = m_backend.GetMessageBoxes().size();
        Edit([&](CLadderHmiTextDlg& editor) {
            Type(editor, "z");
            CHeadlessBackend::ClickButton(&editor, IDCANCEL);
            EXPECT_EQ(bool(editor.ContinueModal()), c.staysOpen);
        });
        // Holds for all three answers: the typed z stays in the editor's copy, as Yes is refused
        // and neither No nor Cancel stores it.
        EXPECT_EQ(m_view->m_HmiScreens[0][0], ' ') << "nothing stored";
        const auto& boxes = m_backend.GetMessageBoxes();
        ASSERT_GT(boxes.size(), before);
        EXPECT_EQ(boxes[before].text, Text(IDS_LADDER_SAVE_CHANGES));
        if (c.answer == IDYES) {
            ASSERT_EQ(boxes.size(), before + 2);
            CString refusal;
            refusal.Format(Text(IDS_HMI_PHONE_BAD), 3);
            EXPECT_EQ(boxes[before + 1].text, refusal);
        }
    }
}

} // namespace
