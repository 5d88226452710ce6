#pragma once
// What a download shows the user and asks of the view around it: the
// transfer progress window, the end messages by string id, the offer to run
// the relay again and the repaint. The view gives its own; tests record.
#include "core/CString.h"
#include "core/Types.h"

class CDownloadHost {
public:
    virtual ~CDownloadHost() = default;

    // The progress window at the start: focused when it is already shown,
    // else placed and, when show is TRUE, shown.
    virtual void BeginProgress(BOOL show) = 0;
    // A new step: its text (a string id) and the range 0 to range.
    virtual void SetProgressStep(UINT textId, int range) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void HideProgress() = 0;
    // A message with one button; a question, TRUE for OK.
    virtual void ShowMessage(UINT textId) = 0;
    // The download's closing message, naming the blocks it left out (empty:
    // none).
    virtual void ShowEndMessage(UINT textId, const CString& blocksLeftOut) = 0;
    virtual BOOL Confirm(UINT textId) = 0;
    // The Run! command, which starts the linked relay.
    virtual void RunRelay() = 0;
    virtual void Redraw() = 0;
};
