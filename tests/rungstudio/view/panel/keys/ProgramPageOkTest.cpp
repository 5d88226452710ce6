// The OK key on the LCD program editor: rows inserted and deleted, the
// element reset answered, the edited contact, link or coil written into the
// rungs, and a coil whose element is in use refused until its notice ends.
#include "rungstudio/view/panel/RunDisplayFixture.h"

#include "view/LadderViewTimers.h"

#include "document/CQM5LADDERDoc.h"

#include <cstring>
#include <string>

namespace {

class ProgramPageOk : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        // The view's own panel, so that its timers reach the same state.
        auto panel = std::make_unique<CLadderRelayPanel>(*m_view);
        m_relay = panel.get();
        m_view->SetPanel(std::move(panel));
        m_view->m_nRowFormat = 0;
        m_view->SetProgramFormat();
        m_view->ResetProgramModel();
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 1;
        m_view->m_nPanelEdit = 0;
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 600, 400), nullptr, 0));
    }
    void TearDown() override
    {
        m_view->DestroyWindow();
        RunDisplayFixture::TearDown();
    }
    void SetText(int at, const char* text) { std::memcpy(m_view->m_Text + at, text, std::strlen(text)); }
    std::string Text(int at, int count) const { return std::string(m_view->m_Text + at, count); }
    // The editor drawn from the grid, the cursor blinking on the cell.
    void ShowEditor(int cursor)
    {
        m_relay->ShowProgramEditorPage();
        m_view->m_nLcdCursor = cursor;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cursor];
        m_view->m_anLcdGlyph[cursor] = LcdGlyph::CursorBar;
    }
    // The cells of the editor shown edited as the keys leave them, then OK
    // in edit state 1.
    void WriteCells(int cursor, int first, const char* shown)
    {
        for (int i = 0; shown[i]; ++i)
            m_view->m_anLcdGlyph[first + i] = CharToGlyph(shown[i]);
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cursor];
        m_view->m_nPanelEdit = 1;
        m_relay->PanelKeyOk();
    }
    void PutGlyphs(int first, std::initializer_list<int> glyphs)
    {
        for (int g : glyphs)
            m_view->m_anLcdGlyph[first++] = g;
    }
    void Ok() { m_relay->PanelKeyOk(); }
    BYTE* Timer(int n) { return m_view->m_TimerTable.Record(n); }

    CLadderRelayPanel* m_relay = nullptr;
};

// Display line 1 a comment line; rows 0 to 2 hold contacts, row 0 has a
// comment of its own.
class ProgramRows : public ProgramPageOk {
protected:
    void SetUp() override
    {
        ProgramPageOk::SetUp();
        SetText(0, "I01-");
        SetText(16, "I02-");
        SetText(32, "I03-");
        m_view->m_Link[18] = 3;
        std::memmove(m_view->m_LineFlags + 2, m_view->m_LineFlags + 1, kMaxDisplayLines - 2);
        m_view->m_LineFlags[1] = kCommentLineFlag;
        ++m_view->m_nLineCount;
        ++m_view->m_nCommentLineCount;
        std::strcpy(m_view->m_CommentText[0][0], "row zero");
        std::strcpy(m_view->m_CommentText[1][0], "between");
        std::strcpy(m_view->m_CommentText[kMaxDisplayLines - 1][2], "last");
    }
};

TEST_F(ProgramRows, TheSecondFunctionInsertsARowBeforeTheCursorsAsOneUndoStep)
{
    SetText(299 * 16 - 16, "I09-");
    const int undoSteps = m_view->m_nUndoCount;
    m_view->m_bPanelShift = 1;
    ShowEditor(1);
    Ok();
    EXPECT_EQ(Text(0, 4), std::string("   ") + char(0));
    EXPECT_EQ(Text(16, 4), "I01-");
    EXPECT_EQ(Text(32, 4), "I02-");
    EXPECT_EQ(m_view->m_Link[34], 3);
    EXPECT_EQ(Text(299 * 16, 4), "I09-");
    // Line 0 a new program line with no comment, the old row 0 and its
    // comment on line 1, the comment line on 2.
    EXPECT_EQ(m_view->m_LineFlags[0], 0);
    EXPECT_STREQ(m_view->m_CommentText[0][0], "");
    EXPECT_STREQ(m_view->m_CommentText[1][0], "row zero");
    EXPECT_EQ(m_view->m_LineFlags[2], kCommentLineFlag);
    EXPECT_STREQ(m_view->m_CommentText[2][0], "between");
    EXPECT_EQ(m_view->m_nUndoCount, undoSteps + 1);
    EXPECT_EQ(m_view->m_nCursorGlyph, LcdGlyph::Blank);
    EXPECT_EQ(m_view->m_bPanelShift, 1);
    EXPECT_EQ(Cell(16), CharToGlyph('I'));

    // With the last display line in use there is no room: nothing moves.
    SetText(299 * 16, "I0A-");
    ShowEditor(1);
    Ok();
    EXPECT_EQ(Text(16, 4), "I01-");
    EXPECT_EQ(Text(299 * 16, 4), "I0A-");
    EXPECT_EQ(m_view->m_nUndoCount, undoSteps + 1);
}

TEST_F(ProgramRows, TheAnsweredRowQuestionDeletesTheRowWithoutAnUndoStep)
{
    SetText(299 * 16, "I0A-");
    const int undoSteps = m_view->m_nUndoCount;
    ShowEditor(16);
    m_view->m_nPanelEdit = 88;
    Ok();
    EXPECT_EQ(Text(0, 4), "I01-");
    EXPECT_EQ(Text(16, 4), "I03-");
    EXPECT_EQ(Text(298 * 16, 4), "I0A-");
    EXPECT_EQ(Text(299 * 16, 4), std::string("   ") + char(0));
    EXPECT_EQ(m_view->m_Link[18], 0);
    // Row 1 was display line 2: the lines below move up, the comment line
    // stays where it was.
    EXPECT_EQ(m_view->m_LineFlags[1], kCommentLineFlag);
    EXPECT_STREQ(m_view->m_CommentText[kMaxDisplayLines - 1][2], "");
    EXPECT_STREQ(m_view->m_CommentText[kMaxDisplayLines - 2][2], "last");
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nUndoCount, undoSteps);
    EXPECT_EQ(Cell(16), CharToGlyph('I'));
    EXPECT_EQ(Cell(18), Digit(3));
}

TEST_F(ProgramPageOk, TheAnsweredResetQuestionGivesTheElementItsKindsDefaults)
{
    struct Case {
        const char* name;
        char kind;
        int modelCode;
        BYTE modeByte;
        std::string expected;   // bytes 2 to 10
    };
    const std::string L = "Lo";
    const Case cases[] = {
        {"timer", 'T', 8, 0x13, std::string("\x11\0\0", 3) + L + std::string(4, '\0')},
        {"paired timer", 'T', 8, 0x72, std::string("\x71\0\0T\x04", 5) + std::string(4, '\0')},
        {"counter", 'C', 8, 0x30, std::string("\x10\0\0", 3) + L + L + std::string(2, '\0')},
        {"comparator", 'G', 8, 0x30, std::string("\x10\0\0\x05\x06\xF3\xF3\0\0", 9)},
        {"comparator, small model", 'G', 2, 0x30, std::string("\x10\0\0\x01\x02\xF3\xF3\0\0", 9)},
        {"clock", 'R', 8, 0x30, std::string("\x10\x07\x07", 3) + std::string(6, '\0')},
    };
    for (const Case& c : cases) {
        m_view->GetDocument()->m_nModelCode = c.modelCode;
        m_view->m_nPanelPage = 2;
        m_view->m_bListPage = 1;
        m_view->m_nPanelEdit = 89;
        BYTE* r = nullptr;
        switch (c.kind) {
        case 'T': r = m_view->m_TimerTable.Record(3); break;
        case 'C': r = m_view->m_CounterTable.Record(3); break;
        case 'G': r = m_view->m_CompareTable.Record(3); break;
        default: r = m_view->m_RtcTable.Record(3); break;
        }
        std::memset(r + 1, 0x55, 9);
        r[1] = c.modeByte;
        r[4] = 'T';
        r[5] = 4;
        const char name[] = {' ', c.kind, '0', '3'};
        for (int i = 0; i < 4; ++i)
            m_view->m_anSavedCoil[i] = CharToGlyph(name[i]);
        m_view->m_nLcdCursor = 0;
        Ok();
        EXPECT_EQ(r[0], 0x83) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(r + 1), 9), c.expected) << c.name;
        EXPECT_EQ(m_view->m_nPanelEdit, 3) << c.name;
        EXPECT_EQ(Cell(2 * 16 + 13), CharToGlyph(c.kind)) << c.name;
    }
}

TEST_F(ProgramPageOk, ContactsAreWrittenWithTheirConnectors)
{
    // A blank letter written from its letter takes the wire away.
    SetText(0, "I01-");
    ShowEditor(0);
    WriteCells(0, 0, "   ");
    EXPECT_EQ(Text(0, 4), std::string("   ") + char(0));
    EXPECT_EQ(Cell(3), LcdGlyph::Blank);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 4);

    // A letter into a cell without a connector gets the wire; from the
    // digits of the last contact the cursor passes a blank coil prefix and
    // a blank kind.
    struct Case {
        int cursor;
        int cell;
        int next;
    };
    for (const Case& c : {Case{16 + 4, 16 + 4, 16 + 8}, Case{16 + 9, 16 + 8, 16 + 12 + 2},
                          Case{16 + 10, 16 + 8, 16 + 14}}) {
        ShowEditor(c.cursor);
        WriteCells(c.cursor, c.cell, "x05");
        EXPECT_EQ(Text(c.cell, 4), "x05-") << c.cursor;
        EXPECT_EQ(Cell(c.cell + 3), LcdGlyph::LadderWire) << c.cursor;
        EXPECT_EQ(m_view->m_nLcdCursor, c.next) << c.cursor;
    }
}

TEST_F(ProgramPageOk, AConnectorsChangedLinkIsWrittenOrTakenAway)
{
    SetText(16, "I01-");
    ShowEditor(19);
    m_view->m_bLinkEdit = 1;
    m_view->m_nPanelEdit = 1;
    Ok();
    EXPECT_EQ(m_view->m_Link[18], 3);
    EXPECT_EQ(m_view->m_Text[19], char(13));
    EXPECT_EQ(m_view->m_Text[3], 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 20);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);

    ShowEditor(19);
    m_view->m_bLinkEdit = 1;
    m_view->m_nPanelEdit = 1;
    Ok();
    EXPECT_EQ(m_view->m_Link[18], 0);
    EXPECT_EQ(m_view->m_Text[19], '-');
}

TEST_F(ProgramPageOk, CoilFunctionsAndTwoLetterKindsGetTheirPrefixBytes)
{
    struct Case {
        int prefixGlyph;
        const char* shown;  // kind and digits
        char prefix;        // the byte written
        bool page;          // the element's page opens
    };
    const Case cases[] = {
        {497, "Q01", char(0xE3), false}, {327, "M02", 'P', false}, {496, "N03", char(0xE2), false},
        {771, "Y04", 7, false},          {CharToGlyph('A'), "R01", 'A', true}, {CharToGlyph('D'), "R02", 'D', true},
        {279, "X01", 'M', true},         {279, "I01", 'P', true},  {279, "D01", 'M', true},
        {CharToGlyph('A'), "S01", 'A', true},
    };
    for (const Case& c : cases) {
        m_view->ResetProgramModel();
        m_view->m_nPanelPage = 1;
        m_view->m_nLcdTopLine = 0;
        ShowEditor(13);
        m_view->m_anLcdGlyph[12] = c.prefixGlyph;
        WriteCells(13, 13, c.shown);
        EXPECT_EQ(m_view->m_Text[12], c.prefix) << c.shown;
        EXPECT_EQ(Text(13, 3), c.shown);
        EXPECT_EQ(m_view->m_nPanelEdit, c.page ? 3 : 0) << c.shown;
        if (c.page) {
            EXPECT_EQ(m_view->m_nEditorCursor, 13) << c.shown;
        }
    }
}

TEST_F(ProgramPageOk, ACoilWhoseElementIsInUseIsRefusedUntilItsNoticeEnds)
{
    struct Case {
        const char* name;
        const char* other;      // the coil of row 5
        int prefixGlyph;        // of the coil written in row 0
        const char* shown;
        bool refused;
    };
    const Case cases[] = {
        {"paired T05 while T06 is used", " T06", 327, "T05", true},
        {"T06 while T05 is paired", "PT05", 771, "T06", true},
        {"T07 next to the pair T05", "PT05", 771, "T07", false},
        {"plain timer twice", " T06", 771, "T06", true},
        {"AR01 next to R01", " R01", CharToGlyph('A'), "R01", false},
        {"AR01 next to DR01", "DR01", CharToGlyph('A'), "R01", false},
        {"AR01 twice", "AR01", CharToGlyph('A'), "R01", true},
        {"counter twice", " C0A", 771, "C0A", true},
        {"outputs may repeat", " Q01", 771, "Q01", false},
    };
    for (const Case& c : cases) {
        m_view->ResetProgramModel();
        m_view->m_nPanelPage = 1;
        m_view->m_nLcdTopLine = 0;
        SetText(5 * 16 + 12, c.other);
        SetText(12, " T09");
        ShowEditor(14);
        m_view->m_anLcdGlyph[12] = c.prefixGlyph;
        WriteCells(14, 13, c.shown);
        if (!c.refused) {
            EXPECT_EQ(Text(13, 3), c.shown) << c.name;
            continue;
        }
        EXPECT_EQ(Text(12, 4), " T09") << c.name;
        EXPECT_EQ(m_view->m_nPanelEdit, 1) << c.name;
        EXPECT_EQ(Cell(11), 280) << c.name;
        EXPECT_TRUE(m_view->HasTimer(kLadderPanelDuplicateTimer)) << c.name;
        // The tick draws the editor again with the refused cells in place.
        m_view->PanelOnTimer(kLadderPanelDuplicateTimer);
        EXPECT_FALSE(m_view->HasTimer(kLadderPanelDuplicateTimer)) << c.name;
        EXPECT_EQ(Cell(12), c.prefixGlyph) << c.name;
        EXPECT_EQ(Cell(13), CharToGlyph(c.shown[0])) << c.name;
        EXPECT_EQ(Cell(11), LcdGlyph::Blank) << c.name;
        EXPECT_EQ(Cell(5 * 16 + 13), CharToGlyph(c.other[1])) << c.name;
    }
}

TEST_F(ProgramPageOk, APairedTimerNeedsTheNextTimerToo)
{
    // T1F has no 32nd timer: the second notice.
    ShowEditor(14);
    m_view->m_anLcdGlyph[12] = 327;
    WriteCells(14, 13, "T1F");
    EXPECT_EQ(Text(12, 4), "    ");
    EXPECT_EQ(Cell(0), 325);
    EXPECT_EQ(Cell(6), 280);
    m_view->KillTimer(kLadderPanelDuplicateTimer);

    // A pair takes mode 7 in both records, the second input the next timer.
    m_view->m_nPanelEdit = 0;
    ShowEditor(14);
    m_view->m_anLcdGlyph[12] = 327;
    Timer(4)[1] = 0x12;
    WriteCells(14, 13, "T04");
    EXPECT_EQ(Text(12, 4), "PT04");
    EXPECT_EQ(m_view->m_bTimerFromCoil, 1);
    for (int n : {4, 5}) {
        EXPECT_EQ(Timer(n)[1], 0x71) << n;
        EXPECT_EQ(Timer(n)[4], 'T') << n;
        EXPECT_EQ(Timer(n)[5], 5) << n;
    }

    // A plain timer written over the pair from the prefix leaves mode 7,
    // keeping the time bases; T1F touches no 32nd record.
    for (const char* shown : {"T04", "T1F"}) {
        m_view->m_nPanelPage = 1;
        m_view->m_nLcdTopLine = 0;
        m_view->m_nPanelEdit = 0;
        Timer(4)[1] = 0x72;
        Timer(5)[1] = 0x73;
        Timer(31)[1] = 0x74;
        ShowEditor(12);
        m_view->m_anLcdGlyph[12] = 771;
        WriteCells(12, 13, shown);
        if (shown[2] == '4') {
            EXPECT_EQ(Timer(4)[1], 0x12);
            EXPECT_EQ(Timer(5)[1], 0x13);
        } else {
            EXPECT_EQ(Timer(31)[1], 0x14);
        }
    }
}

TEST_F(ProgramPageOk, OkOnACoilOpensItsElementsPage)
{
    SetText(16 + 12, "PT03");
    SetText(32 + 12, " Q01");
    SetText(48 + 12, "AR02");
    struct Case {
        int cursor;
        int edit;
        int kindGlyph;  // at (2,13) of the page from line 1
    };
    for (const Case& c : {Case{16 + 13, 3, CharToGlyph('T')}, Case{32 + 14, 0, 0}, Case{48 + 12, 3, CharToGlyph('R')},
                          Case{16 + 1, 0, 0}}) {
        m_view->m_nPanelEdit = 0;
        m_view->m_bTimerFromCoil = 0;
        m_view->m_nLcdTopLine = 1;
        ShowEditor(c.cursor);
        Ok();
        EXPECT_EQ(m_view->m_nPanelEdit, c.edit) << c.cursor;
        if (c.edit == 3) {
            EXPECT_EQ(m_view->m_nEditorCursor, c.cursor);
            EXPECT_EQ(Cell(16 + 2 * 16 + 13), c.kindGlyph) << c.cursor;
        }
        EXPECT_EQ(m_view->m_bTimerFromCoil, c.cursor == 16 + 13 ? 1 : 0) << c.cursor;
    }
}

} // namespace
