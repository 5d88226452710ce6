// Damaged and truncated program files: each fails with the archive's
// message and leaves the open program as it was, without reading or
// allocating past what the file holds.
#include "blockstudio/support/ProgramFileFixture.h"
#include "blockstudio/support/DiagramBlocks.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"

#include <cmath>

#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

// A small file whose sections each hold one record, with their offsets.
struct SmallFile {
    std::string bytes;
    size_t commentCount, commentText, blockCount, blockType, blockName, wireCount, pinCount,
        tableCount;
};

SmallFile MakeSmallFile()
{
    SmallFile small{};
    FileBytes file = ProgramFileFixture::NewFileHead("Quav Ver:3.6");
    small.commentCount = file.Size();
    file.Int(1).Int(10).Int(20);
    small.commentText = file.Size();
    file.Text("Pump").Int(0).Int(0).Int(50).Int(12).Int(0).Int(0).Int(1).Float(1.0f);
    small.blockCount = file.Size();
    file.Int(1).Int(1);
    small.blockType = file.Size();
    file.Int(2).Int(1).Float(1.0f).Int(60).Int(60);
    small.blockName = file.Size();
    file.Text("I01").Text("");
    small.wireCount = file.Size();
    file.Int(0);
    small.pinCount = file.Size();
    file.Int(1).Int(1).Text("I01").Text("0").Text("").Int(0).Int(1).Int(120).Int(90).Int(0).Int(0);
    file.Int(0);
    for (int i = 0; i < 6; ++i)
        file.Zeros(1000);
    file.Int(0);
    for (int i = 0; i < 4; ++i)
        file.Int(10).Int(0).Int(0);
    small.tableCount = file.Size();
    file.Int(0).Int(1);
    file.Zeros(40 * 4);
    file.Int(1).Int(0).Int(0).Int(3).Int(0).Int(0).Int(0).Zeros(5 * 4).Int(0);
    small.bytes = file.bytes;
    return small;
}

std::string Patched(const std::string& bytes, size_t offset, const std::string& patch)
{
    std::string damaged = bytes;
    damaged.replace(offset, patch.size(), patch);
    return damaged;
}

std::string IntBytes(int value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

// The program before a failed open: a block, a setting and a selection
// that the failed read must leave alone.
void MarkProgram(Program& program)
{
    program.view->m_Items.m_items.push_back(MakeFilledBlock(BlockType::And, 1));
    program.view->m_Items.m_nCount = 1;
    program.view->m_nProgramPassword = 0x4321;
}

void ExpectUnchanged(const Program& program)
{
    EXPECT_EQ(program.view->m_Items.m_nCount, 1);
    EXPECT_EQ(program.view->m_Items.m_items.size(), 1u);
    EXPECT_EQ(program.view->m_nProgramPassword, 0x4321);
    EXPECT_EQ(program.view->m_Pins.m_nCount, 0);
}

}  // namespace

using DamagedFileTest = ProgramFileFixture;

TEST_F(DamagedFileTest, DamagedRecordsAreRefusedWithAClearMessage)
{
    const SmallFile small = MakeSmallFile();
    {
        Program program;
        ASSERT_TRUE(Load(program, small.bytes)) << m_strError;
        ASSERT_EQ(program.view->m_Items.m_nCount, 1);
    }
    struct Corruption {
        const char* what;
        size_t offset;
        std::string patch;
        const char* message;   // part of the message
    };
    const Corruption corruptions[] = {
        {"negative comment count", small.commentCount, IntBytes(-1), "damaged"},
        {"comment count beyond the file", small.commentCount, IntBytes(1000), "damaged"},
        {"largest block count", small.blockCount, IntBytes(INT_MAX), "damaged"},
        {"negative block count", small.blockCount, IntBytes(INT_MIN), "damaged"},
        {"block type without a class", small.blockType, IntBytes(34), "damaged"},
        {"block type out of range", small.blockType, IntBytes(-7), "damaged"},
        {"wire count beyond the file", small.wireCount, IntBytes(200), "damaged"},
        {"pin count beyond the file", small.pinCount, IntBytes(0x10000000), "damaged"},
        {"table record count beyond the file", small.tableCount, IntBytes(500), "damaged"},
        {"text longer than the file", small.commentText, "\xFF\xFF\xFF\xFF\xFF\xFF\x7F", "ends too early"},
        {"name longer than the file", small.blockName, "\xFF\xF0\xFF", "ends too early"},
    };
    for (const Corruption& c : corruptions) {
        SCOPED_TRACE(c.what);
        Program program;
        MarkProgram(program);
        EXPECT_FALSE(Load(program, Patched(small.bytes, c.offset, c.patch)));
        EXPECT_NE(m_strError.Find(c.message), -1) << m_strError.c_str();
        ExpectUnchanged(program);
    }
}

// A ramp whose gain is no number would reach an integer conversion in the
// simulation: the file is refused like any damaged one.
TEST_F(DamagedFileTest, RampGainThatIsNoNumberIsRefused)
{
    for (const float gain : {std::nanf(""), HUGE_VALF}) {
        Program written;
        auto* ramp = static_cast<CAR*>(MakeFilledBlock(BlockType::Ramp, 0));
        ramp->m_fGain = gain;
        written.view->m_Items.m_items.push_back(ramp);
        written.view->m_Items.m_nCount = 1;
        const std::string bytes = Save(written);

        Program program;
        MarkProgram(program);
        EXPECT_FALSE(Load(program, bytes));
        EXPECT_NE(m_strError.Find("damaged"), -1) << m_strError.c_str();
        ExpectUnchanged(program);
    }
}

// Cut anywhere, a file either fails cleanly or, cut where its tail may
// end, is read whole.
TEST_F(DamagedFileTest, TruncatedFilesFailCleanly)
{
    Program full;
    FillProgram(*full.view);
    const std::string bytes = Save(full);
    // A file may end before any int of its device data and after any of its
    // tail groups.
    const size_t tailStart = bytes.size() - (2 + 3 + 1 + 6 + 1) * 4;
    const size_t deviceDataStart = tailStart - 40 * 4;
    std::set<size_t> possibleEnds;
    for (size_t end = deviceDataStart; end <= tailStart; end += 4)
        possibleEnds.insert(end);
    size_t groupEnd = tailStart;
    for (int groupInts : {2, 3, 1, 6})
        possibleEnds.insert(groupEnd += size_t(groupInts) * 4);
    // Every few bytes through the diagram sections, sparsely through the
    // titles, and byte by byte through the rows at the end. A failed read
    // leaves the program as it was, so the same one takes the next file.
    auto program = std::make_unique<Program>();
    MarkProgram(*program);
    const size_t rowsAtEnd = bytes.size() - 300;
    for (size_t end = 0; end < bytes.size(); end += (end < 4000 ? 3 : end < rowsAtEnd ? 61 : 1)) {
        SCOPED_TRACE(end);
        if (!Load(*program, bytes.substr(0, end))) {
            ExpectUnchanged(*program);
            continue;
        }
        EXPECT_EQ(possibleEnds.count(end), 1u);
        EXPECT_EQ(program->view->m_Items.m_nCount, kEveryBlockTypeCount);
        program = std::make_unique<Program>();
        MarkProgram(*program);
    }
}
