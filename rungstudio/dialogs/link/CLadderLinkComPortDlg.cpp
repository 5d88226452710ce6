/*
 * Adapts the shared port dialog to the ladder view: the base runs the link, and these overrides
 * supply texts and show the relay reached over TCP/IP.
 */
#include "dialogs/link/CLadderLinkComPortDlg.h"

#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"

#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <arpa/inet.h>

namespace {

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

} // namespace

CLadderLinkComPortDlg::CLadderLinkComPortDlg(CQM5LADDERView& view, CWnd* pParent)
    : CLinkComPortDlg(&view.m_LinkedView, g_strProgramDir, pParent), m_View(view)
{
    m_dwReplyMs = 0;
}

CString CLadderLinkComPortDlg::NoDeviceText() const
{
    return LoadText(IDS_LADDER_NO_NETWORK_RELAY);
}

void CLadderLinkComPortDlg::ReportOpenFailure(LONG result, const CString&)
{
    if (result == CSerial::LINK_ERROR_OPEN_FAILED)
        g_LinkPort.GetPrompts().ShowMessage(LoadText(IDS_LADDER_PORT_NOT_OPENED));
}

void CLadderLinkComPortDlg::ShowLinkedDevice()
{
    if (!m_View.m_bLinkTcp) {
        ShowNoDevice();
        return;
    }
    m_cbDevice.ResetContent();
    m_cbDevice.AddString(m_strSavedDevice);
    m_cbDevice.SetCurSel(0);
    // Starts as all zeros, so the button text is empty if the address can't be converted.
    char address[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &g_LinkPort.m_addrDevice.sin_addr, address, sizeof address);
    m_btnDeviceIp.SetWindowText(address);
}

void CLadderLinkComPortDlg::OnDisconnect()
{
    // The base call has to come first: m_bLinked is tested for its outcome, and if the link is
    // still up the TCP flag keeps its value.
    CLinkComPortDlg::OnDisconnect();
    // The panes follow the link's drop.
    if (!m_View.m_bLinked)
        m_View.m_bLinkTcp = 0;
}
