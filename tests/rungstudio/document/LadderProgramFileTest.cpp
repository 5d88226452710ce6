// The ladder program file byte for byte: the current layout written and
// read back, the earlier versions, the repairs made on reading, and files
// that are refused.
#include "rungstudio/support/LadderDocFixture.h"

#include "grid/CLadderGrid.h"
#include "LadderFileLayout.h"

#include <cstring>
#include <string>

namespace {

// Saves small programs to byte strings, checks or patches those bytes and loads them again.
// Sections up to the comment store lie at fixed offsets from the start. Those behind the comment
// texts are measured from the end of the file, because the counted texts vary in length. The 14
// header characters come first, so the model byte is at 14, followed by the password flag at 15.
const size_t kModelByte = 14;
const size_t kPassword = 16;
const size_t kSettings = 24;
// The grid takes 300 rows of 16 cells with 2 bytes each, 9600 bytes in all, which leads to the
// line flags at 9631.
const size_t kGrid = 31;
// One byte for each of 800 display lines, ending where the records start: 9631 + 800 = 10431.
const size_t kLineFlags = 9631;
const size_t kRecords = 10431;
const size_t kP02 = 15128;
const size_t kDataRegs = 15184;
const size_t kShift = 17624;
const size_t kHmi = 17634;
// Holds only for a program without element notes, whose store is just a 4-byte count of 0.
const size_t kCommentTexts = kCommentStore + 4;   // after an empty store
// The analog values and the trailing sections end every current file.
const size_t kAnalogAndTrailing = 160 + 150 + 8 + 16 + 4 + 4 + 24 + 4;
// The analog values are 40 numbers of 4 bytes, 160 in all. Without them 210 bytes remain.
const size_t kTrailing = kAnalogAndTrailing - 160;

std::string WithVersion(std::string bytes, const char* digits)
{
    // The text before the version digits, up to and including the V, is 12 characters long. The
    // string is passed by value, so the caller's bytes stay as they are.
    bytes[12] = digits[0];
    bytes[13] = digits[1];
    return bytes;
}

} // namespace

class LadderProgramFileTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        UseSuiteModelFiles();
        MakeDocument();
    }
    // A program with distinct bytes in every section.
    void FillProgram(CLadderGrid& grid)
    {
        m_doc->m_nModelCode = 0x14;
        m_doc->m_nStationNo = 7;
        grid.m_nPassword = 0x12AB;
        for (int i = 0; i < 7; ++i)
            grid.m_RelaySettings[i] = 11 + i;
        std::memcpy(grid.m_Text, " I01-", 5);
        std::memcpy(grid.m_Text + 12, "\x07Q01", 4);
        grid.m_Link[2] = 3;
        // Each flagged line adds a comment line to the display, so these two turn 300 rows into
        // 302 lines.
        grid.m_LineFlags[1] = 1;
        grid.m_LineFlags[5] = 1;
        grid.m_TimerTable.Record(1)[9] = 0x91;
        grid.m_CounterExtra[0] = 0x92;
        grid.m_AnalogInTable.Record(31)[9] = 0x93;
        grid.m_AddSubTable.Record(1)[19] = 0x94;
        grid.m_PwmTable.Record(2)[55] = 0x95;
        grid.m_DataRegTable.Record(240)[9] = 0x96;
        grid.m_ShiftRecord.Record(1)[9] = 0x97;
        grid.m_HmiScreens[0][0] = 'H';
        grid.m_pElemNotes->AddList(4)->SetText(0, "lamp");
        std::strcpy(grid.m_CommentText[1][0], "first comment");
        std::strcpy(grid.m_ProgramInfo[0], "title");
        grid.m_UserGlyphs[59][31] = 0x98;
        CTreeTableRecord record;
        record.m_nValue1 = 1;
        record.m_strText3 = "three";
        grid.m_TableRecords.push_back(record);
        grid.m_AnalogValues[39][0] = 0x99;
        grid.m_ModbusTable.Record(15)[9] = 0x9A;
        grid.m_nPanelLanguage = 2;
        grid.m_RelayOptions[5] = 5;
        grid.m_nDstMode = 2;
        grid.m_nSettingChoice = 4;
    }
    // Fetches the program from the document on each call; after a Load, ask again rather than use
    // a reference taken before it.
    CLadderGrid& Grid() { return *m_doc->GetProgram(); }
    std::string m_saved;
};

TEST_F(LadderProgramFileTest, SectionsLieAtTheirOffsetsAndReadBackWhole)
{
    FillProgram(Grid());
    m_saved = Save();
    ASSERT_FALSE(m_saved.empty());
    EXPECT_EQ(m_saved.substr(0, 14), "RungStudio V28");
    // The model code is stored with the top bit set: 0x14 | 0x80 = 0x94.
    EXPECT_EQ(BYTE(m_saved[kModelByte]), 0x94);
    EXPECT_EQ(m_saved[15], 1);   // a password is set
    // The password is stored as its hexadecimal digits, each with the top bit set: '1' is 0x31 and
    // becomes 0xB1, 'A' is 0x41 and becomes 0xC1.
    EXPECT_EQ(m_saved.substr(kPassword, 4), std::string("\xB1\xB2\xC1\xC2", 4));
    EXPECT_EQ(m_saved.substr(21, 3), "002");
    // The settings 11 to 17 are not written in index order: the file holds 12, 14, 17, 16, 15, 13,
    // 11, which are the indexes 1, 3, 6, 5, 4, 2, 0.
    EXPECT_EQ(m_saved.substr(kSettings, 7), std::string("\x0C\x0E\x11\x10\x0F\x0D\x0B", 7));
    // Each cell is written as its character followed by its link byte, so the 3 in m_Link[2] comes
    // right after the '0'.
    EXPECT_EQ(m_saved.substr(kGrid, 10), std::string(" \0I\0" "0\x03" "1\0-\0", 10));
    EXPECT_EQ(m_saved[kLineFlags + 1], 1);
    EXPECT_EQ(BYTE(m_saved[kRecords]), 0x81);
    EXPECT_EQ(BYTE(m_saved[kRecords + 9]), 0x91);
    EXPECT_EQ(BYTE(m_saved[kRecords + 20]), 0x92);
    // The records are grouped by number, 71 bytes for each of 31 numbers. 31 * 71 = 2201, so the
    // next section starts at 10431 + 2201 = 12632.
    EXPECT_EQ(BYTE(m_saved[kRecords + 31 * 71 - 1]), 0x93);
    EXPECT_EQ(BYTE(m_saved[12632 + 19]), 0x94);
    EXPECT_EQ(BYTE(m_saved[kP02 + 55]), 0x95);
    EXPECT_EQ(BYTE(m_saved[kDataRegs + 2399]), 0x96);
    EXPECT_EQ(BYTE(m_saved[kShift + 9]), 0x97);
    EXPECT_EQ(m_saved[kHmi], 'H');
    EXPECT_EQ(m_saved.substr(kCommentStore, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(BYTE(m_saved[m_saved.size() - kAnalogAndTrailing + 39 * 4]), 0x99);

    ASSERT_TRUE(Load(m_saved));
    CLadderGrid& loaded = Grid();
    EXPECT_EQ(loaded.m_nPassword, 0x12AB);
    EXPECT_EQ(loaded.m_nLineCount, 302);
    EXPECT_EQ(loaded.m_nCommentLineCount, 2);
    EXPECT_EQ(std::string(loaded.m_pElemNotes->GetComment("Q01")), "lamp");
    EXPECT_EQ(std::string(loaded.m_CommentText[1][0]), "first comment");
    ASSERT_EQ(loaded.m_TableRecords.size(), 1u);
    EXPECT_EQ(loaded.m_TableRecords[0].m_strText3, "three");
    EXPECT_EQ(m_doc->m_nStationNo, 7);
    EXPECT_EQ(m_doc->m_nModelCode, 0x14);
    // Saving again must give the same bytes, which also covers the sections that are not checked
    // one by one above.
    EXPECT_EQ(Save(), m_saved);
}

// Earlier versions lack sections, and the later ones keep their defaults.
TEST_F(LadderProgramFileTest, EarlierVersionsReadTheSectionsTheyHave)
{
    FillProgram(Grid());
    m_saved = Save();
    const size_t end = m_saved.size();
    std::string v25 = WithVersion(m_saved, "25");
    // Version 25 has no analog values, but the sections behind them remain and must still be
    // found.
    v25.erase(end - kAnalogAndTrailing, 160);
    ASSERT_TRUE(Load(v25));
    EXPECT_EQ(Grid().m_AnalogValues[39][0], 0);
    EXPECT_EQ(Grid().m_ModbusTable.Record(15)[9], 0x9A);

    std::string v23 = WithVersion(m_saved.substr(0, end - kAnalogAndTrailing), "23");
    // The later section is erased first; removing the 56 bytes at kP02 before it would shift
    // kShift.
    v23.erase(kShift, 10);
    v23.erase(kP02, 56);
    ASSERT_TRUE(Load(v23));
    EXPECT_EQ(Grid().m_DataRegTable.Record(240)[9], 0x96);
    EXPECT_EQ(Grid().m_HmiScreens[0][0], 'H');
    EXPECT_EQ(Grid().m_PwmTable.Record(2)[55], 'o');   // its default
    EXPECT_NE(Grid().m_ShiftRecord.Record(1)[9], 0x97);
    EXPECT_EQ(Grid().m_nPanelLanguage, 1);
    EXPECT_EQ(m_doc->m_nStationNo, 1);

    // A current file may end right after the analog values, and the sections behind them then take
    // their defaults.
    ASSERT_TRUE(Load(m_saved.substr(0, end - kTrailing)));
    EXPECT_EQ(Grid().m_AnalogValues[39][0], 0x99);
    EXPECT_EQ(Grid().m_ModbusTable.Record(15)[9], 1);   // its default
    EXPECT_EQ(Grid().m_nDstMode, 0);
    EXPECT_EQ(Grid().m_nSettingChoice, 0);

    m_messages.clear();
    const size_t boxes = m_backend.GetMessageBoxes().size();
    // This cut leaves 80 of the 160 analog bytes. A section that breaks off halfway is refused,
    // unlike one that is absent.
    EXPECT_FALSE(Load(m_saved.substr(0, end - kTrailing - 80)));
    EXPECT_EQ(m_backend.GetMessageBoxes().size(), boxes + 1);
}

TEST_F(LadderProgramFileTest, PasswordIsReadAsFourHexadecimalDigits)
{
    m_saved = Save();
    const struct {
        const char* digits;
        char flag;
        // The flag decides first: with 0 the digits are ignored. Blanks add no digit, so "12  "
        // gives 0x12 and not 0x1200.
        int password;
    } cases[] = {{"1234", 1, 0x1234}, {"1234", 0, 0}, {"12AB", 1, 0x12AB}, {"12  ", 1, 0x12}};
    for (const auto& c : cases) {
        std::string bytes = m_saved;
        bytes[15] = c.flag;
        for (int i = 0; i < 4; ++i)
            bytes[kPassword + size_t(i)] = char(BYTE(c.digits[i]) | 0x80);
        ASSERT_TRUE(Load(bytes)) << c.digits;
        EXPECT_EQ(Grid().m_nPassword, c.password) << c.digits;
    }
}

// A counted text keeps what its buffer holds and the file reads on after it.
TEST_F(LadderProgramFileTest, CountedTextsAreReadWholeAndCutToTheirBuffer)
{
    std::strcpy(Grid().m_CommentText[0][1], "next");
    m_saved = Save();
    // 51 characters just fit, 52 is one too many, and 255 is the most that the length byte can
    // express.
    for (size_t length : {51u, 52u, 255u}) {
        std::string bytes = m_saved;
        // The one byte replaced is the zero length of an empty text; the new length byte and its
        // characters take its place.
        bytes.replace(kCommentTexts, 1, std::string(1, char(length)) + std::string(length, 'c'));
        ASSERT_TRUE(Load(bytes)) << length;
        EXPECT_EQ(std::string(Grid().m_CommentText[0][0]), std::string(51, 'c')) << length;
        // The text behind it arrives intact only if the reader also consumes the characters it
        // does not keep.
        EXPECT_EQ(std::string(Grid().m_CommentText[0][1]), "next") << length;
    }
}

TEST_F(LadderProgramFileTest, ReadingRepairsDaylightSavingComparatorsAndTimerFields)
{
    CLadderGrid& grid = Grid();
    BYTE* compare = grid.m_CompareTable.Record(16);
    compare[4] = 0xFF;
    compare[5] = 0xFF;
    compare[6] = 0xA3;
    compare[7] = 0xA3;
    const BYTE timerField[6] = {0xF2, 'T', '0', '1', '2', 'x'};
    std::memcpy(grid.m_HmiScreens[0], timerField, 6);
    std::memcpy(grid.m_HmiScreens[15], timerField, 6);
    // The repair depends on the model: the same comparator bytes become 5 and 6 with code 9, and 1
    // and 2 with code 3 further down.
    m_doc->m_nModelCode = 9;
    m_saved = Save();
    // Rule 0 with values.
    const size_t dst = m_saved.size() - 28;
    // The saved mode is 0, which does not go with a nonzero rule byte. Loading still succeeds, but
    // it switches to mode 3, keeps the 7 in m_DstRules[2], marks the data as bad and shows one
    // message.
    m_saved[dst + 4] = 7;

    const size_t boxes = m_backend.GetMessageBoxes().size();
    ASSERT_TRUE(Load(m_saved));
    EXPECT_EQ(Grid().m_CompareTable.Record(16)[4], 5);
    EXPECT_EQ(Grid().m_CompareTable.Record(16)[5], 6);
    EXPECT_EQ(Grid().m_HmiScreens[0][5], ' ');
    EXPECT_EQ(Grid().m_HmiScreens[15][5], 'x');
    EXPECT_EQ(Grid().m_nDstMode, 3);
    EXPECT_EQ(Grid().m_DstRules[2][0], 7);
    EXPECT_TRUE(m_doc->m_bBadDstData);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), boxes + 1);
    EXPECT_EQ(m_backend.GetMessageBoxes().back().text, "RTC daylight saving data error !! Check !!");

    m_saved[kModelByte] = char(0x80 + 3);
    m_saved[dst + 4] = 0;
    ASSERT_TRUE(Load(m_saved));
    EXPECT_EQ(Grid().m_CompareTable.Record(16)[4], 1);
    EXPECT_EQ(Grid().m_CompareTable.Record(16)[5], 2);
    EXPECT_EQ(Grid().m_nDstMode, 0);
}

TEST_F(LadderProgramFileTest, SmallLayoutsDropAHundredRows)
{
    for (int rowFormat : {1, 0}) {
        MakeDocument();
        Grid().m_nRowFormat = rowFormat;
        Grid().m_nCapacityMode = 1 - rowFormat;
        for (int line : {0, 4, 9})
            Grid().m_LineFlags[line] = 1;
        m_saved = Save();
        ASSERT_TRUE(Load(m_saved)) << rowFormat;
        // 200 rows and the three flagged lines.
        EXPECT_EQ(Grid().m_nLineCount, 203) << rowFormat;
        EXPECT_EQ(g_RowCount, 200) << rowFormat;
        EXPECT_EQ(Grid().m_nCellCount, rowFormat == 1 ? 1200 : 800) << rowFormat;
    }
}

// Files that cannot be a ladder program are refused with a message.
TEST_F(LadderProgramFileTest, ImpossibleFilesAreRefused)
{
    m_saved = Save();
    const size_t end = m_saved.size();
    auto withInt = [&](size_t at, int value) {
        std::string bytes = m_saved;
        std::memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    std::string manyLines = m_saved;
    // 501 flagged lines and 300 rows make 801 display lines, one more than the limit.
    for (size_t line = 0; line < 501; ++line)
        manyLines[kLineFlags + line] = 1;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", m_saved.substr(0, 14)},
        {"inside the grid", m_saved.substr(0, kGrid + 100)},
        {"inside the records", m_saved.substr(0, kRecords + 1000)},
        {"inside the comment texts", m_saved.substr(0, kCommentTexts + 100)},
        {"no version digits", WithVersion(m_saved, "2x")},
        {"more than 800 display lines", manyLines},
        {"row format 2", withInt(end - 32, 2)},
        {"capacity mode -1", withInt(end - 36, -1)},
    };
    for (const auto& c : cases) {
        const size_t boxes = m_backend.GetMessageBoxes().size();
        EXPECT_FALSE(Load(c.bytes)) << c.what;
        EXPECT_EQ(m_backend.GetMessageBoxes().size(), boxes + 1) << c.what;
        // A refused file must leave the global row count at the full layout, even when its row
        // format is what was wrong.
        EXPECT_EQ(g_RowCount, 300) << c.what;
    }
}
