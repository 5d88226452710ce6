// The panel when a run starts or stops: the run variant of the main menu,
// and the menu pages that cannot go on under the new run state left for
// the main menu. An element page stays and shows the new state's values.
#include "view/CQM5LADDERView.h"

#include "view/LadderViewTimers.h"

namespace {

const int kPanelMenuMode = 2;
const int kEditorPage = 1;
const int kElementListPage = 2;
const int kEditNone = -1;
const int kEditElementPage = 3;
const int kEditValueDigits = 10;
const int kMenuCursorGlyph = 309;

} // namespace

void CQM5LADDERView::PanelRunStateChanged(BOOL running, BOOL monitoring)
{
    m_bRunMenu = running ? 1 : 0;
    if (monitoring) {
        ReturnPanelToMainMenu();
        m_nPanelEdit = 0;
    } else if (m_nPanelMode == kPanelMenuMode) {
        const bool elementPages = m_nPanelPage == kEditorPage || m_nPanelPage == kElementListPage;
        if (!elementPages) {
            if (m_nPanelEdit == kEditValueDigits)
                m_nPanelEdit = 0;
            ReturnPanelToMainMenu();
            m_pPanel->RefreshLcdPage();
            SetTimer(kLadderPanelBlinkTimer, kLadderPanelRunBlinkPeriod, nullptr);
        } else if (m_nPanelEdit == kEditNone) {
            ReturnPanelToMainMenu();
            m_pPanel->RefreshLcdPage();
        } else if (m_nPanelEdit == kEditElementPage) {
            RefreshLiveLcd();
        }
    }
    if (!running) {
        ClearPanelHmiState();
        m_nPanelEdit = 0;
    }
}

// The main menu's first line under the cursor.
void CQM5LADDERView::ReturnPanelToMainMenu()
{
    m_nPanelPage = 0;
    m_nLcdTopLine = 0;
    m_nLcdCursor = 0;
    m_nCursorGlyph = kMenuCursorGlyph;
}

void CQM5LADDERView::ClearPanelHmiState()
{
    m_bHmiShown = m_bHmiCursor = m_bHmiValueEdit = 0;
    m_nActiveHmiCount = m_nHmiHighest = m_nHmiLowest = m_nHmiHighestPlain = 0;
}
