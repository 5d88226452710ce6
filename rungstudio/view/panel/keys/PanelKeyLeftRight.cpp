// The keys Left and Right: the unit switches of two status pages, the
// password prompt's digits and an HMI value field on the run display, and
// on the menus the cursor of the page shown. One handler serves both keys.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/keys/LeftRightMoves.h"

namespace {

const int kRunDisplay = 1;
const int kMenus = 2;
const int kAnalogStatusPage = 11;
const int kTemperatureStatusPage = 12;
const int kLastStatusPage = 13;
const int kWideRows = 1;
const int kFirstPasswordCell = 36;
const int kLastPasswordCell = 39;
// Where the element is chosen by its kind letter and number, on the block
// pages' buffer and on the labelled page.
const int kBlockKindCell = 45;
const int kBlockNumberCell = 47;
const int kEditKindCell = 13;
const int kEditNumberCell = 15;

enum Page { ProgramEditor = 1, ParamList = 2, EditPage = 3, RegisterList = 5 };
enum State { Browsing = 0, CellEditing = 1, FieldChoice = 3, FieldEditing = 4, ElementChoice = 5 };

// Status pages 11 and 12 switch their unit. With the keys used as inputs
// that takes the second function; the second function otherwise ends the
// key unless an element page asks for it. False when the key ends here.
bool SwitchUnits(CQM5LADDERView& v)
{
    const bool statusShown = v.m_nPanelMode == kRunDisplay;
    const bool toggles = statusShown && (v.m_bPanelShift ? v.m_bKeysAsInputs != 0 : !v.m_bKeysAsInputs);
    if (toggles && v.m_nStatusPage == kAnalogStatusPage)
        v.m_bAnalogAsCurrent = !v.m_bAnalogAsCurrent;
    else if (toggles && v.m_nStatusPage == kTemperatureStatusPage)
        v.m_bTempFahrenheit = !v.m_bTempFahrenheit;
    if (!v.m_bPanelShift)
        return true;
    const bool unitPage = v.m_nStatusPage >= kAnalogStatusPage && v.m_nStatusPage <= kLastStatusPage;
    return (statusShown && v.m_bKeysAsInputs && unitPage) || v.m_bAltField;
}

// Between the four digits of the run display's password prompt.
void MoveOnPasswordPrompt(CQM5LADDERView& v, bool right)
{
    int& cursor = v.m_nLcdCursor;
    v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
    if (right && cursor >= kFirstPasswordCell && cursor < kLastPasswordCell)
        ++cursor;
    else if (!right && cursor > kFirstPasswordCell && cursor <= kLastPasswordCell)
        --cursor;
    v.m_nCursorGlyph = v.m_anLcdGlyph[cursor];
}

void MoveStep(int& cursor, bool right, int from, int to)
{
    if (cursor == (right ? from : to))
        cursor = right ? to : from;
}

} // namespace

void CLadderRelayPanel::PanelKeyLeft()
{
    PressLeftOrRight(false);
}

void CLadderRelayPanel::PanelKeyRight()
{
    PressLeftOrRight(true);
}

void CLadderRelayPanel::PressLeftOrRight(bool right)
{
    CQM5LADDERView& v = m_view;
    if (!SwitchUnits(v))
        return;
    const int cursor = v.m_nLcdCursor;
    if (cursor < 0 || cursor >= CQM5LADDERView::kLcdCells) {
        v.Invalidate();
        return;
    }
    if (v.m_nPanelMode == kRunDisplay) {
        if (v.m_bPasswordPrompt)
            MoveOnPasswordPrompt(v, right);
        if (v.m_bHmiCursor)
            MoveHmiFieldCursor(right ? 1 : 0);
    } else if (v.m_nPanelMode == kMenus) {
        v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
        if (right && v.m_nRowFormat == kWideRows && v.m_nPanelPage == ProgramEditor)
            return;
        MoveOnMenuPage(right);
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    }
    v.Invalidate();
}

void CLadderRelayPanel::MoveOnMenuPage(bool right)
{
    using namespace LeftRightMoves;
    CQM5LADDERView& v = m_view;
    const int page = v.m_nPanelPage;
    const int state = v.m_nPanelEdit;
    if (page == ProgramEditor || page == ParamList) {
        switch (state) {
        case Browsing: MoveOverProgram(v, right); break;
        case CellEditing: MoveInEditedCell(*this, v, right); break;
        case FieldChoice:
        case FieldEditing: MoveOnBlockPage(*this, v, right); break;
        case ElementChoice: MoveStep(v.m_nLcdCursor, right, kBlockKindCell, kBlockNumberCell); break;
        default: break;
        }
    } else if (page == EditPage) {
        if (state == FieldChoice || state == FieldEditing)
            MoveOnEditPage(*this, v, right);
        else if (state == ElementChoice)
            MoveStep(v.m_nLcdCursor, right, kEditKindCell, kEditNumberCell);
    } else if (page == RegisterList) {
        MoveOnRegisterList(v, right);
    } else {
        MoveOnSettingPage(v, right);
    }
}
