// BlockStudio's upload record decoders, newer and older: a "DR", "OR" or
// "PR" reply in the zeroed buffer the upload reads into gives a block, an
// operand, or nothing. The first
// byte picks the decoder and the operand family; with its top bit set the
// reply gets a correct checksum and ETX at its end, as the replies the
// upload decodes have passed the transaction's check.
#include "support/FbdProgram.h"

#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "view/upload/CUploadOldRecords.h"
#include "view/upload/CUploadRecords.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const char kFamilies[] = {'Q', 'Y', 'M', 'N', 'H', 'L', 'P', 'S'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::SetUpFbdResourcesOnce();
    CHeadlessBackend backend;
    backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    const size_t length = std::min(size - 1, sizeof reply);
    std::memcpy(reply, data + 1, length);
    if ((data[0] & 0x80) && length >= 3)
        CRelayProtocol::FinishFrame(reply, int(length));

    fuzz::FbdProgram program;
    CTamblePCView& view = *program.view;
    const char family = kFamilies[(data[0] >> 3) % std::size(kFamilies)];
    bool dataError = false;
    int setting = 0;
    std::unique_ptr<CItemBase> block;
    // What is decoded is the reader's to judge; the promise checked here is
    // that no reply makes it read or write past the buffer or fail.
    switch (data[0] & 7) {
    case 0: block = CUploadRecords(view).DecodeBlock(reply, dataError); break;
    case 1: block = CUploadRecords(view).DecodeCoil(reply, family); break;
    case 2: block = CUploadRecords(view).DecodeAnalogOutput(reply, setting); break;
    case 3: block = CUploadOldRecords(view).DecodeBlock(reply, dataError); break;
    default: block = CUploadOldRecords(view).DecodeCoil(reply, family); break;
    }
    return 0;
}
