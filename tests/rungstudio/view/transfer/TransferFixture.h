#pragma once
// A ladder program's view linked to the test relay in ladder mode over a
// pseudo-terminal, with the questions answered as the test chooses and
// every dialog's text recorded.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/link/CPasswordDlg.h"
#include "link/CLinkPort.h"
#include "link/CLinkedView.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"
#include "view/link/LadderLinkSetup.h"

#include "common_link_dialog_ids.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

// The view's timers that step a write to the relay and a read from it.
inline constexpr UINT_PTR kWriteTimer = CLinkedView::TIMER_DOWNLOAD_STEP;
inline constexpr UINT_PTR kReadTimer = CLinkedView::TIMER_UPLOAD_STEP;

class TransferFixture : public LadderDocFixture {
protected:
    static constexpr int kStation = 3;
    static constexpr DWORD kBaud = 19200;

    void SetUp() override
    {
        LadderDocFixture::SetUp();
        UseLadderLink();
        m_backend.OnDialog(CLadderConfirmDlg::IDD, [this](CDialog& dialog) {
            const std::string text = static_cast<CLadderConfirmDlg&>(dialog).m_strText.str();
            m_asked.push_back(text);
            CHeadlessBackend::ClickButton(&dialog, m_declined.count(text) ? IDCANCEL : IDOK);
        });
        m_backend.OnDialog(CPasswordDlg::IDD, [this](CDialog& dialog) {
            ++m_nPasswordDialogs;
            if (m_strTypedPassword.empty()) {
                CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
                return;
            }
            dialog.SetDlgItemText(IDC_PASSWORD, m_strTypedPassword.c_str());
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        UseSuiteModelFiles();
        MakeDocument();
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 600, 400), nullptr, 0));
        m_doc->m_nStationNo = kStation;
        g_nStationNumber = kStation;
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
        g_bSearchIdOnFailure = 0;
        m_memory.m_bFbdMode = false;
        m_memory.m_nModel = 0x00;   // the document's model
        m_memory.m_Ladder.m_nStation = kStation;
        m_relay.SetStation(kStation);
        m_relay.UseMemory(m_memory);
        const std::string path = m_relay.StartPty();
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(g_LinkPort.Open(path.c_str(), kBaud, 2048, 2048), CSerial::LINK_OK);
        g_LinkPort.Setup(kBaud, 8, CSerial::PARITY_NONE, CSerial::STOPBITS_ONE);
        g_LinkPort.SetupHandshaking(CSerial::HANDSHAKE_LINES_ON);
        g_LinkPort.SetupReadTimer(kBaud, CTestRelay::kAnsweredReplyWaitMs);
        g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
        m_view->m_bLinked = TRUE;
        m_view->SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
    }
    void TearDown() override
    {
        g_LinkPort.Close();
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.SetPrompts(nullptr);
        g_nStationNumber = 0;
        m_relay.Stop();
        if (m_view)
            m_view->DestroyWindow();
        LadderDocFixture::TearDown();
    }

    // The relay as the Write and Read commands find it: "MR" digits of its
    // firmware ("31") and its "SRV" version ("310").
    void RelayIs(bool running, bool ladderMode, const char* firmware, const char* version, int password = -1)
    {
        m_memory = m_relay.Memory();
        m_memory.m_bRunning = running;
        m_memory.m_bFbdMode = !ladderMode;
        m_memory.m_strFirmware = firmware;
        m_memory.m_strVersion = version;
        m_memory.m_nPassword = password;
        m_relay.UseMemory(m_memory);
        m_view->m_fFirmwareVersion = float(std::atof(version)) / 100.0f;
        m_view->m_strFirmware = std::string(1, firmware[0]) + "." + firmware[1];
    }
    // The letters (and data) of the requests from the first'th on.
    std::vector<std::string> Payloads(size_t first = 0) const
    {
        std::vector<std::string> payloads;
        const std::vector<std::string> requests = m_relay.Requests();
        for (size_t index = first; index < requests.size(); ++index)
            payloads.push_back(requests[index].size() > 8 ? requests[index].substr(5, requests[index].size() - 8) : "");
        return payloads;
    }
    // The command of each request from the first'th on: its letters, with
    // the selector of the system reads and writes that have one.
    std::vector<std::string> Commands(size_t first = 0) const
    {
        std::vector<std::string> commands;
        for (const std::string& payload : Payloads(first)) {
            const bool selector = payload.size() > 2 && (payload[0] == 'S') && std::strchr("MNUV", payload[2]);
            commands.push_back(payload.substr(0, selector ? 3 : 2));
        }
        return commands;
    }
    // The payload of the last request of that command, empty when none.
    std::string LastOf(const std::string& command, size_t first = 0) const
    {
        const std::vector<std::string> commands = Commands(first);
        const std::vector<std::string> payloads = Payloads(first);
        for (size_t k = commands.size(); k-- > 0;)
            if (commands[k] == command)
                return payloads[k];
        return std::string();
    }
    UINT Timer(UINT_PTR id) const { return m_backend.GetTimerInterval(m_view, id); }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text.str();
    }

    CTestRelay m_relay;
    CTestRelayMemory m_memory;
    std::vector<std::string> m_asked;
    std::set<std::string> m_declined;
    std::string m_strTypedPassword;
    int m_nPasswordDialogs = 0;
};
