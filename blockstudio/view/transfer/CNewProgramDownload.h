#pragma once
// The download of a diagram into a relay of newer firmware: one frame at a
// time, each encoded just before it is sent through the link's checked
// exchange, in the relay's order: block records, data registers, analog
// outputs, the operand families, "EW", the editable characters, the station
// ID, the analog input settings and the password. A failed exchange ends
// it at once; what was sent stays in the relay.
#include "view/transfer/CDownloadSteps.h"

#include <deque>

class CNewProgramDownload : private CDownloadSteps {
public:
    static constexpr int kCharacterCount = 60;

    CNewProgramDownload(CTamblePCView& view, CDownloadHost& host, const DownloadRelay& relay);
    // Sends the whole program; FALSE when it ended early.
    BOOL Run();

private:
    // --- The sequence (NewProgramDownload.cpp) ---
    BOOL SendBlock(const CItemBase& block);
    BOOL SendRegisters(int first, bool signRule);
    BOOL SendAnalogOutputs();

    // --- The operand frames (NewOperandFrames.cpp) ---
    // Encodes the "OW" record of the operand item; its command index, 0 for
    // an item of no operand family.
    int EncodeOperand(const CItemBase& item);
    int EncodeCoil(const CItemBase& item);
    int EncodeDataLink(const CItemBase& item);
    int EncodeTextScreen(const CItemBase& item);
    int EncodePwm(const CItemBase& item);
    int EncodeShift(const CItemBase& item);
    void EncodeAnalogOutput(const CItemBase& item);
    // Bytes 7-9 the name, then blanks up to the byte last.
    void WriteOperandHead(const CItemBase& item, int lastBlank);
};
