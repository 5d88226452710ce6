#pragma once
// A linked, monitoring view of a small diagram with a program of its own
// model, and the test relay on a pseudo-terminal answering its poll reads
// from a relay state the test sets. Messages the cycle posts to the main
// window are counted, not sent.
#include "blockstudio/support/AppFixture.h"

#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "relay/CTestRelay.h"
#include "ui/CUiDataLock.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// How long a read waits for a reply, short so that a silent relay ends it soon.
inline constexpr DWORD kShortReplyMs = 150;

class CountingPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text.str()); }
    BOOL Confirm(const CString&) override { return FALSE; }
    void PostEndMonitoring() override { ++m_nEndPosts; }
    void PostMessageText(const CString& text) override { m_Posted.push_back(text.str()); }

    int m_nEndPosts = 0;
    std::vector<std::string> m_Posted;
    std::vector<std::string> m_Shown;
};

class CWinThread;

class MonitorFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A block with the output "0" and the inputs "1" .. inputs.
    template <class Block = CItemBase>
    Block& Add(int type, const char* name, int inputs = 0)
    {
        return dynamic_cast<Block&>(AddBlock(type, name, inputs));
    }
    // A wire from the output "0" of `from` to input `input` of `to`.
    void Link(const char* from, const char* to, int input);
    CItemBase& Item(const char* name) { return *m_view->m_Items.FindByName(name); }

    // One cycle of the generation the relay's firmware gives, against the
    // relay state as it is now.
    void RunNewerCycle();
    void RunOlderCycle();
    // The relay and the view take older firmware (2.5).
    void UseOlderFirmware();
    // Not monitoring yet, against a relay that keeps a program in its
    // memory and reports itself running, so Monitor may start.
    void StartFromRunningRelay()
    {
        m_view->m_bMonitoring = 0;
        m_relay.UseMemory(m_memory);
        m_relay.SetReply("SRU", "U0305" + std::string(8, '0'));
    }

    // The payloads the relay received, in order.
    std::vector<std::string> Payloads() const;
    int Count(const std::string& letters) const { return m_relay.RequestCount(letters); }

    // The data of an older block record reply of the length: '0' filled,
    // each text placed at its reply byte.
    static std::string OlderRecord(int length, const std::vector<std::pair<int, std::string>>& fields);

    CModelType& Model() { return *m_view->GetDocument()->m_pModel; }

    // Waits for a worker the way the window thread does: without the lock
    // over the shared data, so the worker can store its values and end.
    static void WaitForWorker(CWinThread& worker);
    // Waits, the same way, until the relay has received `count` requests.
    bool WaitForRelayRequests(int count);

    CTamblePCView* m_view = nullptr;
    CTestRelay m_relay;
    CTestRelayMemory m_memory;
    CountingPrompts m_prompts;

private:
    // The test's thread plays the window thread, which holds the lock over
    // the data it shares with the monitor worker while it handles messages.
    std::optional<CUiDataLock::Hold> m_windowThread;

    CItemBase& AddBlock(int type, const char* name, int inputs);
    CPin& AddPin(const char* owner, int label, int direction);
    CPin& FindPin(const char* owner, int label, int direction);
};
