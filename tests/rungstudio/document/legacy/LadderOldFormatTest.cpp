// Program files of the older relay generation: read in their layout and
// converted to the current one.
#include "rungstudio/support/LadderDocFixture.h"

#include "grid/CLadderGrid.h"

#include <cstring>
#include <string>

namespace {

std::string Counted(const std::string& text)
{
    return std::string(1, char(text.size())) + text;
}

// A version 22 file: one row of a contact, a wire, an empty cell and a
// timer coil; a comparator of kinds 'A' and 'T'; two HMI fields; the third
// M slot comment; nothing after the program information texts.
std::string OldFile()
{
    std::string file = "RungStudio V22";
    file += std::string("\x94\x00\xB0\xB0\xB0\xB0\x00" "000", 10);
    file += std::string("\x05\x06", 2);
    std::string text(2400, ' ');
    text.replace(0, 12, "X5----   \x07T3");
    for (char c : text) {
        file += c;
        file += '\0';
    }
    file += std::string(800, '\0');
    std::string records(15 * 71, '\0');
    records[21 + 6] = 'A';
    records[21 + 7] = 'T';
    file += records;
    file += std::string(56, '\0');
    std::string screens(15 * 48, ' ');
    screens.replace(0, 4, "\xF2T5x");
    screens.replace(12, 3, "\xF0M3");
    file += screens;
    // Slot groups in file order: I, X, Q, Y (44 slots), then M.
    for (int slot = 0; slot < 44 + 2; ++slot)
        file += Counted("");
    file += Counted("pump");
    for (int slot = 0; slot < 12 + 15 * 5 + 1 + 8; ++slot)
        file += Counted("");
    file += std::string(3200 + 8, '\0');
    return file;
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
