// Up and Down in the LCD program editor: browsing by line and by screen
// with the row notice, and editing a contact's letter and number, a
// connector's link, and a coil's function, kind and number.
#include "rungstudio/view/panel/keys/UpDownFixture.h"

#include "view/LadderViewTimers.h"

#include <vector>

namespace {

// Drives Up and Down presses against a program grid of 16 cells a row and checks the glyph cells,
// cursor, window and link state they leave. Each test puts text into row 1 through Edit, which
// draws the page from that text and then sets the cursor, so glyphs stepped by earlier presses do
// not carry over. Edit leaves the edit state, capacity mode and shift flag alone. A test that
// needs particular values sets them itself, and browsing needs edit state 0.
constexpr int kPlainCoil = 771;
constexpr int kEdgeCoil = 327;
constexpr int kSetCoil = 496;
constexpr int kResetCoil = 497;
// A model code without data links and PWM elements, and one with both.
constexpr int kPlainModel = 0x08;
constexpr int kFullModel = 0x08 | 0x20 | 0x04;

class ProgramEditorUpDown : public UpDownFixture {
protected:
    void SetUp() override
    {
        UpDownFixture::SetUp();
        std::memset(m_view->m_Text, ' ', 4 * 16);
        // Columns 3, 7 and 11 join the contacts to each other and to the coil at 12 to 15. A zero
        // byte there means no wire, which the spaces just written would not.
        for (int row = 0; row < 4; ++row)
            for (int connector = 3; connector < 12; connector += 4)
                m_view->m_Text[16 * row + connector] = 0;
        m_view->m_nRowFormat = 0;
        m_doc->m_nModelCode = kFullModel;
        OpenMenuPage(1, 1);
    }
    // The text into row 1 from the column, the page drawn, the cursor on
    // the column given.
    void Edit(int column, const char* text, int cursorColumn)
    {
        // The terminator is not copied, so a three-letter contact leaves the connector byte in
        // column 3 as the test set it.
        std::memcpy(m_view->m_Text + 16 + column, text, std::strlen(text));
        m_panel->ShowProgramEditorPage();
        PlaceCursor(16 + cursorColumn);
    }
};

TEST_F(ProgramEditorUpDown, ContactLettersAndNumbersStep)
{
    struct Case {
        const char* contact;
        int column;
        bool up;
        int capacity;
        const char* after;
    };
    // A new letter starts again at 01 and keeps its case, so g05 becomes i01. Digits are
    // hexadecimal and wrap within the kind's range: the tens of M30 go from 3 to 0, and as 00 is
    // no element the result is M01. Where the tens cannot change, the cell stays as it was.
    const Case cases[] = {
        {"G01", 0, true, 0, "I01"},  {"I01", 0, false, 0, "G01"}, {"g05", 0, true, 0, "i01"},
        {"M01", 0, true, 1, "D--"},  {"D--", 0, false, 1, "M01"}, {"N01", 0, false, 0, "M01"},
        {"T1F", 1, true, 0, "T0F"},  {"T1F", 2, true, 0, "T10"},  {"T10", 2, false, 0, "T1F"},
        {"I0C", 2, true, 0, "I01"},  {"M30", 1, true, 0, "M01"},  {"M05", 1, false, 0, "M35"},
        {"Z04", 1, true, 0, "Z04"},  {"T05", 1, true, 1, "T05"},  {"D--", 1, true, 0, "D--"},
    };
    for (const Case& c : cases) {
        m_view->m_nCapacityMode = c.capacity;
        Edit(0, c.contact, c.column);
        // The press reports true even when the number stays the same, as with Z04.
        EXPECT_TRUE(Press(c.up));
        EXPECT_EQ(Cells(16, 3), c.after) << c.contact << " " << c.column << " " << c.up;
        EXPECT_EQ(m_view->m_nCursorGlyph, m_view->m_anLcdGlyph[16 + c.column]);
        // Stepping a filled cell must not confirm it, unlike a press on a blank one.
        EXPECT_EQ(m_panel->m_nOkPresses, 0);
    }
}

TEST_F(ProgramEditorUpDown, CoilKindsAndNumbersStep)
{
    struct Case {
        const char* coil;
        int column;
        bool up;
        int capacity;
        int model;
        const char* after;
        int function;
    };
    // The kind may bring its own function: P01 stepped up becomes S01 with A in the prefix cell.
    // Register numbers end at F0, so the tens of DR05 stepped down give F0 and not F5. In a new
    // case, a kind from A to F straight after \x07 would be read as part of the escape, so split
    // the literal there.
    const Case cases[] = {
        {"\x07H05", 13, true, 1, kPlainModel, "Q01", kPlainCoil},
        {"\x07H05", 13, true, 0, kFullModel, "L01", kPlainCoil},
        {"\x07S05", 13, true, 0, kFullModel, "Q01", kPlainCoil},
        {"\x07P01", 13, true, 0, kFullModel, "S01", 'A'},
        {"DR05", 13, false, 0, kFullModel, "R01", 'A'},
        {"MU03", 13, true, 0, kFullModel, "U03", 'M'},
        {"DRF0", 14, true, 0, kFullModel, "R01", 'D'},
        {"DR05", 14, false, 0, kFullModel, "RF0", 'D'},
        {"DRF0", 15, true, 0, kFullModel, "RF0", 'D'},
        {"\x07T1F", 14, true, 0, kFullModel, "T0F", kPlainCoil},
        {"\x07T05", 14, true, 1, kFullModel, "T05", kPlainCoil},
        {"\x07P02", 15, true, 1, kFullModel, "P01", kPlainCoil},
        {"\x07Y01", 15, false, 0, kFullModel, "Y0C", kPlainCoil},
    };
    for (const Case& c : cases) {
        m_view->m_nCapacityMode = c.capacity;
        m_doc->m_nModelCode = c.model;
        Edit(12, c.coil, c.column);
        Press(c.up);
        EXPECT_EQ(Cells(16 + 13, 3), c.after) << c.coil << " " << c.column;
        // Letters are given as characters and need converting; the coil constants are already
        // glyph numbers above 127.
        const int function = c.function < 128 ? CharToGlyph(char(c.function)) : c.function;
        EXPECT_EQ(m_view->m_anLcdGlyph[16 + 12], function) << c.coil << " " << c.column;
    }
}

TEST_F(ProgramEditorUpDown, CoilFunctionsRunThroughSetAndReset)
{
    Edit(12, "\x07M01", 12);
    const std::vector<int> up = {kEdgeCoil, kResetCoil, kSetCoil, kPlainCoil};
    for (const int function : up) {
        Press(true);
        EXPECT_EQ(m_view->m_anLcdGlyph[16 + 12], function);
    }
    // The last entry is skipped because the coil already shows it; Down then runs back through
    // set, reset and edge.
    for (auto function = up.rbegin() + 1; function != up.rend(); ++function) {
        Press(false);
        EXPECT_EQ(m_view->m_anLcdGlyph[16 + 12], *function);
    }
    Press(false);
    EXPECT_EQ(m_view->m_anLcdGlyph[16 + 12], kPlainCoil);
    // A timer coil has no set or reset step, so Down from plain lands directly on edge.
    Edit(12, "\x07T01", 12);
    Press(false);
    EXPECT_EQ(m_view->m_anLcdGlyph[16 + 12], kEdgeCoil);
}

TEST_F(ProgramEditorUpDown, AConnectorEndsTheEditAndTogglesALinkBeingEdited)
{
    // Without a link edit the press only moves the cursor a row, from cell 19 to 3, and leaves the
    // link alone.
    Edit(0, "I01", 3);
    Press(true);
    EXPECT_EQ(m_view->m_nLcdCursor, 3);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_Link[18], 0);

    m_view->m_bLinkEdit = 1;
    m_view->m_nPanelEdit = 1;
    // The link of the connector at cell 19 is kept one index lower, at 18. A link is the value 3
    // there together with byte 0x0D in the text, and both must change together.
    m_view->m_Link[18] = 3;
    m_view->m_Text[19] = 0x0D;
    Edit(0, "I01", 3);
    Press(true);
    EXPECT_EQ(m_view->m_Link[18], 0);
    EXPECT_EQ(m_view->m_Text[19], '-');
    EXPECT_EQ(m_view->m_nLcdCursor, 3);

    // The edit state is set again because a press on a connector ends the edit.
    m_view->m_nPanelEdit = 1;
    Edit(0, "I01", 3);
    Press(false);
    EXPECT_EQ(m_view->m_Link[18], 3);
    EXPECT_EQ(m_view->m_Text[19], 0x0D);
    EXPECT_EQ(m_view->m_nLcdCursor, 35);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
}

TEST_F(ProgramEditorUpDown, BlankCellsConfirmAndMove)
{
    // An empty coil cell: no redraw.
    Edit(12, "    ", 13);
    EXPECT_FALSE(Press(true));
    EXPECT_EQ(m_panel->m_nOkPresses, 1);
    EXPECT_EQ(m_view->m_nLcdCursor, 13);
    for (const int column : {0, 1, 2}) {
        Edit(0, "   ", column);
        EXPECT_TRUE(Press(false));
        EXPECT_EQ(m_view->m_nLcdCursor, 32 + column);
    }
    // One confirmation from the coil cell and one from each of the three contact columns.
    EXPECT_EQ(m_panel->m_nOkPresses, 4);
}

TEST_F(ProgramEditorUpDown, BrowsingByLineKeepsTheWindowOnTheCursor)
{
    m_view->m_nPanelEdit = 0;
    Edit(0, "I01", 0);
    // On the first row Up has no line to go to and takes the cursor to the first cell instead.
    PlaceCursor(5);
    Press(true);
    EXPECT_EQ(m_view->m_nLcdCursor, 0);
    m_view->m_nLcdTopLine = 0;
    PlaceCursor(3 * 16 + 2);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 4 * 16 + 2);
    EXPECT_EQ(m_view->m_nLcdTopLine, 1);
    // Row 299 is the last, so Down stays on it but drops the column to 0.
    PlaceCursor(299 * 16 + 2);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 299 * 16);
    m_view->m_nRowFormat = 1;
    EXPECT_FALSE(Press(false));
}

TEST_F(ProgramEditorUpDown, AScreenDownShowsTheRowNoticeOverACopyOfTheProgram)
{
    m_view->m_nPanelEdit = 0;
    Edit(0, "I01", 0);
    // 300 rows of 16 cells make the 4800 glyphs compared with the copy, which starts at 5000.
    const std::vector<int> program(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 4800);
    m_view->m_bBlinkPhase = 1;
    m_view->SetTimer(kLadderPanelBlinkTimer, kLadderPanelBlinkPeriod, nullptr);
    // With the second function on, a press moves by four lines instead of one.
    m_view->m_bPanelShift = 1;
    m_view->m_nLcdTopLine = 0;
    PlaceCursor(2 * 16 + 5);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 6 * 16 + 5);
    EXPECT_EQ(m_view->m_nLcdTopLine, 4);
    EXPECT_EQ(std::vector<int>(m_view->m_anLcdGlyph + 5000, m_view->m_anLcdGlyph + 9800), program);
    // An interval of 0 means the blink timer is stopped; the restore timer runs while the notice
    // is up.
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, kLadderPanelBlinkTimer), 0u);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, kLadderPanelRestoreTimer), 1000u);
    EXPECT_EQ(m_view->m_bBlinkPhase, 0);
    EXPECT_EQ(m_view->m_bLcdShadow, 1);
    EXPECT_EQ(m_view->m_nEditorRow, 6);
    // The notice counts rows from one, so row 6 reads 007.
    EXPECT_EQ(Cells(57, 3), "007");
    // At the end the window stops and the cursor takes the last line.
    m_view->m_nLcdTopLine = 295;
    PlaceCursor(297 * 16 + 5);
    Press(false);
    // 296 is the last top line that still fills four lines; the cursor would reach row 301 and is
    // held at 299, column 0.
    EXPECT_EQ(m_view->m_nLcdTopLine, 296);
    EXPECT_EQ(m_view->m_nLcdCursor, 299 * 16);
}

} // namespace
