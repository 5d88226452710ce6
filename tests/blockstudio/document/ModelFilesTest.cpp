// Reading the model description and model type files, and the document's
// model record and allocation table that follow from them.
#include "blockstudio/models/ModelDirFixture.h"

#include "models/ModelFiles.h"

namespace {
std::vector<CString> ReadDescriptions(const CString& path)
{
    std::vector<CString> descriptions;
    EXPECT_TRUE(ReadModelDescriptions(path, descriptions));
    return descriptions;
}
} // namespace

using ModelFilesTest = ModelDirFixture;

TEST_F(ModelFilesTest, TotalSkipsTheBlankLineAndIndentationAfterIt)
{
    // The text from "first" to "k" is eleven lines, the full length of a description, so the
    // twelfth line, "not read", must be left out.
    WriteModelFile("TAMBLE.spe", "Total=1\n\n   first\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nnot read\n");
    const auto descriptions = ReadDescriptions(GetModelDescriptionPath());
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(descriptions[0], "first\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n");
}

TEST_F(ModelFilesTest, LongLinesAreCutAfterFortyTwoCharactersAndMissingLinesAreBlanks)
{
    // The line is three characters over the limit: it is cut after 42 with no newline added, and
    // the leftover "xxx" counts as a line of its own. With "second" that makes three of the eleven
    // lines, and each of the eight missing ones adds a single space without a newline.
    const std::string longLine(45, 'x');
    WriteModelFile("TAMBLE.spe", "Total=1\n" + longLine + "\nsecond\n");
    const auto descriptions = ReadDescriptions(GetModelDescriptionPath());
    ASSERT_EQ(descriptions.size(), 1u);
    // The cut line's rest is the second line; the file ends after the third.
    const std::string expected = std::string(42, 'x') + "xxx\n" + "second\n" + std::string(8, ' ');
    EXPECT_EQ(std::string(descriptions[0].c_str()), expected);
}

TEST_F(ModelFilesTest, TotalDecidesTheRecordsAndMissingRecordsRepeatTheLast)
{
    // Three records are written but only two are asked for, so THREE must not show up. ONE has an
    // L entry and TWO has none, which goes with the 250 and 0 expected in m_nMU.
    const std::string records = TypeRecord("ONE", {{"Input", 6}, {"L", 2}})
        + TypeRecord("TWO", {{"Input", 12}, {"Z", 0}}) + TypeRecord("THREE", {{"Input", 99}});
    WriteModelFile("TAMBLE.typ", records);
    std::vector<CModelType> models;
    ASSERT_TRUE(ReadModelTypes(GetModelTypePath(0), 2, TRUE, models));
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[1].m_strName, "TWO");
    EXPECT_EQ(models[1].m_nIndex, 1);
    EXPECT_EQ(models[0].m_nMU, 250);
    EXPECT_EQ(models[1].m_nMU, 0);

    WriteModelFile("TAMBLE2.typ", TypeRecord("ONLY", {{"Input", 8}, {"Analog input", 2}, {"L", 1}}));
    // The vector still holds the two models of the first read. A size of three afterwards shows
    // that reading replaces the contents, since adding to them would give five.
    ASSERT_TRUE(ReadModelTypes(GetModelTypePath(1), 3, FALSE, models));
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[2].m_strName, "ONLY");
    EXPECT_EQ(models[2].m_nInput, 8);
    EXPECT_EQ(models[2].m_nAnalogInput2, 2);
    EXPECT_EQ(models[2].m_nIndex, 2);
    EXPECT_EQ(models[2].m_nMU, 0);   // the second family has no MODBUS numbers
}

TEST_F(ModelFilesTest, TheCurrentRecordAlwaysHasTheFourKeys)
{
    WriteModelFile("TAMBLE.spe", Descriptions(1));
    WriteModelFile("TAMBLE.typ", TypeRecord("NOKEYS", {{"Input", 6}, {"Z", 0}}));
    MakeDocument();
    ASSERT_EQ(m_doc->m_nModelCount, 1);
    // The table entry shows the Z=0 of the file. The four keys appear once the record has become
    // the current one, and the allocation table then agrees with that record.
    EXPECT_EQ(m_doc->m_pModelTypes[0].m_nZ, 0);
    TakeModel(0);
    EXPECT_EQ(m_doc->m_pModel->m_nZ, 4);
    EXPECT_EQ(Family(CResourceTable::FAMILY_Z).GetSize(), 4);
}

TEST_F(ModelFilesTest, AProgramsModelIndexBeyondTheTableFallsBackToTheFirstModel)
{
    WriteModelFile("TAMBLE.spe", Descriptions(2));
    WriteModelFile("TAMBLE.typ", TypeRecord("A", {{"Input", 6}}) + TypeRecord("B", {{"Input", 12}}));
    MakeDocument();
    // Only indexes 0 and 1 exist here, so 5 stands for a program whose model the files do not
    // list.
    m_doc->m_nModelIndex = 5;
    m_doc->LoadModelTable();
    EXPECT_EQ(m_doc->m_nModelIndex, 0);
    EXPECT_EQ(m_doc->m_pModel->m_strName, "A");
    EXPECT_FALSE(m_doc->m_bUntitled);
}

TEST_F(ModelFilesTest, WithoutModelFilesNoProgramIsMade)
{
    // No model file has been written, so the message appears as soon as the document is made,
    // before any New or Open.
    MakeDocument();
    ASSERT_EQ(m_messages.size(), 1u);
    CString missing;
    missing.LoadString(62104);
    EXPECT_EQ(m_messages[0], missing);
    EXPECT_FALSE(m_doc->OnNewDocument());
    EXPECT_FALSE(m_doc->OnOpenDocument(m_strDir + "/program.tbk"));
}

TEST_F(ModelFilesTest, TheSuitesModelFilesAgreeWithTheModelCodes)
{
    UseSuiteModelFiles();
    MakeDocument();
    ASSERT_EQ(m_doc->m_nModelCount, 8);
    for (int index = 0; index < m_doc->m_nModelCount; ++index) {
        const CModelType& model = m_doc->m_pModelTypes[size_t(index)];
        const BYTE code = CTamblePCView::GetBrandModelCode(index);
        SCOPED_TRACE(model.m_strName.c_str());
        // Comparing two booleans checks the bit both ways: set for models with the feature, clear
        // for the others. Bit 0x08 below is checked one way only, so a model may lack high-speed
        // inputs without having it set.
        EXPECT_EQ((code & 0x10) != 0, model.m_nInput == 12);   // large units
        EXPECT_EQ((code & 0x40) != 0, model.m_nInput == 8);    // I09 and I0A
        EXPECT_EQ((code & 0x20) != 0, model.m_nL > 0);         // data link port
        if (code & 0x08) {
            EXPECT_EQ(model.m_nHighSpeedInput, 0);             // no fast counters
        }
    }
    EXPECT_EQ(CTamblePCView::GetBrandModelCode(8), 0);
}

// The ladder editor reads the same files with lines of at most 40
// characters and names of at most 19.
TEST_F(ModelFilesTest, TheSuitesModelFilesFitBothEditors)
{
    UseSuiteModelFiles();
    MakeDocument();
    for (int index = 0; index < m_doc->m_nModelCount; ++index) {
        EXPECT_LE(m_doc->m_pModelTypes[size_t(index)].m_strName.GetLength(), 19);
        const std::string description = m_doc->m_strModelDescriptions[size_t(index)].c_str();
        size_t start = 0;
        for (int line = 0; line < 11; ++line) {
            const size_t end = description.find('\n', start);
            // The test must stop here when no newline is found: npos plus one wraps to 0, and the
            // next search would start again at the top.
            ASSERT_NE(end, std::string::npos);
            EXPECT_LE(end - start, 40u) << description.substr(start, end - start);
            start = end + 1;
        }
        EXPECT_EQ(start, description.size());
    }
}

// A directory or a device where a model file should be reads as a missing
// file, never as an error the program does not catch.
TEST_F(ModelFilesTest, APathThatIsNoRegularFileReadsAsMissing)
{
    std::vector<CString> descriptions;
    std::vector<CModelType> models;
    // /dev/null can be opened and reads as empty, so a successful open is not enough to accept a
    // path.
    for (const char* path : {"/tmp", "/dev/null"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ReadModelDescriptions(path, descriptions));
        EXPECT_FALSE(ReadModelTypes(path, 1, TRUE, models));
    }
}
