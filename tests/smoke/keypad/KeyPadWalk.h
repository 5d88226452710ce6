#pragma once
// A user's main road on the emulated relay, with real clicks on the relay
// picture's keys: a program of I01, timer B001 and Q01, linked to the test
// relay through the Link Com Port dialog, shown in Key Pad mode. The walk
// steps the status pages, opens the main menu, sets the relay's clock, sets
// and removes a password (meeting the notice of a locked line), changes the
// timer's preset, inserts a block in front of Q01 and leaves Key Pad; one
// undo step then gives back the diagram as it was. Each stage is pictured.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CMessageBoxAnswer.h"

#include "ui/WinDefs.h"

#include <functional>
#include <string>
#include <vector>

class CMainFrame;
class CTamblePCView;
class CTestRelay;

struct KeyPadWalkSeen {
    BOOL input = TRUE;              // every click could be simulated
    std::vector<std::string> stuck; // keys whose click changed nothing
    BOOL linked = FALSE;
    std::string listedPort;
    std::string linkMessage;        // the message that said the relay is linked
    std::vector<int> statusPages;   // the status page after Down, then Up
    BOOL mainMenu = FALSE;
    BOOL clockEditing = FALSE;
    std::string clockFrame;         // the clock write the relay received
    int passwordSet = 0;
    std::string noticeLine;         // line 0 while a locked line is refused
    int noticeMark = 0;
    int passwordAfterRemoval = -1;
    BOOL timerPage = FALSE;
    float presetPlaced = 0;         // as the program was built
    float presetBefore = 0;
    float presetAfter = 0;
    BOOL statusAfterParameters = FALSE;
    std::string sourceKind;         // shown at the input line before the insert
    std::string inserted;           // the block the panel shows after it
    // The diagram after leaving Key Pad, then after one undo step.
    BOOL keyPadLeft = FALSE;
    std::string q01Source;
    std::string insertedSource;
    float presetInDiagram = 0;
    BOOL insertedGone = FALSE;
    std::string q01SourceAfterUndo;
    float presetAfterUndo = 0;
    std::vector<std::string> pictures;
};

class CKeyPadWalk {
public:
    CKeyPadWalk(CTestRelay& relay, std::string port) : m_relay(relay), m_port(std::move(port)) {}

    // One stage of the walk; FALSE once it has ended, the relay unlinked
    // and Key Pad left.
    BOOL RunStage(CMainFrame& main, CTamblePCView& view);

    const KeyPadWalkSeen& Seen() const { return m_seen; }

private:
    BOOL Stage(int stage, CMainFrame& main, CTamblePCView& view);
    void BuildProgram(CTamblePCView& view);
    void Poll(std::function<bool()> step);
    bool ClickDialogButton(UINT button, const char* picture);
    void ClickOkOfLinkDialog();
    // Clicks the key and waits until the panel shows its effect; false
    // (noted) when nothing changed in time.
    bool Press(CTamblePCView& view, int key, const char* what);
    // Presses the key until the condition holds, at most `limit` times.
    template <class Condition>
    bool PressUntil(CTamblePCView& view, int key, const char* what, int limit, Condition done);
    // The main menu's cursor to the line, by Up or Down.
    bool MenuLine(CTamblePCView& view, int line);
    // From the main menu, the password page's digit raised by one and set:
    // a program without a password gets one, the same one again removes it.
    void EnterPassword(CTamblePCView& view);
    void Picture(CTamblePCView& view, const char* name);

    CTestRelay& m_relay;
    std::string m_port;
    int m_stage = 0;
    CLaterAction m_later;
    bool m_bLinkCommandDone = false;
    KeyPadWalkSeen m_seen;
    CMessageBoxAnswer m_linkMessage{VK_RETURN, "blockstudio-keypad-walk-linked.png", m_seen.pictures};
};
