// The connection points of blocks decoded from the newer upload and the
// sources their records name.
#include "TransferDiagram.h"

#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "protocol/RelayFrame.h"
#include "view/upload/UploadDecoders.h"

#include <map>
#include <string>
#include <vector>

namespace {

class UploadPoints : public TransferDiagram {
protected:
    void SetUp() override
    {
        TransferDiagram::SetUp();
        // The list of names is global and outlives a test, so names left by an earlier one would
        // spoil the comparisons of the whole list.
        g_DecodedCoilNames.clear();
    }

    // The block, listed and pending as the upload leaves it, with its
    // points made from a reply of '0' bytes holding the texts.
    template <class Block = CItemBase>
    Block& Decoded(int type, const char* name, int pinCount, const std::map<int, std::string>& fields,
                   int mode = 0)
    {
        // The point count and the mode have to be set before the points are made, since the call
        // below gets only the reply and finds the block through the view's pending item.
        Block& block = Add<Block>(type, name);
        block.m_nPinCount = pinCount;
        block.m_nX = 100;
        block.m_nY = 200;
        // A plain CItemBase is handled without a mode: the assignment is discarded at compile time
        // and the mode argument has no effect.
        if constexpr (!std::is_same_v<Block, CItemBase>)
            block.m_nMode = mode;
        // Positions the test does not name hold '0', not a blank, so a test that wants an empty
        // source in a logic record has to write the blanks itself.
        m_reply.assign(RELAY_FRAME_BUFFER_SIZE, '0');
        for (const auto& [at, text] : fields)
            m_reply.replace(size_t(at), text.size(), text);
        m_view.m_pPendingItem = &block;
        m_view.m_Upload.CreateUploadedPoints(reinterpret_cast<const BYTE*>(m_reply.data()));
        m_view.m_pPendingItem = nullptr;
        return block;
    }

    struct Point {
        std::string label;
        int direction;
        std::string source;
    };
    std::vector<Point> PointsOf(const char* owner) const
    {
        std::vector<Point> points;
        for (const CPin& pin : m_view.m_Pins.m_pins) {
            // Filtering by owner keeps the points of other blocks in the same diagram out of the
            // result, so a test can decode several blocks one after another.
            if (pin.m_strOwner == owner)
                points.push_back({ pin.m_strLabel.str(), pin.m_nDirection, pin.m_strSource.str() });
        }
        return points;
    }
    // Sources of the inputs in point order. An input without a source stays in the list as an
    // empty string, so positions still match the inputs.
    std::vector<std::string> Sources(const char* owner) const
    {
        std::vector<std::string> sources;
        for (const Point& point : PointsOf(owner)) {
            if (point.direction == 0)
                sources.push_back(point.source);
        }
        return sources;
    }

    std::string m_reply;
};

// A braced list cannot stand as an operand of ==, which is why the tests spell out
// std::initializer_list and wrap the comparison in EXPECT_TRUE. The length counts too, so an extra
// input makes the comparison fail.
bool operator==(const std::vector<std::string>& a, std::initializer_list<const char*> b)
{
    return a == std::vector<std::string>(b.begin(), b.end());
}

TEST_F(UploadPoints, LogicInputsTakeTheNamesOfTheirRecord)
{
    // Names sit in cells of four characters from 13 on: "I01 ", "B002", "b003" and a blank one.
    // Padding is cut off and the case of the letters is kept. Four points are one output and three
    // inputs.
    Decoded(BlockType::And, "B001", 4, { { 13, "I01 B002b003    " } });
    const std::vector<Point> points = PointsOf("B001");
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].label, "0");
    EXPECT_EQ(points[0].direction, 1);
    EXPECT_EQ(points[3].label, "3");
    EXPECT_TRUE(Sources("B001") == (std::initializer_list<const char*> { "I01", "B002", "b003" }));

    // The middle cell is blank, so input 2 stays empty and M01 still goes to input 3.
    Decoded(BlockType::Or, "B004", 4, { { 13, "I02     M01 " } });
    EXPECT_TRUE(Sources("B004") == (std::initializer_list<const char*> { "I02", "", "M01" }));
    // Names of both blocks gather in reading order, and the blank cell adds none.
    EXPECT_EQ(g_DecodedCoilNames, (std::vector<CString> { "I01", "B002", "b003", "I02", "M01" }));
}

TEST_F(UploadPoints, ConstantsGoToTheSharedConstantBlocks)
{
    Decoded(BlockType::Output, "Q01", 2, { { 10, "HHH" } });
    Decoded(BlockType::Output, "Q02", 2, { { 10, "LLL" } });
    EXPECT_TRUE(Sources("Q01") == (std::initializer_list<const char*> { "High001" }));
    EXPECT_TRUE(Sources("Q02") == (std::initializer_list<const char*> { "Low001" }));
    // Constants are given as sources but must not enter the list of decoded names.
    EXPECT_TRUE(g_DecodedCoilNames.empty());
}

TEST_F(UploadPoints, TimerCounterComparatorAndRampInputs)
{
    // The six points are three outputs labelled 0 to 2 followed by three inputs labelled 1 to 3.
    // The digits "0150" at 31 are a value, so the third input has no source.
    Decoded<CTimer>(BlockType::Timer, "B001", 6, { { 15, "I01" }, { 23, "A01" }, { 31, "0150" } },
                    CTimer::kTwinFlashMode);
    const std::vector<Point> timer = PointsOf("B001");
    ASSERT_EQ(timer.size(), 6u);
    EXPECT_EQ(timer[2].label, "2");
    EXPECT_EQ(timer[2].direction, 1);
    EXPECT_EQ(timer[5].label, "3");
    EXPECT_TRUE(Sources("B001") == (std::initializer_list<const char*> { "I01", "A01", "" }));

    // In this mode input 1 is read from 21 instead of 15, and X12 there becomes the source HS-I12.
    Decoded<CCounter>(BlockType::Counter, "B002", 7, { { 20, "8" }, { 21, "X12" } }, CCounter::kIntervalMode);
    EXPECT_EQ(Sources("B002").front(), "HS-I12");
    // The counter without a preset (mode digit '0') keeps input 2 where the
    // download writes it.
    Decoded<CCounter>(BlockType::Counter, "B006", 6, { { 15, "I01" }, { 20, "0" }, { 21, "I02" }, { 25, "I03" } },
                      CCounter::kNoPresetMode);
    EXPECT_TRUE(Sources("B006") == (std::initializer_list<const char*> { "I01", "I02", "I03", "" }));

    // Mode 5 compares like mode 0: its three values may be wired.
    Decoded<CAnalogCompare>(BlockType::AnalogCompare, "B003", 5,
                            { { 15, "I03" }, { 22, "1A01" }, { 27, "1A02" }, { 32, "1A03" } },
                            CAnalogCompare::kZeroMode);
    EXPECT_TRUE(Sources("B003") == (std::initializer_list<const char*> { "I03", "A01", "A02", "A03" }));
    // Mode 6 has one input fewer: the text at 27 is passed over and the third input takes its
    // source from 32. The leading '1' of each value text is not part of the name.
    Decoded<CAnalogCompare>(BlockType::AnalogCompare, "B007", 4,
                            { { 15, "I04" }, { 22, "1A01" }, { 27, "1A02" }, { 32, "1A03" } }, 6);
    EXPECT_TRUE(Sources("B007") == (std::initializer_list<const char*> { "I04", "A01", "A03" }));

    // Both ramps get the same texts. With 12 points in mode 1 the last input is fed from 67, and
    // with 11 points in mode 2 it is fed from 61 and the text at 67 is not used. Nine inputs out
    // of 11 points leave two outputs.
    Decoded<CAR>(BlockType::Ramp, "B004", 12, { { 61, "1V01" }, { 67, "1AT02" } }, 1);
    EXPECT_EQ(Sources("B004").back(), "AT02");
    Decoded<CAR>(BlockType::Ramp, "B005", 11, { { 61, "1V01" }, { 67, "1AT02" } }, 2);
    EXPECT_EQ(Sources("B005").back(), "V01");
    EXPECT_EQ(Sources("B005").size(), 9u);
}

} // namespace
