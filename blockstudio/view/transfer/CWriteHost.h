#pragma once
// What the Write command asks of the view and of the commands and dialogs
// around it: the run modes and timers, the messages and questions, the
// relay model match, the Stop! command, the password dialog, and the relay
// settings the program keeps (which the command may change and sends).
#include "core/CString.h"
#include "core/Types.h"

// A message of the Write command: a string id and, for the messages about
// one block, the values it is formatted with.
struct WriteMessage {
    explicit WriteMessage(UINT textId, const CString& itemName = CString(),
                          const CString& blockKind = CString(), int blockNumber = 0, int blockMode = 0)
        : id(textId), name(itemName), kind(blockKind), number(blockNumber), mode(blockMode)
    {
    }
    UINT id;
    CString name;   // the block or item named by the message
    CString kind;   // "AR" or "MU" for the firmware function message
    int number;
    int mode;
};

// The relay settings Write sends before the program, as the program keeps them.
struct WriteSettings {
    static constexpr int kSystemSettings = 16;
    int panelLanguage = 0;          // display language 0-15
    CString brandWord;
    int systemFlag9 = 0;
    int systemFlag10 = 0;
    int systemFlag11 = 0;
    int counterRetain = 0;
    int lcdCharSet = 0;
    int editionFlag = 0;
    int markerScan = 0;
    int swm[6] = {};                // SWM a-f
    int systemSetting[kSystemSettings] = {};   // SWN 1-16
    int extensionUnits = 0;
    int extensionFlag = 0;
    int keysAsInputs = 0;
    int xFlags = 0;                 // the second XW value as last sent
    int password = 0;               // the program's password, 0-0xFFFF
};

class CWriteHost {
public:
    enum class PasswordAnswer { Accepted, Refused, Cancelled };

    virtual ~CWriteHost() = default;

    virtual BOOL IsMonitoring() const = 0;
    virtual BOOL IsPanelMode() const = 0;
    virtual void StartViewTimer(UINT id, UINT elapse) = 0;
    virtual void StopViewTimer(UINT id) = 0;
    virtual void SetDownloading(BOOL downloading) = 0;
    // The diagram is complete enough for the relay.
    virtual BOOL CheckInputsConnected() = 0;
    virtual void ShowMessage(const WriteMessage& message) = 0;
    // TRUE for OK.
    virtual BOOL Confirm(UINT textId) = 0;
    // A question formatted with the message's name.
    virtual BOOL Confirm(const WriteMessage& message) = 0;
    // The relay's model code fits the document's model.
    virtual BOOL MatchesRelayModel(int modelCode) = 0;
    // The Stop! command: stops the linked relay.
    virtual void StopRelay() = 0;
    // The link to the relay is still up.
    virtual BOOL IsLinked() const = 0;
    // The password dialog, which sends its own password frame.
    virtual PasswordAnswer AskPassword() = 0;
    virtual int GetStationId() const = 0;
    // The linked relay's firmware: the version (refined here from the
    // relay's three version digits) and its version text.
    virtual float GetFirmwareVersion() const = 0;
    virtual void SetFirmwareVersion(float version) = 0;
    virtual CString GetFirmwareText() const = 0;
    virtual WriteSettings& Settings() = 0;
};
