// The parameter write of one element's setting to the linked relay; the
// exchange reports its own failure and the program keeps the setting.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

#include "frames/ParameterWriteFrames.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"

void CLadderRelayPanel::SendParameterWrite(char kind, int n)
{
    CQM5LADDERView& v = m_view;
    if (!v.m_bLinked)
        return;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    const int command = BuildParameterWrite(request, v, kind, n);
    if (command == 0)
        return;
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::SendAndCheck(request, command, reply);
}
