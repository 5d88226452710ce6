#pragma once
// A ladder document and its view, linked through the editor's link to the
// test relay in ladder edit mode, over a pseudo-terminal or TCP on
// 127.0.0.1; a main window that records what the link posts to it. The link
// waits long for the relay's answers and briefly while a test keeps it
// silent, until the exchange looks for the relay again.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/CLadderConfirmDlg.h"
#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"
#include "platform/link/LinkFixture.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"
#include "view/link/CLadderLinkPrompts.h"

#include <string>
#include <vector>

// The main window: its status panes, the leave-monitoring messages and the
// texts the link posts.
class RecordingMainFrame : public CWnd, public CLadderStatusPanes {
public:
    void SetStatusText(int pane, CString value) override { m_Panes[pane] = value; }
    void SetPaneTextDirect(int pane, const CString& value) override { m_Panes[pane] = value; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::map<int, CString> m_Panes;
    int m_nEndMonitoring = 0;
    std::vector<std::string> m_Posted;
};

// The view's side of the link as the ladder view has it, with a hook that
// lets the relay's answers be waited for once the exchange stops the
// transfers to look for the relay.
class HookedLinkedView : public CLinkedView {
public:
    explicit HookedLinkedView(CLinkedView& view) : m_View(view) {}
    float GetFirmwareVersion() const override { return m_View.GetFirmwareVersion(); }
    BOOL IsMonitoring() const override { return m_View.IsMonitoring(); }
    BOOL IsLinked() const override { return m_View.IsLinked(); }
    void SetLinked(BOOL linked) override { m_View.SetLinked(linked); }
    void ForgetRunState() override { m_View.ForgetRunState(); }
    BOOL SetCommError() override { return m_View.SetCommError(); }
    BOOL IsUploading() const override { return m_View.IsUploading(); }
    void SetUploading(BOOL reading) override { m_View.SetUploading(reading); }
    BOOL IsDownloading() const override { return m_View.IsDownloading(); }
    void SetDownloading(BOOL writing) override
    {
        m_View.SetDownloading(writing);
        if (!writing && m_onTransfersStopped)
            m_onTransfersStopped();
    }
    void StartViewTimer(UINT id, UINT elapse) override { m_View.StartViewTimer(id, elapse); }
    void StopViewTimer(UINT id) override { m_View.StopViewTimer(id); }
    void HideProgress() override { m_View.HideProgress(); }
    void RepaintView() override { m_View.RepaintView(); }
    int GetStationId() const override { return m_View.GetStationId(); }
    void SetStationId(int station) override { m_View.SetStationId(station); }
    void AssignDataLinkStations() override { m_View.AssignDataLinkStations(); }
    BOOL SearchStation(int& station) override { return m_View.SearchStation(station); }
    void GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const override { m_View.GetSystemSettings(settings); }
    void SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT]) override { m_View.SetSystemSettings(settings); }

    std::function<void()> m_onTransfersStopped;

private:
    CLinkedView& m_View;
};

class LadderLinkTest : public LadderDocFixture {
protected:
    // The transport the test runs over.
    virtual Transport LinkTransport() const = 0;

    static constexpr int STATION = 3;

    void SetUp() override;
    void TearDown() override;

    // The relay stays silent to the end of the exchange.
    void ExpectSilence();
    // The relay answers.
    void ExpectAnswers();
    // Silent until the exchange looks for the relay, answering from there on.
    void ExpectSilenceUntilTheRelayIsSought();
    // Reopens the link on the relay; the result of Open.
    LONG OpenLink();

    // SendAndCheck of a request of fixed letters under its command index.
    int Exchange(const char* letters, int commandIndex);
    // The payloads of the requests the relay received, in order.
    std::vector<std::string> RequestPayloads() const;
    BOOL HasTimer(UINT id) const { return m_view->HasTimer(id); }
    static std::string Text(UINT id);

    CTestRelay m_relay;
    CTestRelayMemory m_memory;
    std::string m_strPtyPath;
    int m_nTcpPort = 0;
    RecordingMainFrame m_mainFrame;
    std::unique_ptr<HookedLinkedView> m_pLinked;
    // The view's transfer progress window.
    CWnd& Progress() const { return *m_view->m_pProgressDlg; }
    BOOL m_bConfirm = TRUE;
    std::vector<std::string> m_asked;
    BYTE m_reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
