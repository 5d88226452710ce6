// Every test of this program speaks the ladder editor's protocol, as the
// program does from start-up.
#include "protocol/CLadderRelayProtocol.h"

#include <gtest/gtest.h>

namespace {

class LadderProtocolEnvironment : public testing::Environment {
public:
    void SetUp() override { CLadderRelayProtocol::UseLadderProtocol(); }
};

const testing::Environment* const g_pEnvironment
    = testing::AddGlobalTestEnvironment(new LadderProtocolEnvironment);

} // namespace
