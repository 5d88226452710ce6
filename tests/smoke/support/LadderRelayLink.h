#pragma once
// A ladder program's view linked to a relay's port as the Link command
// leaves it, without the command's dialogs (the link's own smoke test
// drives those).
#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"

#include "backend/wx/WxAutomation.h"

#include <cstring>
#include <functional>
#include <string>

// FALSE when the port could not be opened. The relay has firmware
// `firmware`, shown as `firmwareShown`.
inline BOOL LinkLadderViewToPort(CQM5LADDERView& view, const std::string& port, float firmware,
                                 const char* firmwareShown)
{
    const DWORD baud = 19200;
    if (g_LinkPort.Open(port.c_str(), baud, 2048, 2048) != CSerial::LINK_OK)
        return FALSE;
    g_LinkPort.Setup(baud, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
    g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
    g_LinkPort.SetLinkedView(&view.m_LinkedView);
    g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    g_nStationNumber = view.GetDocument()->m_nStationNo;
    view.m_fFirmwareVersion = firmware;
    view.m_strFirmware = firmwareShown;
    // Linked as the command links: the status bar shows the firmware and
    // the link.
    view.m_LinkedView.SetLinked(TRUE);
    return TRUE;
}

// What the write walks' first program step saw.
struct LinkedProgramSight {
    BOOL programOpen = FALSE;
    BOOL linkOpened = FALSE;
    BOOL menuClicked = FALSE;
};

// The write walks' program step: the new program's first row made
// "I01 -> Q01", its view linked by `link`, the Relay menu opened. FALSE
// when there is no program or no link.
inline BOOL LinkNewProgramAndOpenRelayMenu(CMainFrame* main, LinkedProgramSight& seen,
                                           const std::function<BOOL(CQM5LADDERView&)>& link)
{
    CQM5LADDERView* view = main->GetActiveLadderView();
    seen.programOpen = view != nullptr;
    if (!view)
        return FALSE;
    std::memcpy(view->m_Text, "I01-", 4);
    std::memcpy(view->m_Text + 12, "\x07Q01", 4);
    view->Invalidate();
    seen.linkOpened = link(*view);
    if (!seen.linkOpened)
        return FALSE;
    seen.menuClicked = WxClickMenuTitle(main, "Relay");
    return TRUE;
}
