// Up and Down on the relay's menu pages: the main menu, the choice pages,
// the language and data register lists, the password, system and analog
// pages.
#include "rungstudio/view/panel/keys/UpDownFixture.h"

#include "document/CQM5LADDERDoc.h"
#include "MenuCursorGlyph.h"

#include <memory>

namespace {

// Presses Up and Down on pages of the relay's menu and checks where the cursor, the scroll window
// and the edited digits end up. A test opens a page, sets the view's fields and display cells by
// hand, sends a key through Press and reads the same view back. The second argument of
// OpenMenuPage is 0 where the keys move the cursor and 10 where they change a value. The display
// is a run of 16-cell lines, so a cursor is 16 * line + column. State carries over between presses
// within a test, so their order matters.
class MenuPagesUpDown : public UpDownFixture {};

TEST_F(MenuPagesUpDown, TheMainMenuStopsAtItsEndsAndItsWindowFollows)
{
    struct Case {
        int runMenu;
        int line;
        bool up;
        int expectedLine;
    };
    const Case cases[] = {{0, 0, true, 0}, {1, 8, false, 8}, {0, 13, false, 13}, {0, 5, true, 4}, {1, 7, false, 8}};
    for (const Case& c : cases) {
        OpenMenuPage(0, 0);
        m_view->m_bRunMenu = c.runMenu;
        m_view->m_nLcdTopLine = c.line < 4 ? 0 : c.line - 3;
        PlaceCursor(16 * c.line);
        EXPECT_TRUE(Press(c.up));
        EXPECT_EQ(m_view->m_nLcdCursor, 16 * c.expectedLine) << c.line;
        EXPECT_EQ(m_view->m_nCursorGlyph, kMenuCursor);
        EXPECT_LE(m_view->m_nLcdTopLine, c.expectedLine);
        EXPECT_GT(m_view->m_nLcdTopLine + 4, c.expectedLine);
    }
    // The window goes down with a cursor below it, and up with one above.
    m_view->m_nLcdTopLine = 0;
    PlaceCursor(48);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdTopLine, 1);
    m_view->m_nLcdTopLine = 5;
    PlaceCursor(5 * 16);
    Press(true);
    EXPECT_EQ(m_view->m_nLcdTopLine, 4);
}

TEST_F(MenuPagesUpDown, ChoicePagesMoveBetweenTheirTwoLines)
{
    OpenMenuPage(4, 0);
    PlaceCursor(48);
    // The cursor's glyph stands in the cell it is about to leave. The key has to blank it there,
    // or both lines would look chosen.
    m_view->m_anLcdGlyph[48] = kMenuCursor;
    Press(true);
    EXPECT_EQ(m_view->m_nLcdCursor, 32);
    EXPECT_EQ(m_view->m_anLcdGlyph[48], LcdGlyph::Blank);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 48);
    // With the second function on, the key is reported as not handled and the cursor keeps its
    // place.
    m_view->m_bPanelShift = 1;
    EXPECT_FALSE(Press(true));
    EXPECT_EQ(m_view->m_nLcdCursor, 48);
}

TEST_F(MenuPagesUpDown, TheLanguageListReachesItsLastLanguage)
{
    OpenMenuPage(13, 0);
    m_view->m_nLcdTopLine2 = 3;
    PlaceCursor(6 * 16);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 7 * 16);
    EXPECT_EQ(m_view->m_nLcdTopLine2, 4);
    PlaceCursor(9 * 16);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 9 * 16);
    m_view->m_nLcdTopLine2 = 6;
    PlaceCursor(6 * 16);
    Press(true);
    EXPECT_EQ(m_view->m_nLcdTopLine2, 5);
}

TEST_F(MenuPagesUpDown, TheRegisterListStopsAtItsLastRegister)
{
    OpenMenuPage(5, 0);
    m_panel->ShowDataRegisterList();
    m_view->m_nParamTopLine = 236;
    PlaceCursor(239 * 16 + 3);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 239 * 16 + 3);
    m_view->m_bPanelShift = 1;
    m_view->m_nParamTopLine = 234;
    PlaceCursor(236 * 16 + 5);
    Press(false);
    EXPECT_EQ(m_view->m_nLcdCursor, 3827);
    EXPECT_EQ(m_view->m_nParamTopLine, 236);
    // A screen up; a cursor off the digits goes onto the value.
    PlaceCursor(100 * 16 + 14);
    m_view->m_nParamTopLine = 100;
    Press(true);
    EXPECT_EQ(m_view->m_nLcdCursor, 96 * 16 + 9);
    EXPECT_EQ(m_view->m_nParamTopLine, 96);
    EXPECT_EQ(m_view->m_nEditorRow, 96);
}

TEST_F(MenuPagesUpDown, ARegisterValueTakesItsSignAndKeepsItsRange)
{
    OpenMenuPage(5, 10);
    m_view->m_bSignedValues = 1;
    PutCells(16, "DR02= 32767");
    // Column 5 holds the sign. Changing it also clears the five digits, so a magnitude allowed
    // under one sign is never carried over to the other.
    PlaceCursor(16 + 5);
    Press(true);
    EXPECT_EQ(Cells(16 + 5, 6), "-00000");
    Press(true);
    EXPECT_EQ(Cells(16 + 5, 6), " 00000");
    PutCells(16, "DR02=-32768");
    PlaceCursor(16 + 10);
    // One more than the last 8 would make -32769, below the signed range, so the digit starts
    // again at 0 and gives -32760.
    Press(true);
    EXPECT_EQ(Cells(16 + 5, 6), "-32760");
    // The register number steps with either key.
    PlaceCursor(16 + 3);
    Press(false);
    EXPECT_EQ(Cells(16, 4), "DR01");
}

TEST_F(MenuPagesUpDown, PasswordPageDigitsWrapThroughF)
{
    OpenMenuPage(12, 10);
    PlaceCursor(38);
    m_view->m_anEditDigit[6] = 15;
    Press(true);
    EXPECT_EQ(m_view->m_anEditDigit[6], 0);
    Press(false);
    EXPECT_EQ(m_view->m_anEditDigit[6], 15);
}

// The clock opened from the status screen lies on the run menu's password
// page: its fields step, no password digit.
TEST_F(MenuPagesUpDown, TheClockFromTheStatusScreenStepsItsFields)
{
    OpenMenuPage(8, 10);
    m_view->m_bRunMenu = 1;
    m_view->m_bClockFromStatus = 1;
    m_view->m_nEditHour = 23;
    PlaceCursor(40);
    Press(true);
    EXPECT_EQ(m_view->m_nEditHour, 0);
    Press(false);
    EXPECT_EQ(m_view->m_nEditHour, 23);
    EXPECT_EQ(m_view->m_nPanelPage, 8);
}

TEST_F(MenuPagesUpDown, SystemSettingsStepByField)
{
    struct Case {
        int subPage;
        int cell;
        int before;
        bool up;
        int after;
    };
    // Fields wrap within their own ranges: cell 30 of sub page 1 runs from 1 to 3 and skips 0,
    // while cell 14 of sub page 2 runs from 0 to 3. A field with two states may start from an odd
    // value, as cell 62 does with 5, and still comes back to 0.
    const Case cases[] = {
        {1, 13, 9, true, 0}, {1, 14, 0, false, 9}, {1, 30, 3, true, 1}, {1, 30, 1, false, 3},
        {1, 46, 1, true, 0}, {1, 62, 5, true, 0},  {1, 62, 0, false, 1}, {2, 14, 3, true, 0},
        {2, 14, 0, false, 3}, {2, 62, 0, true, 1}, {3, 13, 2, true, 0},  {3, 14, 5, true, 0},
        {3, 46, 0, false, 8}, {3, 46, 8, true, 0},
    };
    for (const Case& c : cases) {
        OpenMenuPage(9, 10);
        m_view->m_nSystemSubPage = c.subPage;
        // Here the digits are indexed by the display cell itself, not by the column as on the
        // password page.
        m_view->m_anEditDigit[c.cell] = c.before;
        PlaceCursor(c.cell);
        Press(c.up);
        EXPECT_EQ(m_view->m_anEditDigit[c.cell], c.after) << c.subPage << " " << c.cell;
    }
}

TEST_F(MenuPagesUpDown, SystemSubPagesFollowTheCursor)
{
    OpenMenuPage(9, 0);
    m_view->m_nSystemSubPage = 1;
    m_panel->ShowSystemPage();
    PlaceCursor(13);
    // Down visits the fields of sub page 1 line by line; the step past cell 62 opens sub page 2 at
    // cell 14.
    const int expected[] = {30, 46, 62, 14};
    for (const int cell : expected) {
        Press(false);
        EXPECT_EQ(m_view->m_nLcdCursor, cell);
    }
    EXPECT_EQ(m_view->m_nSystemSubPage, 2);
    // Going back keeps cell 14 and doesn't return to cell 62, where the cursor left the sub page.
    Press(true);
    EXPECT_EQ(m_view->m_nSystemSubPage, 1);
    EXPECT_EQ(m_view->m_nLcdCursor, 14);
    m_view->m_nSystemSubPage = 3;
    PlaceCursor(46);
    Press(false);
    EXPECT_EQ(m_view->m_nSystemSubPage, 3);
    EXPECT_EQ(m_view->m_nLcdCursor, 46);
}

TEST_F(MenuPagesUpDown, AnalogOffsetsStayWithinFifty)
{
    OpenMenuPage(11, 10);
    int* edit = m_view->m_anEditDigit;
    struct Case {
        int cell;
        int tens;
        int units;
        bool up;
        int tensAfter;
        int unitsAfter;
    };
    // The offset stops at 50, so the tens reach 5 only with units of 0: 40 goes to 50, but 43 goes
    // to 03. The units neither carry nor borrow: 49 goes to 40, and 20 goes down to 29.
    const Case cases[] = {
        {28, 4, 0, true, 5, 0}, {28, 5, 0, true, 0, 0}, {28, 4, 3, true, 0, 3}, {28, 0, 3, false, 4, 3},
        {29, 5, 0, true, 5, 0}, {29, 4, 9, true, 4, 0}, {61, 2, 0, false, 2, 9},
    };
    for (const Case& c : cases) {
        // The two offsets lie 32 cells apart, with tens at 28 and 60. Cell 61 gives 61 % 32 = 29,
        // a units cell, so its tens are at 60.
        const int tensCell = c.cell % 32 == 28 ? c.cell : c.cell - 1;
        edit[tensCell] = c.tens;
        edit[tensCell + 1] = c.units;
        PlaceCursor(c.cell);
        Press(c.up);
        EXPECT_EQ(edit[tensCell], c.tensAfter) << c.cell << " " << c.tens << c.units;
        EXPECT_EQ(edit[tensCell + 1], c.unitsAfter) << c.cell << " " << c.tens << c.units;
    }
    edit[27] = 1;
    PlaceCursor(27);
    Press(true);
    EXPECT_EQ(edit[27], 0);
}

TEST_F(MenuPagesUpDown, AnalogPairsFollowTheModelsInputs)
{
    OpenMenuPage(11, 0);
    CModelInfo model;
    // Four inputs make two pairs, so Down on the bottom line turns to the second pair.
    model.m_nAnalogInput = 4;
    m_doc->m_pCurrentModel = std::make_unique<CModelInfo>(model);
    m_panel->ShowAnalogPage();
    PlaceCursor(48 + 5);
    Press(false);
    EXPECT_EQ(m_view->m_nAnalogPair, 1);
    EXPECT_EQ(m_view->m_nLcdCursor, 11);
    Press(true);
    EXPECT_EQ(m_view->m_nAnalogPair, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 11);
    // The document holds a copy of the model, so the new count takes effect only with a new copy.
    // Two inputs leave a single pair, and Down stays where it is.
    model.m_nAnalogInput = 2;
    m_doc->m_pCurrentModel = std::make_unique<CModelInfo>(model);
    PlaceCursor(48 + 5);
    Press(false);
    EXPECT_EQ(m_view->m_nAnalogPair, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 48 + 5);
}

} // namespace
