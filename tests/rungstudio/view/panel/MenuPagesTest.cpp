// The relay's main menu and setting pages, and the LCD program editor's
// picture of the program, as LCD dumps with the values that change them.
#include "RunDisplayFixture.h"

#include "view/panel/LadderPanelWords.h"

#include "panel/PanelTextRun.h"
#include "PanelScreenLook.h"

#include <cstring>
#include <vector>

namespace {

using LadderPanelWords::Word;

// Calls the panel's drawing methods directly and checks the glyph numbers they put into the view's
// LCD buffer, cell by cell or as text dumps. The tests set view fields, program rows or typed
// digits first, draw, and often change a value and draw again into the same buffer, so leftovers
// of the first picture would show. A last test outside the fixture measures the words themselves
// in every language.
const int kWire = LcdGlyph::LadderWire;

class MenuPages : public RunDisplayFixture {
protected:
    // Line n of the buffer as text (HmiCellDump's marks).
    std::string LineAt(int line) const { return DumpHmiCells(m_view->m_anLcdGlyph + 16 * line).substr(0, 16); }
    // Copies exactly 16 bytes with no terminator, so the text must fill the whole row. A coil is
    // written as the byte 7 followed by its name, for instance "\x07Q01".
    void PutRow(int row, const char* text) { std::memcpy(m_view->m_Text + 16 * row, text, 16); }
    // An entry in a row joins it to the row above: row 1, connector 0 sets m_Link[18] and ties
    // rows 0 and 1 together. On the LCD that connector is column 3.
    void PutLink(int row, int connector) { m_view->m_Link[16 * row + 4 * connector + 2] = 3; }
};

TEST_F(MenuPages, MainMenuHasFourteenEntriesStoppedAndNineRunning)
{
    m_panel->RefreshLcdPage();
    EXPECT_EQ(LineAt(0), " PROGRAM        ");
    EXPECT_EQ(LineAt(3), " RUN            ");
    EXPECT_EQ(LineAt(5), " CLEAR PROG.    ");
    EXPECT_EQ(LineAt(9), " SET CLOCK      ");
    EXPECT_EQ(LineAt(13), " OPTION         ");
    for (int line = 0; line < 14; ++line)
        EXPECT_NE(LineAt(line), std::string(16, ' ')) << line;

    m_view->m_bRunMenu = 1;
    m_panel->RefreshLcdPage();
    EXPECT_EQ(LineAt(3), " STOP           ");
    EXPECT_EQ(LineAt(5), " WRITE          ");
    EXPECT_EQ(LineAt(7), " PASSWORD       ");
    EXPECT_EQ(LineAt(8), " LANGUAGE       ");
    for (int line = 9; line < 14; ++line)
        EXPECT_EQ(LineAt(line), std::string(16, ' ')) << line;
}

TEST_F(MenuPages, PasswordPageMasksASetPasswordAndShowsOnlyTypedDigits)
{
    // Drawn three times for three states: no password gives zeros, a set password gives the mask
    // glyph 289 in all four cells, and an edit shows what is being typed in place of the mask.
    m_panel->ShowPasswordPage();
    EXPECT_EQ(Cell(11), 367);
    for (int cell = 36; cell < 40; ++cell)
        EXPECT_EQ(Cell(cell), Digit(0));

    m_view->m_nPassword = 0x12AB;
    m_panel->ShowPasswordPage();
    EXPECT_EQ(Cell(11), 482);
    for (int cell = 36; cell < 40; ++cell)
        EXPECT_EQ(Cell(cell), 289) << "the password never shows";

    m_view->m_nPanelEdit = 10;
    // Index 4 of the edit digits goes to cell 36, so the 10 at index 5 appears in cell 37 as the
    // hex digit A. The stored password stays 0x12AB, and none of its digits may turn up.
    const int typed[4] = {0, 10, 0, 0};
    std::copy(typed, typed + 4, m_view->m_anEditDigit + 4);
    m_panel->ShowPasswordPage();
    EXPECT_EQ(Cell(37), 312) << "A";
    EXPECT_EQ(Cell(36), Digit(0));
}

TEST_F(MenuPages, SystemPageShowsTheRelaySettingsOrTheTypedDigits)
{
    // Station 12 is split into tens and ones for cells 13 and 14.
    m_doc->m_nStationNo = 12;
    m_view->m_RelaySettings[1] = 2; // SR digit 10
    m_view->m_RelaySettings[2] = 0; // SR digit 11
    m_view->m_RelaySettings[0] = 0; // SR digit 9
    m_view->m_nSystemSubPage = 1;
    m_panel->ShowSystemPage();
    EXPECT_EQ(Cell(13), Digit(1));
    EXPECT_EQ(Cell(14), Digit(2));
    EXPECT_EQ(Cell(30), 324);
    EXPECT_EQ(Cell(46), 367);
    EXPECT_EQ(Cell(62), 498);
    EXPECT_EQ(LineAt(0).substr(0, 7), "STATION");

    // Edit state 10 makes the page draw the typed digits in place of the settings. On this page a
    // digit's index is its cell number, so the 7 at index 14 replaces the station's 2 in cell 14.
    m_view->m_nPanelEdit = 10;
    m_view->m_anEditDigit[14] = 7;
    m_view->m_anEditDigit[30] = 3;
    m_view->m_anEditDigit[46] = 1;
    m_panel->ShowSystemPage();
    EXPECT_EQ(Cell(14), Digit(7));
    EXPECT_EQ(Cell(30), 330);
    EXPECT_EQ(Cell(46), 498);

    // Back to no edit, or the page would go on drawing typed digits and not the option and U value
    // set next.
    m_view->m_nPanelEdit = 0;
    m_view->m_RelayOptions[5] = 1; // signed values
    m_view->m_nSrUValue = 0x0B;
    m_view->m_nSystemSubPage = 3;
    m_panel->ShowSystemPage();
    EXPECT_EQ(Cell(30), 330);
    EXPECT_EQ(Cell(46), 313) << "B";
}

TEST_F(MenuPages, AnalogPageShowsThePairsGainsAndOffsets)
{
    // Byte 0 is not looked at here. Bytes 1 and 2 hold the gain as 1 and 0x23, shown as the digits
    // 1, 2, 3; 0x10 is the sign, drawn as 292, and 0x05 is the offset, shown as 05.
    const BYTE third[5] = {0, 1, 0x23, 0x10, 0x05};
    std::copy(third, third + 5, m_view->m_AnalogInTable.Record(3));
    m_view->m_nAnalogPair = 1;
    m_panel->ShowAnalogPage();
    EXPECT_EQ(Cell(1), Digit(0));
    EXPECT_EQ(Cell(2), Digit(3));
    EXPECT_EQ(Cell(34), Digit(4));
    EXPECT_EQ(Cell(11), Digit(1));
    EXPECT_EQ(Cell(12), Digit(2));
    EXPECT_EQ(Cell(13), Digit(3));
    EXPECT_EQ(Cell(27), 292);
    EXPECT_EQ(Cell(28), Digit(0));
    EXPECT_EQ(Cell(29), Digit(5));
    EXPECT_EQ(Cell(59), 290) << "the untouched fourth input is positive";

    // As on the system page, the typed digits are found by cell number. Cell 27 is the sign, and a
    // typed 1 draws 290, the positive glyph, although the record still says negative.
    m_view->m_nPanelEdit = 10;
    m_view->m_anEditDigit[27] = 1;
    m_view->m_anEditDigit[61] = 9;
    m_panel->ShowAnalogPage();
    EXPECT_EQ(Cell(27), 290);
    EXPECT_EQ(Cell(61), Digit(9));
}

TEST_F(MenuPages, ProgramImageShowsContactsCoilsAndLinks)
{
    PutRow(0, "D05-I01-X02-\x07Q01");
    PutRow(1, "----I03 ----MD02");
    PutRow(2, "I04 I05 ----\x07Q03");
    // The three entries make one vertical line from row 0 to row 3: 773 where it starts, 772 where
    // it passes through, 774 where it ends. Row 2 has a blank in its text at this connector, yet
    // the link is still drawn there.
    PutLink(1, 0);
    PutLink(2, 0);
    PutLink(3, 0);
    m_panel->ShowProgramEditorPage();
    EXPECT_EQ(Cell(0), CharToGlyph('D'));
    EXPECT_EQ(Cell(1), kWire);
    EXPECT_EQ(Cell(2), kWire);
    EXPECT_EQ(Cell(12), 771);
    EXPECT_EQ(Cell(13), CharToGlyph('Q'));
    EXPECT_EQ(Cell(16 + 12), CharToGlyph('M'));
    EXPECT_EQ(Cell(3), 773) << "a link starting in row 0";
    EXPECT_EQ(Cell(16 + 3), 772) << "a link through row 1";
    EXPECT_EQ(Cell(32 + 3), 772);
    EXPECT_EQ(Cell(48 + 3), 774) << "the link ending in row 3";
    EXPECT_EQ(Cell(32 + 7), kBlank) << "a blank connector";
    EXPECT_EQ(Cell(32 + 11), kWire);
}

// Toggling adds or removes the piece between the cursor's cell and the one above, so both glyphs
// change. A wire under an end (774) becomes the new end, and the old end becomes a pass-through
// (772). Taking a link away turns 772 under 772 into a start (773) below an end (774). When a cell
// has no link left, a blank cell to its left makes it blank too.
TEST_F(MenuPages, ToggleLinkFollowsTheCellsAboveAndBeside)
{
    struct Case {
        int here, above, aboveLeft, left;
        int hereAfter, aboveAfter;
    };
    const Case cases[] = {
        {kWire, 774, kWire, kWire, 774, 772},
        {kBlank, kWire, kWire, kWire, 774, 773},
        {772, 772, kWire, kWire, 773, 774},
        {772, 773, kBlank, kWire, 773, kBlank},
        {772, 773, kWire, kWire, 773, 292},
        {774, 773, kWire, kBlank, kBlank, 942},
        {774, 772, kWire, kWire, kWire, 774},
        {773, 774, kWire, kWire, 772, 772},
        {773, kWire, kWire, kWire, 772, 773},
    };
    // Row 5, column 7, which is cell 87: the second connector column. The neighbours used are cell
    // 71 above, 70 above left and 86 to the left.
    const int c = 16 * 5 + 7;
    for (const Case& k : cases) {
        int* cells = m_view->m_anLcdGlyph;
        cells[c] = k.here, cells[c - 16] = k.above, cells[c - 17] = k.aboveLeft, cells[c - 1] = k.left;
        m_view->m_nLcdCursor = c;
        // Both flags are cleared for every case, so the 1 found afterwards was set by this call.
        m_view->m_nPanelEdit = 0;
        m_view->m_bLinkEdit = 0;
        m_panel->ToggleLcdLink();
        EXPECT_EQ(cells[c], k.hereAfter) << k.here << " under " << k.above;
        EXPECT_EQ(cells[c - 16], k.aboveAfter) << k.here << " under " << k.above;
        EXPECT_EQ(m_view->m_nPanelEdit, 1);
        EXPECT_EQ(m_view->m_bLinkEdit, 1);
        EXPECT_EQ(m_view->m_nCursorGlyph, k.hereAfter);
    }
    // A contact letter is not a connector, so the key must leave the edit state at 0.
    m_view->m_anLcdGlyph[c] = CharToGlyph('I');
    m_view->m_nPanelEdit = 0;
    m_panel->ToggleLcdLink();
    EXPECT_EQ(m_view->m_nPanelEdit, 0) << "no connector, no edit";
}

TEST_F(MenuPages, WideRowsShowTheNoticeInsteadOfTheProgram)
{
    PutRow(0, "I01-------------");
    // Row format 1 replaces the program with a two-line notice, and the cursor goes to cell 0. The
    // row put above would otherwise start the picture with an I, as it does once the format is 0
    // again.
    m_view->m_nRowFormat = 1;
    m_panel->ShowLcdModeMessage(0);
    EXPECT_EQ(LineAt(0), "6-CELL ROWS:    ");
    EXPECT_EQ(LineAt(1), "NOT SHOWN HERE  ");
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 0);

    m_view->m_nRowFormat = 0;
    m_panel->ShowLcdModeMessage(0);
    EXPECT_EQ(Cell(0), CharToGlyph('I'));
    // Cell 5000 is the first cell of a second copy of the program image, kept in the same buffer
    // beyond the visible picture.
    EXPECT_EQ(m_view->m_anLcdGlyph[5000], CharToGlyph('I')) << "the image kept behind the row notice";
}

TEST_F(MenuPages, LanguageAndOptionPages)
{
    m_panel->ShowLanguagePage();
    EXPECT_EQ(LineAt(1), " DEUTSCH        ");
    EXPECT_EQ(LineAt(9), " ENGLISH 2      ");
    // The mark is in column 11 of the chosen line, cell 43 or 59, and the cursor goes to that
    // line's start, 32 or 48. The second draw also has to blank the mark left by the first.
    m_view->m_bOptionFirst = 1;
    m_panel->ShowOptionPage();
    EXPECT_EQ(Cell(43), 482);
    EXPECT_EQ(m_view->m_nLcdCursor, 32);
    m_view->m_bOptionFirst = 0;
    m_panel->ShowOptionPage();
    EXPECT_EQ(Cell(59), 482);
    EXPECT_EQ(Cell(43), kBlank);
    EXPECT_EQ(m_view->m_nLcdCursor, 48);
}

// Every menu word fits the cells its page leaves it, in every language.
TEST(MenuWords, FitTheirCells)
{
    struct Limit {
        Word word;
        int cells;
    };
    // Each limit is the largest cell count Put may return for the word. Only the row notice, at
    // 30, may run past one 16-cell line.
    const Limit limits[] = {
        {Word::EntryProgram, 7},        {Word::EntryParameters, 12}, {Word::EntryElementEdit, 9},
        {Word::EntryDataRegisters, 13}, {Word::EntryClear, 12},      {Word::EntryWrite, 10},
        {Word::EntryClock, 13},         {Word::EntryRead, 10},       {Word::EntryPassword, 9},
        {Word::EntrySystem, 9},         {Word::EntryLanguage, 8},    {Word::EntryAnalog, 13},
        {Word::EntryOption, 10},        {Word::AcceptChoice, 4},     {Word::CancelChoice, 5},
        {Word::OptionSecondChoice, 3},  {Word::SystemStation, 13},   {Word::SystemMode, 13},
        {Word::SystemSettingA, 13},     {Word::SystemSettingB, 13},  {Word::SystemExpansion, 13},
        {Word::SystemParity, 13},       {Word::SystemSettingC, 13},  {Word::SystemKeyInputs, 13},
        {Word::SystemSettingD, 13},     {Word::SystemValues, 13},    {Word::SystemSettingU, 13},
        {Word::AnalogGain, 11},         {Word::AnalogOffset, 11},    {Word::RowFormatNotice, 30},
        {Word::RowFormatLine, 12},
    };
    // Larger than the largest limit, so a word that is somewhat too long is still measured and
    // reported.
    std::vector<int> cells(64);
    for (const Limit& limit : limits)
        for (int language = 1; language <= 10; ++language)
            EXPECT_LE(LadderPanelWords::Put(cells.data(), 0, limit.word, language), limit.cells)
                << limit.word << " in language " << language;
    // "ENGLISH 2" uses all nine cells.
    for (int language = 1; language <= 10; ++language)
        EXPECT_LE(PutPanelText(cells.data(), 0, LadderPanelWords::LanguageName(language)), 9);
}

} // namespace
