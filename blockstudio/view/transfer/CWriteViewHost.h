#pragma once
// The Write command on a program's view: the view's run modes and timers,
// its dialogs for the command's messages and questions, the relay model
// match, Stop!, the password dialog, and the relay settings the program
// keeps (taken when the host is made, given back by StoreSettings).
#include "view/transfer/CWriteHost.h"

class CTamblePCView;

class CWriteViewHost : public CWriteHost {
public:
    explicit CWriteViewHost(CTamblePCView& view);

    // The settings the command may have changed go back to the program.
    void StoreSettings();

    BOOL IsMonitoring() const override;
    BOOL IsPanelMode() const override;
    void StartViewTimer(UINT id, UINT elapse) override;
    void StopViewTimer(UINT id) override;
    void SetDownloading(BOOL downloading) override;
    BOOL CheckInputsConnected() override;
    // The messages about one block in a message box with the block's name;
    // the others in the program's message dialog.
    void ShowMessage(const WriteMessage& message) override;
    BOOL Confirm(UINT textId) override;
    BOOL Confirm(const WriteMessage& message) override;
    BOOL MatchesRelayModel(int modelCode) override;
    void StopRelay() override;
    BOOL IsLinked() const override;
    PasswordAnswer AskPassword() override;
    int GetStationId() const override;
    float GetFirmwareVersion() const override;
    void SetFirmwareVersion(float version) override;
    CString GetFirmwareText() const override;
    WriteSettings& Settings() override { return m_Settings; }

private:
    CTamblePCView& m_View;
    WriteSettings m_Settings;
};
