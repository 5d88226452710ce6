// Program files of the older relay generation: read in their layout and
// converted to the current one.
#include "rungstudio/support/LadderDocFixture.h"

#include "grid/CLadderGrid.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string Counted(const std::string& text)
{
    return std::string(1, char(text.size())) + text;
}

// A version 22 file of model code 0x14, relay settings 2 and 4 of 5 and 6,
// the first old row (the others empty), records 1 to 15, the P01 block and the HMI screens as
// given, and one slot comment (the third M slot); nothing after the program
// information texts.
std::string OldFile(const std::string& firstRow, const std::string& records, const std::string& pwm,
                    const std::string& screens, const std::string& thirdMSlot)
{
    std::string file = "RungStudio V22";
    file += std::string("\x94\x00\xB0\xB0\xB0\xB0\x00" "000", 10);
    file += std::string("\x05\x06", 2);
    // Empty rows: three contact cells with no connector, an empty coil.
    std::string text;
    for (int row = 0; row < 200; ++row)
        text += std::string("  \0  \0  \0   ", 12);
    text.replace(0, firstRow.size(), firstRow);
    for (char c : text) {
        file += c;
        file += '\0';
    }
    file += std::string(800, '\0');
    file += records;
    file += pwm;
    file += screens;
    // Slot groups in file order: I, X, Q, Y (44 slots), then M.
    for (int slot = 0; slot < 44 + 2; ++slot)
        file += Counted("");
    file += Counted(thirdMSlot);
    for (int slot = 0; slot < 12 + 15 * 5 + 1 + 8; ++slot)
        file += Counted("");
    file += std::string(3200 + 8, '\0');
    return file;
}

// One row of a contact, a wire, an empty cell and a timer coil; a
// comparator of kinds 'A' and 'T'; two HMI fields; an M slot comment.
std::string OldFile()
{
    std::string records(15 * 71, '\0');
    records[21 + 6] = 'A';
    records[21 + 7] = 'T';
    std::string screens(15 * 48, ' ');
    screens.replace(0, 4, "\xF2T5x");
    screens.replace(12, 3, "\xF0M3");
    return OldFile("X5----   \x07T3", records, std::string(56, '\0'), screens, "pump");
}

} // namespace

class LadderOldFormatTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        UseSuiteModelFiles();
    }
    CLadderGrid& Grid() { return *m_doc->GetProgram(); }
};

TEST_F(LadderOldFormatTest, OldProgramIsConvertedToTheCurrentLayout)
{
    ASSERT_TRUE(Load(OldFile()));
    CLadderGrid& grid = Grid();
    EXPECT_EQ(std::string(grid.m_Text, 16), "X05-----    \x07T03");
    EXPECT_EQ(grid.m_CompareTable.Record(1)[6], 0xF3);
    EXPECT_EQ(grid.m_CompareTable.Record(1)[7], 0xF4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(grid.m_HmiScreens[0]), 4), "\xF2T05");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(grid.m_HmiScreens[0] + 16), 4), "\xF0M03");
    EXPECT_EQ(std::string(grid.m_pElemNotes->GetComment("M03")), "pump");
    // Settings 2 and 4 come from the file; the optional ones keep their defaults.
    EXPECT_EQ(grid.m_RelaySettings[1], 5);
    EXPECT_EQ(grid.m_RelaySettings[3], 6);
    EXPECT_EQ(grid.m_RelaySettings[5], 1);
    EXPECT_EQ(grid.m_RelaySettings[6], 0);
    EXPECT_TRUE(grid.m_TableRecords.empty());
    EXPECT_EQ(m_doc->m_nModelCode, 0x14);
    // Saved again, it takes the current header.
    EXPECT_EQ(Save().substr(0, 14), "RungStudio V28");
}

TEST_F(LadderOldFormatTest, OptionalSectionsAreReadWhenPresent)
{
    std::string file = OldFile();
    file += std::string("\x07\x08\x09", 3);
    file += std::string("\x0A\x0B", 2);
    file += Counted("key one") + Counted("") + Counted("") + Counted("");
    file += std::string(40 * 32, '\x5A');
    file += std::string("\x00\x00\x00\x00", 4);
    ASSERT_TRUE(Load(file));
    CLadderGrid& grid = Grid();
    EXPECT_EQ(grid.m_RelaySettings[6], 7);
    EXPECT_EQ(grid.m_RelaySettings[0], 11);
    EXPECT_EQ(std::string(grid.m_pElemNotes->GetComment("Z01")), "key one");
    EXPECT_EQ(grid.m_UserGlyphs[39][31], 0x5A);
    EXPECT_EQ(grid.m_UserGlyphs[40][0], 0);
}

TEST_F(LadderOldFormatTest, TruncatedOldFilesAreRefused)
{
    const std::string file = OldFile();
    for (size_t length : {size_t(20), size_t(2000), size_t(9000), size_t(7500), file.size() - 5}) {
        const size_t boxes = m_backend.GetMessageBoxes().size();
        EXPECT_FALSE(Load(file.substr(0, length))) << length;
        EXPECT_EQ(m_backend.GetMessageBoxes().size(), boxes + 1) << length;
    }
}

namespace {

const size_t kOldRecordGroup = 71;
// Places of the kinds in a group of records of one number.
const size_t kOldTimer = 0;
const size_t kOldCounter = 10;
const size_t kOldCompare = 21;
const size_t kOldLink = 51;

// Records 1 to 15 of a grid in the order an old file keeps them, the values
// an old file holds as characters (the comparators' inputs and kinds, the
// data links' numbers) written back as characters.
std::string OldRecordsOf(CLadderGrid& grid)
{
    std::string records;
    for (int number = 1; number <= 15; ++number) {
        const std::string group = std::string(reinterpret_cast<char*>(grid.m_TimerTable.Record(number)), 10)
            + std::string(reinterpret_cast<char*>(grid.m_CounterTable.Record(number)), 10)
            + char(grid.m_CounterExtra[number - 1])
            + std::string(reinterpret_cast<char*>(grid.m_CompareTable.Record(number)), 10)
            + std::string(reinterpret_cast<char*>(grid.m_RtcTable.Record(number)), 10)
            + std::string(reinterpret_cast<char*>(grid.m_HmiTable.Record(number)), 10)
            + std::string(reinterpret_cast<char*>(grid.m_LinkTable.Record(number)), 10)
            + std::string(reinterpret_cast<char*>(grid.m_AnalogInTable.Record(number)), 10);
        records += group;
    }
    for (size_t group = 0; group < 15; ++group) {
        char* compare = &records[group * kOldRecordGroup + kOldCompare];
        compare[4] = char('0' + compare[4]);
        compare[5] = char('0' + compare[5]);
        compare[6] = compare[7] = 'A';
        char* link = &records[group * kOldRecordGroup + kOldLink];
        link[3] = char('0' + link[3]);
    }
    return records;
}

size_t FirstDifference(const std::string& a, const std::string& b)
{
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return mismatch.first == a.end() && mismatch.second == b.end() ? std::string::npos
                                                                   : size_t(mismatch.first - a.begin());
}

} // namespace

// A timer's or counter's source left at "no source" (a blank or 'o') stays
// so; any other source character becomes its number, and a counter whose
// mode nibble is 8 keeps both bytes. The converted program saves as the
// current file of the same program, byte for byte.
TEST_F(LadderOldFormatTest, ConvertedProgramSavesAsTheSameCurrentFile)
{
    const struct {
        size_t kind;
        int number;
        int byte;
        char old;
        BYTE converted;
    } sources[] = {
        {kOldTimer, 2, 5, '7', 7},      {kOldTimer, 3, 5, ' ', ' '},    {kOldCounter, 2, 5, '3', 3},
        {kOldCounter, 2, 7, 'A', 0x0A}, {kOldCounter, 3, 5, '5', 5},    {kOldCounter, 4, 5, ' ', ' '},
        {kOldCounter, 4, 7, ' ', ' '},  {kOldCounter, 5, 1, '\x85', 0x85}, {kOldCounter, 5, 5, '3', '3'},
        {kOldCounter, 5, 7, '4', '4'},
    };
    // The program as it must be saved: the converted sources; every other
    // timer and counter at its defaults, "no source" included.
    MakeDocument();
    CLadderGrid& expected = Grid();
    m_doc->m_nModelCode = 0x14;
    expected.m_RelaySettings[1] = 5;
    expected.m_RelaySettings[3] = 6;
    for (const auto& source : sources) {
        BYTE* record = source.kind == kOldTimer ? expected.m_TimerTable.Record(source.number)
                                                : expected.m_CounterTable.Record(source.number);
        record[source.byte] = source.converted;
    }
    ASSERT_EQ(expected.m_CounterTable.Record(1)[5], 'o');
    ASSERT_EQ(expected.m_CounterTable.Record(1)[7], 'o');
    const std::string expectedFile = Save();
    ASSERT_FALSE(expectedFile.empty());

    std::string records = OldRecordsOf(expected);
    for (const auto& source : sources)
        records[size_t(source.number - 1) * kOldRecordGroup + source.kind + size_t(source.byte)] = source.old;
    std::string pwm(reinterpret_cast<char*>(expected.m_PwmTable.Record(1)), 56);
    pwm[1] = char(pwm[1] - 0x10);

    ASSERT_TRUE(Load(OldFile("", records, pwm, std::string(15 * 48, ' '), "")));
    const std::string converted = Save();
    EXPECT_EQ(converted.size(), expectedFile.size());
    const size_t difference = FirstDifference(converted, expectedFile);
    EXPECT_EQ(difference, std::string::npos) << "first different byte at " << difference << ": "
        << (difference < converted.size() ? int(BYTE(converted[difference])) : -1) << " for "
        << (difference < expectedFile.size() ? int(BYTE(expectedFile[difference])) : -1);
}
