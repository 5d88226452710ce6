// Value fields a click on the value-field list writes into the current
// screen: the text bytes and the preview of every kind, inline at the
// cursor or over the cursor's row, the column limits of inline fields, the
// clock preset's three rows, and what an insertion clears first.
#include "HmiValueFieldsFixture.h"

namespace {

// The block list of the program below.
enum BlockRow { kI10, kTimer, kIntervalCounter, kCounter, kComparator, kRegister, kClock, kAq, kAt };

// One click on the value-field list. An empty text means the insertion is refused: row and preview
// stay blank and the modified flag stays 0. The text holds the stored bytes and glyphs what the
// LCD shows for them, and the two can differ, as with D05## shown as #DR05#.
struct InsertCase {
    const char* what;
    int block;         // row of the block list
    int kind;          // row of the value-field list
    int cursor;
    std::string text;  // the cursor's row afterwards; empty: unchanged
    std::string glyphs;
};

const std::string kBlank(16, ' ');

// Whole-row fields are written with the cursor in row 1, column 7; inline
// fields at the cursor.
const InsertCase kCases[] = {
    {"operand inline", kI10, 0, 18, "  \xF2I10" + std::string(10, ' '), "  #I10          "},
    {"operand inline at its last column", kI10, 0, 28, std::string(12, ' ') + "\xF2I10", "            #I10"},
    {"operand inline past its last column", kI10, 0, 29, "", ""},
    {"operand row", kI10, 1, 23, "\xF1I10" + std::string(12, ' '), " I10=###        "},
    {"timer inline", kTimer, 0, 27, std::string(11, ' ') + "\xF2T01#", "           #T01#"},
    {"timer inline past column 11", kTimer, 0, 28, "", ""},
    {"timer preset", kTimer, 1, 23, "\xF0T01 1" + std::string(10, ' '), " T01=012.5Sec   "},
    {"timer current", kTimer, 2, 23, "\xF1T01 1" + std::string(10, ' '), " T01=###.#Sec   "},
    {"interval counter inline", kIntervalCounter, 0, 28, std::string(12, ' ') + "\xF2" "C02", "            #C02"},
    {"interval counter past column 12", kIntervalCounter, 0, 29, "", ""},
    {"interval counter fixed time", kIntervalCounter, 1, 23, "\xF0" "C02 1" + std::string(10, ' '),
     " C02=01.50Sec   "},
    {"interval counter upper value", kIntervalCounter, 2, 23, "\xF0" "C02 2" + std::string(10, ' '),
     " C02=000100 ^   "},
    {"interval counter lower value", kIntervalCounter, 3, 23, "\xF0" "C02 3" + std::string(10, ' '),
     " C02=000007 v   "},
    {"interval counter state", kIntervalCounter, 4, 23, "\xF1" "C02 1" + std::string(10, ' '), " C02=###        "},
    {"counter inline", kCounter, 0, 26, std::string(10, ' ') + "\xF2" "C03##", "          #C03##"},
    {"counter past column 10", kCounter, 0, 27, "", ""},
    {"counter preset", kCounter, 1, 23, "\xF0" "C03 1" + std::string(10, ' '), " C03=000042     "},
    {"counter current", kCounter, 2, 23, "\xF1" "C03 1" + std::string(10, ' '), " C03=######     "},
    {"analog input A3 inline", kComparator, 2, 27, std::string(11, ' ') + "\xF2" "A03#", "           #A03#"},
    {"analog input past column 11", kComparator, 2, 28, "", ""},
    {"comparator Ax", kComparator, 8, 23, "\xF0G09 1" + std::string(10, ' '), " G09=01.25V x   "},
    {"comparator Ay", kComparator, 9, 23, "\xF0G09 2" + std::string(10, ' '), " G09=00.50V y   "},
    {"comparator reference", kComparator, 10, 23, "\xF0G09 3" + std::string(10, ' '), " G09=02.00V     "},
    {"analog input A3 row", kComparator, 13, 23, "\xF1" "A03  " + std::string(10, ' '), " A03=##.##      "},
    {"data register inline", kRegister, 0, 26, std::string(10, ' ') + "\xF2" "D05##", "          #DR05#"},
    {"data register past column 10", kRegister, 0, 27, "", ""},
    {"data register preset", kRegister, 1, 23, "\xF0" "D05 1" + std::string(10, ' '), " DR05=-00005    "},
    {"data register current", kRegister, 2, 23, "\xF1" "D05 1" + std::string(10, ' '), " DR05=######    "},
    {"clock current", kClock, 1, 23, "\xF1R01 1" + std::string(10, ' '), " R01=## ##:##   "},
    {"AQ inline", kAq, 0, 26, std::string(10, ' ') + "\xF2O01##", "          #AQ01#"},
    {"AQ past column 10", kAq, 0, 27, "", ""},
    {"AQ preset", kAq, 1, 23, "\xF0O01 1" + std::string(10, ' '), " AQ01=00.00V    "},
    {"AQ current", kAq, 2, 23, "\xF1O01 1" + std::string(10, ' '), " AQ01=##.##V    "},
    {"AT inline with its seventh preview cell", kAt, 0, 25, std::string(9, ' ') + "\xF2W01## ", "         #AT01##"},
    {"AT past column 9", kAt, 0, 26, "", ""},
    {"AT row", kAt, 1, 23, "\xF1W01 1" + std::string(10, ' '), " AT01=#####.#*C "},
};

// Holds one block for each value of BlockRow. Those values are positions in the editor's sorted
// block list, so a block added here shifts the rows that follow it.
class HmiFieldInsertionTest : public HmiValueFieldsTest {
protected:
    void SetUp() override
    {
        HmiValueFieldsTest::SetUp();
        m_bench.Add(BlockType::Input, "I10");
        // Time base 1 with a preset of 12.5 gives the preview 012.5Sec.
        CTimer& timer = AddTimer("B001", 1, 0);
        timer.m_nTimeBase1 = 1;
        timer.m_fPreset1 = 12.5f;
        // Number 2 makes the fields read C02, and mode 7 offers the three values set below, shown
        // as 01.50Sec, 000100 ^ and 000007 v.
        CCounter& interval = AddCounter("B002", 2, 7);
        interval.m_fFixedTime = 1.5f;
        interval.m_nUpper = 100;
        interval.m_nLower = 7;
        AddCounter("B003", 3, 0).m_nPreset = 42;
        // The fields read G09 after the comparator's number 9, although the block is B004.
        CAnalogCompare& compare = AddComparator("B004", 9, 1);
        compare.m_fAxValue = 1.25f;
        compare.m_fAyValue = 0.5f;
        compare.m_fReference = 2.0f;
        auto& reg = m_bench.Add<CDR>(BlockType::DataRegister, "B005", 2);
        reg.m_nNumber = 5;
        // A negative preset keeps its sign within the six cells: -00005.
        reg.m_nPreset = -5;
        auto& clock = m_bench.Add<CRTC>(BlockType::Rtc, "B006", 1);
        clock.m_nNumber = 1;
        clock.m_nMode = 0;
        // Weekdays 1 to 5 preview as MO-FR, and the times below as 08:05ON and 17:30OFF.
        clock.m_nOnWeekday = 1;
        clock.m_nOffWeekday = 5;
        clock.m_nOnHour = 8;
        clock.m_nOnMinute = 5;
        clock.m_nOffHour = 17;
        clock.m_nOffMinute = 30;
        m_bench.Add(BlockType::AqOutput, "AQ01", 1);
        m_bench.Add(BlockType::AtInput, "AT01");
    }
    // A fresh screen, the block picked and the kind clicked at the cursor.
    static void Insert(CHmiTextDlg& editor, int block, int kind, int cursor)
    {
        // Each insertion starts from a new record, since fields and row flags left by the one
        // before would change the result.
        editor.m_Screens[size_t(editor.m_nScreen)] = HmiScreenRecord();
        editor.m_nCursor = cursor;
        editor.m_bModified = 0;
        // The block comes first, because choosing it fills the list in which the kind is clicked.
        SelectBlock(editor, block);
        ClickKind(editor, kind);
    }
};

// An inline field is accepted only where it ends inside its row, so its last column is 16 minus
// its width. A timer takes 5 cells and fits up to column 11, cursor 27; a plain counter takes 6
// and fits up to column 10; the AT field takes 7 and stops at column 9.
TEST_F(HmiFieldInsertionTest, EveryKindWritesItsRecordAndPreviewOrIsRefused)
{
    Edit([&](CHmiTextDlg& editor) {
        for (const InsertCase& c : kCases) {
            SCOPED_TRACE(c.what);
            Insert(editor, c.block, c.kind, c.cursor);
            const int row = c.cursor / 16;
            EXPECT_EQ(Row(editor, row), c.text.empty() ? kBlank : c.text);
            EXPECT_EQ(GlyphRow(editor, row), c.glyphs.empty() ? kBlank : c.glyphs);
            EXPECT_EQ(editor.m_bModified, c.text.empty() ? 0 : 1);
            // An insertion leaves the cursor where it was, unlike a typed character.
            EXPECT_EQ(editor.m_nCursor, c.cursor);
            // The cursors in the table all lie in row 1, so row 0 must stay untouched.
            EXPECT_EQ(Row(editor, 0), kBlank);
        }
    });
}

// The unit follows the time base: with 3, the preset of 12.5 appears as 0012 Min. Once B005 is
// linked to the timer, the preview names that block in place of the number.
TEST_F(HmiFieldInsertionTest, TimerPresetShowsItsUnitAndTheOperandFeedingIt)
{
    static_cast<CTimer&>(m_bench.Item("B001")).m_nTimeBase1 = 3;
    std::vector<std::string> previews;
    const auto preset = [&](CHmiTextDlg& editor) {
        Insert(editor, kTimer, 1, 23);
        previews.push_back(GlyphRow(editor, 1));
    };
    Edit(preset);
    m_bench.Link("B005", "B001", 2);
    Edit(preset);
    EXPECT_EQ(previews, (std::vector<std::string>{" T01=0012 Min   ", " T01=B005 Min   "}));
}

// Modes 0 and 2 show V, modes 1 and 3 show mA. The mode is set in the view before each editor
// session opens.
TEST_F(HmiFieldInsertionTest, AnAnalogOutputShowsTheUnitOfItsOutputMode)
{
    std::vector<std::string> previews;
    for (int mode : {0, 1, 2, 3}) {
        m_bench.m_view.m_nDeviceData[7] = mode;   // AQ01's output mode
        Edit([&](CHmiTextDlg& editor) {
            Insert(editor, kAq, 2, 23);
            previews.push_back(GlyphRow(editor, 1));
        });
    }
    EXPECT_EQ(previews, (std::vector<std::string>{" AQ01=##.##V    ", " AQ01=##.##mA   ", " AQ01=##.##V    ",
                                                  " AQ01=##.##mA   "}));
}

TEST_F(HmiFieldInsertionTest, ClockPresetTakesThreeRowsFromRowZeroOrOne)
{
    Edit([&](CHmiTextDlg& editor) {
        const HmiScreenRecord& screen = editor.m_Screens[0];
        Insert(editor, kClock, 0, 37);   // row 2: no room for three rows
        EXPECT_EQ(Row(editor, 2), kBlank);
        EXPECT_EQ(editor.m_bModified, 0);

        Insert(editor, kClock, 0, 4);
        // The record of each row ends in its place within the preset, 1 to 3.
        EXPECT_EQ(Row(editor, 0), "\xF0R01 1" + std::string(10, ' '));
        EXPECT_EQ(Row(editor, 1), "\xF0R01 2" + std::string(10, ' '));
        EXPECT_EQ(Row(editor, 2), "\xF0R01 3" + std::string(10, ' '));
        EXPECT_EQ(GlyphRow(editor, 0), " R01=MO-FR      ");
        EXPECT_EQ(GlyphRow(editor, 1), "     08:05ON    ");
        EXPECT_EQ(GlyphRow(editor, 2), "     17:30OFF   ");
        // Rows 1 and 2 are flagged as continuing the preset; its first row carries no flag.
        EXPECT_EQ(std::vector<int>(screen.m_anRowFlag, screen.m_anRowFlag + 4), (std::vector<int>{0, 1, 1, 0}));

        // Anything inserted into a row of the preset removes the whole preset.
        editor.m_nCursor = 18;
        // Insert would replace the record, and with it the preset that has to be removed, so block
        // and kind are picked directly. Cell 18 lies in the middle row, so the blank rows 0 and 2
        // show that the removal reaches both ways.
        SelectBlock(editor, kTimer);
        ClickKind(editor, 0);
        EXPECT_EQ(Row(editor, 0), kBlank);
        EXPECT_EQ(Row(editor, 1), "  \xF2T01#" + std::string(9, ' '));
        EXPECT_EQ(Row(editor, 2), kBlank);
        EXPECT_EQ(std::vector<int>(screen.m_anRowFlag, screen.m_anRowFlag + 4), (std::vector<int>{0, 0, 0, 0}));
    });
}

TEST_F(HmiFieldInsertionTest, AnInlineFieldClearsItsRowOfFieldsAndGlyphsItWouldCut)
{
    Edit([&](CHmiTextDlg& editor) {
        HmiScreenRecord& screen = editor.m_Screens[0];
        // A whole-row field goes first.
        Insert(editor, kTimer, 2, 20);
        // Only the cursor moves here, so the timer's field still fills row 1 when I10 goes in at
        // column 3.
        editor.m_nCursor = 19;
        SelectBlock(editor, kI10);
        ClickKind(editor, 0);
        EXPECT_EQ(Row(editor, 1), "   \xF2I10" + std::string(9, ' '));

        // A 16 x 16 glyph whose first cell is the field's last is blanked
        // whole; every other inline field of the row goes, wherever it is.
        const std::string row = "\xF2M01  \xFF\x05  \xF2N02  ";
        // Columns 0 to 3 hold M01, 6 and 7 the glyph, 10 to 13 N02. The new field covers columns 2
        // to 6, so it takes the glyph's first cell and would strand the second in column 7.
        for (int c = 0; c < 16; ++c)
            screen.m_achText[16 + c] = BYTE(row[size_t(c)]);
        editor.m_nCursor = 18;
        SelectBlock(editor, kComparator);
        ClickKind(editor, 2);
        EXPECT_EQ(Row(editor, 1), "  \xF2" "A03#" + std::string(9, ' '));
    });
}

TEST_F(HmiFieldInsertionTest, AClickOnAFieldSelectsItsBlockAndKind)
{
    // A timer with two numbers, 3 and 4. It is listed after B006 and pushes AQ01 and AT01 down one
    // row, while kCounter keeps its place.
    AddTimer("B007", 3, 6).m_nNumber2 = 4;
    m_bench.Screen(1, {"", "\xF1T04 1", "   \xF2" "C03##"});
    Edit([&](CHmiTextDlg& editor) {
        Click(editor, LcdPoint(16 + 6));
        EXPECT_EQ(editor.m_nBlockRow, 7);   // B007, by its second number
        // T04 is the second number of B007, and its current value is the last of the six kinds a
        // timer in mode 6 offers.
        EXPECT_EQ(editor.m_nKindRow, 5);
        EXPECT_EQ(editor.m_pBlockList->GetItemState(7, LVIS_SELECTED), UINT(LVIS_SELECTED));
        EXPECT_EQ(editor.m_pKindList->GetItemState(5, LVIS_SELECTED), UINT(LVIS_SELECTED));

        // The field starts in column 3 and spans six cells, so column 8 is its last.
        Click(editor, LcdPoint(32 + 8));    // inside the counter's inline field
        EXPECT_EQ(editor.m_nBlockRow, kCounter);
        EXPECT_EQ(editor.m_nKindRow, 0);
        EXPECT_EQ(editor.m_bFieldRow, 0);

        Click(editor, LcdPoint(32 + 12));   // past its six cells: no field
        // Off any field the kind is unset, its list is emptied and the block loses its selection.
        EXPECT_EQ(editor.m_nKindRow, -1);
        EXPECT_EQ(editor.m_pKindList->GetItemCount(), 0);
        EXPECT_EQ(editor.m_pBlockList->GetItemState(kCounter, LVIS_SELECTED), 0u);
    });
}

TEST_F(HmiFieldInsertionTest, NothingIsInsertedIntoTheShortTextRow)
{
    Edit([&](CHmiTextDlg& editor) {
        editor.m_bShortText = 1;
        // UpdateData(FALSE) carries the flag into the dialog's controls; reading the controls back
        // later would otherwise restore the old value.
        editor.UpdateData(FALSE);
        editor.m_nCursor = 3;
        SelectBlock(editor, kI10);
        ClickKind(editor, 0);
        EXPECT_EQ(Row(editor, 0), kBlank);
        // A click with no row, -1, must leave the screen unmodified as well.
        ClickKind(editor, -1);
        EXPECT_EQ(editor.m_bModified, 0);
    });
}

}  // namespace
