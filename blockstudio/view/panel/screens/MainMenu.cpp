// The emulated relay's main menu in its two variants (stop mode: thirteen
// lines; while the diagram runs: eight), opening it and coming back to it
// from a page, the actions of its run, clear, write and read lines, and the
// one-second notice of a line the password protects.
#include "view/CTamblePCView.h"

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

void PutMenuText(CTamblePCView& view, PanelTexts::Text text, int line, int firstCell)
{
    PanelTexts::Put(view.m_Panel.Slots(), kLineCells * line + firstCell, text, view.m_nPanelLanguage);
}

void ShowNotLinked()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_PANEL_NOT_LINKED);
    message.DoModal();
}

} // namespace

void CTamblePCView::WriteProgramEditLine(int line) { PutMenuText(*this, PanelTexts::MenuProgramEdit, line, 1); }
void CTamblePCView::WriteParametersLine(int line) { PutMenuText(*this, PanelTexts::MenuParameters, line, 1); }
void CTamblePCView::WriteDataRegisterLine(int line) { PutMenuText(*this, PanelTexts::MenuDataRegisters, line, 1); }
void CTamblePCView::WriteClearProgramLine(int line, int firstCell)
{
    PutMenuText(*this, PanelTexts::MenuClearProgram, line, firstCell);
}
void CTamblePCView::WriteWriteProgramLine(int line) { PutMenuText(*this, PanelTexts::MenuWriteProgram, line, 1); }
void CTamblePCView::WriteReadProgramLine(int line) { PutMenuText(*this, PanelTexts::MenuReadProgram, line, 1); }
void CTamblePCView::WriteSetupLine(int line) { PutMenuText(*this, PanelTexts::MenuSetup, line, 1); }
void CTamblePCView::WriteClockLine(int line) { PutMenuText(*this, PanelTexts::MenuClock, line, 1); }
void CTamblePCView::WriteAnalogLine(int line) { PutMenuText(*this, PanelTexts::MenuAnalog, line, 1); }
void CTamblePCView::WritePasswordLine(int line, int firstCell)
{
    PutMenuText(*this, PanelTexts::MenuPassword, line, firstCell);
}
void CTamblePCView::WriteLanguageLine(int line) { PutMenuText(*this, PanelTexts::MenuLanguage, line, 1); }
void CTamblePCView::WriteDisplayOptionLine(int line) { PutMenuText(*this, PanelTexts::MenuDisplayOption, line, 1); }
void CTamblePCView::WriteChoiceLine1() { PutMenuText(*this, PanelTexts::ChoiceFirst, 2, 1); }
void CTamblePCView::WriteChoiceLine2() { PutMenuText(*this, PanelTexts::ChoiceSecond, 3, 1); }
void CTamblePCView::WriteOptionChoice1() { PutMenuText(*this, PanelTexts::OptionFirst, 2, 1); }
void CTamblePCView::WriteOptionChoice2() { PutMenuText(*this, PanelTexts::OptionSecond, 3, 1); }

void CTamblePCView::BuildMainMenu()
{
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
    Invalidate(TRUE);
}

void CTamblePCView::OpenMainMenu()
{
    m_Panel.DisplayMode() = kMenuPage;
    m_Panel.MenuState() = 0;
    m_Panel.LcdCursor() = 0;
    m_Panel.MainMenuFirstLine() = 0;
    m_nPanelEditState = 0;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
    BuildMainMenu();
}

void CTamblePCView::ReturnToMainMenu(int line)
{
    m_Panel.MenuState() = 0;
    m_Panel.LcdCursor() = kLineCells * line;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
    BuildMainMenu();
}

void CTamblePCView::ResetPanelMenu()
{
    m_Panel.MenuState() = 0;
    m_Panel.LcdCursor() = 0;
    m_Panel.MainMenuFirstLine() = 0;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
    BuildMainMenu();
}

void CTamblePCView::RunStopAction()
{
    if (m_Panel.LcdCursor() == kFirstChoiceCell) {
        if (m_Panel.RunMode())
            OnStop();
        else
            OnRun();
    }
    ReturnToMainMenu(2);
}

void CTamblePCView::ClearProgramAction()
{
    if (m_Panel.LcdCursor() == kFirstChoiceCell) {
        OnEditSelectAll();
        OnEditDelete();
        m_pPanelItem = nullptr;
        m_nProgramPassword = 0;
        if (GetDocument())
            GetDocument()->SetModifiedFlag(TRUE);
    }
    ReturnToMainMenu(4);
}

void CTamblePCView::WriteProgramAction()
{
    if (m_bLinked) {
        // No poll may run in the middle of the download.
        KillTimer(TIMER_MONITOR_POLL);
        OnWrite();
        SetTimer(TIMER_MONITOR_POLL, kPollPeriod);
    } else {
        ShowNotLinked();
    }
    ReturnToMainMenu(std::max(m_Panel.MenuState() - 1, 0));
}

void CTamblePCView::ReadProgramAction()
{
    if (m_bLinked)
        OnRead();
    else
        ShowNotLinked();
    ReturnToMainMenu(std::max(m_Panel.MenuState() - 1, 0));
}

void CTamblePCView::ShowPasswordNotice(int blankedCells, int line)
{
    for (int c = 0; c < blankedCells && c < CPanelState::kBufferCells; ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
    WritePasswordLine(line, 0);
    m_Panel.LcdCell(kLineCells * line + 11) = kPasswordMark;
    m_Panel.MenuState() = 0;
    m_bPanelNoticeShown = 1;
    SetTimer(TIMER_PANEL_NOTICE, kNoticePeriod);
}

void CTamblePCView::OnPanelNoticeTimer()
{
    ++m_nPanelNoticeTicks;
    m_nPanelEditState = 0;
    EndPasswordNotice();
}

void CTamblePCView::EndPasswordNotice()
{
    KillTimer(TIMER_PANEL_NOTICE);
    m_bPanelNoticeShown = 0;
    m_nPanelNoticeTicks = 0;
    BuildMainMenu();
}
