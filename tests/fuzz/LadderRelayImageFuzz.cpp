// The ladder editor's reads of a relay's whole program into a relay image:
// the program read of newer firmware, which hands a whole image over to the
// program here, and the compare's read, which lays the image beside it. The
// relay answers each exchange with the next piece of the input as its data.
// The first byte picks the read, the row layout, the model, the firmware
// text and whether the relay falls silent at the exchange the second byte
// names. A read either ends with a program that saves and opens again to
// the same file, or leaves the program here as it was; the compare never
// changes it.
#include "support/FuzzSupport.h"
#include "support/LadderFrameDecoders.h"
#include "support/LadderFuzzProgram.h"
#include "support/ScriptedRelay.h"

#include <iterator>
#include <string>

namespace {

const int kModels[] = {0x00, 0x04, 0x08, 0x10, 0x20, 0x24, 0x34, 0x74};

struct Choice {
    bool compare;
    int rowFormat;
    int modelCode;
    const char* firmware;
    int silentFrom;
};

Choice ChoiceOf(uint8_t flags, uint8_t silentAt)
{
    return {(flags & 0x01) != 0, (flags >> 1) & 1, kModels[(flags >> 2) % std::size(kModels)],
            (flags & 0x20) ? "1.6" : "3.2",
            (flags & 0x40) ? int(silentAt) * 2 : fuzz::ScriptedRelay::kNeverSilent};
}

void CheckReadProgram(fuzz::LadderFuzzProgram& program)
{
    CQM5LADDERView& view = program.View();
    const int rowFormat = view.m_nRowFormat;
    ladder_frames::ProgramSnapshot before(view);
    if (!view.ReadProgramNew()) {
        fuzz::Expect(before.FirstChangeOutside({}) == nullptr && view.m_nRowFormat == rowFormat,
                     "a read that stopped leaves the program as it was");
        return;
    }
    const std::string saved = program.Save("read.rng");
    view.m_nRowFormat = 0;
    view.SetProgramFormat();
    fuzz::LadderFuzzProgram again;
    fuzz::Expect(again.OnOpenDocument((fuzz::ScratchDir() + "/read.rng").c_str()), "a program read opens");
    fuzz::Expect(again.Save("again.rng") == saved, "a program read opens to the same program");
}

void CheckCompare(CQM5LADDERView& view)
{
    ladder_frames::ProgramSnapshot before(view);
    view.CompareWithRelay();
    fuzz::Expect(before.FirstChangeOutside({}) == nullptr, "the compare leaves the program as it was");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    fuzz::SetUpLadderOnce();
    const Choice choice = ChoiceOf(data[0], data[1]);
    fuzz::QuietBackend backend;
    fuzz::LadderFuzzProgram program;
    CQM5LADDERView& view = program.ViewInWindow();
    // The model as the Link command takes it from the relay's code.
    view.SetModelFromCode(choice.modelCode, FALSE);
    program.m_nStationNo = 1;
    view.m_byModelCode = BYTE(program.m_nModelCode);
    view.InitElementTables();
    view.m_nRowFormat = choice.rowFormat;
    view.SetProgramFormat();
    view.m_bLinked = TRUE;
    view.m_fFirmwareVersion = 3.2f;
    view.m_strFirmware = choice.firmware;
    g_nStationNumber = 1;
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_bSearchIdOnFailure = 0;

    fuzz::ScriptedRelay relay(data + 2, size - 2, choice.silentFrom);
    const fuzz::RelayInPlace inPlace(relay, &view.m_LinkedView);
    if (choice.compare)
        CheckCompare(view);
    else
        CheckReadProgram(program);
    return 0;
}
