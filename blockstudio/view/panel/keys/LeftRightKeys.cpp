// Left and Right: in cursor mode they flip two-page parameter pages; on the
// status display they switch the units of status pages 7 and 8 and move
// within the password prompt and an HMI value field; in the menu they move
// the cursor from field to field of the page shown.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/keys/PanelMenuStates.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/PanelSetupSettings.h"

#include <algorithm>
#include <iterator>

namespace {

const int kValueEditing = 10;
const int kFirstPage = 296;
const int kSecondPage = 297;
const int kPageMarkCell = 63;
const int kClockPageMark = 333;
const int kClockMarkCell = 12;
const int kRuleModeDigit = 16;
const int kUserRuleMode = 3;
const int kLineCells = CPanelState::kLineCells;

// The clock page's fields and the summer-time page's user rule fields, in
// the order Right visits them.
const int kClockFields[] = {20, 21, 24, 27, 40, 43};
const int kRuleFields[] = {16, 31, 42, 47, 58, 63};

// The next or previous cell of a round of fields; a cell off the round stays.
template <size_t N>
int Round(const int (&fields)[N], int cursor, int right, bool wrap)
{
    const auto at = std::find(std::begin(fields), std::end(fields), cursor);
    if (at == std::end(fields))
        return cursor;
    const int k = int(at - std::begin(fields));
    const int next = k + (right ? 1 : -1);
    if (next < 0 || next >= int(N))
        return wrap ? fields[(next + int(N)) % int(N)] : cursor;
    return fields[next];
}

// One cell along a run of cells [first, last] without leaving it.
int WithinRun(int cursor, int right, int first, int last)
{
    if (cursor < first || cursor > last)
        return cursor;
    const int next = cursor + (right ? 1 : -1);
    return next < first || next > last ? cursor : next;
}

bool IsTwoPageMarker(int glyph)
{
    return glyph == kFirstPage || glyph == kSecondPage;
}

} // namespace

void CBlockRelayPanel::PanelKeyLeft()
{
    if (MovePanelKey(0))
        m_host.InvalidatePanel(TRUE);
}

void CBlockRelayPanel::PanelKeyRight()
{
    if (MovePanelKey(1))
        m_host.InvalidatePanel(TRUE);
}

bool CBlockRelayPanel::MovePanelKey(int right)
{
    CPanelState& panel = m_Panel;
    const bool keysAsInputs = m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] != 0;
    const bool statusDisplay = panel.DisplayMode() == 1;
    const auto toggleUnits = [&] {
        if (!statusDisplay)
            return;
        if (panel.StatusPage() == 7 && panel.MenuState() == 0)
            m_bStatusAnalogScaled = !m_bStatusAnalogScaled;
        else if (panel.StatusPage() == 8)
            m_bStatusFahrenheit = !m_bStatusFahrenheit;
    };
    if (m_bPanelCursorMode) {
        if (MoveInCursorMode(right))
            return false;
        if (keysAsInputs)
            toggleUnits();
        return false;
    }
    if (!keysAsInputs)
        toggleUnits();
    int& cursor = panel.LcdCursor();
    if (statusDisplay) {
        if (m_bPanelPasswordPrompt) {
            panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
            cursor = WithinRun(cursor, right, 28, 31);
            panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
        }
        if (panel.HmiCursorShown())
            MoveHmiFieldCursor(right != 0);
        return true;
    }
    if (panel.DisplayMode() != 2)
        return true;
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    switch (panel.MenuState()) {
    case kProgramEditing:
        MoveInProgramEditing(right);
        break;
    case kBlockParameters:
        if (!MoveOnBlockParamPage(right))
            return false;
        break;
    case kDataRegisters:
        MoveOnDataRegisterPage(right);
        break;
    default:
        MoveInMenu(right);
        break;
    }
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
    return true;
}

// A two-page parameter page turns over; true when it did.
bool CBlockRelayPanel::MoveInCursorMode(int right)
{
    CPanelState& panel = m_Panel;
    int& marker = panel.LcdCell(kPageMarkCell);
    if (panel.DisplayMode() != 2 || panel.MenuState() != kBlockParameters || m_nPanelEditState != 0
        || !IsTwoPageMarker(marker))
        return false;
    marker = marker == kFirstPage ? kSecondPage : kFirstPage;
    BuildBlockParamPage(m_pPanelItem, -1, -1);
    int& cursor = panel.LcdCursor();
    const bool lineZero = cursor >= 0 && cursor < kLineCells;
    const int type = m_pPanelItem ? m_pPanelItem->m_nType : 0;
    bool snap = true;
    if (marker == kSecondPage) {
        if (lineZero && (type == BlockType::Pid || type == BlockType::Multiplexer))
            cursor = 21;
    } else if (lineZero) {
        cursor = right ? 21 : 0;
        snap = right != 0;
    }
    if (snap)
        SnapPanelCursor();
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
    return true;
}

// The menu pages with value fields: clock, summer time, setup, analog and
// password pages.
void CBlockRelayPanel::MoveInMenu(int right)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    const bool editing = m_nPanelEditState == kValueEditing;
    switch (panel.MenuState()) {
    case kClockRunMode:
        if (m_program.m_bMonitoring && editing)
            cursor = Round(kClockFields, cursor, right, right != 0);
        break;
    case kPasswordRunMode:
        if (!right && (m_program.m_bSimulating || m_program.m_bMonitoring))
            cursor = WithinRun(cursor, 0, 36, 39);
        else if (right && panel.RunMode())
            cursor = WithinRun(cursor, 1, 36, 39);
        break;
    case kSetupPages:
        if (m_nPanelSetupPage == 1 || m_nPanelSetupPage == 3)
            cursor = WithinRun(cursor, right, 13, 14);
        break;
    case kClockPages:
        if (!editing)
            break;
        if (panel.LcdCell(kClockMarkCell) == kClockPageMark)
            cursor = Round(kClockFields, cursor, right, true);
        else if (panel.HmiEditDigit(kRuleModeDigit) == kUserRuleMode)
            cursor = Round(kRuleFields, cursor, right, true);
        break;
    case kAnalogSettings:
        for (int line : {0, 32})
            for (const auto& run : {std::pair<int, int>{11, 13}, std::pair<int, int>{27, 29}})
                if (cursor >= line + run.first && cursor <= line + run.second) {
                    cursor = WithinRun(cursor, right, line + run.first, line + run.second);
                    return;
                }
        break;
    case kPasswordPage:
        cursor = WithinRun(cursor, right, 36, 39);
        break;
    default:
        break;
    }
}
