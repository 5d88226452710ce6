// The Delete key on the LCD program editor and the element pages: cells,
// vertical links, the row and reset questions, and where it does nothing.
#include "rungstudio/view/panel/RunDisplayFixture.h"

#include "view/panel/LadderPanelWords.h"

#include <cstring>
#include <string>

namespace {

// Checks what Delete does to the program text, its link table and the LCD, on a program of four
// rows. SetUp blanks the rows and opens the program editor with no edit going on; a test then
// writes its cells, presses the key and reads the result back. Cells count 16 to a row, so cell 19
// is column 3 of row 1. Tests of other pages or of a blocked key call PanelKeyDelete directly,
// since Press would first draw the program editor.
class PanelKeyDelete : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        std::memset(m_view->m_Text, ' ', 4 * 16);
        // Columns 3, 7 and 11 hold connectors, where 0 and not a blank means that nothing is
        // joined.
        for (int row = 0; row < 4; ++row)
            for (int connector = 3; connector < 12; connector += 4)
                m_view->m_Text[16 * row + connector] = 0;
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 1;
        m_view->m_nPanelEdit = 0;
        m_view->m_nRowFormat = 0;
    }
    void SetText(int at, const char* text) { std::memcpy(m_view->m_Text + at, text, std::strlen(text)); }
    void Press(int cursor)
    {
        // The page is drawn first, because the glyph saved as the one under the cursor is read
        // from the LCD.
        m_panel->ShowProgramEditorPage();
        m_view->m_nLcdCursor = cursor;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cursor];
        m_panel->PanelKeyDelete();
    }
    std::string Text(int at, int count) const { return std::string(m_view->m_Text + at, count); }
};

TEST_F(PanelKeyDelete, AConnectorLosesItsLinkDownAndTheRowAboveItsLinkToIt)
{
    for (const char above : {char(5), char(3)}) {
        SetText(0, "I01");
        m_view->m_Text[3] = above;
        SetText(16, "I02");
        m_view->m_Text[19] = 5;
        m_view->m_Link[18] = 3;
        SetText(32, "I03");
        m_view->m_Text[35] = 13;
        m_view->m_Link[34] = 3;
        Press(19);
        EXPECT_EQ(m_view->m_Text[19], '-');
        // Only the half towards row 1 goes: 5 keeps its other half as 13, while 3 has no other and
        // is left a plain wire.
        EXPECT_EQ(m_view->m_Text[3], above == 5 ? char(13) : '-');
        EXPECT_EQ(m_view->m_Link[18], 0);
        EXPECT_EQ(m_view->m_Text[35], char(13));
        EXPECT_EQ(m_view->m_Link[34], 3);
        EXPECT_EQ(Text(16, 3), "I02");
    }
    // Row 0 has no row above: only the cell changes; an empty cell's
    // connector becomes nothing.
    m_view->m_Text[7] = 3;
    m_view->m_Text[23] = 13;
    Press(7);
    EXPECT_EQ(m_view->m_Text[7], 0);
    EXPECT_EQ(m_view->m_Text[23], char(13));
}

TEST_F(PanelKeyDelete, ContactsAndCoilsGoButLinksStay)
{
    // The second digit of a contact below row 0 is left alone; in row 0 it
    // deletes the contact.
    SetText(32, "I05-");
    Press(34);
    EXPECT_EQ(Text(32, 4), "I05-");
    SetText(0, "I05-");
    Press(2);
    EXPECT_EQ(Text(0, 3), "   ");
    // The wire behind the contact goes with it, from '-' to 0; a linked connector stays, as the 13
    // in cell 19 below shows.
    EXPECT_EQ(m_view->m_Text[3], 0);

    SetText(12, "-Q01");
    Press(13);
    EXPECT_EQ(Text(12, 4), "    ");

    SetText(16, "i02");
    m_view->m_Text[19] = 13;
    m_view->m_Link[16] = m_view->m_Link[17] = m_view->m_Link[18] = 3;
    Press(16);
    EXPECT_EQ(Text(16, 3), "   ");
    EXPECT_EQ(m_view->m_Text[19], char(13));
    EXPECT_EQ(m_view->m_Link[16], 0);
    EXPECT_EQ(m_view->m_Link[17], 0);
    // Entry 18 belongs to the connector in cell 19, not to the contact, so only 16 and 17 are
    // cleared.
    EXPECT_EQ(m_view->m_Link[18], 3);
    EXPECT_EQ(m_view->m_anLcdGlyph[16], LcdGlyph::Blank);
    EXPECT_EQ(m_view->m_nCursorGlyph, LcdGlyph::Blank);
}

TEST_F(PanelKeyDelete, WhileTheProgramRunsTheEditorIsLeftAsItIs)
{
    // Not even the blinking cursor's glyph is put back, which a key that
    // does nothing else does.
    m_view->m_nPanelEdit = 1;
    m_view->m_nLcdCursor = 1;
    m_view->m_anLcdGlyph[1] = LcdGlyph::CursorBar;
    m_view->m_nCursorGlyph = Digit(0);
    m_view->m_bMonitoring = 1;
    m_panel->PanelKeyDelete();
    EXPECT_EQ(m_view->m_anLcdGlyph[1], LcdGlyph::CursorBar);
    // Once monitoring stops, the same key puts the saved digit back over the bar, though it still
    // deletes nothing while a cell is edited.
    m_view->m_bMonitoring = 0;
    m_panel->PanelKeyDelete();
    EXPECT_EQ(m_view->m_anLcdGlyph[1], Digit(0));
}

TEST_F(PanelKeyDelete, WhereItChangesNothing)
{
    SetText(0, "I01-");
    struct Case {
        const char* name;
        int page;
        int simulating;
        int rowFormat;
        int edit;
    };
    for (const Case& c : {Case{"simulating", 1, 1, 0, 0}, Case{"wide rows", 1, 0, 1, 0},
                          Case{"editing a cell", 1, 0, 0, 1}, Case{"main menu", 0, 0, 0, 0},
                          Case{"element page without shift", 2, 0, 0, 3}}) {
        m_view->m_bSimulating = c.simulating;
        m_view->m_nRowFormat = c.rowFormat;
        m_view->m_nPanelPage = c.page;
        m_view->m_nPanelEdit = c.edit;
        m_view->m_nLcdCursor = 1;
        m_panel->PanelKeyDelete();
        EXPECT_EQ(Text(0, 4), "I01-") << c.name;
        // An unchanged state also shows that neither question was opened, which would have set 88
        // or 89.
        EXPECT_EQ(m_view->m_nPanelEdit, c.edit) << c.name;
    }
}

TEST_F(PanelKeyDelete, TheSecondFunctionAsksForTheRowOrTheElementsReset)
{
    m_view->m_bPanelShift = 1;
    Press(17);
    EXPECT_EQ(m_view->m_nPanelEdit, 88);
    EXPECT_EQ(m_view->m_bPanelShift, 0);
    // The question names the row counting from 1: cell 17 lies in row 17 / 16 = 1, shown as 002.
    EXPECT_EQ(m_view->m_anLcdGlyph[41], Digit(0));
    EXPECT_EQ(m_view->m_anLcdGlyph[42], Digit(0));
    EXPECT_EQ(m_view->m_anLcdGlyph[43], Digit(2));

    m_view->m_nPanelPage = 2;
    m_view->m_nPanelEdit = 3;
    m_view->m_bListPage = 1;
    m_panel->BuildBlockParamPage(' ', 'T', 5);
    m_view->m_bPanelShift = 1;
    m_panel->PanelKeyDelete();
    EXPECT_EQ(m_view->m_nPanelEdit, 89);
    EXPECT_EQ(m_view->m_bPanelShift, 0);
    const int name[4] = {277, CharToGlyph('T'), Digit(0), Digit(5)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_view->m_anSavedCoil[i], name[i]) << i;
    // The question is laid out in a buffer of its own in the panel's language, so the comparison
    // does not depend on which one is set.
    int question[64];
    LadderPanelWords::Put(question, 32, LadderPanelWords::ClearQuestion, m_view->m_nPanelLanguage);
    EXPECT_EQ(m_view->m_anLcdGlyph[32], question[32]);
}

} // namespace
