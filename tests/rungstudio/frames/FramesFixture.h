#pragma once
// What the frame tests share: requests addressed to station 01 with brand
// 'A', frame buffers that show a write past the frame's length, and the
// frames as text.
#include "frames/LadderRequest.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace frames_test {

// Bytes a builder must leave alone past its frame.
constexpr BYTE kUntouched = 0xEE;

using FrameBuffer = std::array<BYTE, RELAY_FRAME_BUFFER_SIZE>;

inline FrameBuffer EmptyFrame()
{
    FrameBuffer frame;
    frame.fill(kUntouched);
    return frame;
}

// The frame's first `length` bytes as text.
inline std::string Text(const FrameBuffer& frame, int length)
{
    return std::string(reinterpret_cast<const char*>(frame.data()), size_t(length));
}

// STX, the body and ETX.
inline std::string Framed(const std::string& body)
{
    return "\x02" + body + "\x03";
}

// The builder wrote exactly the request length of the index: a closed frame
// there, nothing after it.
inline void ExpectExactLength(const FrameBuffer& frame, int commandIndex)
{
    const int length = LadderRequestLength(commandIndex);
    ASSERT_GT(length, 0);
    EXPECT_EQ(frame[0], RELAY_STX);
    EXPECT_EQ(frame[size_t(length - 1)], RELAY_ETX);
    EXPECT_TRUE(CRelayProtocol::ChecksumMatches(frame.data(), length));
    EXPECT_EQ(frame[size_t(length)], kUntouched) << "written past the frame";
}

class FramesTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_nStationNumber = 1;
        g_strBrandCode = "A";
    }
    void TearDown() override
    {
        g_nStationNumber = 0;
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    }
};

} // namespace frames_test
