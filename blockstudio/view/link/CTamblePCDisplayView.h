#pragma once
// The block diagram view as the display language dialog and the display
// settings exchanges see it. The edition flag is not kept by this editor:
// its relays are sent 0.
#include "dialogs/link/CRelayDisplayView.h"

class CTamblePCView;

class CTamblePCDisplayView : public CRelayDisplayView {
public:
    explicit CTamblePCDisplayView(CTamblePCView& view) : m_View(view) {}

    int GetPanelLanguage() const override;
    int GetCharacterSet() const override;
    void SetPanelLanguage(int language, int characterSet) override;
    BOOL IsLinked() const override;
    float GetFirmwareVersion() const override;
    CString GetBrandWord() const override;
    int GetEditionValue() const override { return 0; }
    int GetMarkerRange() const override;

private:
    CTamblePCView& m_View;
};
