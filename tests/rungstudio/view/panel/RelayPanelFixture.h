#pragma once
// The ladder view in a 1000 x 700 window on a 1024-pixel screen with the
// relay panel shown, the panel keeping the order of the key handlers it
// ran ("Up") and of the page builders it called.
#include "rungstudio/view/LadderWindowFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include <string>
#include <vector>

class RecordingRelayPanel : public CLadderRelayPanel {
public:
    using CLadderRelayPanel::CLadderRelayPanel;

    void PanelKeyDelete() override { m_Calls.push_back("Delete"); }
    void PanelKeySelect() override { m_Calls.push_back("Select"); }
    void PanelEscapeKey() override { m_Calls.push_back("Escape"); }
    void PanelKeyOk() override { m_Calls.push_back("Ok"); }
    void PanelKeyUp() override { m_Calls.push_back("Up"); }
    void PanelKeyDown() override { m_Calls.push_back("Down"); }
    void PanelKeyLeft() override { m_Calls.push_back("Left"); }
    void PanelKeyRight() override { m_Calls.push_back("Right"); }
    void RefreshLcdPage() override { m_Calls.push_back("RefreshLcdPage"); }
    void ShowStatusScreen() override { m_Calls.push_back("ShowStatusScreen"); }

    std::vector<std::string> m_Calls;
};

class RelayPanelFixture : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        m_backend.SetScreenSize(1024, 768);
        OpenWindow(1000, 700);
        auto panel = std::make_unique<RecordingRelayPanel>(*m_view);
        m_panel = panel.get();
        m_view->SetPanel(std::move(panel));
        m_view->m_ScreenSize = CSize(1000, 700);
        m_view->m_bPanelMode = TRUE;
    }
    void TearDown() override
    {
        m_backend.SetScreenSize(1024, 768);
        LadderWindowFixture::TearDown();
    }
    // Lays the panel out for the model, running (simulating) or idle.
    void LayOut(int modelCode, bool running)
    {
        m_doc->m_nModelCode = modelCode;
        m_view->m_bSimulating = running;
        m_view->LayoutPanel(1, 0, 0);
    }
    CPoint KeyPoint(int key) const { return CPoint(m_view->m_aptKeyPoint[key]); }
    CPoint Centre(const RECT& rect) const { return CRect(rect).CenterPoint(); }

    RecordingRelayPanel* m_panel = nullptr;
};
