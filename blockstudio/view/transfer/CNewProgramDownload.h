#pragma once
// The download of a diagram into a relay of newer firmware: one frame at a
// time, each encoded just before it is sent through the link's checked
// exchange, in the relay's order: block records, data registers, analog
// outputs, the operand families, "EW", the editable characters, the station
// ID, the analog input settings and the password. A failed exchange ends
// it at once; what was sent stays in the relay.
#include "core/CString.h"
#include "core/Types.h"
#include "protocol/RelayFrame.h"

#include <deque>
#include <functional>

class CDownloadHost;
class CItemBase;
class CTamblePCView;

// What the download needs to know of the linked relay and the program's
// relay settings.
struct NewDownloadRelay {
    float firmware = 3.0f;        // version of the linked relay
    CString firmwareText = "3.0"; // the relay's version text (a digit, a point, a digit)
    int station = 0;              // the document's station ID
    int swmDigits = 0;            // SWM setting f: nonzero sends preset registers with their digits
    BOOL stoppedForWrite = FALSE; // Write stopped the running relay
};

class CNewProgramDownload {
public:
    static constexpr int kCharacterCount = 60;
    static constexpr int kFirstCharacter = 5;   // the relay's number of the first one

    CNewProgramDownload(CTamblePCView& view, CDownloadHost& host, const NewDownloadRelay& relay);
    // Sends the whole program; FALSE when it ended early.
    BOOL Run();

private:
    // --- The sequence (NewProgramDownload.cpp) ---
    BOOL SendBlocks();
    BOOL SendBlock(const CItemBase& block);
    BOOL SendRegisters(int first, bool signRule);
    BOOL SendAnalogOutputs();
    BOOL SendOperandFamilies();
    // One progress step: each item encoded (its command index) and sent.
    BOOL SendEach(const std::deque<const CItemBase*>& items, UINT progressText,
                  const std::function<int(const CItemBase& item)>& encode);
    BOOL SendCharacters();
    BOOL SendAnalogSettings();
    void Finish(BOOL stationTaken, BOOL analogTaken);
    // Finishes the frame at the request length of the index and exchanges it.
    BOOL Send(int commandIndex);
    // The frame buffer filled with '0' and its first bytes: header and letters.
    void StartFrame(const char* letters);
    double VersionText() const;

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

    CTamblePCView& m_View;
    CDownloadHost& m_Host;
    NewDownloadRelay m_Relay;
    BYTE m_Frame[256];
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE];
};
