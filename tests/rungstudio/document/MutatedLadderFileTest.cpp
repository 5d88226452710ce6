// Ladder program files with flipped bytes and large counts written over or
// slipped into them: each is read whole or refused with a message, and the
// program already open stays as it was. Under the sanitizers this also
// shows that no damaged file reads or writes out of bounds or makes the
// reader allocate what the file cannot hold.
#include "rungstudio/support/LadderDocFixture.h"
#include "support/Mutations.h"

#include "grid/CLadderGrid.h"
#include "LadderFileLayout.h"

#include <cstring>
#include <string>

namespace {
const uint32_t kSeed = 20261213;
} // namespace

class MutatedLadderFileTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        UseSuiteModelFiles();
        MakeDocument();
        CLadderGrid& grid = *m_doc->GetProgram();
        std::memcpy(grid.m_Text + 12, "\x07T01", 4);
        grid.m_pElemNotes->AddList(8)->SetText(0, "delay");
        std::strcpy(grid.m_CommentText[0][0], "comment");
        grid.m_TableRecords.resize(2);
        grid.m_TableRecords[1].m_strText2 = "text";
        m_bytes = Save();
        ASSERT_FALSE(m_bytes.empty());
    }
    // Each input is opened beside the open program; a refusal shows one
    // message, and the open program saves to the same bytes afterwards.
    void ExpectEachReadWholeOrRefused(const std::vector<std::string>& inputs)
    {
        std::unique_ptr<OwnedDoc> open = std::move(m_doc);
        for (size_t i = 0; i < inputs.size(); ++i) {
            const size_t boxes = m_backend.GetMessageBoxes().size();
            if (!Load(inputs[i]))
                EXPECT_GT(m_backend.GetMessageBoxes().size(), boxes) << "input " << i;
        }
        m_doc = std::move(open);
        EXPECT_EQ(Save(), m_bytes);
    }
    std::string m_bytes;
};

// The comment store, the counted texts and the table records hold the
// counts and lengths; most of the damage goes there.
TEST_F(MutatedLadderFileTest, DamagedTextSectionsAreReadWholeOrRefused)
{
    const std::string head = m_bytes.substr(0, kCommentStore);
    const std::string rest = m_bytes.substr(kCommentStore);
    mutations::Mutator<std::string> mutator(kSeed);
    std::vector<std::string> inputs;
    for (int i = 0; i < 300; ++i)
        inputs.push_back(head + mutator.Next(rest));
    ExpectEachReadWholeOrRefused(inputs);
}

TEST_F(MutatedLadderFileTest, DamageAnywhereIsReadWholeOrRefused)
{
    mutations::Mutator<std::string> mutator(kSeed + 1);
    std::vector<std::string> inputs;
    for (int i = 0; i < 200; ++i)
        inputs.push_back(mutator.Next(m_bytes));
    ExpectEachReadWholeOrRefused(inputs);
}
