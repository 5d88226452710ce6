// The Escape key: one step back. From a page to the main menu, from the
// main menu to the status screen, from the status screen into the menu (or
// the password asked first), and on the pages an edit dropped. The view
// also calls it to reset the panel. It never changes the program, and on
// the password page it drops only the digits typed: the program's password
// is removed only by confirming it.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"
#include "view/panel/PanelCells.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>

namespace {

constexpr int kColumns = 16;
constexpr int kRunDisplay = 1;
constexpr int kMenus = 2;
constexpr int kMainMenu = 0;
constexpr int kEditorPage = 1;
constexpr int kParamListPage = 2;
constexpr int kEditPage = 3;
constexpr int kRegisterListPage = 5;
constexpr int kSystemPage = 9;
constexpr int kClockPage = 10;
constexpr int kAnalogPage = 11;
constexpr int kPasswordPage = 12;
constexpr int kLanguagePage = 13;
constexpr int kNoEdit = -1;
constexpr int kBrowsing = 0;
constexpr int kCellEditing = 1;
constexpr int kElementPageShown = 3;
constexpr int kFieldEditing = 4;
constexpr int kKindChoice = 5;
constexpr int kDigitEditing = 10;
constexpr int kRowDeletionAsked = 88;
constexpr int kElementResetAsked = 89;
constexpr int kMaskedDigit = 289;
constexpr int kClockPageMark = 329;
constexpr int kPasswordCursor = 39;
constexpr int kOwnPagePassword = 0xA000;
constexpr int kPageCells = 64;
constexpr int kKindCell = 45;
constexpr int kEditKindCell = 13;
constexpr int kSecondTimerCursor = 36;
constexpr int kHiddenCursor = 64;
constexpr int kRegisterValueColumn = 5;
constexpr int kRegisterLastDigitColumn = 9;

bool Running(const CQM5LADDERView& v)
{
    return v.m_bSimulating || v.m_bMonitoring;
}

} // namespace

void CLadderRelayPanel::PanelEscapeKey()
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift
        && ((v.m_nPanelMode != kMenus && v.m_nPanelPage != kEditorPage) || v.m_nPanelPage == kRegisterListPage))
        return;
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
        v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_nCursorGlyph;
    if (v.m_bClockFromStatus && v.m_nPanelEdit != kDigitEditing) {
        // Cleared with it, or every later Escape on the status screen would
        // come back here instead of opening the menu.
        v.m_bClockFromStatus = 0;
        ShowRunDisplay();
    } else if (v.m_nPanelMode == kRunDisplay) {
        if (v.m_bHmiShown)
            EscapeHmiScreen();
        else
            EscapeStatusScreen();
    } else if (v.m_nPanelMode == kMenus) {
        EscapeMenuPage();
    }
    v.Invalidate();
}

void CLadderRelayPanel::ShowRunDisplay()
{
    CQM5LADDERView& v = m_view;
    v.m_nPanelMode = kRunDisplay;
    v.m_nPanelEdit = kNoEdit;
    ShowStatusScreen();
}

void CLadderRelayPanel::OpenMainMenu(int line)
{
    CQM5LADDERView& v = m_view;
    v.m_nPanelMode = kMenus;
    v.m_nPanelEdit = kBrowsing;
    ShowMenuOnLine(line);
}

void CLadderRelayPanel::EscapeStatusScreen()
{
    CQM5LADDERView& v = m_view;
    const bool browsing = v.m_nPanelEdit == kNoEdit || v.m_nPanelEdit == kBrowsing;
    if (v.m_nPassword >= kOwnPagePassword && browsing && v.m_nActiveHmiCount == 0) {
        v.m_bPasswordFromStatus = !v.m_bPasswordFromStatus;
        if (!v.m_bPasswordFromStatus) {
            v.m_nPanelMode = kRunDisplay;
            return;
        }
        v.m_nPanelMode = kMenus;
        v.m_nPanelPage = kPasswordPage;
        v.m_nPanelEdit = kBrowsing;
        ShowPasswordPage();
        PlaceCursor(kPasswordCursor, kMaskedDigit);
        return;
    }
    if (v.m_bPasswordPrompt) {
        if (v.m_nPanelEdit == kDigitEditing) {
            // The typed digits go; the prompt stays.
            v.m_nPanelEdit = Running(v) ? kNoEdit : kBrowsing;
            ShowPasswordPage();
        } else {
            v.m_bPasswordPrompt = 0;
            ShowStatusScreen();
        }
        return;
    }
    if (Running(v) && v.m_nActiveHmiCount >= 1 && v.m_nPassword != 0) {
        v.m_bPasswordPrompt = 1;
        std::fill(v.m_anLcdGlyph, v.m_anLcdGlyph + kPageCells, int(LcdGlyph::Blank));
        std::fill(std::begin(v.m_anEditDigit), std::end(v.m_anEditDigit), 0);
        ShowPasswordPage();
        PlaceCursor(kPasswordCursor, v.m_anLcdGlyph[kPasswordCursor]);
        return;
    }
    v.m_nLcdTopLine = 0;
    OpenMainMenu(0);
}

// A value being edited goes, else the screen's cursor, else the screens
// themselves.
void CLadderRelayPanel::EscapeHmiScreen()
{
    CQM5LADDERView& v = m_view;
    if (v.m_bHmiValueEdit) {
        v.m_bHmiValueEdit = 0;
        RenderHmiScreen(v.m_nHmiScreen);
    } else if (v.m_bHmiCursor) {
        v.m_bHmiCursor = 0;
    } else {
        v.m_bHmiShown = 0;
        if (v.m_nActiveHmiCount > 0) {
            v.m_nLcdTopLine = 0;
            OpenMainMenu(0);
        } else {
            ShowRunDisplay();
        }
    }
}

void CLadderRelayPanel::EscapeMenuPage()
{
    CQM5LADDERView& v = m_view;
    const int page = v.m_nPanelPage;
    const bool editing = v.m_nPanelEdit == kDigitEditing;
    switch (page) {
    case kMainMenu: ShowRunDisplay(); break;
    case kEditorPage: EscapeProgramEditor(); break;
    case kParamListPage: EscapeParamListPage(); break;
    case kEditPage: EscapeEditPage(); break;
    case kRegisterListPage: EscapeRegisterList(); break;
    case kSystemPage:
        if (editing) {
            v.m_nPanelEdit = kBrowsing;
            ShowSystemPage();
        } else {
            v.m_nSystemSubPage = 1;
            OpenMainMenu(page - 1);
        }
        break;
    case kClockPage:
        if (editing) {
            v.m_nPanelEdit = kBrowsing;
            if (v.m_anLcdGlyph[0] == kClockPageMark)
                ShowClockScreen();
            else
                ShowStartScreen();
            PlaceCursor(kHiddenCursor, v.m_anLcdGlyph[kHiddenCursor]);
        } else {
            OpenMainMenu(page - 1);
        }
        break;
    case kAnalogPage:
        if (editing) {
            v.m_nPanelEdit = kBrowsing;
            ShowAnalogPage();
        } else {
            v.m_nAnalogPair = 0;
            OpenMainMenu(page - 1);
        }
        break;
    case kPasswordPage: EscapePasswordPage(); break;
    case kLanguagePage:
        if (editing) {
            v.m_nPanelEdit = kBrowsing;
            ShowLanguagePage();
        } else {
            OpenMainMenu(page - 1);
        }
        break;
    default:
        if (editing)
            v.m_nPanelEdit = kBrowsing;
        else
            OpenMainMenu(page - 1);
        break;
    }
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells && v.m_nPanelPage != kMainMenu)
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

void CLadderRelayPanel::EscapeProgramEditor()
{
    CQM5LADDERView& v = m_view;
    switch (v.m_nPanelEdit) {
    case kBrowsing:
        if (v.m_bPanelShift) {
            ShowRowNotice();
            v.m_bPanelShift = 0;
        } else {
            v.m_nLcdTopLine = 0;
            v.m_nEditorRow = 0;
            OpenMainMenu(0);
        }
        break;
    case kCellEditing:
    case kRowDeletionAsked:
        v.m_bLinkEdit = 0;
        ShowProgramEditorPage();
        v.m_nPanelEdit = kBrowsing;
        break;
    case kElementPageShown: LeaveElementPage(); break;
    case kFieldEditing:
        if (v.m_bAltField) {
            RerenderTwoPageElement();
            v.m_nPanelEdit = kElementPageShown;
            break;
        }
        RebuildElementPageKeepingCursor(ElementPageOrigin() + kKindCell - 1);
        break;
    case kElementResetAsked: RebuildElementPageKeepingCursor(-1); break;
    default: break;
    }
}

// Back from an element page to the editor; a timer pair opened from its
// coil shows its second timer first.
void CLadderRelayPanel::LeaveElementPage()
{
    CQM5LADDERView& v = m_view;
    const int origin = ElementPageOrigin();
    if (v.m_bTimerFromCoil) {
        v.m_bTimerFromCoil = 0;
        const int* number = v.m_anLcdGlyph + origin + kKindCell + 1;
        BuildBlockParamPage(' ', 'T', 16 * GlyphToHexValue(number[0]) + GlyphToHexValue(number[1]) + 1);
        v.m_nLcdCursor = origin + kSecondTimerCursor;
        return;
    }
    ShowProgramEditorPage();
    v.m_nLcdCursor = v.m_nEditorCursor;
    v.m_bAltField = 0;
    v.m_nPanelEdit = kBrowsing;
}

// The half of a PI or AR element shown is drawn again with its settings.
void CLadderRelayPanel::RerenderTwoPageElement()
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    int& mark = v.m_anLcdGlyph[kPageCells - 1];
    mark = mark == PanelCells::DigitGlyph(1) ? PanelCells::DigitGlyph(2) : PanelCells::DigitGlyph(1);
    PanelRenderScreen(GlyphToChar(v.m_anLcdGlyph[kKindCell]) == 'R' ? 24 : 22);
    v.m_nLcdCursor = cursor;
    StepOffFieldGap();
}

// The element page drawn again from its name (a data register's from its
// number when the name's letters are blank), the edit dropped and the
// cursor where it was. `nameCell` is the name's first cell, -1 for the
// name the reset question kept.
void CLadderRelayPanel::RebuildElementPageKeepingCursor(int nameCell)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const int* name = nameCell < 0 ? v.m_anSavedCoil : v.m_anLcdGlyph + nameCell;
    RebuildElementPage(name);
    v.m_nPanelEdit = kElementPageShown;
    v.m_nLcdCursor = cursor;
    StepOffFieldGap();
}

void CLadderRelayPanel::RebuildElementPage(const int* name)
{
    CQM5LADDERView& v = m_view;
    const char prefix = GlyphToChar(name[0]);
    const char kind = GlyphToChar(name[1]);
    if (prefix == ' ' && kind == ' ') {
        const int* number = v.m_anLcdGlyph + ElementPageOrigin() + 2 * kColumns + 3;
        BuildBlockParamPage('D', 'R', 16 * GlyphToHexValue(number[0]) + GlyphToHexValue(number[1]));
        return;
    }
    BuildBlockParamPage(prefix, kind, 16 * GlyphToHexValue(name[2]) + GlyphToHexValue(name[3]));
}

// A cursor left on a blank or a '.' moves to the cell after it.
void CLadderRelayPanel::StepOffFieldGap()
{
    CQM5LADDERView& v = m_view;
    const int c = v.m_nLcdCursor;
    if (c < 0 || c + 1 >= CQM5LADDERView::kLcdCells)
        return;
    if (v.m_anLcdGlyph[c] == LcdGlyph::Blank || v.m_anLcdGlyph[c] == LcdGlyph::Point)
        v.m_nLcdCursor = c + 1;
}

int CLadderRelayPanel::ElementPageOrigin() const
{
    return m_view.m_bListPage ? 0 : kColumns * m_view.m_nLcdTopLine;
}

void CLadderRelayPanel::EscapeParamListPage()
{
    CQM5LADDERView& v = m_view;
    switch (v.m_nPanelEdit) {
    case kElementPageShown: LeaveListPage(1); break;
    case kElementResetAsked: RebuildElementPageKeepingCursor(-1); break;
    case kKindChoice:
        std::copy(v.m_anSavedPage, v.m_anSavedPage + kPageCells, v.m_anLcdGlyph);
        v.m_nPanelEdit = kElementPageShown;
        v.m_nLcdCursor = kKindCell;
        break;
    default:
        RebuildElementPage(v.m_anLcdGlyph + kKindCell - 1);
        v.m_nPanelEdit = kElementPageShown;
        v.m_nLcdCursor = v.m_nSavedFieldCursor;
        break;
    }
}

void CLadderRelayPanel::LeaveListPage(int line)
{
    CQM5LADDERView& v = m_view;
    v.m_bListPage = 0;
    v.m_bAltField = 0;
    OpenMainMenu(line);
    v.SetTimer(kLadderLinkPollTimer, kLadderLinkPollPeriod, nullptr);
}

void CLadderRelayPanel::EscapeEditPage()
{
    CQM5LADDERView& v = m_view;
    switch (v.m_nPanelEdit) {
    case kElementPageShown: LeaveListPage(2); break;
    case kKindChoice:
        std::copy(v.m_anSavedPage, v.m_anSavedPage + kPageCells, v.m_anLcdGlyph);
        v.m_nPanelEdit = kElementPageShown;
        v.m_nLcdCursor = kEditKindCell;
        break;
    default:
        RebuildEditPage();
        v.m_nPanelEdit = kElementPageShown;
        SeekEditPageValue();
        break;
    }
}

// The labelled page drawn again from its name, showing the same of its two
// pages (drawing it flips a two-page element's page).
void CLadderRelayPanel::RebuildEditPage()
{
    CQM5LADDERView& v = m_view;
    const int* name = v.m_anLcdGlyph + kEditKindCell - 1;
    const char prefix = GlyphToChar(name[0]);
    const char kind = GlyphToChar(name[1]);
    const int number = 16 * GlyphToHexValue(name[2]) + GlyphToHexValue(name[3]);
    int& mark = v.m_anLcdGlyph[kPageCells - 1];
    mark = mark == PanelCells::DigitGlyph(1) ? PanelCells::DigitGlyph(2) : PanelCells::DigitGlyph(1);
    const int cursor = v.m_nLcdCursor;
    BuildBlockEditPage(prefix, kind, number);
    v.m_nLcdCursor = cursor;
}

// Off the kind letter, the cursor moves cell by cell (leftwards from
// column 8 on, rightwards before) onto a value's digit, point or sign.
void CLadderRelayPanel::SeekEditPageValue()
{
    CQM5LADDERView& v = m_view;
    int c = v.m_nLcdCursor;
    if (c < 0 || c >= kPageCells || c % kColumns == kEditKindCell)
        return;
    const int step = c % kColumns >= 8 ? -1 : 1;
    for (int tries = 0; tries < kPageCells; ++tries, c += step) {
        if (c < 0 || c >= kPageCells)
            return;
        const int glyph = v.m_anLcdGlyph[c];
        if (glyph != LcdGlyph::Blank && glyph < LcdGlyph::Colon) {
            v.m_nLcdCursor = c;
            return;
        }
    }
}

void CLadderRelayPanel::EscapeRegisterList()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelEdit != kCellEditing) {
        OpenMainMenu(kRegisterListPage - 1);
        v.SetTimer(kLadderLinkPollTimer, kLadderLinkPollPeriod, nullptr);
        return;
    }
    v.m_nPanelEdit = kBrowsing;
    ShowDataRegisterList();
    const int c = v.m_nLcdCursor;
    if (c < 0 || c + 1 >= CQM5LADDERView::kLcdCells || v.m_anLcdGlyph[c] != LcdGlyph::Blank)
        return;
    const int column = c % kColumns;
    if (column == kRegisterValueColumn && v.m_anLcdGlyph[c + 1] == LcdGlyph::Blank)
        v.m_nLcdCursor = c + 1;
    else if (column > kRegisterLastDigitColumn)
        v.m_nLcdCursor = c - 1;
}

// Typing the password is abandoned; the program's password stays.
void CLadderRelayPanel::EscapePasswordPage()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelEdit == kDigitEditing) {
        v.m_nPanelEdit = kBrowsing;
        ShowPasswordPage();
        return;
    }
    if (v.m_bPasswordFromStatus) {
        v.m_bPasswordFromStatus = 0;
        ShowRunDisplay();
        return;
    }
    OpenMainMenu(kPasswordPage - 1);
}
