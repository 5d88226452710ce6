// Old-layout program files with flipped bytes, cuts and large counts: each
// is read whole or refused with a message, and a refused file leaves the
// open program as it was.
#include "blocks/BlockTypes.h"
#include "blockstudio/support/MutatedProgramFixture.h"
#include "support/Mutations.h"

#include <string>
#include <vector>

namespace {

const uint32_t kSeed = 1606;

// An old file with a block of each class whose old record differs from the
// current one, two wires and their connection points. The early variant
// ("0.1") adds a third text to every block and a value to every point.
struct OldFileBuilder {
    FileBytes file;
    bool early;

    void Common(int type, const char* name, const char* label = "")
    {
        file.Int(1).Int(type).Int(2).Float(1.0f).Int(60).Int(60).Text(name).Text(label);
        if (early)
            file.Text("x");
    }
    void Pin(int direction, const char* owner, const char* source, int number, int sourcePin)
    {
        file.Int(direction).Text(owner).Text("1").Text(source).Int(source[0] != '\0').Int(number);
        file.Int(90).Int(60).Int(direction).Int(sourcePin);
        if (early)
            file.Int(9);
    }
    void Blocks()
    {
        file.Int(10);
        Common(BlockType::Input, "I01");
        Common(BlockType::Hmi, "H01");
        file.Int(1);
        const std::string line = "\xF2I05 \xF0T1\xF2""A1 \xF2T1 .";
        for (int k = 0; k < 48; ++k)
            file.Byte(uint8_t(line[size_t(k) % line.size()])).Int(1000 + k);
        Common(BlockType::Shift, "S01");
        file.Int(2).Int(4);
        Common(BlockType::DataRegister, "B09");
        file.Int(77);
        Common(BlockType::AddSubtract, "B10");
        file.Int(21).Int(22).Int(23);
        Common(BlockType::Pid, "B11");
        for (int i = 0; i < 7; ++i)
            file.Int(40 + i);
        Common(BlockType::Multiplexer, "B13");
        file.Int(51).Int(52).Int(53).Int(54);
        Common(BlockType::Ramp, "B06");
        file.Int(11).Int(12).Int(13).Int(14).Int(15).Float(2.5f).Int(16);
        Common(BlockType::SplitPoint, "B04", "B03/2");
        file.Int(0);
        Common(BlockType::Pwm, "P01");
        for (int i = 0; i < 16; ++i)
            file.Int(100 + i);
    }
    void WiresAndPins()
    {
        file.Int(2);
        file.Text("B10").Int(2).Text("I01").Int(1).Int(100).Int(60).Int(180).Int(60);
        file.Text("B11").Int(4).Text("B10").Int(3).Int(280).Int(60).Int(380).Int(60);
        file.Int(4);
        Pin(1, "I01", "", 1, 0);
        Pin(0, "B10", "I01", 2, 1);
        Pin(1, "B10", "", 3, 0);
        Pin(0, "B11", "B10", 4, 3);
    }
};

std::string OldFileOfVersion(const std::string& version)
{
    OldFileBuilder builder{ProgramFileFixture::NewFileHead("Quav Ver:" + version), version == "0.1"};
    FileBytes& file = builder.file;
    file.Int(1).Int(10).Int(20).Text("Old pump").Int(0).Int(0).Int(50).Int(12);
    file.Int(0).Int(0).Int(1).Float(1.0f);
    builder.Blocks();
    builder.WiresAndPins();
    if (!builder.early) {
        file.Int(1);
        for (const char* title : {"Plant", "", "", "", "", "Old"})
            file.Fixed(title, 1000);
        file.Int(1);
        for (int i = 4; i < 8; ++i)
            file.Int(20 + i).Int(i).Int(1);
    }
    return file.bytes;
}

// The bytes from the comment section to the end of the connection points:
// the damage goes there, past the settings and before the titles.
std::vector<std::string> Damaged(const std::string& version, size_t diagramEnd, uint32_t seed, int count)
{
    const std::string bytes = OldFileOfVersion(version);
    const size_t start = ProgramFileFixture::NewFileHead("Quav Ver:" + version).Size();
    const std::string head = bytes.substr(0, start);
    const std::string diagram = bytes.substr(start, diagramEnd - start);
    const std::string rest = bytes.substr(diagramEnd);
    mutations::Mutator<std::string> mutator(seed);
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i)
        inputs.push_back(head + mutator.Next(diagram) + rest);
    return inputs;
}

}  // namespace

using MutatedOldFileTest = MutatedProgramFixture;

TEST_F(MutatedOldFileTest, DamagedOldFilesAreReadWholeOrRefused)
{
    const std::string bytes = OldFileOfVersion("1.6");
    {
        Program program;
        ASSERT_TRUE(Load(program, bytes)) << m_strError;
        ASSERT_EQ(program.view->m_Items.m_nCount, 10);
    }
    const size_t titles = bytes.size() - (4 + 6 * 1000 + 4 + 4 * 3 * 4);
    ExpectEachReadWholeOrRefused(Damaged("1.6", titles, kSeed, 500));
}

TEST_F(MutatedOldFileTest, DamagedEarlyFilesAreReadWholeOrRefused)
{
    const std::string bytes = OldFileOfVersion("0.1");
    {
        Program program;
        ASSERT_TRUE(Load(program, bytes)) << m_strError;
        ASSERT_EQ(program.view->m_Items.m_nCount, 10);
    }
    ExpectEachReadWholeOrRefused(Damaged("0.1", bytes.size(), kSeed + 1, 400));
}

TEST_F(MutatedOldFileTest, OldFileCutAnywhereFailsCleanly)
{
    const std::string bytes = OldFileOfVersion("1.6");
    ExpectEachReadWholeOrRefused(mutations::Truncations(bytes.substr(0, bytes.size() - 6000), 1));
}
