#pragma once
// A download on a program's view: its progress window, placed low in the
// view and moved step by step, the end messages, the offer to run the
// relay again through Run!, and the repaint.
#include "view/transfer/CDownloadHost.h"

class CTamblePCView;

class CDownloadViewHost : public CDownloadHost {
public:
    explicit CDownloadViewHost(CTamblePCView& view) : m_View(view) {}

    void BeginProgress(BOOL show) override;
    void SetProgressStep(UINT textId, int range) override;
    void SetProgressPosition(int position) override;
    void HideProgress() override;
    // A refusal of the relay's firmware or of the diagram in the program's
    // message dialog; the end of a download in a message box.
    void ShowMessage(UINT textId) override;
    void ShowEndMessage(UINT textId, const CString& blocksLeftOut) override;
    BOOL Confirm(UINT textId) override;
    void RunRelay() override;
    void Redraw() override;

private:
    CTamblePCView& m_View;
};
