// The emulated relay's main menu in its two variants (stop mode: thirteen
// lines; while the diagram runs: eight), opening it and coming back to it
// from a page, the actions of its run, clear, write and read lines, and the
// one-second notice of a line the password protects.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/texts/PanelTexts.h"

#include "fbd_view_mode_ids.h"

#include <algorithm>

namespace {

const int kMenuCells = 224;          // 14 lines of 16 cells
const int kLineCells = CPanelState::kLineCells;
const int kMenuPointer = 309;        // the glyph the main menu's cursor shows
const int kFirstChoiceCell = 32;
const int kMenuPage = 2;
const int kPasswordMark = 498;
const UINT kPollPeriod = 400;
const UINT kNoticePeriod = 1000;

void PutMenuText(CBlockRelayPanel& view, PanelTexts::Text text, int line, int firstCell)
{
    PanelTexts::Put(view.m_Panel.Slots(), kLineCells * line + firstCell, text, view.m_program.m_nPanelLanguage);
}

void ShowNotLinked()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_PANEL_NOT_LINKED);
    message.DoModal();
}

} // namespace

// Menu texts start at cell 1 because cell 0 of the line is where the pointer stands.
void CBlockRelayPanel::WriteProgramEditLine(int line) { PutMenuText(*this, PanelTexts::MenuProgramEdit, line, 1); }
void CBlockRelayPanel::WriteParametersLine(int line) { PutMenuText(*this, PanelTexts::MenuParameters, line, 1); }
void CBlockRelayPanel::WriteDataRegisterLine(int line) { PutMenuText(*this, PanelTexts::MenuDataRegisters, line, 1); }
// The caller picks the first cell because the text serves twice: from cell 1 as a menu line and
// from cell 0 as the title of ShowClearProgramPage.
void CBlockRelayPanel::WriteClearProgramLine(int line, int firstCell)
{
    PutMenuText(*this, PanelTexts::MenuClearProgram, line, firstCell);
}
void CBlockRelayPanel::WriteWriteProgramLine(int line) { PutMenuText(*this, PanelTexts::MenuWriteProgram, line, 1); }
void CBlockRelayPanel::WriteReadProgramLine(int line) { PutMenuText(*this, PanelTexts::MenuReadProgram, line, 1); }
void CBlockRelayPanel::WriteSetupLine(int line) { PutMenuText(*this, PanelTexts::MenuSetup, line, 1); }
void CBlockRelayPanel::WriteClockLine(int line) { PutMenuText(*this, PanelTexts::MenuClock, line, 1); }
void CBlockRelayPanel::WriteAnalogLine(int line) { PutMenuText(*this, PanelTexts::MenuAnalog, line, 1); }
void CBlockRelayPanel::WritePasswordLine(int line, int firstCell)
{
    PutMenuText(*this, PanelTexts::MenuPassword, line, firstCell);
}
void CBlockRelayPanel::WriteLanguageLine(int line) { PutMenuText(*this, PanelTexts::MenuLanguage, line, 1); }
void CBlockRelayPanel::WriteDisplayOptionLine(int line) { PutMenuText(*this, PanelTexts::MenuDisplayOption, line, 1); }
void CBlockRelayPanel::WriteChoiceLine1() { PutMenuText(*this, PanelTexts::ChoiceFirst, 2, 1); }
void CBlockRelayPanel::WriteChoiceLine2() { PutMenuText(*this, PanelTexts::ChoiceSecond, 3, 1); }
void CBlockRelayPanel::WriteOptionChoice1() { PutMenuText(*this, PanelTexts::OptionFirst, 2, 1); }
void CBlockRelayPanel::WriteOptionChoice2() { PutMenuText(*this, PanelTexts::OptionSecond, 3, 1); }

// The line numbers here are tied to the callers of ReturnToMainMenu, which name them directly: 2
// for run/stop, 4 for clear program and 12 for the display option. Moving a line means changing
// those too.
void CBlockRelayPanel::BuildMainMenu()
{
    // All fourteen lines are blanked first, because the run menu is shorter and would leave the
    // end of the stop menu standing.
    for (int c = 0; c < kMenuCells; ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
    WriteProgramEditLine(0);
    WriteParametersLine(1);
    WriteDataRegisterLine(3);
    if (m_Panel.RunMode()) {
        PutMenuText(*this, PanelTexts::StopWord, 2, 1);
        WriteWriteProgramLine(4);
        WriteClockLine(5);
        WritePasswordLine(6, 1);
        WriteLanguageLine(7);
        WriteLanguageLine(8);
    } else {
        PutMenuText(*this, PanelTexts::RunWord, 2, 1);
        WriteClearProgramLine(4, 1);
        WriteWriteProgramLine(5);
        WriteReadProgramLine(6);
        WriteSetupLine(7);
        WriteClockLine(8);
        WriteAnalogLine(9);
        WritePasswordLine(10, 1);
        WriteLanguageLine(11);
        WriteDisplayOptionLine(12);
    }
    m_host.InvalidatePanel(TRUE);
}

void CBlockRelayPanel::OpenMainMenu()
{
    // Leaving mode 1 also stops RefreshStatusDisplay from drawing over the menu on the next scan.
    m_Panel.DisplayMode() = kMenuPage;
    m_Panel.MenuState() = 0;
    m_Panel.LcdCursor() = 0;
    m_Panel.MainMenuFirstLine() = 0;
    m_nPanelEditState = 0;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
    BuildMainMenu();
}

void CBlockRelayPanel::ReturnToMainMenu(int line)
{
    m_Panel.MenuState() = 0;
    m_Panel.LcdCursor() = kLineCells * line;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
    BuildMainMenu();
}

// Starts the menu from the top like OpenMainMenu, but leaves the display mode and the edit state
// alone.
void CBlockRelayPanel::ResetPanelMenu()
{
    m_Panel.MenuState() = 0;
    m_Panel.LcdCursor() = 0;
    m_Panel.MainMenuFirstLine() = 0;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
    BuildMainMenu();
}

void CBlockRelayPanel::RunStopAction()
{
    if (m_Panel.LcdCursor() == kFirstChoiceCell) {
        if (m_Panel.RunMode())
            m_host.OnStop();
        else
            m_host.OnRun();
    }
    // The menu is built after the run or stop call, so its lines follow the mode in force by then.
    // A refusal comes back to the same line.
    ReturnToMainMenu(2);
}

void CBlockRelayPanel::ClearProgramAction()
{
    if (m_Panel.LcdCursor() == kFirstChoiceCell) {
        m_host.OnEditSelectAll();
        m_host.OnEditDelete();
        // The panel's block may be among those just deleted, so the pointer must not be kept.
        m_pPanelItem = nullptr;
        // Zero means no password, so an emptied program is also unlocked.
        m_program.m_nProgramPassword = 0;
        if (m_host.GetDocument())
            m_host.GetDocument()->SetModifiedFlag(TRUE);
    }
    ReturnToMainMenu(4);
}

void CBlockRelayPanel::WriteProgramAction()
{
    if (m_program.m_bLinked) {
        // No poll may run in the middle of the download.
        m_host.KillPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL);
        m_host.OnWrite();
        // The poll is started again only in this branch, the one that stopped it.
        m_host.SetPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL, kPollPeriod);
    } else {
        ShowNotLinked();
    }
    ReturnToMainMenu(std::max(m_Panel.MenuState() - 1, 0));
}

void CBlockRelayPanel::ReadProgramAction()
{
    if (m_program.m_bLinked)
        m_host.OnRead();
    else
        ShowNotLinked();
    ReturnToMainMenu(std::max(m_Panel.MenuState() - 1, 0));
}

void CBlockRelayPanel::ShowPasswordNotice(int blankedCells, int line)
{
    // The second condition keeps a large count from writing beyond the buffer.
    for (int c = 0; c < blankedCells && c < CPanelState::kBufferCells; ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
    WritePasswordLine(line, 0);
    m_Panel.LcdCell(kLineCells * line + 11) = kPasswordMark;
    m_Panel.MenuState() = 0;
    m_bPanelNoticeShown = 1;
    // The notice stays until this timer calls OnPanelNoticeTimer, which ends it on the first tick.
    m_host.SetPanelTimer(CBlockPanelHost::TIMER_PANEL_NOTICE, kNoticePeriod);
}

void CBlockRelayPanel::OnPanelNoticeTimer()
{
    ++m_nPanelNoticeTicks;
    m_nPanelEditState = 0;
    EndPasswordNotice();
}

// Stops the timer before redrawing, so one notice brings one tick. The menu must be rebuilt
// because the notice blanked its cells.
void CBlockRelayPanel::EndPasswordNotice()
{
    m_host.KillPanelTimer(CBlockPanelHost::TIMER_PANEL_NOTICE);
    m_bPanelNoticeShown = 0;
    m_nPanelNoticeTicks = 0;
    BuildMainMenu();
}
