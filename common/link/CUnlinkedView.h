#pragma once
// The view of an exchange made while no view holds the link: nothing to
// stop or restart, and the station number of the frames as station ID.
#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFirmwareVersion.h"

#include <algorithm>

class CUnlinkedView : public CLinkedView {
public:
    float GetFirmwareVersion() const override { return CRelayFirmwareVersion().ToFloat(); }
    BOOL IsMonitoring() const override { return FALSE; }
    BOOL IsLinked() const override { return FALSE; }
    void SetLinked(BOOL) override {}
    void ForgetRunState() override {}
    BOOL SetCommError() override { return TRUE; }
    BOOL IsUploading() const override { return FALSE; }
    void SetUploading(BOOL) override {}
    BOOL IsDownloading() const override { return FALSE; }
    void SetDownloading(BOOL) override {}
    void StartViewTimer(UINT, UINT) override {}
    void StopViewTimer(UINT) override {}
    void HideProgress() override {}
    void RepaintView() override {}
    int GetStationId() const override { return g_nStationNumber; }
    void SetStationId(int) override {}
    void AssignDataLinkStations() override {}
    BOOL SearchStation(int&) override { return FALSE; }
    void GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const override
    {
        std::fill(settings, settings + SYSTEM_SETTING_COUNT, 0);
    }
    void SetSystemSettings(const int[SYSTEM_SETTING_COUNT]) override {}
};
