// The panel's own timers: the blink, the key press that brings up the HMI
// screens, and the ends of the timed notices that cover the LCD. A notice
// keeps the cells it covers in the shadow half of the LCD buffer; its end
// puts them back exactly.
#include "view/CQM5LADDERView.h"

#include "view/LadderViewTimers.h"

#include <algorithm>

namespace {

const int kCoilGroupCells = 4;

} // namespace

BOOL CQM5LADDERView::PanelOnTimer(UINT_PTR id)
{
    switch (id) {
    case kLadderPanelBlinkTimer:
        m_bBlinkPhase = !m_bBlinkPhase;
        break;
    case kLadderPanelKeyTimer:
        KillTimer(id);
        m_bHmiShown = 1;
        m_pPanel->SelectHmiMessage(1, 1);
        m_nPanelEdit = 0;
        SetTimer(kLadderLinkPollTimer, kLadderLinkPollPeriod, nullptr);
        break;
    case kLadderPanelNoticeTimer:
        // The first tick already ends the notice.
        KillTimer(id);
        m_nPanelEdit = 0;
        m_bNoticeShown = 0;
        m_nNoticeTicks = 0;
        m_pPanel->RefreshLcdPage();
        break;
    case kLadderPanelEditorNoticeTimer:
        KillTimer(id);
        if (m_nLcdCursor >= 0 && m_nLcdCursor < kLcdCells)
            m_anLcdGlyph[m_nLcdCursor] = m_nCursorGlyph;
        RestoreLcdShadow();
        m_nPanelEdit = 0;
        m_nLcdCursor = 0;
        m_nCursorGlyph = m_anLcdGlyph[0];
        break;
    case kLadderPanelDuplicateTimer: {
        KillTimer(id);
        ShowLcdModeMessage(2);
        if (m_nLcdCursor < 0 || m_nLcdCursor >= kLcdCells)
            break;
        const int group = m_nLcdCursor - m_nLcdCursor % kCoilGroupCells;
        std::copy(m_anDupCoil, m_anDupCoil + kCoilGroupCells, m_anLcdGlyph + group);
        m_nCursorGlyph = m_anLcdGlyph[m_nLcdCursor];
        break;
    }
    case kLadderPanelRestoreTimer:
        KillTimer(id);
        m_bLcdShadow = 0;
        RestoreLcdShadow();
        if (m_nLcdCursor >= 0 && m_nLcdCursor < kLcdCells)
            m_nCursorGlyph = m_anLcdGlyph[m_nLcdCursor];
        SetTimer(kLadderPanelBlinkTimer, kLadderPanelBlinkPeriod, nullptr);
        m_bBlinkPhase = 0;
        break;
    default:
        return FALSE;
    }
    Invalidate();
    return TRUE;
}

void CQM5LADDERView::RestoreLcdShadow()
{
    std::copy(m_anLcdGlyph + kLcdCells, m_anLcdGlyph + 2 * kLcdCells, m_anLcdGlyph);
}
