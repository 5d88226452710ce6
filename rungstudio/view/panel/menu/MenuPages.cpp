// The relay's main menu in its run and stop variants, the entries' texts,
// and the run/stop, clear, password, language and option pages.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/LadderPanelWords.h"
#include "view/panel/PanelCells.h"

#include "panel/PanelTextRun.h"

#include <algorithm>

using LadderPanelWords::Word;

namespace {

// Cells are stored line after line, so a cell's line is cell / 16 and its column is cell % 16.
const int kColumns = 16;
const int kMenuLines = 14;
const int kMenuCursor = 309;
const int kOffMark = 367;
const int kChoiceMark = 482;
const int kMaskedDigit = 289;
const int kDigitEditing = 10;
const int kPasswordDigitCell = 36;
// The typed digits lie at indexes 4 to 7 of m_anEditDigit, where CommitPassword and
// CheckTypedPassword also read them.
const int kPasswordEditDigit = 4;
const int kPasswordDigits = 4;
const int kPasswordSetCell = 11;
const int kLanguages = 10;
const int kEnglish = 1;
const int kOwnLetterLanguage = 9;

int Cell(int line, int column)
{
    return line * kColumns + column;
}

} // namespace

void CLadderRelayPanel::PutWord(int cell, int word)
{
    LadderPanelWords::Put(m_view.m_anLcdGlyph, cell, Word(word), m_view.m_nPanelLanguage);
}

// The count is in cells from cell 0, not in lines, and nothing here limits it: the caller must
// keep it within the glyph array.
void CLadderRelayPanel::ClearCells(int count)
{
    std::fill(m_view.m_anLcdGlyph, m_view.m_anLcdGlyph + count, int(LcdGlyph::Blank));
}

void CLadderRelayPanel::RefreshLcdPage()
{
    ClearCells(kMenuLines * kColumns);
    WriteEntryProgram(0);
    WriteEntryParameters(1);
    WriteEntryElementEdit(2);
    const bool running = m_view.m_bRunMenu != 0;
    // The run/stop entry offers the change: to stop a running relay.
    PutWord(Cell(3, 1), running ? Word::StopWord : Word::RunWord);
    WriteEntryDataRegisters(4);
    if (running) {
        // The run menu ends at line 8; the lines below stay blank.
        WriteEntryWrite(5);
        WriteEntryClock(6);
        WriteEntryPassword(7, 1);
        WriteEntryLanguage(8);
    } else {
        WriteEntryClear(5, 1);
        WriteEntryWrite(6);
        WriteEntryRead(7);
        WriteEntrySystem(8);
        WriteEntryClock(9);
        WriteEntryAnalog(10);
        WriteEntryPassword(11, 1);
        WriteEntryLanguage(12);
        WriteLastMenuEntry(13);
    }
    m_view.Invalidate();
}

// Takes the cell before the text, not a line: the option page passes 32 and the word starts at 33.
void CLadderRelayPanel::WriteEntryProgram(int cell)
{
    PutWord(cell + 1, Word::EntryProgram);
}

void CLadderRelayPanel::WriteEntryParameters(int line)
{
    PutWord(Cell(line, 1), Word::EntryParameters);
}

void CLadderRelayPanel::WriteEntryElementEdit(int line)
{
    PutWord(Cell(line, 1), Word::EntryElementEdit);
}

void CLadderRelayPanel::WriteEntryDataRegisters(int line)
{
    PutWord(Cell(line, 1), Word::EntryDataRegisters);
}

// Column 1 leaves room for the menu cursor; column 0 makes the same words a page heading.
void CLadderRelayPanel::WriteEntryClear(int line, int column)
{
    PutWord(Cell(line, column), Word::EntryClear);
}

void CLadderRelayPanel::WriteEntryWrite(int line)
{
    PutWord(Cell(line, 1), Word::EntryWrite);
}

void CLadderRelayPanel::WriteEntryClock(int line)
{
    PutWord(Cell(line, 1), Word::EntryClock);
}

void CLadderRelayPanel::WriteEntryRead(int line)
{
    PutWord(Cell(line, 1), Word::EntryRead);
}

void CLadderRelayPanel::WriteEntryPassword(int line, int column)
{
    PutWord(Cell(line, column), Word::EntryPassword);
}

void CLadderRelayPanel::WriteEntrySystem(int line)
{
    PutWord(Cell(line, 1), Word::EntrySystem);
}

void CLadderRelayPanel::WriteEntryLanguage(int line)
{
    PutWord(Cell(line, 1), Word::EntryLanguage);
}

void CLadderRelayPanel::WriteEntryAnalog(int line)
{
    PutWord(Cell(line, 1), Word::EntryAnalog);
}

void CLadderRelayPanel::WriteLastMenuEntry(int line)
{
    PutWord(Cell(line, 1), Word::EntryOption);
}

// The cursor cell of this choice is 32, the value CommitRunStop and CommitClear take as
// confirmation.
void CLadderRelayPanel::WriteAcceptChoice()
{
    PutWord(Cell(2, 1), Word::AcceptChoice);
}

void CLadderRelayPanel::WriteCancelChoice()
{
    PutWord(Cell(3, 1), Word::CancelChoice);
}

// m_nLcdCursor must be set before the call, as OpenChoicePage does, because the cursor is drawn
// here.
void CLadderRelayPanel::ShowRunStopPage()
{
    CQM5LADDERView& v = m_view;
    ClearCells(9 * kColumns);
    // The page's heading has no words of language 9's own letters.
    const int language = v.m_nPanelLanguage == kOwnLetterLanguage ? kEnglish : v.m_nPanelLanguage;
    // PutWord would use the panel language, so the heading calls Put itself; the two choices below
    // keep the panel language.
    LadderPanelWords::Put(v.m_anLcdGlyph, 0, v.m_bRunMenu ? Word::StopWord : Word::RunWord, language);
    WriteAcceptChoice();
    WriteCancelChoice();
    // Drawn last, since clearing wipes the cursor; the range check keeps an unset or stray cell
    // from writing outside the array.
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CLadderPanelState::kLcdCells)
        v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_bBlinkPhase ? int(LcdGlyph::CursorBar) : kMenuCursor;
}

void CLadderRelayPanel::ShowClearPage()
{
    CQM5LADDERView& v = m_view;
    ClearCells(12 * kColumns);
    WriteEntryClear(0, 0);
    WriteAcceptChoice();
    WriteCancelChoice();
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CLadderPanelState::kLcdCells)
        v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_bBlinkPhase ? int(LcdGlyph::CursorBar) : kMenuCursor;
}

// Digit cells show typed digits while editing, otherwise masks for a set password or zeros for
// none. CheckTypedPassword therefore ends editing before it calls this after a wrong entry.
void CLadderRelayPanel::ShowPasswordPage()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    ClearCells(12 * kColumns);
    WriteEntryPassword(0, 0);
    // Zero stands for no password, so 0000 cannot be one.
    const bool set = v.m_nPassword > 0;
    cells[kPasswordSetCell] = set ? kChoiceMark : kOffMark;
    for (int i = 0; i < kPasswordDigits; ++i) {
        int glyph = set ? kMaskedDigit : PanelCells::DigitGlyph(0);
        // Only the digits the user is typing show: a set password never does.
        if (v.m_nPanelEdit == kDigitEditing)
            glyph = HexDigitToGlyph(v.m_anEditDigit[kPasswordEditDigit + i]);
        cells[kPasswordDigitCell + i] = glyph;
    }
}

// Clearing removes the cursor too, so callers place it again afterwards.
void CLadderRelayPanel::ShowLanguagePage()
{
    ClearCells(169);
    // Language n stands on line n - 1, which CommitLanguage reverses: cursor cell 32 gives 32 / 16
    // + 1 = 3.
    for (int language = 1; language <= kLanguages; ++language)
        PutPanelText(m_view.m_anLcdGlyph, Cell(language - 1, 1), LadderPanelWords::LanguageName(language));
}

void CLadderRelayPanel::ShowOptionPage()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    ClearCells(4 * kColumns);
    WriteLastMenuEntry(0);
    WriteEntryProgram(Cell(2, 0));
    PutWord(Cell(3, 1), Word::OptionSecondChoice);
    const bool first = v.m_bOptionFirst != 0;
    // The mark goes to cell 43 or 59, on the line of the current choice.
    cells[first ? Cell(2, 11) : Cell(3, 11)] = kChoiceMark;
    // The cursor starts on the current choice, at cell 32 or 48; CommitOption takes 32 as the
    // first choice and any other cell as the second.
    v.m_nLcdCursor = first ? Cell(2, 0) : Cell(3, 0);
    v.m_nCursorGlyph = kMenuCursor;
}

// The text takes no language and starts one cell to the right of the one passed.
void CLadderRelayPanel::WriteFixedLabel(int cell)
{
    PutPanelText(m_view.m_anLcdGlyph, cell + 1, LadderPanelWords::kFixedLabel);
}
