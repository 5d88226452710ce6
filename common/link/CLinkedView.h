#pragma once
// What the relay transaction reads and changes on the view that made the
// link: the relay's firmware version, the view's mode flags, the timers of
// the link poll and of the transfer steps, the progress window and the
// station ID of the view's document. The editor's view implements it and the
// Link command hands it to the link object.
#include "core/Types.h"

class CLinkPort;

class CLinkedView {
public:
    // The view's timers that a failed exchange stops and starts.
    enum : UINT {
        TIMER_LINK_POLL = 6,
        TIMER_UPLOAD_STEP = 11,
        TIMER_DOWNLOAD_STEP = 12,
    };
    static constexpr UINT LINK_POLL_PERIOD = 400;

    virtual ~CLinkedView() = default;

    virtual float GetFirmwareVersion() const = 0;
    virtual BOOL IsMonitoring() const = 0;
    virtual BOOL IsLinked() const = 0;
    virtual void SetLinked(BOOL linked) = 0;
    // The relay's run state is no longer known: the view shows none.
    virtual void ForgetRunState() = 0;
    // The relay is gone: the view shows itself unlinked and no run state,
    // the link's poll stops and the port closes. Every loss of the link
    // ends here, on the window thread (the monitor worker only closes the
    // port; leaving monitoring drops the link then).
    void DropLink(CLinkPort& port);
    // Monitoring ends because the link failed: leaving it sends no "ST".
    // TRUE the first time since monitoring began: the loss is reported once,
    // whichever thread's exchange finds it first.
    virtual BOOL SetCommError() = 0;
    virtual BOOL IsUploading() const = 0;
    virtual void SetUploading(BOOL uploading) = 0;
    virtual BOOL IsDownloading() const = 0;
    virtual void SetDownloading(BOOL downloading) = 0;

    virtual void StartViewTimer(UINT id, UINT elapse) = 0;
    virtual void StopViewTimer(UINT id) = 0;
    virtual void HideProgress() = 0;
    // Repaints the whole view.
    virtual void RepaintView() = 0;

    // The station ID of the view's document, 0-99.
    virtual int GetStationId() const = 0;
    virtual void SetStationId(int station) = 0;
    // Gives the data-link blocks their station fields from the station ID.
    virtual void AssignDataLinkStations() = 0;
    // Searches the view's range of station numbers for the relay without
    // asking the user anything; TRUE with the number it answered under.
    virtual BOOL SearchStation(int& station) = 0;

    // The relay's sixteen system settings the view keeps, setting n at
    // [n - 1]: the daylight-saving mode, then the three rules of five values.
    static constexpr int SYSTEM_SETTING_COUNT = 16;
    virtual void GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const = 0;
    virtual void SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT]) = 0;
};
