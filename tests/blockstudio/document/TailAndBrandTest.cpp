// The rows a file may end before: the device data of a file that ends
// inside it, the tail groups each read only when the file goes on, and the
// brand word check on load.
#include "blockstudio/support/ProgramFileFixture.h"

#include "document/CTamblePCDoc.h"

#include <string>

namespace {

// An empty diagram of the version, with each group's end recorded.
struct TailFile {
    std::string bytes;
    size_t afterTableRows;   // end of row 22
    size_t afterDeviceData;  // end of row 23
    size_t afterGroup[6];    // end of tail group n (1 to 5)
};

TailFile MakeTailFile(const char* version, int language, int summerMode)
{
    FileBytes file = ProgramFileFixture::NewFileHead(std::string("Quav Ver:") + version);
    file.Int(0).Int(0).Int(0).Int(0);
    ProgramFileFixture::AppendNewTitleAndTableRows(file);
    TailFile tail{};
    tail.afterTableRows = file.Size();
    for (int i = 0; i < 40; ++i)
        file.Int(500 + i);
    tail.afterDeviceData = file.Size();
    file.Int(language).Int(2);
    tail.afterGroup[1] = file.Size();
    file.Int(7).Int(8).Int(9);
    tail.afterGroup[2] = file.Size();
    file.Int(0);
    tail.afterGroup[3] = file.Size();
    file.Int(summerMode).Int(21).Int(22).Int(23).Int(24).Int(25);
    tail.afterGroup[4] = file.Size();
    file.Int(6);
    tail.afterGroup[5] = file.Size();
    tail.bytes = file.bytes;
    return tail;
}

}  // namespace

using TailTest = ProgramFileFixture;

// A file above version 3.3 that ends before its device data holds the two
// language values where the data would start.
TEST_F(TailTest, FileEndingBeforeTheDeviceDataTakesTheLanguagesFromTheTable)
{
    const TailFile tail = MakeTailFile("3.31", 1, 0);
    Program program;
    program.view->m_nDeviceData[0] = 3;
    program.view->m_nDeviceData[1] = 4;
    ASSERT_TRUE(Load(program, tail.bytes.substr(0, tail.afterTableRows))) << m_strError;
    EXPECT_EQ(program.view->m_nPanelLanguage, 3);
    EXPECT_EQ(program.view->m_nPanelLanguageExtra, 4);
    EXPECT_EQ(program.view->m_nDeviceData[0], 0);
    EXPECT_EQ(program.view->m_nDeviceData[1], 1);

    // Not above 3.3: no device data, and the tail starts after row 22.
    const TailFile older = MakeTailFile("3.3", 1, 0);
    std::string withoutData = older.bytes.substr(0, older.afterTableRows) +
                              older.bytes.substr(older.afterDeviceData);
    Program program33;
    ASSERT_TRUE(Load(program33, withoutData)) << m_strError;
    EXPECT_EQ(program33.view->m_nDeviceData[0], 0);
    EXPECT_EQ(program33.view->m_SysSettings.m_nValues[5], 9);
}

// A file that ends inside its device data with a panel language of 0 in
// the first slot reads as language 1, as the tail would give, so its first
// save reopens unchanged.
TEST_F(TailTest, FileEndingInTheDeviceDataWithLanguageZeroReopensUnchanged)
{
    const TailFile tail = MakeTailFile("3.6", 1, 0);
    FileBytes cut;
    cut.bytes = tail.bytes.substr(0, tail.afterTableRows);
    cut.Int(0).Int(2);
    Program program;
    ASSERT_TRUE(Load(program, cut.bytes)) << m_strError;
    EXPECT_EQ(program.view->m_nPanelLanguage, 1);
    const std::string saved = Save(program);
    Program reopened;
    ASSERT_TRUE(Load(reopened, saved)) << m_strError;
    EXPECT_TRUE(Save(reopened) == saved);
}

TEST_F(TailTest, EachTailGroupIsReadOnlyWhenTheFileGoesOn)
{
    const TailFile tail = MakeTailFile("3.6", 0, 5);
    struct Cut {
        size_t end;
        int language;         // 0 from the file becomes 1 once group 1 is read
        int comboB;
        int modelFamily;
        int select;
    };
    const Cut cuts[] = {
        {tail.afterDeviceData, 9, 0, 0, 0},
        {tail.afterGroup[1], 1, 0, 0, 0},
        {tail.afterGroup[2], 1, 7, 0, 0},
        {tail.afterGroup[4], 1, 7, 0, 0},
        {tail.afterGroup[5], 1, 7, 0, 6},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.end);
        Program program;
        program.view->m_nPanelLanguage = 9;
        ASSERT_TRUE(Load(program, tail.bytes.substr(0, cut.end))) << m_strError;
        EXPECT_EQ(program.view->m_nDeviceData[39], 539);
        EXPECT_EQ(program.view->m_nPanelLanguage, cut.language);
        EXPECT_EQ(program.view->m_SysSettings.m_nValues[0], cut.comboB);
        EXPECT_EQ(program.doc->m_nModelFamily, cut.modelFamily);
        EXPECT_EQ(program.view->m_nPanelSetup[8], cut.select);
        // Summer-time mode 5 keeps no rule: the five values are dropped.
        EXPECT_EQ(program.view->m_SysSettings.m_nSummerTimeRule[2][0], 1);
    }
}

TEST_F(TailTest, FileEndingInsideAGroupIsRefusedAndChangesNothing)
{
    const TailFile tail = MakeTailFile("3.6", 2, 1);
    for (size_t end : {tail.afterGroup[1] + 4, tail.afterGroup[3] + 8, tail.afterDeviceData - 2}) {
        SCOPED_TRACE(end);
        Program program;
        program.view->m_nPanelLanguage = 9;
        EXPECT_FALSE(Load(program, tail.bytes.substr(0, end)));
        EXPECT_NE(m_strError.Find("ends too early"), -1) << m_strError.c_str();
        EXPECT_EQ(program.view->m_nPanelLanguage, 9);
        EXPECT_EQ(program.view->m_nPagesAcross, 1);
    }
}

TEST_F(TailTest, SummerTimeIsStoredWithTheRuleOfItsMode)
{
    struct Case {
        int mode;
        int firstValue;   // first of the five stored values
    };
    for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{2, 3}, Case{3, 1}, Case{4, 1}}) {
        SCOPED_TRACE(c.mode);
        Program program;
        program.view->m_SysSettings.m_nSummerTimeMode = c.mode;
        const std::string bytes = Save(program);
        int stored[2];
        memcpy(stored, bytes.data() + bytes.size() - 7 * 4, sizeof stored);
        EXPECT_EQ(stored[0], c.mode);
        EXPECT_EQ(stored[1], c.firstValue);
    }
}

using BrandTest = ProgramFileFixture;

TEST_F(BrandTest, UnknownBrandIsRefusedWithItsMessageAndTheNextOpenWorks)
{
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    const TailFile good = MakeTailFile("3.6", 1, 0);
    Program program;
    for (const char* header : {"Zzz Ver:3.6", "QuavVer:3.6", "quav Ver:3.6"}) {
        SCOPED_TRACE(header);
        FileBytes file = NewFileHead(header);
        file.bytes += good.bytes.substr(NewFileHead("Quav Ver:3.6").Size());
        const CString path = m_strDir + "/program.tbk";
        WriteBytes(path, file.bytes);
        program.view->m_nPanelLanguage = 9;
        EXPECT_FALSE(program.doc->OnOpenDocument(path));
        ASSERT_FALSE(m_backend.GetMessageBoxes().empty());
        EXPECT_EQ(m_backend.GetMessageBoxes().back().text, "QM5 type error!");
        EXPECT_TRUE(program.doc->m_bTypeOk);
        EXPECT_EQ(program.view->m_nPanelLanguage, 9);
    }
    const CString path = m_strDir + "/program.tbk";
    WriteBytes(path, good.bytes);
    EXPECT_TRUE(program.doc->OnOpenDocument(path));
    EXPECT_EQ(program.view->m_nPanelLanguage, 1);
}

// The stored index goes through the relay model code: the suite's brand
// keeps its indices, an index beyond its table is model 0, and a brand not
// known names no model of this edition.
TEST_F(BrandTest, ModelIndexIsMappedThroughTheModelCodes)
{
    Program program;
    EXPECT_EQ(program.doc->MapBrandModel("Quav", 1), 1);
    EXPECT_EQ(program.doc->MapBrandModel("Quav", 7), 7);
    EXPECT_EQ(program.doc->MapBrandModel("Quav", 8), 0);
    EXPECT_EQ(program.doc->MapBrandModel("Quav", -1), 0);
    EXPECT_EQ(program.doc->MapBrandModel("Zzz", 1), -1);
    EXPECT_EQ(program.doc->MapBrandModel("", 0), -1);
}
