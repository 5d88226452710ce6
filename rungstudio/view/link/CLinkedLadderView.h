#pragma once
// The ladder view as the link's view: what a failed exchange reads and
// changes on it (flags, the link poll and transfer timers, the progress
// window, the document's station number, the daylight-saving settings).
#include "link/CLinkedView.h"
#include "grid/LadderRelaySettings.h"

static_assert(CLinkedView::SYSTEM_SETTING_COUNT == CLadderRelaySettings::kDaylightSavingValues);

class CQM5LADDERView;

class CLinkedLadderView : public CLinkedView {
public:
    explicit CLinkedLadderView(CQM5LADDERView& view) : m_View(view) {}

    float GetFirmwareVersion() const override;
    BOOL IsMonitoring() const override;
    BOOL IsLinked() const override;
    // Dropping the link marks it failed.
    void SetLinked(BOOL linked) override;
    // Status pane 2 empty, neither Run nor Stop marked.
    void ForgetRunState() override;
    // Monitoring ends without "ST", and the Monitor command says the link failed.
    BOOL SetCommError() override;
    BOOL IsUploading() const override;
    void SetUploading(BOOL reading) override;
    BOOL IsDownloading() const override;
    void SetDownloading(BOOL writing) override;
    void StartViewTimer(UINT id, UINT elapse) override;
    void StopViewTimer(UINT id) override;
    void HideProgress() override;
    void RepaintView() override;
    int GetStationId() const override;
    // The document's station number and the frames' station; status pane 5 shows it.
    void SetStationId(int station) override;
    void AssignDataLinkStations() override;
    // The quiet search over the range the Link command searched.
    BOOL SearchStation(int& station) override;
    // The daylight-saving mode and its rules, in the order of the "SWN" frame's values.
    void GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const override;
    void SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT]) override;

private:
    CQM5LADDERView& m_View;
};
