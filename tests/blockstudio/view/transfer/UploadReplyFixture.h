#pragma once
// The tests that turn relay replies into blocks of a new program: replies
// built from their fields.
#include "blockstudio/support/NewProgramFixture.h"

#include "core/Types.h"
#include "protocol/RelayFrame.h"

#include <map>
#include <string>

class UploadReplyFixture : public NewProgramFixture {
protected:
    // A reply of fill bytes with the texts at their byte positions.
    static std::string FilledReply(const std::map<int, std::string>& fields, char fill)
    {
        std::string reply(RELAY_FRAME_BUFFER_SIZE, fill);
        for (const auto& [at, text] : fields)
            reply.replace(size_t(at), text.size(), text);
        return reply;
    }
    static const BYTE* Bytes(const std::string& reply) { return reinterpret_cast<const BYTE*>(reply.data()); }
};
