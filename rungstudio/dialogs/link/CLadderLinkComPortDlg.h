#pragma once
// The ladder editor's Link Com Port dialog: the shared dialog with the
// ladder's texts, a port that keeps the link's own reply wait, the network
// relay shown while a TCP/IP link is in use, and the status bar told when
// Disconnect closes the link.
#include "dialogs/link/CLinkComPortDlg.h"

class CQM5LADDERView;

class CLadderLinkComPortDlg : public CLinkComPortDlg {
public:
    explicit CLadderLinkComPortDlg(CQM5LADDERView& view, CWnd* pParent = nullptr);

    void OnDisconnect() override;

protected:
    CString NoDeviceText() const override;
    // Only a port that could not be opened is reported.
    void ReportOpenFailure(LONG result, const CString& name) override;
    // Over TCP/IP the relay linked and its address; over a serial port none.
    void ShowLinkedDevice() override;

private:
    CQM5LADDERView& m_View;
};
