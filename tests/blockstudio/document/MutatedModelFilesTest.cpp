// The suite's model files with flipped bytes, cuts and huge numbers: each
// is read into records whose counts a resource table can be built from,
// and into a bounded list of descriptions.
#include "models/CModelType.h"
#include "models/CResourceTable.h"
#include "models/ModelFiles.h"
#include "support/Mutations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const uint32_t kModelSeed = 31;
const int kModelsInTypeFile = 8;

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text with one of its numbers (chosen by the mutator) replaced by a
// value no relay has.
std::string WithHugeNumber(const std::string& text, mutations::Mutator<std::string>& mutator)
{
    static const char* const kHuge[] = {"2147483647", "4294967295", "32768", "-1", "99999999999"};
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) && (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))
            starts.push_back(i);
    }
    const size_t start = starts[mutator.Below(starts.size())];
    size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(0, start) + kHuge[mutator.Below(std::size(kHuge))] + text.substr(end);
}

std::vector<std::string> Damaged(const std::string& text, uint32_t seed)
{
    mutations::Mutator<std::string> mutator(seed);
    std::vector<std::string> inputs = mutations::Truncations(text, 5);
    for (int i = 0; i < 400; ++i)
        inputs.push_back(mutator.Next(text));
    for (int i = 0; i < 400; ++i)
        inputs.push_back(WithHugeNumber(text, mutator));
    return inputs;
}

class MutatedModelFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "models-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    CString Write(const std::string& text) const
    {
        const std::string path = m_dir + "/model.txt";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path.c_str();
    }

    std::string m_dir;
};

TEST_F(MutatedModelFilesTest, DamagedTypeFilesGiveCountsARelayCanHave)
{
    const std::string original = ReadText(SUITE_BIN_DIR "/TAMBLE.typ");
    std::vector<CModelType> originalModels;
    ASSERT_TRUE(ReadModelTypes(Write(original), kModelsInTypeFile, TRUE, originalModels));
    const std::vector<std::string> inputs = Damaged(original, kModelSeed);
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::vector<CModelType> models;
        ASSERT_TRUE(ReadModelTypes(Write(inputs[i]), kModelsInTypeFile, TRUE, models));
        ASSERT_EQ(models.size(), size_t(kModelsInTypeFile));
        const CModelType* firstChanged = nullptr;
        for (size_t m = 0; m < models.size(); ++m) {
            for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family) {
                const int count = CResourceTable::GetModelCount(models[m], family);
                ASSERT_TRUE(count >= 0 && count <= kMaxOperandCount)
                    << "input " << i << " family " << family << " count " << count;
                if (!firstChanged && count != CResourceTable::GetModelCount(originalModels[m], family))
                    firstChanged = &models[m];
            }
        }
        // What the document does with a model: its allocation table (the
        // records after a damaged one mostly repeat it).
        if (firstChanged)
            CResourceTable table(CResourceSizes::FromModel(*firstChanged));
    }
}

// A count no relay can have ends the records at that entry: the first
// record keeps what it read before it, and the rest repeat it.
TEST_F(MutatedModelFilesTest, HugeCountEndsTheRecords)
{
    std::string text = ReadText(SUITE_BIN_DIR "/TAMBLE.typ");
    const size_t links = text.find("\nL=0\n");
    ASSERT_NE(links, std::string::npos);
    text.replace(links, 5, "\nL=2147483647\n");
    std::vector<CModelType> models;
    ASSERT_TRUE(ReadModelTypes(Write(text), kModelsInTypeFile, TRUE, models));
    ASSERT_EQ(models.size(), size_t(kModelsInTypeFile));
    for (const CModelType& model : models) {
        EXPECT_EQ(model.m_strName, "TR-06D");
        EXPECT_EQ(model.m_nInput, 6);
        EXPECT_EQ(model.m_nY, 0);
        EXPECT_EQ(model.m_nL, 0);
        EXPECT_EQ(model.m_nH, 0);   // after the damaged entry: not read
        EXPECT_EQ(model.m_nDR, 0);
    }
}

TEST_F(MutatedModelFilesTest, DamagedDescriptionFilesGiveBoundedDescriptions)
{
    const std::vector<std::string> inputs = Damaged(ReadText(SUITE_BIN_DIR "/TAMBLE.spe"), kModelSeed + 1);
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::vector<CString> descriptions;
        ASSERT_TRUE(ReadModelDescriptions(Write(inputs[i]), descriptions));
        ASSERT_LE(descriptions.size(), size_t(kMaxModels)) << "input " << i;
        for (const CString& description : descriptions)
            ASSERT_LE(description.GetLength(), kDescriptionLines * kDescriptionLineLength) << "input " << i;
    }
}

}  // namespace
