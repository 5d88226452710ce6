// OK on the relay menu's setting pages with no relay linked: every commit
// acts on the program alone.
#include "RunDisplayFixture.h"

#include "dialogs/CLadderMessageDlg.h"
#include "grid/LadderGridLayout.h"

namespace {
// Positions in one program row, the stride from row to row in m_Text and m_Link.
constexpr int kRowWidth = 16;
}
#include "grid/LadderRelaySettings.h"
#include "protocol/CRelayProtocol.h"

#include "rungstudio_panel_ids.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// A test puts the menu on a page with OnPage, fills in the digits or glyphs a user would have
// typed, presses OK and checks the program's data, the page and cursor afterwards, and whether the
// document counts as changed.
class MenuCommits : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        // A message box would wait for a click. The handler keeps its text for the test to compare
        // and presses OK itself.
        m_backend.OnDialog(CLadderMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText.str());
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 600, 400), nullptr, 0));
    }
    void TearDown() override
    {
        // OnSimulator toggles, so it is called only while the simulation runs; otherwise it would
        // start one just before the window goes.
        if (m_view->m_bSimulating)
            m_view->OnSimulator();
        m_view->DestroyWindow();
        RunDisplayFixture::TearDown();
    }
    // Page `page` of the menu shown, the cursor on the cell, in the edit
    // state given.
    void OnPage(int page, int cursor, int edit = 0)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = page;
        m_view->m_nPanelEdit = edit;
        m_view->m_nLcdCursor = cursor;
        // The glyph under the cursor is kept apart from the LCD, since the cursor's own glyph can
        // cover it there. It must be taken after the page's cells are in place.
        m_view->m_nCursorGlyph = Cell(cursor);
    }
    void PutLine(int line, const std::string& text)
    {
        // Cells after the text are left as they were, so callers pad the line when an earlier,
        // longer text could remain.
        for (size_t i = 0; i < text.size(); ++i)
            m_view->m_anLcdGlyph[16 * line + int(i)] = CharToGlyph(text[i]);
    }
    std::vector<int> Register(int n) const
    {
        const BYTE* record = m_view->m_DataRegTable.Record(n);
        // Byte 0 is left out; these three hold the kind or sign and the value.
        return {record[1], record[2], record[3]};
    }
    bool Modified() const { return m_doc->IsModified() != FALSE; }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text.str();
    }

    std::vector<std::string> m_messages;
};

TEST_F(MenuCommits, RunStopRunsTheCommandOfTheConfirmingChoiceOnly)
{
    struct Case {
        int runMenu, cursor;
        bool simulatingAfter;
    };
    // The stop menu's choice runs, the run menu's stops; the other choice
    // leaves the simulation as it is.
    for (const Case& c : {Case{0, 32, true}, Case{1, 32, false}, Case{0, 48, false}, Case{1, 48, true}}) {
        // The toggle is used only where the last case left the wrong state: the run menu needs a
        // running simulation and the stop menu a stopped one. The last case leaves it running, and
        // TearDown stops it.
        if ((m_view->m_bSimulating != 0) != (c.runMenu == 1))
            m_view->OnSimulator();
        m_view->m_bRunMenu = c.runMenu;
        OnPage(4, c.cursor);
        m_panel->PanelKeyOk();
        EXPECT_EQ(m_view->m_bSimulating != 0, c.simulatingAfter) << c.runMenu << " cursor " << c.cursor;
        EXPECT_EQ(m_view->m_nPanelPage, 0);
        EXPECT_EQ(m_view->m_nLcdCursor, 32);
        // 309 is the cursor's own glyph, drawn in the cell where the cursor lands.
        EXPECT_EQ(Cell(32), 309);
    }
}

TEST_F(MenuCommits, ClearEmptiesTheProgramOnTheConfirmingChoiceOnly)
{
    auto fillProgram = [this] {
        // Covers four rows of sixteen with values that clearing has to replace. The modified flag
        // is reset last, so that only the commit can set it again.
        std::memset(m_view->m_Text, 'I', 64);
        std::memset(m_view->m_Link, 3, 64);
        m_view->m_TimerTable.Record(1)[2] = 0x77;
        m_view->m_nPassword = 0x12AB;
        m_view->m_nRowFormat = 1;
        m_doc->SetModifiedFlag(FALSE);
    };
    fillProgram();
    // The cancelling choice goes first, because it must leave the filled program untouched for the
    // confirming one.
    OnPage(6, 48);
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_Text[0], 'I') << "the cancelling choice";
    EXPECT_EQ(m_view->m_nPassword, 0x12AB);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 80);

    OnPage(6, 32);
    m_panel->PanelKeyOk();
    for (int row = 0; row < 4; ++row) {
        for (int pos = 0; pos < 16; ++pos) {
            // Positions 3, 7 and 11 hold connectors, which are emptied to their own code and not
            // to a space.
            const bool connector = pos == 3 || pos == 7 || pos == 11;
            EXPECT_EQ(m_view->m_Text[row * kRowWidth + pos], connector ? kConnectorNone : ' ')
                << "row " << row << " position " << pos;
            EXPECT_EQ(m_view->m_Link[row * kRowWidth + pos], 0);
        }
    }
    // A fresh grid supplies the expected timer byte, so the test follows the defaults if they
    // change.
    CLadderGrid defaults;
    EXPECT_EQ(m_view->m_TimerTable.Record(1)[2], defaults.m_TimerTable.Record(1)[2]);
    EXPECT_EQ(m_view->m_nPassword, 0);
    EXPECT_EQ(m_view->m_nRowFormat, 0);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(MenuCommits, WriteAndReadWithoutARelayShowTheirMessage)
{
    for (int page : {7, 8}) {
        OnPage(page, 0);
        m_panel->PanelKeyOk();
        EXPECT_EQ(m_view->m_nPanelPage, 0);
        // The cursor returns to the page's line in the main menu: cell 96 for page 7 and cell 112
        // for page 8.
        EXPECT_EQ(m_view->m_nLcdCursor, 16 * (page - 1));
    }
    EXPECT_EQ(m_messages, (std::vector<std::string>{Text(IDS_PANEL_NEEDS_LINK), Text(IDS_PANEL_NEEDS_LINK)}));
}

TEST_F(MenuCommits, AnalogGainOfZeroBecomesOneForTheFirstInputOnly)
{
    BYTE* first = m_view->m_AnalogInTable.Record(1);
    BYTE* second = m_view->m_AnalogInTable.Record(2);
    // The low four bits here belong to other settings. Different values in the two records show
    // that the commit keeps them and changes the sign above them alone.
    first[3] = 0x05;
    second[3] = 0x17;
    m_view->m_nAnalogPair = 0;
    OnPage(11, 11, 10);
    // The edit digits are indexed by LCD cell, so 27 to 29 are the sign and offset on the second
    // line and 59 to 61 those on the fourth.
    int* d = m_view->m_anEditDigit;
    d[27] = 0, d[28] = 4, d[29] = 2;                  // '-', offset 42
    d[43] = d[44] = d[45] = 0, d[59] = 1, d[60] = 0, d[61] = 9;
    m_panel->PanelKeyOk();
    // The first gain comes out as 1 in byte 2. In byte 3 the high digit 1 is the minus sign beside
    // the kept 5, and byte 4 holds 42 as two decimal digits. The second gain stays 0, and its plus
    // sign clears the high digit beside the 7.
    EXPECT_EQ((std::vector<int>{first[1], first[2], first[3], first[4]}), (std::vector<int>{0, 0x01, 0x15, 0x42}));
    EXPECT_EQ((std::vector<int>{second[1], second[2], second[3], second[4]}), (std::vector<int>{0, 0x00, 0x07, 0x09}));
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nPanelPage, 11);
    EXPECT_TRUE(Modified());
}

TEST_F(MenuCommits, PasswordIsSetClearedOrOpensTheMenu)
{
    struct Case {
        const char* what;
        int password;
        int typed[4];
        bool fromStatus;
        int passwordAfter, cursorGlyph, modeAfter, pageAfter;
    };
    // Digits are hexadecimal, so 1, 2, 10, 11 is 0x12AB. With no password set, FFFF still means
    // none. With one set, the same digits clear it on this page, but coming from the status screen
    // they open the menu and keep it; other digits change nothing. The cursor glyph is 289 while a
    // password stays set on the page and 295 without one.
    const Case cases[] = {
        {"none, FFFF", 0, {15, 15, 15, 15}, false, 0, 295, 2, 12},
        {"none, 12AB", 0, {1, 2, 10, 11}, false, 0x12AB, 289, 2, 12},
        {"set, other", 0x12AB, {1, 2, 10, 12}, false, 0x12AB, 289, 2, 12},
        {"set, same", 0x12AB, {1, 2, 10, 11}, false, 0, 295, 2, 12},
        {"set, same from the status screen", 0x12AB, {1, 2, 10, 11}, true, 0x12AB, 309, 2, 0},
    };
    for (const Case& c : cases) {
        m_view->m_nPassword = c.password;
        m_view->m_bPasswordFromStatus = c.fromStatus;
        OnPage(12, 39, 10);
        // The four typed digits lie at 4 to 7, the highest first.
        std::copy(c.typed, c.typed + 4, m_view->m_anEditDigit + 4);
        m_panel->PanelKeyOk();
        EXPECT_EQ(m_view->m_nPassword, c.passwordAfter) << c.what;
        EXPECT_EQ(m_view->m_nCursorGlyph, c.cursorGlyph) << c.what;
        EXPECT_EQ(m_view->m_nPanelMode, c.modeAfter) << c.what;
        EXPECT_EQ(m_view->m_nPanelPage, c.pageAfter) << c.what;
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << c.what;
        EXPECT_EQ(m_view->m_bPasswordFromStatus, 0) << c.what;
        EXPECT_EQ(std::vector<int>(m_view->m_anEditDigit + 4, m_view->m_anEditDigit + 8), std::vector<int>(4, 0))
            << c.what << ": the typed digits are forgotten";
    }
}

TEST_F(MenuCommits, LanguageOfTheCursorLineStaysOnItsPage)
{
    OnPage(13, 9 * 16);
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nPanelLanguage, 10);
    EXPECT_EQ(m_view->m_nLanguageListIndex, 1);
    EXPECT_EQ(m_view->m_nPanelPage, 13);
    EXPECT_EQ(Cell(9 * 16), 309);
    EXPECT_TRUE(Modified());
}

TEST_F(MenuCommits, OptionIsTheChoiceUnderTheCursor)
{
    // The first choice comes first, so the second has a 1 to turn back to 0.
    for (int cursor : {32, 48}) {
        OnPage(14, cursor);
        m_panel->PanelKeyOk();
        EXPECT_EQ(m_view->m_bOptionFirst, cursor == 32 ? 1 : 0);
        EXPECT_EQ(m_view->m_nPanelPage, 0);
        EXPECT_EQ(m_view->m_nLcdCursor, 13 * 16);
    }
}

TEST_F(MenuCommits, DataRegisterLineStoresItsValueOrOperand)
{
    struct Case {
        const char* line;
        int mode;         // 2 the register list, 1 an HMI screen's field
        bool isSigned;
        int number;
        std::vector<int> bytes;
    };
    // The high digit of the first byte is 0 for plus, 1 for minus, or the operand's kind, such as
    // 2 for V and 6 for AT. A number's five digits fill the rest: 65535 becomes 06 55 35. Without
    // signed values the minus is dropped, as DR07 shows. Register numbers are hexadecimal, so F0
    // is 240.
    const Case cases[] = {
        {"DR05= AT05", 2, false, 5, {0x60, 0x05, 0x00}},
        {"DR06=-01234", 2, true, 6, {0x10, 0x12, 0x34}},
        {"DR07=-01234", 2, false, 7, {0x00, 0x12, 0x34}},
        {"DRF0= 65535", 2, false, 240, {0x06, 0x55, 0x35}},
        {"DR08=  V12", 2, false, 8, {0x20, 0x12, 0x00}},
        {"DR09=  T1F", 2, false, 9, {0x40, 0x1F, 0x00}},
        {"DR0A= MX03", 2, false, 10, {0xC0, 0x03, 0x00}},
        {" DR0B= AR0E", 1, false, 11, {0xD0, 0x0E, 0x00}},
    };
    for (const Case& c : cases) {
        // The temporary only lends a reference to the setting, so the value stays in the view
        // after it is gone.
        CLadderRelaySettings(*m_view).SignedValues() = c.isSigned;
        PutLine(1, std::string(c.line) + std::string(16 - std::strlen(c.line), ' '));
        // This has to come before the next two lines: it sets the mode to 2 again and saves the
        // digit in cell 19 before the cursor glyph covers it. The commit can then read the
        // register number only through the saved glyph.
        OnPage(5, 16 + 3, 10);
        m_view->m_nPanelMode = c.mode;
        m_view->m_anLcdGlyph[19] = 309;   // the cursor over the number's digit
        m_panel->CommitDataRegister();
        EXPECT_EQ(Register(c.number), c.bytes) << c.line;
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << c.line;
        EXPECT_EQ(Cell(19), m_view->m_nCursorGlyph) << c.line << ": the glyph under the cursor is back";
    }
}

TEST_F(MenuCommits, DataRegisterLineOutsideTheRegistersOrUnreadableChangesNothing)
{
    // 00 and F1 lie just outside registers 1 to 240, XY is no operand kind, and 0A001 has a letter
    // among its decimal digits.
    for (const char* line : {"DR00= 00001", "DRF1= 00001", "DR05= XY05", "DR05= 0A001"}) {
        // Both registers get a known pattern before each line, so a write to the named register or
        // to the last one is seen.
        for (int n : {5, 240})
            std::fill(m_view->m_DataRegTable.Record(n) + 1, m_view->m_DataRegTable.Record(n) + 4, BYTE(0x99));
        PutLine(0, line);
        OnPage(5, 3, 10);
        m_panel->CommitDataRegister();
        EXPECT_EQ(Register(5), (std::vector<int>{0x99, 0x99, 0x99})) << line;
        EXPECT_EQ(Register(240), (std::vector<int>{0x99, 0x99, 0x99})) << line;
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << line;
    }
}

TEST_F(MenuCommits, ClockWithoutARelayChangesNothing)
{
    // The clock variables are global, so they are given a known date that differs from the edited
    // one in year, month and day.
    g_nRtcYear = 20, g_nRtcMonth = 1, g_nRtcDay = 1;
    m_panel->ShowClockScreen();
    OnPage(10, 27, 10);
    m_view->m_anEditDigit[20] = 2, m_view->m_anEditDigit[21] = 4;
    // 30 February is entered. The day is not pulled back to the month's end, and the page stays in
    // its edit state after OK.
    m_view->m_nEditMonth = 2, m_view->m_nEditDay = 30;
    m_panel->PanelKeyOk();
    EXPECT_EQ((std::vector<int>{g_nRtcYear, g_nRtcMonth, g_nRtcDay}), (std::vector<int>{20, 1, 1}));
    EXPECT_EQ(m_view->m_nEditDay, 30);
    EXPECT_EQ(m_view->m_nPanelEdit, 10);
}

TEST_F(MenuCommits, SummerTimeUserRuleIsStored)
{
    m_panel->ShowStartScreen();
    OnPage(10, 16, 10);
    // Mode 3 is the user's own rule, stored in the third entry of the rule table.
    m_view->m_nDstModeEdit = 3;
    int* d = m_view->m_anEditDigit;
    d[41] = 0, d[42] = 4;   // start month
    d[46] = 0, d[47] = 2;   // first rule value
    d[30] = 0, d[31] = 3;   // hour
    d[57] = 1, d[58] = 0;   // end month
    d[62] = 0, d[63] = 5;   // second rule value
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nDstMode, 3);
    // The hour is stored third, between the first rule value and the end month, although its
    // digits lie on an earlier LCD line than both.
    EXPECT_EQ(std::vector<int>(m_view->m_DstRules[2], m_view->m_DstRules[2] + 5), (std::vector<int>{4, 2, 3, 10, 5}));
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 64);
    EXPECT_TRUE(Modified());
}

TEST_F(MenuCommits, SystemSettingsGoIntoTheProgram)
{
    CLadderRelaySettings settings(*m_view);
    int* d = m_view->m_anEditDigit;
    m_view->m_nSystemSubPage = 1;
    OnPage(9, 30, 10);
    // Cells 13 and 14 are read together as tens and ones, giving station 12. The digits in column
    // 14 of the next three lines are settings of their own.
    d[13] = 1, d[14] = 2, d[30] = 3, d[46] = 1, d[62] = 1;
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_doc->m_nStationNo, 12);
    EXPECT_EQ((std::vector<int>{settings.SwSetting3(), settings.SwSetting4(), settings.MarkerClear()}),
              (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(m_view->m_nPanelEdit, 0);

    m_view->m_nSystemSubPage = 2;
    OnPage(9, 14, 10);
    d[14] = 2, d[30] = 1, d[46] = 1, d[62] = 1;
    m_panel->PanelKeyOk();
    EXPECT_EQ((std::vector<int>{settings.XwSelector(), settings.XwBit0(), settings.XwBit1(), settings.SwSetting5(),
                                m_view->m_bKeysAsInputs}),
              (std::vector<int>{2, 1, 1, 1, 1}));

    m_view->m_nSystemSubPage = 3;
    OnPage(9, 46, 10);
    // On this subpage cells 13 and 14 are two separate settings, 4 and 5, not one two-digit
    // number.
    d[13] = 4, d[14] = 5, d[30] = 1, d[46] = 7;
    m_panel->PanelKeyOk();
    EXPECT_EQ((std::vector<int>{settings.SwmSetting1(), settings.SwmSetting2(), settings.SignedValues(),
                                m_view->m_nSrUValue}),
              (std::vector<int>{4, 5, 1, 7}));
    EXPECT_TRUE(Modified());

    // Not while the digits are not being edited.
    OnPage(9, 46, 0);
    // With the edit state at 0, OK must not store the digits, so the 7 from the last commit stays.
    d[46] = 9;
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nSrUValue, 7);
}

} // namespace
