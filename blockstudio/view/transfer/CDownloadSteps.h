#pragma once
// What the downloads for older and newer firmware do alike: one frame
// buffer, frames finished at the request length of their command index and
// exchanged through the link's checked transaction, progress steps over a
// list of items, the editable characters, and the closing frames (station
// ID, analog input settings, password) with the end message and the offer
// to run the relay again.
#include "core/CString.h"
#include "core/Types.h"
#include "protocol/RelayFrame.h"

#include <deque>
#include <functional>

class CDownloadHost;
class CItemBase;
class CTamblePCView;

// What a download needs to know of the linked relay and the program's
// relay settings.
struct DownloadRelay {
    float firmware = 3.0f;        // version of the linked relay
    CString firmwareText = "3.0"; // the relay's version text (a digit, a point, a digit)
    int station = 0;              // the document's station ID
    int swmDigits = 0;            // SWM setting f: nonzero sends preset registers with their digits
    BOOL stoppedForWrite = FALSE; // Write stopped the running relay
};

class CDownloadSteps {
public:
    static constexpr int kFirstCharacter = 5; // the relay's number of the first editable character

protected:
    CDownloadSteps(CTamblePCView& view, CDownloadHost& host, const DownloadRelay& relay);
    ~CDownloadSteps() = default;

    // The progress window at the start, shown when the diagram has items.
    void BeginProgress();
    // The function blocks that hasRecord picks, in list order, under the
    // progress text for blocks, each by sendBlock.
    BOOL SendBlocks(const std::function<bool(int type)>& hasRecord,
                    const std::function<BOOL(const CItemBase& block)>& sendBlock);
    // One progress step: each item encoded (its command index, 0 for none)
    // and sent.
    BOOL SendEach(const std::deque<const CItemBase*>& items, UINT progressText,
                  const std::function<int(const CItemBase& item)>& encode);
    // The coils and block outputs family by family (Q, M, N, Y, L, H, P,
    // S), each item by the encoder.
    BOOL SendOperandFamilies(const std::function<int(const CItemBase& item)>& encode);
    // The first count editable characters, one frame each.
    BOOL SendCharacters(int count, int commandIndex);
    // Station ID, analog input settings and password, then the end; FALSE
    // when the password frame failed.
    BOOL SendClosingFrames();
    // Message and FALSE for a block of a mode that relays before version
    // text 2.1 do not know.
    BOOL RefusedBeforeVersion21(const CItemBase& block);
    // Finishes the frame at the request length of the index and exchanges it.
    BOOL Send(int commandIndex);
    // The frame buffer filled with '0' and its first bytes: header and letters.
    void StartFrame(const char* letters);
    double VersionText() const;

    CTamblePCView& m_View;
    CDownloadHost& m_Host;
    DownloadRelay m_Relay;
    BYTE m_Frame[256];
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE];

private:
    BOOL SendAnalogSettings();
    void Finish(BOOL stationTaken, BOOL analogTaken);
};

// The items of the list whose type the test wants, in list order.
std::deque<const CItemBase*> ItemsOfTypes(const CTamblePCView& view,
                                          const std::function<bool(int type)>& wanted);
