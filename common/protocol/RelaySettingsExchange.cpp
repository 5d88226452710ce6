// The clock and system-settings exchanges over the editor's link: each runs
// its frames through the transaction and stops at the first failure, which
// the transaction has already reported.
#include "protocol/CRelayProtocol.h"

#include "link/CLinkedView.h"
#include "link/CRelayTransaction.h"
#include "protocol/RelayFrameWriter.h"
#include "protocol/RelayReply.h"

namespace {

// The linked view's settings go out with the clock only from this firmware on.
constexpr float kSettingsWithClockAbove = 2.5f;

// Sends the view's settings as the last step of WriteClock. Nothing goes out without a linked
// view, while it is monitoring, or at firmware 2.5 and below; the comparison is strict, so exactly
// 2.5 is left out.
void WriteSettingsOfLinkedView()
{
    const CLinkedView* view = g_LinkPort.GetLinkedView();
    if (!view || view->GetFirmwareVersion() <= kSettingsWithClockAbove || view->IsMonitoring())
        return;
    int settings[CLinkedView::SYSTEM_SETTING_COUNT];
    view->GetSystemSettings(settings);
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemWriteN(request, settings);
    CRelayProtocol::SendAndCheck(request, BuilderIndexes().nSystemWriteN, reply);
}
} // namespace

void CRelayProtocol::WriteClock()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    BuildReadId(request);
    int station = 0;
    if (!CRelayProtocol::Exchange(request, BuilderIndexes().nReadId, reply)
        || !CRelayReply::DecodeStationId(reply, RELAY_FRAME_BUFFER_SIZE, station))
        return;
    // Set only after the reply has decoded, so a failed read keeps the former station number and
    // no clock frame is sent.
    g_nStationNumber = station;
    BuildClockWrite(request);
    if (!CRelayProtocol::Exchange(request, BuilderIndexes().nClockWrite, reply))
        return;
    // Reached only when the relay has answered the clock write; a failure here does not undo the
    // clock.
    WriteSettingsOfLinkedView();
}

void CRelayProtocol::ReadClock()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    BuildClockRead(request);
    if (CRelayProtocol::Exchange(request, BuilderIndexes().nClockRead, reply))
        StoreClockReply(reply, RELAY_FRAME_BUFFER_SIZE);
}

CLinkedView* CRelayProtocol::ReadSystemSettingsN()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    BuildSystemReadN(request);
    if (!CRelayProtocol::Exchange(request, BuilderIndexes().nSystemReadN, reply))
        return nullptr;
    CLinkedView* view = g_LinkPort.GetLinkedView();
    if (!view)
        return nullptr;
    int settings[CLinkedView::SYSTEM_SETTING_COUNT];
    // The array starts from the view's current values because StoreSystemSettingsN overwrites only
    // the settings marked as read back whose digits decode. Setting 12 can change, for example,
    // while setting 2 goes back to the view as it was.
    view->GetSystemSettings(settings);
    if (StoreSystemSettingsN(reply, RELAY_FRAME_BUFFER_SIZE, settings))
        view->SetSystemSettings(settings);
    // The view is returned even when the reply was not accepted and its settings stayed as they
    // were; null means a failed exchange or no linked view.
    return view;
}
