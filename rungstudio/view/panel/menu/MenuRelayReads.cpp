// What the system and analog settings pages read from a linked relay
// before they open. Each exchange reports its own failure.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/panel/menu/PanelExchange.h"

#include "frames/ElementFrames.h"
#include "grid/LadderRelaySettings.h"
#include "protocol/CLadderRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"
#include "toolwindows/TransferProgress.h"

#include <algorithm>

using namespace PanelExchange;

namespace {

const int kStationPos = 7;
const int kSrFirstDigitPos = 9;
const int kSrmFirstDigitPos = 8;
const int kXrFirstDigitPos = 7;
const int kSrUValuePos = 12;
const int kAnalogRecords = 8;
const int kOldAnalogRecords = 4;
const char kSelectorU = 'U';

// The view's transfer bar, where the view has one, counts the records read.
void SetReadProgressRange(CQM5LADDERView& v, int count)
{
    if (v.m_pProgressDlg)
        v.m_pProgressDlg->m_Progress.SetRange32(0, count);
}

void SetReadProgress(CQM5LADDERView& v, int record)
{
    if (v.m_pProgressDlg)
        SetTransferProgressPosition(*v.m_pProgressDlg, record);
}

} // namespace

// IR, SR, SRM, XR, and SR 'U' above firmware 3.7: each value kept only from
// an accepted reply, a refused one not stopping the others.
void CLadderRelayPanel::ReadSystemSettings()
{
    CQM5LADDERView& v = m_view;
    CLadderRelaySettings settings(v);
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[kReplyLength];
    CRelayProtocol::BuildReadId(request);
    if (Accepted(request, LADDER_CMD_READ_ID, reply) && v.GetDocument())
        v.GetDocument()->m_nStationNo = 10 * DigitAt(reply, kStationPos) + DigitAt(reply, kStationPos + 1);
    CRelayProtocol::BuildSystemRead(request);
    if (Accepted(request, LADDER_CMD_SYSTEM_READ, reply)) {
        settings.MarkerClear() = DigitAt(reply, kSrFirstDigitPos);
        settings.SwSetting3() = DigitAt(reply, kSrFirstDigitPos + 1);
        settings.SwSetting4() = DigitAt(reply, kSrFirstDigitPos + 2);
        settings.SwSetting5() = DigitAt(reply, kSrFirstDigitPos + 3);
    }
    CRelayProtocol::BuildSystemReadM(request);
    if (Accepted(request, LADDER_CMD_SYSTEM_READ_M, reply)) {
        settings.SwmSetting1() = DigitAt(reply, kSrmFirstDigitPos);
        settings.SwmSetting2() = DigitAt(reply, kSrmFirstDigitPos + 1);
        settings.SwmSetting3() = DigitAt(reply, kSrmFirstDigitPos + 2);
        v.m_nRowFormat = DigitAt(reply, kSrmFirstDigitPos + 3);
        v.SetProgramFormat();
        settings.SwmValue() = 10 * DigitAt(reply, kSrmFirstDigitPos + 4) + DigitAt(reply, kSrmFirstDigitPos + 5);
        settings.SignedValues() = DigitAt(reply, kSrmFirstDigitPos + 6);
    }
    CRelayProtocol::BuildXRead(request);
    if (Accepted(request, LADDER_CMD_X_READ, reply)) {
        settings.XwSelector() = DigitAt(reply, kXrFirstDigitPos);
        const int option = DigitAt(reply, kXrFirstDigitPos + 1);
        settings.SetXwBits(option % 2, option / 2);
        v.m_bKeysAsInputs = option / 2;
    }
    if (!LinkedFirmware(v).IsAbove(3.7))
        return;
    CRelayProtocol::BuildSystemReadArg(request, kSelectorU);
    if (Accepted(request, LADDER_CMD_SYSTEM_READ_U, reply))
        v.m_nSrUValue = 16 * HexAt(reply, kSrUValuePos) + HexAt(reply, kSrUValuePos + 1);
}

// AR 1 to 8 (1 to 4 up to firmware 1.6, the others then taking the relay's
// defaults); false at the first refusal, the records read before it kept.
bool CLadderRelayPanel::ReadAnalogSettings()
{
    CQM5LADDERView& v = m_view;
    const int count = LinkedFirmware(v).IsAbove(1.6) ? kAnalogRecords : kOldAnalogRecords;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[kReplyLength];
    SetReadProgressRange(v, count);
    for (int j = 1; j <= count; ++j) {
        SetReadProgress(v, j);
        const int command = BuildAnalogInputRead(request, j);
        if (!Accepted(request, command, reply))
            return false;
        DecodeAnalogInputReply(reply, kReplyLength, v, j);
    }
    const BYTE defaults[5] = {0, 0, 0x10, 0, 0};
    for (int j = count + 1; j <= kAnalogRecords; ++j)
        std::copy(defaults + 1, defaults + 5, v.m_AnalogInTable.Record(j) + 1);
    return true;
}
