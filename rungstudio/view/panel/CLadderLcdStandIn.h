#pragma once
// The panel the ladder view shows until the emulated relay panel is built:
// the LCD window with its 64 cells blank, over the relay's picture. It keeps
// a record of the page builders the view calls, so the panel painting can
// be followed; everything else does nothing.
#include "view/panel/CLadderPanel.h"

#include "core/CString.h"

#include <vector>

class CQM5LADDERView;

class CLadderLcdStandIn : public CLadderPanelStandIn {
public:
    explicit CLadderLcdStandIn(CQM5LADDERView& view) : m_view(view) {}

    void DrawPanel(CDC* dc) override;
    void ShowStatusScreen() override { m_Calls.push_back("ShowStatusScreen"); }
    void PanelRenderScreen(int screen) override;
    void BuildBlockParamPage(char prefix, char letter, int number) override;

    // The calls of the page builders, in order ("PanelRenderScreen 24").
    std::vector<CString> m_Calls;

private:
    CQM5LADDERView& m_view;
};
