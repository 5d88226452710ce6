// Program files with flipped bytes and large counts written over or slipped
// into them: each is read whole or refused with a message, and a refused
// file leaves the open program as it was. Under the sanitizers this also
// shows that no damaged file reads or writes out of bounds, leaks, or makes
// the reader allocate what the file cannot hold.
#include "blockstudio/support/DiagramBlocks.h"
#include "blockstudio/support/MutatedProgramFixture.h"
#include "support/Mutations.h"

#include <string>
#include <vector>

namespace {

const uint32_t kSeed = 20261212;

}  // namespace

class MutatedFileTest : public MutatedProgramFixture {
protected:
    void SetUp() override
    {
        MutatedProgramFixture::SetUp();
        Program full;
        FillProgram(*full.view);
        m_bytes = Save(full);
        m_header = full.doc->m_strHeader.c_str();
    }

    std::string m_bytes;   // a program with every block type
    std::string m_header;
};

// The diagram sections lie between the user characters and the first
// title; they hold the counts and texts, so most of the damage goes there.
TEST_F(MutatedFileTest, DamagedDiagramSectionsAreReadWholeOrRefused)
{
    const size_t diagramStart = NewFileHead(m_header).Size();
    const size_t diagramEnd = m_bytes.find(std::string(1000, 't')) - 4;
    ASSERT_LT(diagramStart, diagramEnd);
    const std::string head = m_bytes.substr(0, diagramStart);
    const std::string diagram = m_bytes.substr(diagramStart, diagramEnd - diagramStart);
    const std::string rest = m_bytes.substr(diagramEnd);

    mutations::Mutator<std::string> mutator(kSeed);
    std::vector<std::string> inputs;
    for (int i = 0; i < 500; ++i)
        inputs.push_back(head + mutator.Next(diagram) + rest);
    ExpectEachReadWholeOrRefused(inputs);
}

TEST_F(MutatedFileTest, DamageAnywhereIsReadWholeOrRefused)
{
    mutations::Mutator<std::string> mutator(kSeed + 1);
    std::vector<std::string> inputs;
    for (int i = 0; i < 300; ++i)
        inputs.push_back(mutator.Next(m_bytes));
    ExpectEachReadWholeOrRefused(inputs);
}

// A header of another version makes the reader take the current records in
// the forms of that version, which must not read them out of bounds either.
TEST_F(MutatedFileTest, RecordsUnderAnotherVersionAreReadWholeOrRefused)
{
    const std::string body = m_bytes.substr(FileBytes().Text(m_header).Size());
    mutations::Mutator<std::string> mutator(kSeed + 2);
    std::vector<std::string> inputs;
    for (const char* version : {"0.1", "1.0", "1.5", "1.6", "2.5", "2.6", "3.0", "3.1", "3.2", "3.3",
                                "3.4", "3.5", "9.9", "x"}) {
        const std::string header = FileBytes().Text(std::string("Quav Ver:") + version).bytes;
        inputs.push_back(header + body);
        for (int i = 0; i < 15; ++i)
            inputs.push_back(header + mutator.Next(body));
    }
    ExpectEachReadWholeOrRefused(inputs);
}
