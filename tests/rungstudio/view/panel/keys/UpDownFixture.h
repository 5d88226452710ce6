#pragma once
// The ladder view in a window with a relay panel whose OK key only counts
// its presses, so that the Up and Down keys' confirmations show; a press
// tells whether it asked for a redraw.
#include "rungstudio/view/LadderWindowFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cstring>
#include <memory>
#include <string>

class OkCountingPanel : public CLadderRelayPanel {
public:
    using CLadderRelayPanel::CLadderRelayPanel;
    void PanelKeyOk() override { ++m_nOkPresses; }
    int m_nOkPresses = 0;
};

class UpDownFixture : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(1000, 700);
        m_view->BuildGlyphTable();
        m_view->InitElementTables();
        for (auto& screen : m_view->m_HmiScreens)
            std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        auto panel = std::make_unique<OkCountingPanel>(*m_view);
        m_panel = panel.get();
        m_view->SetPanel(std::move(panel));
    }
    // One press of Up or Down; true when it asked for a redraw.
    bool Press(bool up)
    {
        const size_t before = m_backend.GetInvalidatedRects(m_view).size();
        if (up)
            m_panel->PanelKeyUp();
        else
            m_panel->PanelKeyDown();
        return m_backend.GetInvalidatedRects(m_view).size() > before;
    }
    void PlaceCursor(int cell)
    {
        m_view->m_nLcdCursor = cell;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cell];
    }
    // The cells as the characters they show.
    std::string Cells(int first, int count) const
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += GlyphToChar(m_view->m_anLcdGlyph[first + i]);
        return text;
    }
    void PutCells(int first, const char* text)
    {
        for (int i = 0; text[i]; ++i)
            m_view->m_anLcdGlyph[first + i] = CharToGlyph(text[i]);
    }
    void OpenMenuPage(int page, int edit)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = page;
        m_view->m_nPanelEdit = edit;
    }

    OkCountingPanel* m_panel = nullptr;
};
