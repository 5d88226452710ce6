#pragma once
// The newer download run against the test relay on a pseudo-terminal: the
// editor's link opened on it with short time-outs, a relay memory that keeps
// what the download writes, and a host that records what the user sees.
#include "TransferDiagram.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "relay/CTestRelay.h"
#include "view/transfer/CDownloadHost.h"
#include "view/transfer/CNewProgramDownload.h"

#include <cstdio>
#include <string>
#include <vector>

// A number as the two upper-case hex digits a frame carries it in.
inline std::string Hex2(int value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

class RecordingHost : public CDownloadHost {
public:
    void BeginProgress(BOOL show) override { m_bProgressShown = show; }
    void SetProgressStep(UINT textId, int range) override { m_Steps.push_back({ textId, range }); }
    void SetProgressPosition(int) override {}
    void HideProgress() override { m_bProgressShown = FALSE; }
    void ShowMessage(UINT textId) override { m_Messages.push_back(textId); }
    void ShowEndMessage(UINT textId, const CString& blocksLeftOut) override
    {
        m_Messages.push_back(textId);
        m_strLeftOut = blocksLeftOut;
    }
    BOOL Confirm(UINT textId) override
    {
        m_Questions.push_back(textId);
        return m_bAnswerOk;
    }
    void RunRelay() override { ++m_nRuns; }
    void Redraw() override { ++m_nRedraws; }

    struct Step {
        UINT textId;
        int range;
    };
    BOOL m_bProgressShown = FALSE;
    std::vector<Step> m_Steps;
    std::vector<UINT> m_Messages;
    CString m_strLeftOut;   // the blocks the closing message named
    std::vector<UINT> m_Questions;
    BOOL m_bAnswerOk = TRUE;
    int m_nRuns = 0;
    int m_nRedraws = 0;
};

class SilentPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text.str()); }
    BOOL Confirm(const CString&) override { return FALSE; }
    std::vector<std::string> m_Shown;
};

class DownloadFixture : public TransferDiagram {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the download with the relay description; its result.
    BOOL Download();
    // The payloads the relay received, in order.
    std::vector<std::string> Payloads() const;
    // The payloads that begin with the letters.
    std::vector<std::string> PayloadsOf(const std::string& letters) const;

    CTestRelay m_relay;
    RecordingHost m_host;
    SilentPrompts m_prompts;
    DownloadRelay m_relayInfo;
};
