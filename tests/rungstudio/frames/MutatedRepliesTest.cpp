// Damaged relay replies fed to every decoder of the ladder's frames: each
// writes at most the record, block or glyph it names, and nothing for a
// number outside its table.
#include "FramesFixture.h"

#include "fuzz/support/LadderFrameDecoders.h"
#include "protocol/LadderCommandTable.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace frames_test;
using namespace ladder_frames;

using Reply = std::vector<BYTE>;

// Takes a well-formed reply for each decoder, damages it from a seeded generator and decodes it
// into a scrambled program, checking that just the named part changes. BaseReply lets the matching
// write build the reply out of FixtureProgram, or spells it out for the register block. Mutator
// then supplies the damage, the reply length and the record number, and DecodesWithinItsPart
// compares the grid with a snapshot. The seeds are fixed, so a failing reply number can be
// reproduced.
Reply FrameReply(const FrameBuffer& frame, int commandIndex)
{
    return Reply(frame.begin(), frame.begin() + LadderRequestLength(commandIndex));
}

// A program with something in every part the frames carry.
std::unique_ptr<CLadderGrid> FixtureProgram()
{
    auto grid = std::make_unique<CLadderGrid>();
    std::memcpy(grid->m_Text + 64, "I01\x03m0A-   \x0D\x07T05X02\x0D", 20);
    grid->m_Link[64 + 16 + 2] = 3;
    grid->m_CounterTable.Record(4)[1] = 0x82;
    grid->m_AddSubTable.Record(2)[4] = 0x80;
    grid->m_HmiScreens[2][5] = 0xFF;
    grid->m_HmiScreens[2][6] = 0;
    grid->m_UserGlyphs[7][3] = 0x5A;
    return grid;
}

// A well-formed reply for each decoder, made by the matching write.
Reply BaseReply(const Decoder& decoder, CLadderGrid& program)
{
    FrameBuffer frame = EmptyFrame();
    const std::string& name = decoder.name;
    // The two arrays are parallel: the kind at an index belongs to the decoder name at the same
    // index, so an entry must be added to both at the same place.
    const int kinds[] = {kKindTimer, kKindCounter, kKindCompare, kKindClock, kKindHmi, kKindPwm, kKindDataLink,
                         kKindShift, kKindAddSub, kKindMulDiv, kKindPid, kKindMux, kKindRamp, kKindModbus};
    const char* names[] = {"T", "C", "G", "R", "H", "P", "L", "S", "AS", "MD", "PI", "MX", "AR", "MU"};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        if (name == names[i]) {
            // Counter 4 and add-subtract 2 are records that FixtureProgram filled. The minimum
            // keeps the number inside a shorter table: a last number of 1 gives 1.
            const int number = std::min(decoder.nLastNumber, kinds[i] == kKindCounter ? 4 : 2);
            return FrameReply(frame, BuildElementWrite(frame.data(), program, kinds[i], number, 3.0f));
        }
    }
    if (name == "analog input") {
        Reply reply = FrameReply(frame, BuildAnalogInputWrite(frame.data(), program, 3));
        // The write has one character more than the reply wanted here. Dropping the one at 7, with
        // STX at 0, moves everything after it forward one place.
        reply.erase(reply.begin() + 7);
        return reply;
    }
    if (name == "LR")
        return FrameReply(frame, BuildRowBlockWrite(frame.data(), program.m_Text, 0, 2));
    if (name == "lR")
        return FrameReply(frame, BuildRowBlockWrite(frame.data(), program.m_Text, 1, 2));
    if (name == "LR older")
        return FrameReply(frame, BuildOldRowBlockWrite(frame.data(), program.m_Text, 2));
    if (name == "PRAQ")
        return FrameReply(frame, BuildAnalogOutputsWrite(frame.data(), program));
    if (name == "UR")
        return FrameReply(frame, BuildUserGlyphWrite(frame.data(), program, 7));
    // "PRDR": sixteen values after the repeated start and count.
    std::string reply = "\x02#01APRDR0110";
    // Values 0, 3, 6 and so on name a register, the others are constants. Each takes seven
    // characters, so the reply has 13 + 16 * 7 + 3 = 128.
    for (int i = 0; i < kDataRegistersPerBlock; ++i)
        reply += i % 3 ? "0-1A2B3" : "1DRF000";
    reply += "00\x03";
    return Reply(reply.begin(), reply.end());
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_Random(seed) {}

    // One to four characters replaced, and now and then a reply cut short
    // or read past its end.
    Reply Damage(const Reply& base, int& length)
    {
        // The buffer has full size and is random throughout, so a length beyond the base reply
        // reads noise that is still inside the vector.
        Reply reply(RELAY_FRAME_BUFFER_SIZE);
        for (BYTE& b : reply)
            b = BYTE(m_Random());
        std::copy(base.begin(), base.end(), reply.begin());
        const int changes = 1 + int(m_Random() % 4);
        // Positions may repeat, so fewer characters than drawn can change. The base must not be
        // empty, because its size is the divisor.
        for (int i = 0; i < changes; ++i)
            reply[m_Random() % base.size()] = Character();
        length = int(base.size());
        // One draw in ten cuts the reply anywhere from 0 to its full length, one takes any length
        // up to the whole buffer, and the other eight keep the true length.
        const unsigned cut = m_Random() % 10;
        if (cut == 0)
            length = int(m_Random() % (base.size() + 1));
        else if (cut == 1)
            length = int(m_Random() % (RELAY_FRAME_BUFFER_SIZE + 1));
        return reply;
    }

    int Number(const Decoder& decoder)
    {
        // About one number in ten lies just outside the table: for a table of 1 to 31 that is 0 or
        // 32.
        if (m_Random() % 10 == 0)
            return m_Random() % 2 ? decoder.nFirstNumber - 1 : decoder.nLastNumber + 1;
        return decoder.nFirstNumber + int(m_Random() % unsigned(decoder.nLastNumber - decoder.nFirstNumber + 1));
    }

    void Scramble(CLadderGrid& grid)
    {
        for (const Span& part : ProgramParts(grid))
            for (BYTE* at = const_cast<BYTE*>(part.begin); at != part.end; ++at)
                *at = BYTE(m_Random());
    }

private:
    BYTE Character()
    {
        // Two draws in three take a character that frames are made of, so that damage often still
        // looks like a field and gets further into the decoder.
        static const BYTE palette[] = {0, ' ', '0', '1', '7', '8', '9', 'A', 'F', 'a', 'I', 'L', 'M', 'N',
                                       '-', 0x03, 0x0D, 0xFF};
        return m_Random() % 3 == 0 ? BYTE(m_Random()) : palette[m_Random() % std::size(palette)];
    }

    std::mt19937 m_Random;
};

class MutatedReplies : public FramesTest {};

TEST_F(MutatedReplies, DecodersWriteOnlyWhatTheyName)
{
    constexpr int kRepliesPerDecoder = 500;
    auto program = FixtureProgram();
    auto grid = std::make_unique<CLadderGrid>();
    unsigned seed = 83;
    for (const Decoder& decoder : Decoders()) {
        SCOPED_TRACE(decoder.name);
        const Reply base = BaseReply(decoder, *program);
        ASSERT_GT(base.size(), 9u);
        Mutator mutator(seed++);
        mutator.Scramble(*grid);
        // The snapshot must follow Scramble, or the noise itself would count as a change made by
        // the decoder.
        ProgramSnapshot before(*grid);
        for (int i = 0; i < kRepliesPerDecoder; ++i) {
            int length = 0;
            const Reply reply = mutator.Damage(base, length);
            const int number = mutator.Number(decoder);
            ASSERT_TRUE(DecodesWithinItsPart(decoder, reply.data(), length, *grid, number, before))
                << "reply " << i << ", number " << number;
        }
    }
}

TEST_F(MutatedReplies, RegisterValuesStayInTheirFour)
{
    const int values[4] = {-123, 123456, 0, 99999};
    FrameBuffer frame = EmptyFrame();
    const Reply base = FrameReply(frame, BuildRegisterValuesWrite(frame.data(), 0xD0, values));
    // The write frame stands in for the reply, as its values sit where the decoder looks for them.
    Mutator mutator(830);
    for (int i = 0; i < 500; ++i) {
        int length = 0;
        const Reply reply = mutator.Damage(base, length);
        ASSERT_TRUE(DecodesOnlyFourValues(reply.data(), length)) << i;
    }
}

} // namespace
