// The OK key: from the status screen to the clock page, through the
// password prompt into the main menu, and from a main-menu line into its
// page, refusing the locked lines while the program has a password.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"
#include "view/transfer/OnlineDialogs.h"

#include "protocol/CRelayProtocol.h"

#include "rungstudio_panel_ids.h"

namespace {

const int kColumns = 16;
const int kRunDisplay = 1;
const int kMenus = 2;
const int kMainMenu = 0;
const int kProgramEditor = 1;
const int kElementEditPage = 3;
const int kDigitEditing = 10;
const int kMenuCursor = 309;
const int kOnMark = 498;
const int kShownLines = 4;
const UINT kNoticePeriod = 1000;
const UINT kWritePollPeriod = 400;
const int kPasswordEditDigit = 4;
const int kClockFromStatusPage = 8;
const int kClockCursor = 17;
const int kYearTensCell = 20;
const int kSmallCapacity = 1;
const int kRegisterNumberColumn = 3;
const int kFirstSettingPage = 4;

// The lines each menu variant locks while the program has a password.
bool IsLocked(int line, bool running)
{
    switch (line) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 13:
        return true;
    case 7:
        return !running;
    default:
        return false;
    }
}

// The clock page opened from the status screen: the edited date and time
// become the relay clock's values and the panel goes back to the run
// display.
void TakeEditedClock(CQM5LADDERView& v)
{
    g_nRtcWeekday = v.m_nEditWeekday;
    g_nRtcHour = v.m_nEditHour;
    g_nRtcMinute = v.m_nEditMinute;
    g_nRtcMonth = v.m_nEditMonth;
    g_nRtcDay = v.m_nEditDay;
    g_nRtcYear = 10 * v.m_anEditDigit[kYearTensCell] + v.m_anEditDigit[kYearTensCell + 1];
    g_bRtcNotSet = 0;
    v.m_bClockFromStatus = 0;
    v.m_nPanelMode = kRunDisplay;
    v.m_nPanelEdit = -1;
}

} // namespace

void CLadderRelayPanel::PanelKeyOk()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelMode == kRunDisplay && v.m_bPanelShift && !v.m_bHmiShown) {
        v.m_bClockFromStatus = 1;
        v.m_nPanelMode = kMenus;
        v.m_nPanelPage = kClockFromStatusPage;
        v.m_nPanelEdit = 0;
        ShowClockScreen();
        v.m_nLcdCursor = kClockCursor;
        v.Invalidate();
        return;
    }
    if (v.m_bLinked && v.m_nPanelEdit == kDigitEditing && v.m_bClockFromStatus) {
        TakeEditedClock(v);
        ShowStatusScreen();
        v.Invalidate();
        return;
    }
    if (v.m_nPanelMode == kRunDisplay && v.m_bHmiValueEdit) {
        CommitHmiField();
        if (CQM5LADDERDoc* doc = v.GetDocument())
            doc->SetModifiedFlag();
        return;
    }
    if (v.m_nPanelMode == kRunDisplay && v.m_bPasswordPrompt && v.m_nPanelEdit == kDigitEditing)
        CheckTypedPassword();
    else if (v.m_nPanelMode == kMenus && v.m_nPanelPage == kMainMenu)
        OpenMenuLine();
    else if (v.m_nPanelMode == kMenus && v.m_nPanelPage >= kProgramEditor && v.m_nPanelPage <= kElementEditPage)
        ProgramPageOk();
    else if (v.m_nPanelMode == kMenus && v.m_nPanelPage >= kFirstSettingPage)
        CommitMenuPage();
    v.Invalidate();
}

// The four typed digits, most significant first, against the program's
// password; a wrong one only lets the user type again.
void CLadderRelayPanel::CheckTypedPassword()
{
    CQM5LADDERView& v = m_view;
    int typed = 0;
    for (int i = 0; i < 4; ++i)
        typed = typed * 16 + (v.m_anEditDigit[kPasswordEditDigit + i] & 0x0F);
    if (typed != v.m_nPassword) {
        v.m_nPanelEdit = -1;
        ShowPasswordPage();
        return;
    }
    v.m_bPasswordPrompt = 0;
    v.m_bPasswordFromStatus = 0;
    v.m_nPanelMode = kMenus;
    v.m_nPanelEdit = 0;
    ShowMenuOnLine(0);
}

void CLadderRelayPanel::ShowMenuOnLine(int line)
{
    CQM5LADDERView& v = m_view;
    v.m_nPanelPage = kMainMenu;
    RefreshLcdPage();
    if (line < v.m_nLcdTopLine || line >= v.m_nLcdTopLine + kShownLines)
        v.m_nLcdTopLine = line < kShownLines ? 0 : line - kShownLines + 1;
    PlaceCursor(line * kColumns, kMenuCursor);
}

void CLadderRelayPanel::PlaceCursor(int cell, int glyph)
{
    m_view.m_nLcdCursor = cell;
    m_view.m_nCursorGlyph = glyph;
    m_view.m_anLcdGlyph[cell] = glyph;
}

void CLadderRelayPanel::OpenMenuLine()
{
    CQM5LADDERView& v = m_view;
    if (v.m_bNoticeShown) {
        v.m_nPanelEdit = 0;
        return;
    }
    const int line = v.m_nLcdCursor / kColumns;
    const bool running = v.m_bRunMenu != 0;
    if (v.m_nPassword != 0 && IsLocked(line, running)) {
        RefuseLockedLine(line);
        return;
    }
    v.m_nPanelPage = line + 1;
    if (running)
        OpenRunMenuLine(line);
    else
        OpenStopMenuLine(line);
}

// The notice of a locked line until timer 8 or the next key; the menu
// stays.
void CLadderRelayPanel::RefuseLockedLine(int line)
{
    CQM5LADDERView& v = m_view;
    int cleared = 12 * kColumns;
    int noticeLine = v.m_nLcdTopLine;
    if (line <= 1) {
        cleared = kShownLines * kColumns;
        noticeLine = 0;
    } else if (line == 13) {
        cleared = (v.m_nLcdTopLine + kShownLines) * kColumns;
    }
    ClearCells(cleared);
    WriteEntryPassword(noticeLine, 0);
    v.m_anLcdGlyph[noticeLine * kColumns + 11] = kOnMark;
    v.SetTimer(kLadderPanelNoticeTimer, kNoticePeriod, nullptr);
    v.m_bNoticeShown = 1;
    v.m_nPanelPage = kMainMenu;
}

void CLadderRelayPanel::OpenStopMenuLine(int line)
{
    CQM5LADDERView& v = m_view;
    switch (line) {
    case 0: ShowLcdModeMessage(0); break;
    case 1: OpenParamListPage(); break;
    case 2: OpenParamEditPage(); break;
    case 3: OpenChoicePage(false); break;
    case 4: OpenDataRegisterList(); break;
    case 5: OpenChoicePage(true); break;
    case 6: PanelWrite(); break;
    case 7: PanelRead(); break;
    case 8:
        if (v.m_bLinked)
            ReadSystemSettings();
        ShowSystemPage();
        PlaceCursor(14, v.m_anLcdGlyph[14]);
        break;
    case 9: OpenClockPage(); break;
    case 10:
        if (v.m_bLinked && !ReadAnalogSettings()) {
            ShowMenuOnLine(10);
            break;
        }
        ShowAnalogPage();
        PlaceCursor(11, v.m_anLcdGlyph[11]);
        break;
    case 11: OpenPasswordPage(); break;
    case 12: OpenLanguagePage(true); break;
    case 13: ShowOptionPage(); break;
    default: v.m_nPanelPage = kMainMenu; break;
    }
}

void CLadderRelayPanel::OpenRunMenuLine(int line)
{
    CQM5LADDERView& v = m_view;
    switch (line) {
    case 0: ShowLcdModeMessage(0); break;
    case 1: OpenParamListPage(); break;
    case 2: OpenParamEditPage(); break;
    case 3: OpenChoicePage(false); break;
    case 4: OpenDataRegisterList(); break;
    case 5:
        ShowOnlineMessage(v.m_bLinked ? IDS_PANEL_CLEAR_LINKED : IDS_PANEL_NEEDS_LINK);
        v.m_nPanelPage = kMainMenu;
        break;
    case 6: OpenClockPage(); break;
    case 7: OpenPasswordPage(); break;
    case 8: OpenLanguagePage(false); break;
    default: v.m_nPanelPage = kMainMenu; break;
    }
}

// The run/stop page or the clear page, the cursor on the cancelling choice.
void CLadderRelayPanel::OpenChoicePage(bool clear)
{
    m_view.m_nLcdCursor = 3 * kColumns;
    if (clear)
        ShowClearPage();
    else
        ShowRunStopPage();
    m_view.m_nCursorGlyph = kMenuCursor;
}

// The smaller relay has no data registers: its menu stays.
void CLadderRelayPanel::OpenDataRegisterList()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nCapacityMode == kSmallCapacity) {
        v.m_nPanelPage = kMainMenu;
        return;
    }
    ShowDataRegisterList();
    const int cell = v.m_nParamTopLine * kColumns + kRegisterNumberColumn;
    PlaceCursor(cell, v.m_anLcdGlyph[cell]);
}

void CLadderRelayPanel::OpenClockPage()
{
    ShowClockScreen();
    m_view.m_nLcdCursor = 4 * kColumns;
}

void CLadderRelayPanel::OpenPasswordPage()
{
    ShowPasswordPage();
    PlaceCursor(39, m_view.m_anLcdGlyph[39]);
}

// The language list shows the current language: from the top for the
// run menu, else scrolled so that it is among the lines shown.
void CLadderRelayPanel::OpenLanguagePage(bool scrolled)
{
    CQM5LADDERView& v = m_view;
    ShowLanguagePage();
    const int current = v.m_nPanelLanguage - 1;
    v.m_nLcdTopLine2 = scrolled && current + 1 > kShownLines ? current + 1 - kShownLines : 0;
    PlaceCursor(scrolled ? current * kColumns : 0, kMenuCursor);
}

// Write at once: the poll stops while the view's Write runs.
void CLadderRelayPanel::PanelWrite()
{
    CQM5LADDERView& v = m_view;
    if (!v.m_bLinked) {
        ShowOnlineMessage(IDS_PANEL_NEEDS_LINK);
    } else {
        v.KillTimer(kLadderLinkPollTimer);
        v.OnWrite();
        v.SetTimer(kLadderLinkPollTimer, kWritePollPeriod, nullptr);
    }
    ShowMenuOnLine(6);
}

void CLadderRelayPanel::PanelRead()
{
    CQM5LADDERView& v = m_view;
    if (!v.m_bLinked)
        ShowOnlineMessage(IDS_PANEL_NEEDS_LINK);
    else
        v.OnRead();
    ShowMenuOnLine(7);
}
