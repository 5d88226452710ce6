// The Up and Down keys on the relay's menu pages: the main menu's lines,
// the two-choice pages, the data register list and its values, the clock,
// password, language, system and analog pages.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"

#include "document/CQM5LADDERDoc.h"

#include <algorithm>

namespace {

constexpr int kColumns = 16;
constexpr int kShownLines = 4;
constexpr int kBrowsing = 0;
constexpr int kDigitEditing = 10;
constexpr int kMenuCursor = 309;
constexpr int kClockViewMark = 329;
constexpr int kLastRunMenuLine = 8;
constexpr int kLastStopMenuLine = 13;
// The choice pages' two lines.
constexpr int kFirstChoice = 2 * kColumns;
constexpr int kSecondChoice = 3 * kColumns;
// The data register list: a line a register, the cursor on the number's
// second digit when a move leaves it on no digit.
constexpr int kLastRegisterLine = 239;
constexpr int kRegisterCursor = 3;
constexpr int kRegisterValueColumn = 9;
constexpr int kLastRegisterTop = 236;
// The language list's last line (the tenth language).
constexpr int kLastLanguageLine = 9;
// The system page's fields.
constexpr int kSystemFirstField = 13;
constexpr int kSystemField = 14;
constexpr int kSystemModeField = 30;
constexpr int kLastSystemField = 46;
constexpr int kLastSubPage = 3;
// The analog page: the first gain digit, and the pairs of inputs.
constexpr int kAnalogGainCell = 11;
constexpr int kAnalogLastLine = 3;
constexpr int kLastAnalogPair = 3;

// The menu pages by number; pages 7 to 9 serve the run menu otherwise.
enum Page {
    kMainMenu = 0,
    kEditorPage = 1,
    kLastElementPage = 3,
    kRunStopPage = 4,
    kRegisterList = 5,
    kClearPage = 6,
    kRunClockPage = 7,
    kRunPasswordPage = 8,
    kSystemPage = 9,
    kClockPage = 10,
    kAnalogPage = 11,
    kPasswordPage = 12,
    kLanguagePage = 13,
    kOptionPage = 14,
};

int Line(int cell)
{
    return cell / kColumns;
}

// The first shown line once the cursor went down to `line`.
int TopFollowingDown(int top, int line)
{
    return line > kShownLines - 1 && line - top > kShownLines - 1 ? line - (kShownLines - 1) : top;
}

// A value stepped within 0 to last, wrapping at both ends.
int Wrap(int value, int last, bool up)
{
    if (up)
        return value >= last ? 0 : value + 1;
    return value <= 0 ? last : value - 1;
}

int Toggle(int value)
{
    return value == 0 ? 1 : 0;
}

} // namespace

bool CLadderRelayPanel::MenuPageUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    const bool runMenu = v.m_bRunMenu != 0;
    // The element pages of the program editor and of menu lines 1 and 2.
    if (v.m_nPanelPage >= kEditorPage && v.m_nPanelPage <= kLastElementPage && ElementPageKeyUpDown(up))
        return true;
    switch (v.m_nPanelPage) {
    case kMainMenu: return MainMenuUpDown(up);
    case kEditorPage: return ProgramEditorUpDown(up);
    case kRunStopPage:
    case kOptionPage: return ChoicePageUpDown(up);
    case kClearPage: return runMenu || ChoicePageUpDown(up);
    case kRegisterList:
        if (v.m_nPanelEdit == kBrowsing)
            RegisterListUpDown(up);
        else
            StepRegisterField(v.m_nLcdCursor - v.m_nLcdCursor % kColumns, up);
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
        return true;
    case kRunClockPage: return !runMenu || ClockPageUpDown(up);
    case kRunPasswordPage:
        // OK with the second function opens the clock here from the status
        // screen.
        if (v.m_bClockFromStatus)
            return ClockPageUpDown(up);
        return !runMenu || StepPasswordDigit(up);
    case kSystemPage:
        if (runMenu)
            return LanguageListUpDown(up);
        SystemPageUpDown(up);
        return true;
    case kClockPage: return ClockPageUpDown(up);
    case kAnalogPage: return AnalogPageUpDown(up);
    case kPasswordPage: return StepPasswordDigit(up);
    case kLanguagePage: return LanguageListUpDown(up);
    default: return true;
    }
}

// The menu does not wrap; its window of four lines follows the cursor.
bool CLadderRelayPanel::MainMenuUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift)
        return false;
    const int last = v.m_bRunMenu ? kLastRunMenuLine : kLastStopMenuLine;
    const int line = std::clamp(Line(v.m_nLcdCursor) + (up ? -1 : 1), 0, last);
    RefreshLcdPage();
    if (up && line < v.m_nLcdTopLine)
        v.m_nLcdTopLine = line;
    if (!up)
        v.m_nLcdTopLine = TopFollowingDown(v.m_nLcdTopLine, line);
    PlaceCursor(line * kColumns, kMenuCursor);
    return true;
}

bool CLadderRelayPanel::ChoicePageUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift)
        return false;
    if (v.m_nLcdCursor == (up ? kSecondChoice : kFirstChoice)) {
        v.m_anLcdGlyph[v.m_nLcdCursor] = LcdGlyph::Blank;
        v.m_nLcdCursor = up ? kFirstChoice : kSecondChoice;
    }
    return true;
}

// A line or, with the second function, a screen of the list; the cursor
// keeps to a digit.
void CLadderRelayPanel::RegisterListUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    const bool screen = v.m_bPanelShift != 0;
    const int step = screen ? kShownLines * kColumns : kColumns;
    int cursor = v.m_nLcdCursor;
    int& top = v.m_nParamTopLine;
    if (up) {
        cursor = cursor - step < 0 ? kRegisterCursor : cursor - step;
    } else if (screen) {
        cursor += step;
        if (Line(cursor) > kLastRegisterLine)
            cursor = kLastRegisterLine * kColumns + kRegisterCursor;
    } else if (Line(cursor) < kLastRegisterLine) {
        cursor += step;
    }
    const int column = cursor % kColumns;
    if (column > 4 && !PanelCells::IsDigitGlyph(v.m_anLcdGlyph[cursor]))
        cursor += kRegisterValueColumn - column;
    const int line = Line(cursor);
    if (screen && up) {
        top = top - line < kShownLines ? line : top - kShownLines;
    } else if (screen) {
        top = line - top <= kShownLines - 1 ? line : top + kShownLines;
        if (top > kLastRegisterTop) {
            top = kLastRegisterTop;
            cursor = kLastRegisterLine * kColumns + kRegisterCursor;
        }
    } else if (up && line < top) {
        top = line;
    } else if (!up) {
        top = TopFollowingDown(top, line);
    }
    top = std::max(top, 0);
    if (screen && up)
        v.m_nEditorRow = Line(cursor);
    MoveCursorTo(cursor);
}

// The clock and summer-time views: a field steps while digits are typed,
// else the key shows the other view. The clock opened from the status
// screen has no other view.
bool CLadderRelayPanel::ClockPageUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift)
        return false;
    const bool clockShown = v.m_anLcdGlyph[0] == kClockViewMark;
    const bool editing = v.m_nPanelEdit == kDigitEditing;
    if (v.m_bClockFromStatus) {
        // The clock alone, its date and time set before OK takes them.
        if (editing) {
            StepDateTimeField(up ? 1 : 0);
            ShowClockScreen();
        }
    } else if (v.m_bRunMenu) {
        // The run menu's page is there only while the relay runs.
        if (!v.m_bSimulating && !v.m_bMonitoring)
            return true;
        if (editing)
            StepDateTimeField(up ? 1 : 0);
        if (clockShown)
            ShowStartScreen();
        else
            ShowClockScreen();
    } else if (editing && clockShown) {
        StepDateTimeField(up ? 1 : 0);
        ShowClockScreen();
    } else if (editing) {
        StepClockRuleField(up ? 1 : 0);
        ShowStartScreen();
    } else if (clockShown) {
        ShowStartScreen();
    } else {
        ShowClockScreen();
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    return true;
}

bool CLadderRelayPanel::LanguageListUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift)
        return false;
    const int line = std::clamp(Line(v.m_nLcdCursor) + (up ? -1 : 1), 0, kLastLanguageLine);
    v.m_anLcdGlyph[v.m_nLcdCursor] = LcdGlyph::Blank;
    v.m_nLcdCursor = line * kColumns;
    if (up && line < v.m_nLcdTopLine2)
        v.m_nLcdTopLine2 = line;
    if (!up)
        v.m_nLcdTopLine2 = TopFollowingDown(v.m_nLcdTopLine2, line);
    return true;
}

void CLadderRelayPanel::SystemPageUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    int& subPage = v.m_nSystemSubPage;
    subPage = std::clamp(subPage, 1, kLastSubPage);
    const int cursor = v.m_nLcdCursor;
    int next = cursor;
    if (v.m_nPanelEdit == kDigitEditing) {
        StepSystemValue(up);
    } else if (up && cursor >= kColumns) {
        next = cursor - kColumns;
    } else if (up && subPage == 1) {
        next = kSystemFirstField;
    } else if (up) {
        --subPage;
        next = kSystemField;
    } else if (subPage == 1 && cursor == kSystemFirstField) {
        next = kSystemModeField;
    } else if (subPage == kLastSubPage) {
        next = std::min(cursor + kColumns, kLastSystemField);
    } else if (Line(cursor) < kShownLines - 1) {
        next = cursor + kColumns;
    } else if (subPage < kLastSubPage) {
        ++subPage;
        next = kSystemField;
    }
    v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
    v.m_nLcdCursor = next;
    ShowSystemPage();
    v.m_nCursorGlyph = v.m_anLcdGlyph[next];
}

// The edited setting under the cursor, by sub-page and cell.
void CLadderRelayPanel::StepSystemValue(bool up)
{
    CQM5LADDERView& v = m_view;
    const int cell = v.m_nLcdCursor;
    if (cell < 0 || cell >= CLadderPanelState::kEditDigits)
        return;
    int& value = v.m_anEditDigit[cell];
    switch (v.m_nSystemSubPage * 100 + cell) {
    case 113:
    case 114: value = Wrap(value, 9, up); break;
    case 130: value = Wrap(value - 1, 2, up) + 1; break;
    case 146:
    case 162:
    case 230:
    case 246:
    case 262:
    case 330: value = Toggle(value); break;
    case 214: value = Wrap(value, 3, up); break;
    case 313: value = Wrap(value, 2, up); break;
    case 314: value = Wrap(value, 5, up); break;
    case 346: value = Wrap(value, 8, up); break;
    default: break;
    }
}

bool CLadderRelayPanel::AnalogPageUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift)
        return false;
    const int cursor = v.m_nLcdCursor;
    int next = cursor;
    int& pair = v.m_nAnalogPair;
    const int lastPair = LastAnalogPair();
    if (v.m_nPanelEdit == kDigitEditing) {
        StepAnalogValue(up);
    } else if (up && cursor >= kColumns) {
        next = cursor - kColumns;
    } else if (up && pair > 0 && pair <= lastPair) {
        --pair;
        next = kAnalogGainCell;
    } else if (!up && Line(cursor) < kAnalogLastLine) {
        next = cursor + kColumns;
    } else if (!up && pair < lastPair) {
        ++pair;
        next = kAnalogGainCell;
    } else if (pair > lastPair) {
        pair = 0;
    }
    v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
    v.m_nLcdCursor = next;
    ShowAnalogPage();
    v.m_nCursorGlyph = v.m_anLcdGlyph[next];
    return true;
}

// The last pair of inputs the model has: A01-A02 alone on a model with two
// analog inputs; all four pairs when the model is not known.
int CLadderRelayPanel::LastAnalogPair() const
{
    const CQM5LADDERDoc* doc = m_view.GetDocument();
    if (!doc || !doc->m_pCurrentModel)
        return kLastAnalogPair;
    return std::clamp(doc->m_pCurrentModel->m_nAnalogInput / 2 - 1, 0, kLastAnalogPair);
}

// A typed digit of the gain (0 to 999), the offset's sign, or a digit of
// the offset (at most 50).
void CLadderRelayPanel::StepAnalogValue(bool up)
{
    CQM5LADDERView& v = m_view;
    const int cell = v.m_nLcdCursor;
    if (cell < 0 || cell >= CLadderPanelState::kEditDigits)
        return;
    int* edit = v.m_anEditDigit;
    switch (cell % (2 * kColumns)) {
    case 11:
    case 12:
    case 13: edit[cell] = Wrap(edit[cell], 9, up); break;
    case 27: edit[cell] = Toggle(edit[cell]); break;
    case 28: edit[cell] = Wrap(edit[cell], edit[cell + 1] == 0 ? 5 : 4, up); break;
    case 29: edit[cell] = edit[cell - 1] == 5 ? 0 : Wrap(edit[cell], 9, up); break;
    default: break;
    }
}
