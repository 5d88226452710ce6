// Comment stores with flipped bytes, cuts and large counts: each is read
// with its entries in order, or refused with the archive's exception while
// the store keeps what it held before.
#include "comments/CElemNote.h"
#include "support/Mutations.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const uint32_t kSeed = 4242;

class MutatedElemNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mutatednote-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string Path() const { return m_dir + "/notes.bin"; }

    // A store of three lists, one of them empty, with short and long texts.
    std::string ValidStore() const
    {
        CElemNote notes;
        notes.AddList(1)->SetText(0, "Start button");
        notes.FindList(1)->SetText(9, std::string(300, 'w').c_str());
        notes.AddList(8);
        CElemNoteList* registers = notes.AddList(26);
        for (int key = 0; key < 6; ++key)
            registers->SetText(key, ("R" + std::to_string(key)).c_str());
        {
            CFile file(Path().c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            notes.SaveToArchive(ar);
            ar.Close();
            file.Close();
        }
        std::ifstream in(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Reads the bytes into a store that already holds one list; a refused
    // store must still hold just that list. TRUE when it was refused.
    bool ExpectReadOrRefused(const std::string& bytes, size_t index) const
    {
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;
        CElemNote notes;
        notes.AddList(4)->SetText(2, "Pump");
        try {
            CFile file(Path().c_str(), CFile::modeRead);
            CArchive ar(&file, CArchive::load);
            notes.LoadFromArchive(ar);
        } catch (const CArchiveException&) {
            EXPECT_EQ(notes.m_lists.size(), 1u) << "input " << index;
            EXPECT_EQ(notes.GetComment("Q03"), "Pump") << "input " << index;
            return true;
        }
        for (const auto& list : notes.m_lists)
            ExpectWellFormed(*list, index);
        return false;
    }

    static void ExpectWellFormed(const CElemNoteList& list, size_t index)
    {
        for (size_t i = 0; i < list.m_entries.size(); ++i) {
            const CElemNoteEntry& entry = list.m_entries[i];
            EXPECT_FALSE(entry.m_strText.IsEmpty()) << "input " << index;
            EXPECT_LE(entry.m_strText.GetLength(), CElemNoteList::kMaxTextLength) << "input " << index;
            if (i > 0) {
                EXPECT_LT(list.m_entries[i - 1].m_nKey, entry.m_nKey) << "input " << index;
            }
        }
    }

    std::string m_dir;
};

TEST_F(MutatedElemNoteTest, DamagedStoresAreReadOrRefused)
{
    const std::string store = ValidStore();
    mutations::Mutator<std::string> mutator(kSeed);
    for (size_t i = 0; i < 1500; ++i)
        ExpectReadOrRefused(mutator.Next(store), i);
}

TEST_F(MutatedElemNoteTest, StoreCutAnywhereIsRefused)
{
    const std::vector<std::string> cuts = mutations::Truncations(ValidStore());
    for (size_t i = 0; i < cuts.size(); ++i)
        EXPECT_TRUE(ExpectReadOrRefused(cuts[i], i)) << "cut at " << i;
}

}  // namespace
