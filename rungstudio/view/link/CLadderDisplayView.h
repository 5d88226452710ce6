#pragma once
// The ladder view as the display language dialog sees it: the panel
// language and character set saved with the program, the linked relay's
// firmware and brand, and the edition flag and marker range the relay is
// sent with them.
#include "dialogs/link/CRelayDisplayView.h"

class CQM5LADDERView;

class CLadderDisplayView : public CRelayDisplayView {
public:
    explicit CLadderDisplayView(CQM5LADDERView& view) : m_View(view) {}

    int GetPanelLanguage() const override;
    int GetCharacterSet() const override;
    void SetPanelLanguage(int language, int characterSet) override;
    BOOL IsLinked() const override;
    float GetFirmwareVersion() const override;
    CString GetBrandWord() const override;
    // The edition flag goes in the high digit.
    int GetEditionValue() const override;
    int GetMarkerRange() const override;

private:
    CQM5LADDERView& m_View;
};
