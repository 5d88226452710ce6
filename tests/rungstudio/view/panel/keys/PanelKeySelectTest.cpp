// The Select key: the LCD program editor's cells (contacts, coils, links),
// the element pages' kind choice and field forms, and the setting pages'
// values loaded for typing.
#include "rungstudio/view/panel/elements/ElementPageFixture.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks how Select opens a cell or field for editing and how further presses step it through its
// forms. SetUp gives eight blank rows with unjoined connectors; OnPage chooses page and edit
// state, and SelectAt presses the key on a given cell. Results are mostly read from the LCD, since
// a program cell being edited reaches m_Text only later. The edit states met here are 0 for none,
// 1 for a program cell or register value, 3 for choosing a field, 4 for editing one, 5 for
// choosing an element and 10 for typing a setting.
class PanelKeySelect : public ElementPageFixture {
protected:
    void SetUp() override
    {
        ElementPageFixture::SetUp();
        std::memset(m_view->m_Text, ' ', 8 * 16);
        for (int row = 0; row < 8; ++row)
            for (int connector = 3; connector < 12; connector += 4)
                m_view->m_Text[16 * row + connector] = 0;
        m_view->m_nRowFormat = 0;
    }
    void OnPage(int page, int edit)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = page;
        m_view->m_nPanelEdit = edit;
    }
    void Select() { m_panel->PanelKeySelect(); }
    void SelectAt(int cursor)
    {
        // The glyph is taken from the LCD as it stands, so a test that depends on the cell's
        // content has to draw the page first.
        m_view->m_nLcdCursor = cursor;
        m_view->m_nCursorGlyph = Cell(cursor);
        Select();
    }
    std::string Text(int cell, int count) const
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += Mark(Cell(cell + i));
        return text;
    }
};

TEST_F(PanelKeySelect, AContactStepsThroughNegatedWireAndNothing)
{
    OnPage(1, 0);
    m_view->m_bListPage = 0;
    SelectAt(17);
    EXPECT_EQ(m_view->m_nPanelEdit, 1);
    EXPECT_EQ(Text(16, 3), "I01");
    // The cursor stands on the middle cell, so the glyph to put back is now the 0 of I01, not the
    // one SelectAt saved.
    EXPECT_EQ(m_view->m_nCursorGlyph, Digit(0));
    Select();
    EXPECT_EQ(Text(16, 3), "i01");
    Select();
    for (int cell = 16; cell < 19; ++cell)
        EXPECT_EQ(Cell(cell), LcdGlyph::LadderWire);
    Select();
    EXPECT_EQ(Text(16, 3), "   ");
    Select();
    EXPECT_EQ(Text(16, 3), "I01");
    // Only the LCD changed: OK writes the cell into the program.
    EXPECT_EQ(std::string(m_view->m_Text + 16, 3), "   ");
}

TEST_F(PanelKeySelect, ConnectorsAndCoils)
{
    std::memcpy(m_view->m_Text + 48, "I01-", 4);
    std::memcpy(m_view->m_Text + 32, "I02-", 4);
    // The escape takes in every hex digit after it. T and N are none, so these literals hold four
    // characters; a C01 written this way would not.
    std::memcpy(m_view->m_Text + 12, "\x07T01", 4);
    std::memcpy(m_view->m_Text + 28, "\x07N01", 4);
    OnPage(1, 0);
    m_view->m_bListPage = 0;
    // Row 0 has no row above to link to, so its connector does not open.
    SelectAt(3);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    // Cell 51 is the connector of row 3; the link being edited shows there and in cell 35 above
    // it.
    SelectAt(51);
    EXPECT_EQ(m_view->m_nPanelEdit, 1);
    EXPECT_EQ(m_view->m_bLinkEdit, 1);
    EXPECT_EQ(Cell(51), 774);
    EXPECT_EQ(Cell(35), 773);
    // Again: the link is dropped, the editor shows the program.
    Select();
    EXPECT_EQ(m_view->m_bLinkEdit, 0);
    EXPECT_EQ(Cell(51), LcdGlyph::LadderWire);

    struct Case {
        int cursor;
        int edit;
    };
    // The function cell opens for T01 (12) but not for N01 (28), whose number in cell 30 still
    // does.
    for (const Case& c : {Case{12, 1}, Case{28, 0}, Case{30, 1}}) {
        m_view->m_nPanelEdit = 0;
        SelectAt(c.cursor);
        EXPECT_EQ(m_view->m_nPanelEdit, c.edit) << c.cursor;
    }
    // An empty coil cell becomes a plain Q01, and goes again.
    m_view->m_nPanelEdit = 0;
    SelectAt(46);
    EXPECT_EQ(m_view->m_nPanelEdit, 1);
    EXPECT_EQ(Cell(44), 771);
    EXPECT_EQ(Text(45, 3), "Q01");
    Select();
    EXPECT_EQ(Text(44, 4), "    ");
}

TEST_F(PanelKeySelect, TheBlockPagesKindChoiceStepsByTheModel)
{
    struct Case {
        int modelCode;
        int capacity;
        const char* kinds;
    };
    // Each list is the starting kind and those that follow it press by press. The first runs round
    // to T again; the last starts at H, to show that the small capacity goes from P to T without
    // the S the same model has otherwise.
    for (const Case& c : {Case{0x20, 0, "T C R G H L S AS MD PI MX AR MU T"},
                          Case{0x24, 0, "T C R G H L P S"}, Case{0x04, 0, "T C R G H P S"},
                          Case{0x00, 0, "T C R G H S"}, Case{0x04, 1, "H P T"}}) {
        m_view->GetDocument()->m_nModelCode = c.modelCode;
        m_view->m_nCapacityMode = c.capacity;
        OnPage(2, 3);
        const char first = c.kinds[0];
        Build(' ', first, 1);
        SelectAt(45);
        EXPECT_EQ(m_view->m_nPanelEdit, 5);
        std::string seen(1, first);
        // Stops once the collected text is as long as the list; the longest needs 13 presses, so
        // 20 is only a backstop.
        for (size_t i = 0; seen.size() < std::strlen(c.kinds) && i < 20; ++i) {
            Select();
            const char prefix = Mark(Cell(44));
            seen += ' ';
            // A kind of one letter leaves a frame mark or a blank in the prefix cell, which is no
            // part of its name.
            if (prefix != '[' && prefix != '|' && prefix != ' ')
                seen += prefix;
            seen += Mark(Cell(45));
            EXPECT_EQ(m_view->m_nLcdCursor, 45);
        }
        EXPECT_EQ(seen, c.kinds) << c.modelCode;
    }
}

TEST_F(PanelKeySelect, TheLabelledPagesKindChoice)
{
    for (const int capacity : {0, 1}) {
        m_view->m_nCapacityMode = capacity;
        OnPage(3, 3);
        m_panel->BuildBlockEditPage(' ', 'T', 1);
        SelectAt(13);
        EXPECT_EQ(m_view->m_nPanelEdit, 5);
        std::string seen = "T";
        // The counts lead once round to T: four presses in the small capacity, ten otherwise. H, L
        // and S do not come up on this page.
        for (int i = 0; i < (capacity ? 4 : 10); ++i) {
            Select();
            seen += ' ';
            seen += Text(12, 2);
        }
        EXPECT_EQ(seen, capacity ? "T  C  R  G  T" : "T  C  R  G AS MD PI MX AR MU  T") << capacity;
    }
    // Any other cell begins a field edit.
    m_view->m_nPanelEdit = 3;
    SelectAt(20);
    EXPECT_EQ(m_view->m_nPanelEdit, 4);
}

TEST_F(PanelKeySelect, FieldsChangeTheirForm)
{
    OnPage(2, 3);
    BYTE* timer = m_view->m_TimerTable.Record(1);
    timer[1] = 0x22, timer[2] = 0x01, timer[3] = 0x23;
    // A timer's preset from an AR operand becomes a constant laid out by
    // the time base.
    struct Case {
        int base;
        const char* constant;
    };
    for (const Case& c : {Case{1, "00.00"}, Case{2, "000.0"}, Case{3, "0000 "}}) {
        Build(' ', 'T', 1);
        // Only the digit on the page changes while the record keeps 0x22, so the layout must
        // follow the digit shown: 1 gives two decimals, 2 gives one, 3 none and a blank fifth
        // cell.
        m_view->m_anLcdGlyph[18] = Digit(c.base);
        Put(36, "AR01 ");
        m_view->m_nPanelEdit = 3;
        // In field choice the first press only opens the field, state 3 to 4; the form changes
        // with the next one.
        SelectAt(38);
        EXPECT_EQ(m_view->m_nPanelEdit, 4);
        Select();
        EXPECT_EQ(Text(36, 5), c.constant) << c.base;
        EXPECT_EQ(m_view->m_nLcdCursor, 36);
    }
    // The timer's input: normal, negated, none, I01.
    Put(48, "I03");
    m_view->m_nLcdCursor = 49;
    std::vector<std::string> inputs;
    for (int i = 0; i < 4; ++i) {
        Select();
        inputs.push_back(Text(48, 3));
    }
    // The number 03 survives the negation but is lost at Low, so the round starts again at I01.
    EXPECT_EQ(inputs, (std::vector<std::string>{"i03", "Low", "I01", "i01"}));

    // A comparator's value of line 1 skips the constant in the small
    // capacity.
    m_view->m_CompareTable.Record(1)[1] = 0x10;
    Build(' ', 'G', 1);
    Put(21, "AR01 ");
    m_view->m_nPanelEdit = 4;
    SelectAt(22);
    EXPECT_EQ(Text(21, 5), "00.00");
    m_view->m_nCapacityMode = 1;
    Put(21, "AR01 ");
    SelectAt(22);
    EXPECT_EQ(Text(21, 5), " V01 ");

    // The error output of an add/subtract element: none, M01, N01.
    m_view->m_AddSubTable.Record(1)[1] = 0x10;
    Build('A', 'S', 1);
    Put(28, "Nop");
    m_view->m_nPanelEdit = 4;
    std::vector<std::string> markers;
    for (int i = 0; i < 3; ++i) {
        SelectAt(29);
        markers.push_back(Text(28, 3));
    }
    EXPECT_EQ(markers, (std::vector<std::string>{"M01", "N01", "Nop"}));
}

TEST_F(PanelKeySelect, TheLabelledPagesFieldsTakeTheirOwnColumns)
{
    // The timer's constant from the time base of its record, the page
    // showing no base digit.
    BYTE* timer = m_view->m_TimerTable.Record(1);
    // The low digit of 0x21 is the base: 1 gives 00.00, where 2 would give 000.0.
    timer[1] = 0x21, timer[2] = 0x01, timer[3] = 0x23;
    OnPage(3, 3);
    m_panel->BuildBlockEditPage(' ', 'T', 1);
    Put(36, "AR01 ");
    SelectAt(38);
    EXPECT_EQ(m_view->m_nPanelEdit, 4);
    Select();
    EXPECT_EQ(Text(36, 5), "00.00");

    // The MODBUS element's register: the constant 0001 and DR01 in turn.
    m_panel->BuildBlockEditPage('M', 'U', 1);
    m_view->m_nPanelEdit = 4;
    Put(36, "0001");
    SelectAt(36);
    EXPECT_EQ(Text(36, 4), "DR01");
    // The cursor skips the letters and lands on the first digit of DR01's number.
    EXPECT_EQ(m_view->m_nLcdCursor, 38);
    Select();
    EXPECT_EQ(Text(36, 4), "0001");
}

TEST_F(PanelKeySelect, SettingPagesLoadTheirValuesForTyping)
{
    m_view->GetDocument()->m_nStationNo = 37;
    OnPage(9, 0);
    m_view->m_nSystemSubPage = 1;
    m_panel->ShowSystemPage();
    const std::string shown = Page();
    Select();
    EXPECT_EQ(m_view->m_nPanelEdit, 10);
    // Typed digits are kept under their LCD cell number, so station 37 fills entries 13 and 14.
    EXPECT_EQ(m_view->m_anEditDigit[13], 3);
    EXPECT_EQ(m_view->m_anEditDigit[14], 7);
    // The page shows the same values, now as the typed digits.
    EXPECT_EQ(Page(), shown);

    // The two-digit switch of sub-page 2: a value in range goes off, any
    // other becomes 06.
    m_view->m_nSystemSubPage = 2;
    struct Case {
        int value;
        int tens;
        int ones;
    };
    // 30 and 6 are in range and go off, held as 0 and -1; 5 and 91 are not. Together 5 and 6 pin
    // the lower end.
    for (const Case& c : {Case{30, 0, -1}, Case{5, 0, 6}, Case{91, 0, 6}, Case{6, 0, -1}}) {
        m_view->m_anEditDigit[61] = c.value / 10;
        m_view->m_anEditDigit[62] = c.value % 10;
        SelectAt(61);
        EXPECT_EQ(m_view->m_anEditDigit[61], c.tens) << c.value;
        EXPECT_EQ(m_view->m_anEditDigit[62], c.ones) << c.value;
        EXPECT_EQ(m_view->m_nLcdCursor, 62);
    }
}

TEST_F(PanelKeySelect, TheSummerTimeRuleStepsWithItsDigits)
{
    m_view->m_nDstMode = 0;
    // Each value tells its place: the tens give the mode, the ones the field. Mode 0 has no row,
    // so mode 2 reads m_DstRules[1].
    for (int mode = 0; mode < 3; ++mode)
        for (int k = 0; k < 5; ++k)
            m_view->m_DstRules[mode][k] = 10 * (mode + 1) + k;
    OnPage(10, 0);
    m_panel->ShowStartScreen();
    Select();
    EXPECT_EQ(m_view->m_nPanelEdit, 10);
    EXPECT_EQ(m_view->m_nLcdCursor, 16);
    std::vector<int> modes;
    for (int i = 0; i < 4; ++i) {
        SelectAt(16);
        modes.push_back(m_view->m_nDstModeEdit);
        if (m_view->m_nDstModeEdit == 2) {
            // Rule 2's values 20 to 24 in cells 41, 46, 30, 57, 62.
            EXPECT_EQ(Text(41, 2), "20");
            EXPECT_EQ(Text(30, 2), "22");
            EXPECT_EQ(Text(62, 2), "24");
        }
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 0}));
    // The program's rule is only changed by OK.
    EXPECT_EQ(m_view->m_nDstMode, 0);
}

TEST_F(PanelKeySelect, TheAnalogPairsGainAndOffset)
{
    BYTE* r = m_view->m_AnalogInTable.Record(3);
    // The gain is 1 and 0x25, shown as 125; 0x10 gives the minus sign and 0x07 the offset, shown
    // as -07.
    r[1] = 1, r[2] = 0x25, r[3] = 0x10, r[4] = 0x07;
    OnPage(11, 0);
    m_view->m_nAnalogPair = 1;
    m_panel->ShowAnalogPage();
    const std::string shown = Page();
    Select();
    EXPECT_EQ(m_view->m_nPanelEdit, 10);
    EXPECT_EQ(Page(), shown);
    EXPECT_EQ(Text(11, 3), "125");
    EXPECT_EQ(Text(27, 3), "-07");
}

TEST_F(PanelKeySelect, PasswordTypingStartsFromClearedDigits)
{
    // The prompt of the status screen, the run menu's password page and the
    // stop menu's: none shows digits typed before.
    m_view->m_nPassword = 0x1234;
    struct Case {
        int mode;
        int page;
        int runMenu;
        int prompt;
    };
    for (const Case& c : {Case{1, 0, 0, 1}, Case{2, 8, 1, 0}, Case{2, 12, 0, 0}}) {
        m_view->m_nPanelMode = c.mode;
        m_view->m_nPanelPage = c.page;
        m_view->m_bRunMenu = c.runMenu;
        m_view->m_bPasswordPrompt = c.prompt;
        m_view->m_nPanelEdit = 0;
        // A digit left over from other typing; neither it nor the stored password may show when
        // the entry opens.
        m_view->m_anEditDigit[4] = 9;
        m_view->m_nLcdCursor = 39;
        Select();
        EXPECT_EQ(m_view->m_nPanelEdit, 10) << c.page;
        EXPECT_EQ(Text(36, 4), "0000") << c.page;
    }
    // The stop menu's page 8 is not a password page.
    m_view->m_bRunMenu = 0;
    m_view->m_nPanelPage = 8;
    // The loop left state 10 here, which would hide whether the press did anything.
    m_view->m_nPanelEdit = 0;
    Select();
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
}

TEST_F(PanelKeySelect, TheRegisterListsValueSourceSteps)
{
    BYTE* r = m_view->m_DataRegTable.Record(2);
    r[2] = 0x12, r[3] = 0x34, r[4] = 0x56;
    OnPage(5, 0);
    m_panel->ShowDataRegisterList();
    SelectAt(16 + 5);
    EXPECT_EQ(m_view->m_nPanelEdit, 0) << "the sign column is not the value";
    SelectAt(16 + 7);
    EXPECT_EQ(m_view->m_nPanelEdit, 1);
    // Only the first byte is split into its two digits; the other two stay whole as 0x34 and 0x56.
    EXPECT_EQ(m_view->m_anEditDigit[0], 1);
    EXPECT_EQ(m_view->m_anEditDigit[1], 2);
    EXPECT_EQ(m_view->m_anEditDigit[2], 0x34);
    EXPECT_EQ(m_view->m_anEditDigit[3], 0x56);
    Put(16 + 5, "-00012");
    Select();
    // The sign and the old digits are wiped: V01 starts in column 7, with columns 5, 6 and 10
    // blank.
    EXPECT_EQ(Line(1).substr(4, 7), "=  V01 ");
}

TEST_F(PanelKeySelect, WhileTheProgramRunsTheEditorIgnoresIt)
{
    OnPage(1, 0);
    m_view->m_bSimulating = 1;
    m_view->m_nLcdCursor = 1;
    m_view->m_anLcdGlyph[1] = LcdGlyph::CursorBar;
    Select();
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    // The bar stays because the key returns before it puts back the glyph under the cursor.
    EXPECT_EQ(Cell(1), LcdGlyph::CursorBar);
}

} // namespace
