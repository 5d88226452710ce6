// The small pages behind main-menu lines: the program password, the panel
// language and the two-choice display option. The password is never shown:
// each of its digits is masked.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/texts/PanelTexts.h"

namespace {

const int kLineCells = CPanelState::kLineCells;
const int kPasswordCells = 144;
const int kLanguageCells = 160;
const int kOptionCells = 64;
const int kMark = 482;              // set, chosen
const int kNotSet = 367;
const int kMaskedDigit = 289;
const int kMenuPointer = 309;
const int kFirstDigitCell = 36;
const int kPasswordDigits = 4;
const int kFirstEditDigit = 4;      // the edit digits of LCD cells 4-7
const int kValueEditing = 10;
const int kNoPassword = 0xFFFF;     // typed with no password set: none is stored
const int kLanguages = 10;
const int kFirstChoiceCell = 32;
const int kSecondChoiceCell = 48;

void Blank(CPanelState& panel, int count)
{
    for (int c = 0; c < count; ++c)
        panel.LcdCell(c) = LcdGlyph::Blank;
}

} // namespace

void CBlockRelayPanel::ShowPasswordPage()
{
    Blank(m_Panel, kPasswordCells);
    WritePasswordLine(0, 0);
    const bool set = m_program.m_nProgramPassword != 0;
    m_Panel.LcdCell(11) = set ? kMark : kNotSet;
    for (int k = 0; k < kPasswordDigits; ++k) {
        int glyph = set ? kMaskedDigit : LcdGlyph::FirstDigit;
        // During entry the typed digits take the place of the mask or the zeros; they are
        // hexadecimal, so A-F can occur.
        if (m_nPanelEditState == kValueEditing)
            glyph = HexDigitToGlyph(m_Panel.HmiEditDigit(kFirstEditDigit + k));
        m_Panel.LcdCell(kFirstDigitCell + k) = glyph;
    }
}

void CBlockRelayPanel::ConfirmPasswordEdit()
{
    if (m_nPanelEditState != kValueEditing)
        return;
    if (m_host.GetDocument())
        m_host.GetDocument()->SetModifiedFlag(TRUE);
    // The first digit weighs most: 1, 2, A, F give 0x12AF, which is 4783.
    int entered = 0;
    for (int k = 0; k < kPasswordDigits; ++k)
        entered = entered * 16 + m_Panel.HmiEditDigit(kFirstEditDigit + k);
    // Noted now because the same entry has two uses: on the lock page it opens the menu, on the
    // menu's own page it sets or removes the password.
    const bool lockPage = m_Panel.StatusPasswordPage() != 0;
    const bool matches = m_program.m_nProgramPassword != 0 && entered == m_program.m_nProgramPassword;
    if (m_program.m_nProgramPassword != 0) {
        if (!matches) {
            // A wrong entry changes nothing stored; the glyph under the cursor goes back to the
            // mask.
            m_Panel.m_nCursorSavedGlyph = kMaskedDigit;
        } else if (!lockPage) {
            // A right entry on the menu's page removes the password. On the lock page it is kept
            // and the menu opens below.
            m_program.m_nProgramPassword = 0;
            m_Panel.m_nCursorSavedGlyph = LcdGlyph::FirstDigit;
        }
    } else {
        // Zero stands for no password, so typing 0000 stores none, just as FFFF does.
        m_program.m_nProgramPassword = entered == kNoPassword ? 0 : entered;
        m_Panel.m_nCursorSavedGlyph = m_program.m_nProgramPassword ? kMaskedDigit : LcdGlyph::FirstDigit;
    }
    // The typed digits are cleared, so the next entry starts from zeros.
    for (int k = 0; k < kPasswordDigits; ++k)
        m_Panel.HmiEditDigit(kFirstEditDigit + k) = 0;
    // Cleared before the page is drawn again, which then shows the mask or zeros instead of edit
    // digits.
    m_nPanelEditState = 0;
    if (lockPage && matches) {
        m_Panel.StatusPasswordPage() = 0;
        OpenMainMenu();
        return;
    }
    ShowPasswordPage();
}

void CBlockRelayPanel::ShowLanguagePage()
{
    Blank(m_Panel, kLanguageCells);
    for (int j = 0; j < kLanguages; ++j)
        PanelTexts::PutRun(m_Panel.Slots(), kLineCells * j + 1, PanelTexts::LanguageName(j + 1));
    if (m_program.m_nPanelLanguage >= 1 && m_program.m_nPanelLanguage <= kLanguages)
        m_Panel.LcdCell(kLineCells * m_program.m_nPanelLanguage - 1) = kMark;
    // The further language has its own mark in column 14 of the last two lines: cell 142 for 0 and
    // 158 for 1.
    if (m_program.m_nPanelLanguageExtra == 0 || m_program.m_nPanelLanguageExtra == 1)
        m_Panel.LcdCell(142 + kLineCells * m_program.m_nPanelLanguageExtra) = kMaskedDigit;
}

void CBlockRelayPanel::ConfirmLanguage()
{
    if (m_host.GetDocument())
        m_host.GetDocument()->SetModifiedFlag(TRUE);
    // Lines count from 0 and languages from 1, so a cursor at cell 32 picks language 3.
    m_program.m_nPanelLanguage = m_Panel.LcdCursor() / kLineCells + 1;
    // Languages 9 and 10 share one store with the further display language.
    if (m_program.m_nPanelLanguage > 8) {
        // Language 9 is stored as 0 and 10 as 1. The glyph table is rebuilt after the store
        // changes and before the page is drawn.
        m_program.m_nPanelLanguageExtra = m_program.m_nPanelLanguage - 9;
        BuildGlyphTable();
    }
    ShowLanguagePage();
    m_host.InvalidatePanel(TRUE);
}

void CBlockRelayPanel::ShowDisplayOptionPage()
{
    Blank(m_Panel, kOptionCells);
    WriteDisplayOptionLine(0);
    WriteOptionChoice1();
    WriteOptionChoice2();
    m_Panel.LcdCell(m_bPanelDisplayOption ? 45 : 61) = kMark;
    m_Panel.LcdCursor() = m_bPanelDisplayOption ? kFirstChoiceCell : kSecondChoiceCell;
    m_Panel.m_nCursorSavedGlyph = kMenuPointer;
}

void CBlockRelayPanel::ConfirmDisplayOption()
{
    // Any cell other than the first choice counts as the second.
    m_bPanelDisplayOption = m_Panel.LcdCursor() == kFirstChoiceCell;
    ReturnToMainMenu(12);
    m_host.InvalidatePanel(TRUE);
}
