#pragma once
// The tests that turn relay replies into blocks: a started application
// with a new program's view, and replies built from their fields.
#include "blockstudio/support/AppFixture.h"

#include "core/Types.h"
#include "protocol/RelayFrame.h"
#include "view/CTamblePCView.h"

#include <map>
#include <string>

class UploadReplyFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_view = NewProgram();
        ASSERT_NE(m_view, nullptr);
    }

    // A reply of fill bytes with the texts at their byte positions.
    static std::string FilledReply(const std::map<int, std::string>& fields, char fill)
    {
        std::string reply(RELAY_FRAME_BUFFER_SIZE, fill);
        for (const auto& [at, text] : fields)
            reply.replace(size_t(at), text.size(), text);
        return reply;
    }
    static const BYTE* Bytes(const std::string& reply) { return reinterpret_cast<const BYTE*>(reply.data()); }

    CTamblePCView* m_view = nullptr;
};
