#pragma once
// The download of a diagram into a relay of firmware 2.5 or lower. Such a
// relay knows function blocks by "B" and two digits, so the names are
// shortened for the time of the download and turned back by the document's
// conversion of old programs afterwards, whatever the outcome. In between,
// one frame at a time in the older layouts: block records, the operand
// families, the 40 editable characters, then the station ID, the analog
// input settings and the password as in every download. A failed exchange
// ends it at once; what was sent stays in the relay.
#include "view/transfer/CDownloadSteps.h"

class CTamblePCDoc;

class COldProgramDownload : private CDownloadSteps {
public:
    static constexpr int kCharacterCount = 40;

    COldProgramDownload(CTamblePCView& view, CTamblePCDoc& document, CDownloadHost& host,
                        const DownloadRelay& relay);
    // Shortens the names, sends the program and turns the names back;
    // FALSE when the download ended early.
    BOOL Run();

private:
    // --- The sequence (OldProgramDownload.cpp) ---
    BOOL WriteProgram();
    BOOL SendBlock(const CItemBase& block);

    // --- The operand frames (OldOperandFrames.cpp) ---
    // Encodes the "OW" frame of the operand item; its command index, 0 for
    // an item of no operand family.
    int EncodeOperand(const CItemBase& item);
    int EncodeDataLink(const CItemBase& item);
    int EncodeTextScreen(const CItemBase& item);
    int EncodePwm(const CItemBase& item);
    int EncodeShift(const CItemBase& item);
    // Bytes 7-9 the name, blanks up to the byte last, then the inputs of
    // the frame's command index.
    void WriteOperandHead(const CItemBase& item, int lastBlank, int commandIndex);

    CTamblePCDoc& m_Document;
};
