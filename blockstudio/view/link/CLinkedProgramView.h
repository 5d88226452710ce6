#pragma once
// A program's view as the link's view: what the relay exchanges read and
// change on the program that made the link (its firmware, modes, timers,
// station and system settings).
#include "link/CLinkedView.h"

class CTamblePCView;

class CLinkedProgramView : public CLinkedView {
public:
    explicit CLinkedProgramView(CTamblePCView& view) : m_View(view) {}

    float GetFirmwareVersion() const override;
    BOOL IsMonitoring() const override;
    BOOL IsLinked() const override;
    void SetLinked(BOOL linked) override;
    // Status pane 2 goes empty.
    void ForgetRunState() override;
    BOOL SetCommError() override;
    BOOL IsUploading() const override;
    void SetUploading(BOOL uploading) override;
    BOOL IsDownloading() const override;
    void SetDownloading(BOOL downloading) override;
    void StartViewTimer(UINT id, UINT elapse) override;
    void StopViewTimer(UINT id) override;
    void HideProgress() override;
    void RepaintView() override;
    int GetStationId() const override;
    void SetStationId(int station) override;
    void AssignDataLinkStations() override;
    BOOL SearchStation(int& station) override;
    // Setting 1 is the daylight-saving mode, settings 2-16 the three rules
    // of five values in order.
    void GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const override;
    void SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT]) override;

private:
    CTamblePCView& m_View;
};
