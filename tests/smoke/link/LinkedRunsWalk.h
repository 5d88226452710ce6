#pragma once
// What a user does with a linked program between simulating and monitoring,
// with real clicks on the edit toolbar's buttons: I01 and I02 into an AND
// that drives Q01, I02 also driving Q02. The program is simulated and the
// simulation left; I01 is dragged and the drag undone with Ctrl+Z; Monitor
// is clicked and its offer to read the relay first declined; then the
// program is simulated again, written to the relay, read back from it and
// monitored once more. While monitoring, each of three states the relay
// reports in turn must come to show on every wire (the state of the wire's
// source block). Each stage is pictured.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"

#include <string>
#include <vector>

class CMainFrame;
class CTamblePCView;
class CTestRelay;

struct LinkedRunsSeen {
    BOOL input = TRUE;              // every click could be simulated
    BOOL simulated = FALSE;         // each simulation came and went
    BOOL dragged = FALSE;
    BOOL undone = FALSE;
    BOOL monitored = FALSE;         // the first Monitor started and ended
    std::vector<std::string> wiresAfterUndo;   // per poll: "" when every wire showed the relay's state
    std::string writtenMessage;
    BOOL written = FALSE;
    BOOL read = FALSE;
    std::vector<std::string> wiresAfterRead;
    BOOL monitoredAfterRead = FALSE;
    std::vector<std::string> pictures;
};

class CLinkedRunsWalk {
public:
    explicit CLinkedRunsWalk(CTestRelay& relay) : m_relay(relay) {}

    // One stage of the walk; FALSE once it has ended.
    BOOL RunStage(CMainFrame& main, CTamblePCView& view);

    const LinkedRunsSeen& Seen() const { return m_seen; }

private:
    BOOL Stage(int stage, CMainFrame& main, CTamblePCView& view);
    void BuildProgram(CTamblePCView& view);
    void ClickButton(CMainFrame& main, unsigned command);
    // Simulator on, then off.
    void SimulateOnce(CMainFrame& main, CTamblePCView& view);
    // Monitor clicked, the offer to read first declined.
    bool StartMonitoring(CMainFrame& main, CTamblePCView& view);
    // The relay reports three states in turn; for each, what the wires
    // showed when they stopped following it ("" when they showed it).
    std::vector<std::string> FollowThreeStates(CTamblePCView& view, const char* picture);
    bool StopMonitoring(CMainFrame& main, CTamblePCView& view);
    void Picture(CTamblePCView& view, const char* name);

    CTestRelay& m_relay;
    int m_stage = 0;
    CLaterAction m_later;
    LinkedRunsSeen m_seen;
    CMessageBoxAnswer m_writtenMessage{VK_RETURN, "blockstudio-linked-runs-written.png", m_seen.pictures};
};
