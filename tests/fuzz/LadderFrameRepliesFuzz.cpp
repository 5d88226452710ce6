// The ladder editor's decoders of the relay's program frames: row blocks,
// element records, data registers, analog outputs, register values and user
// glyphs. The first input byte picks the decoder, the second the number it
// is given (a little beyond its range on both sides); the rest is the reply
// as received, in the buffer the exchange reads into. A decoder may write
// only the record, block or glyph it names, and nothing for a number outside
// its table.
#include "support/FuzzSupport.h"
#include "support/LadderFrameDecoders.h"

#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const auto grid = std::make_unique<CLadderGrid>();
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    const int length = int(std::min(size - 2, sizeof reply));
    std::memcpy(reply, data + 2, size_t(length));

    const auto& decoders = ladder_frames::Decoders();
    const size_t choice = data[0] % (decoders.size() + 1);
    if (choice == decoders.size()) {
        fuzz::Expect(ladder_frames::DecodesOnlyFourValues(reply, length), "register values stay in their four");
        return 0;
    }
    const ladder_frames::Decoder& decoder = decoders[choice];
    const int span = decoder.nLastNumber - decoder.nFirstNumber + 5;
    const int number = decoder.nFirstNumber - 2 + data[1] % span;
    ladder_frames::ProgramSnapshot before(*grid);
    fuzz::Expect(ladder_frames::DecodesWithinItsPart(decoder, reply, length, *grid, number, before),
                 "a decoder writes only what it names");
    return 0;
}
