#pragma once
// The status panel: 64 buttons showing the view's status values as "1" or
// "0". While a diagram is simulated a click toggles a value; while a relay
// is monitored the relay owns the values and clicks change nothing. The
// panel floats beside the view and Enter or Esc never closes it.
#include "ui/CDialog.h"
#include "toolwindows/CStatusBits.h"

#include "common_tool_window_ids.h"

class CToolWindowView;

class CStatusPanelDlg : public CDialog {
public:
    enum { IDD = IDD_STATUS_PANEL };

    // Only some relay models have the status values the panel shows.
    static BOOL IsForModel(int modelCode);
    // Shows the view's values on the buttons.
    void RefreshBits();
    // Inverts entry i in the panel and in the view.
    void ToggleBit(int i);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int bits[CStatusBits::kCount] = {};
    CToolWindowView* view = nullptr;   // set before the window is created

private:
    void ShowBit(int i);
};
