// Key 1 on the run display with an HMI screen shown: the first press puts
// the cursor on the screen's first editable field, the next begins editing
// it, and while editing each press changes the operand kind it shows.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

#include <algorithm>
#include <iterator>

void CLadderRelayPanel::PickHmiField()
{
    CQM5LADDERView& v = m_view;
    const bool active = v.m_nActiveHmiCount > 0;
    if (!v.m_bHmiCursor && !v.m_bHmiValueEdit) {
        if (!active && !v.m_bHmiShown)
            return;
        MarkHmiValueFields();
        const int* marks = v.m_HmiFieldStart;
        const int* found = std::find_if(marks, marks + CQM5LADDERView::kHmiCells, [](int mark) { return mark != 0; });
        if (found == marks + CQM5LADDERView::kHmiCells)
            return;
        v.m_nLcdCursor = int(found - marks);
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
        if (active)
            FindHmiMarkerField();
        v.m_bHmiShown = active ? 1 : v.m_bHmiShown;
        v.m_bHmiCursor = 1;
    } else if (!v.m_bHmiValueEdit) {
        // A monitored relay's screens are looked at, not edited.
        if (active && v.m_bMonitoring)
            return;
        if (!active && v.m_bSimulating)
            FindHmiMarkerField();
        v.m_bHmiValueEdit = 1;
        StoreHmiFieldDigit();
    } else if (!(active && v.m_bMonitoring) && !v.m_bOemEdition) {
        ApplyHmiFieldEdit();
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    }
}
