#pragma once
// The Write command: everything that needs the user's answer before a
// program moves into the linked relay. It checks the diagram and the
// firmware's features, reads the relay's status, model, edit mode and
// password state, stops a running relay with consent, passes the password,
// writes the relay's settings, clears the relay's program and arms the
// download timer.
#include "core/Types.h"
#include "protocol/RelayFrame.h"
#include "view/transfer/CWriteHost.h"

class CItemBase;
class CItemList;

class CWriteCommand {
public:
    // Feature bits the relay's version text cannot carry.
    enum : int {
        FEATURE_VALUE_INPUTS = 1,  // V or AT inputs
        FEATURE_KEY_INPUTS = 2,    // Z inputs
        FEATURE_CLOCK_MODE = 4,    // the clock's fourth mode
    };
    static constexpr UINT kTimerPeriod = 400;

    CWriteCommand(const CItemList& items, CWriteHost& host);

    // Runs the command; TRUE when the download is armed.
    BOOL OnWrite();
    // The relay stopped for this write (the download offers to run it again).
    BOOL StoppedForWrite() const { return m_bStoppedForWrite; }

    // --- The checks of the program against the relay (WriteChecks.cpp) ---
    BOOL CheckProgramForRelay();
    int GetVersionFeatureFlags() const;
    BOOL CheckFeaturesForFirmware20();
    BOOL CheckFeaturesForFirmware26();

private:
    // The feature flags, the two firmware checks, the version digits and
    // the ramp modes; the first four steps of CheckProgramForRelay.
    BOOL CheckFirmwareFeatures();
    BOOL CheckModbusFunctions();
    BOOL ReadVersionDigits();
    BOOL CheckEveryItem(UINT (*failure)(const CItemBase& item));
    BOOL CheckFirmwareFunction(int type, int mode);

    // --- The command's steps (WriteCommand.cpp) ---
    BOOL CheckBeforeStatus();
    BOOL ReadStatus();
    BOOL StopRunningRelay();
    BOOL CheckEditMode();
    BOOL PassPassword(bool cancelStops);
    BOOL ConfirmOverwrite();
    BOOL ClearAndArm();
    // Ends a command that has stopped the poll: the poll runs again and no
    // download is pending.
    BOOL Abandon();
    void TellLeftStopped();
    BOOL ConfirmBlocksLeftOut();

    // --- The relay settings (WriteSettings.cpp) ---
    BOOL WriteSystemSettings(bool firstRun);
    void WriteExtensionSettings();
    int LanguageDigit(bool limitAbove8);

    BOOL Exchange(int commandIndex);

    const CItemList& m_Items;
    CWriteHost& m_Host;
    BOOL m_bStoppedForWrite = FALSE;
    BOOL m_bClearSent = FALSE;   // the relay's program may be gone
    BYTE m_Frame[RELAY_FRAME_BUFFER_SIZE];
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE];
    BYTE m_Status[RELAY_FRAME_BUFFER_SIZE];   // the "MR" reply
};
