// Up and Down on the setup pages (three pages of relay settings) and on the
// analog setting page (gain and offset of a channel pair, four groups of
// pairs): browsing moves the cursor between the fields and the pages, value
// editing steps the edit digit under the cursor in its ring.
#include "view/panel/CBlockRelayPanel.h"

#include "document/CTamblePCDoc.h"
#include "view/panel/keys/ValueSteps.h"

#include <algorithm>

namespace {

const int kValueEditing = 10;
const int kLine = 16;
const int kVisibleCells = 64;
const int kPageCell = 14;
const int kAnalogFirstField = 11;
const int kGroups = 4;
const int kTwoInputs = 2;

struct SetupRing {
    int page;
    int cell;
    int low;
    int high;
};
const SetupRing kSetupRings[] = {
    {1, 13, 0, 9}, {1, 14, 0, 9}, {1, 30, 1, 3}, {1, 46, 0, 1}, {1, 62, 0, 1},
    {2, 14, 0, 3}, {2, 30, 0, 1}, {2, 46, 0, 1}, {2, 62, 0, 1},
    {3, 13, 0, 2}, {3, 14, 0, 5}, {3, 30, 0, 1}, {3, 46, 0, 8},
};

} // namespace

void CBlockRelayPanel::StepSetupPage(int up)
{
    int& cursor = m_Panel.LcdCursor();
    int& page = m_nPanelSetupPage;
    if (m_nPanelEditState == kValueEditing) {
        for (const SetupRing& ring : kSetupRings)
            if (ring.page == page && ring.cell == cursor)
                m_Panel.HmiEditDigit(cursor) = StepInRing(m_Panel.HmiEditDigit(cursor), up, ring.low, ring.high);
    } else if (up) {
        cursor -= kLine;
        if (cursor < 0) {
            cursor = page == 1 ? 13 : kPageCell;
            page = std::max(page - 1, 1);
        }
    } else if (page == 1 && cursor == 13) {
        cursor = 30;
    } else {
        cursor += kLine;
        if (page < 3 && cursor >= kVisibleCells) {
            ++page;
            cursor = kPageCell;
        } else if (page >= 3 && cursor > 48) {
            cursor = 46;
        }
    }
    ShowSetupScreen();
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
}

bool CBlockRelayPanel::StepAnalogPage(int up)
{
    if (m_bPanelCursorMode)
        return false;
    int& cursor = m_Panel.LcdCursor();
    if (m_nPanelEditState == kValueEditing) {
        const int pairLine = cursor >= 32 ? 32 : 0;
        int& digit = m_Panel.HmiEditDigit(cursor);
        const int tens = m_Panel.HmiEditDigit(pairLine + 28);
        const int units = m_Panel.HmiEditDigit(pairLine + 29);
        switch (cursor - pairLine) {
        case 11: case 12: case 13: digit = StepInRing(digit, up, 0, 9); break;
        case 27: digit = digit ? 0 : 1; break;
        // The offset's magnitude stays within 0..50.
        case 28: digit = StepInRing(digit, up, 0, units != 0 ? 4 : 5); break;
        case 29: digit = tens == 5 ? 0 : StepInRing(digit, up, 0, 9); break;
        default: break;
        }
    } else {
        StepAnalogGroup(up);
    }
    ShowAnalogSetScreen();
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
    return true;
}

// The page's group of channel pairs is told by the flags: none set group 1,
// flag k set group k + 2.
void CBlockRelayPanel::StepAnalogGroup(int up)
{
    int& cursor = m_Panel.LcdCursor();
    const int column = cursor % kLine;
    cursor += up ? -kLine : kLine;
    if (cursor >= 0 && cursor < kVisibleCells)
        return;
    int group = 1;
    for (int k = 0; k < kGroups - 1; ++k) {
        if (m_Panel.AnalogSetupPage(k))
            group = k + 2;
        m_Panel.AnalogSetupPage(k) = 0;
    }
    const CTamblePCDoc* document = m_host.GetDocument();
    if (document && document->m_pModel && document->m_pModel->m_nAnalogInput == kTwoInputs) {
        cursor = up ? column : 3 * kLine + column;
        return;
    }
    const int next = up ? (group == 1 ? kGroups : group - 1) : (group == kGroups ? 1 : group + 1);
    if (next > 1)
        m_Panel.AnalogSetupPage(next - 2) = 1;
    const bool wrapsToLineZero = up ? group == 1 : group == kGroups;
    cursor = wrapsToLineZero ? column : kAnalogFirstField;
}
