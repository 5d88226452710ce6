#pragma once
// The editor's link opened on the test relay, over a pseudo-terminal or TCP
// on 127.0.0.1, a view that records what the transaction does to it, and
// prompts that record what the user would see. The link waits long for a
// reply the relay gives, so that a loaded machine cannot make a test fail,
// and briefly where a test keeps the relay silent.
// The transports and the lock and time checks are the link class's tests'.
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"
#include "link/CRelayTransaction.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"
#include "platform/link/LinkFixture.h"
#include "relay/CTestRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeLinkedView : public CLinkedView {
public:
    float GetFirmwareVersion() const override { return m_fFirmware; }
    BOOL IsMonitoring() const override { return m_bMonitoring; }
    BOOL IsLinked() const override { return m_bLinked; }
    void SetLinked(BOOL linked) override { m_bLinked = linked; }
    void ForgetRunState() override { m_bRunStateForgotten = TRUE; }
    BOOL SetCommError() override
    {
        const BOOL first = !m_bCommError;
        m_bCommError = TRUE;
        return first;
    }
    BOOL IsUploading() const override { return m_bUploading; }
    void SetUploading(BOOL uploading) override { m_bUploading = uploading; }
    BOOL IsDownloading() const override { return m_bDownloading; }
    void SetDownloading(BOOL downloading) override
    {
        m_bDownloading = downloading;
        if (!downloading && m_onTransfersStopped)
            m_onTransfersStopped();
    }
    void StartViewTimer(UINT id, UINT elapse) override { m_Timers[id] = elapse; }
    void StopViewTimer(UINT id) override { m_Timers.erase(id); }
    void HideProgress() override { m_bProgressShown = FALSE; }
    void RepaintView() override { ++m_nRepaints; }
    int GetStationId() const override { return m_nStationId; }
    void SetStationId(int station) override { m_nStationId = station; }
    void AssignDataLinkStations() override { ++m_nDataLinkAssignments; }
    BOOL SearchStation(int& station) override
    {
        ++m_nSearches;
        station = m_nSearchFinds;
        return m_nSearchFinds >= 0;
    }

    void GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const override
    {
        std::copy(std::begin(m_nSettings), std::end(m_nSettings), settings);
    }
    void SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT]) override
    {
        std::copy(settings, settings + SYSTEM_SETTING_COUNT, m_nSettings);
    }

    BOOL IsTimerRunning(UINT id) const { return m_Timers.count(id) != 0; }

    float m_fFirmware = 3.0f;
    BOOL m_bMonitoring = FALSE;
    BOOL m_bLinked = TRUE;
    BOOL m_bRunStateForgotten = FALSE;
    BOOL m_bCommError = FALSE;
    BOOL m_bUploading = FALSE;
    BOOL m_bDownloading = FALSE;
    BOOL m_bProgressShown = FALSE;
    std::map<UINT, UINT> m_Timers { { TIMER_LINK_POLL, LINK_POLL_PERIOD } }; // running timers and their periods
    int m_nRepaints = 0;
    int m_nStationId = 3;
    int m_nDataLinkAssignments = 0;
    int m_nSearches = 0;
    int m_nSearchFinds = -1; // the station the search finds, -1 none
    int m_nSettings[SYSTEM_SETTING_COUNT] = {};
    // Called when the transaction stops the transfers, as it does before it
    // looks for the relay again.
    std::function<void()> m_onTransfersStopped;
};

class RecordingPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text.str()); }
    BOOL Confirm(const CString& text) override
    {
        m_Asked.push_back(text.str());
        return m_bAnswerYes;
    }
    void PostEndMonitoring() override { ++m_nEndMonitoringPosts; }
    void PostMessageText(const CString& text) override { m_Posted.push_back(text.str()); }

    std::vector<std::string> m_Shown;
    std::vector<std::string> m_Asked;
    std::vector<std::string> m_Posted;
    int m_nEndMonitoringPosts = 0;
    BOOL m_bAnswerYes = TRUE;
};

// Opens link on the running relay with the long wait for replies; the result
// of Open.
LONG OpenOnRelay(CLinkPort& link, Transport transport, const std::string& ptyPath, int tcpPort);

class TransactionTest : public testing::TestWithParam<Transport> {
protected:
    static constexpr int STATION = 3;
    // "MR" data: running, firmware 3.1, model 0A, no password.
    static constexpr const char* STATUS_DATA = "1310A0";

    void SetUp() override;
    void TearDown() override;

    // The relay stays silent to the end of the exchange: each wait is brief.
    void ExpectSilence();
    // The relay answers: each wait is long, and ends as soon as it does.
    void ExpectAnswers();
    // The relay keeps silent until the exchange looks for it again, and
    // answers from there on.
    void ExpectSilenceUntilTheRelayIsSought();

    // SendAndCheck of a frame of fixed letters under its command index.
    int Exchange(const char* letters, int commandIndex);
    // The same, for a reply of several layouts.
    int Exchange(const char* letters, int commandIndex, const CReplyLayouts& layouts);
    int ReadBlockRecord(const char* letters, int commandIndex);
    int ReadStatus() { return Exchange("MR", RELAY_CMD_READ_MODE); }
    // The reply of the last exchange as text up to its first NUL byte.
    std::string ReplyText() const;
    // The payloads of the requests the relay received, in order ("MR",
    // "IR" ...): the bytes after the brand character up to the checksum.
    std::vector<std::string> RequestPayloads() const;

private:
    int Exchange(const char* letters, int commandIndex,
                 const std::function<int(CRelayTransaction&, const BYTE* request, int index)>& send);

protected:

    CTestRelay m_relay;
    std::string m_strPtyPath;
    int m_nTcpPort = 0;
    CLinkPort m_link;
    FakeLinkedView m_view;
    RecordingPrompts m_prompts;
    BYTE m_reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
