// The Up and Down keys: one design for both directions. The key steps what
// the cursor stands on: the run display's status pages and HMI screens, an
// HMI screen's value fields, the password prompt's digits, and the menu
// pages (MenuPagesUpDown.cpp) and the LCD program editor
// (ProgramEditorUpDown.cpp).
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"

#include "hmi/CHmiScreenReader.h"

#include <algorithm>

namespace {

constexpr int kColumns = 16;
constexpr int kRunDisplay = 1;
constexpr int kMenus = 2;
constexpr int kLastPage = 14;
constexpr int kDigitEditing = 10;
constexpr int kLastStatusPage = 13;
constexpr int kScreens = CLadderGrid::kHmiScreenCount;
// Screen numbers past the screens stand for the status pages 13 to 0.
constexpr int kLastScreenNumber = 45;
constexpr int kHmiLines = 4;
// Up looks for a field in the columns left of the line's units.
constexpr int kUpFieldColumns = 12;
constexpr int kPasswordDigitCell = 36;
constexpr int kPasswordEditDigit = 4;
constexpr int kPasswordDigits = 4;
// A data register field: the name's two letters, its number, '=', the
// sign and five digits, each column counted from the name.
constexpr int kRegisterNumber = 2;
constexpr int kRegisterSign = 5;
constexpr int kRegisterDigits = 6;
constexpr int kValueDigits = 5;
// An HMI screen's register field starts after the line's marker column.
constexpr int kHmiRegisterName = 1;

bool Running(const CQM5LADDERView& v)
{
    return v.m_bSimulating || v.m_bMonitoring;
}

} // namespace

void CLadderRelayPanel::PanelKeyUp()
{
    if (UpDownKey(true))
        m_view.Invalidate();
}

void CLadderRelayPanel::PanelKeyDown()
{
    if (UpDownKey(false))
        m_view.Invalidate();
}

bool CLadderRelayPanel::UpDownKey(bool up)
{
    CQM5LADDERView& v = m_view;
    // The password page opened from the run display: Down reaches the same
    // step through the page's own branch.
    if (up && v.m_bPasswordFromStatus)
        return StepPasswordDigit(up);
    if (v.m_nPanelMode == kRunDisplay)
        return RunDisplayUpDown(up);
    if (v.m_nPanelMode == kMenus && v.m_nPanelPage >= 0 && v.m_nPanelPage <= kLastPage)
        return MenuPageUpDown(up);
    if (up && v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    return true;
}

// The password prompt takes the keys for its digits; otherwise the keys
// step the status pages, the HMI screens or an HMI screen's fields.
bool CLadderRelayPanel::RunDisplayUpDown(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPasswordPrompt)
        return StepPasswordDigit(up);
    const bool shift = v.m_bPanelShift != 0;
    // Keys 4 to 7 are the inputs Z01 to Z04 there.
    if (v.m_bKeysAsInputs == 1 && !shift && v.m_nStatusPage != 0)
        return false;
    if ((shift || v.m_bKeysAsInputs == 0) && v.m_nActiveHmiCount == 0 && !v.m_bHmiShown) {
        StepStatusPage(up);
        return true;
    }
    if (StepHmiScreen(up))
        return true;
    if (v.m_bHmiCursor && !v.m_bHmiValueEdit)
        MoveToHmiField(up);
    else if (v.m_bHmiValueEdit)
        StepHmiValue(up);
    return true;
}

void CLadderRelayPanel::StepStatusPage(bool up)
{
    CQM5LADDERView& v = m_view;
    int page = v.m_nStatusPage;
    const auto skipped = [&v](int p) { return (v.m_nStatusPageMask >> p & 1) != 0; };
    if (up) {
        do {
            ++page;
        } while (page <= kLastStatusPage && skipped(page));
        if (page > kLastStatusPage)
            page = 0;
    } else {
        page = page <= 0 ? kLastStatusPage : page - 1;
        while (page > 0 && skipped(page))
            --page;
    }
    v.m_nStatusPage = page;
    ShowStatusScreen();
}

// A digit of the password typed at the run display's prompt or on the
// password page: 0 to F, as the password is read.
bool CLadderRelayPanel::StepPasswordDigit(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bPanelShift)
        return false;
    const int digit = v.m_nLcdCursor - kPasswordDigitCell;
    if (v.m_nPanelEdit != kDigitEditing || digit < 0 || digit >= kPasswordDigits)
        return true;
    int& value = v.m_anEditDigit[kPasswordEditDigit + digit];
    value = (value + (up ? 1 : 15)) & 0x0F;
    ShowPasswordPage();
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    return true;
}

// Another HMI screen while no field is being selected; false when the
// keys do not step the screens.
bool CLadderRelayPanel::StepHmiScreen(bool up)
{
    CQM5LADDERView& v = m_view;
    if (v.m_bHmiCursor)
        return false;
    const bool keysFree = v.m_bKeysAsInputs == 0 || v.m_bPanelShift;
    // Up walks the screen numbers downwards: the search goes that way too.
    const int direction = up ? 0 : 1;
    int& n = v.m_nHmiScreen;
    if (Running(v) && keysFree && v.m_nActiveHmiCount > 0) {
        if (v.m_nActiveHmiCount > 1)
            v.m_bHmiBrowsed = 1;
        n = up ? (n - 1 < 1 ? kLastScreenNumber : n - 1) : (n + 1 > kLastScreenNumber ? 1 : n + 1);
        SelectHmiMessage(n, direction);
        return true;
    }
    // One screen after another while none is active; a stopped relay's
    // Down only while the keys are no inputs.
    const bool stepping = Running(v) ? keysFree : up || keysFree;
    if (!v.m_bHmiShown || v.m_nActiveHmiCount != 0 || !stepping)
        return false;
    n = up ? std::max(n - 1, 1) : std::min(n + 1, kScreens);
    SelectHmiMessage(n, direction);
    return true;
}

// The nearest field start on the lines above (in the columns before the
// units) or below.
void CLadderRelayPanel::MoveToHmiField(bool up)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    if (cursor < 0 || cursor >= kHmiLines * kColumns)
        return;
    v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
    const int line = cursor / kColumns;
    const int columns = up ? kUpFieldColumns : kColumns;
    for (int l = up ? line - 1 : line + 1; l >= 0 && l < kHmiLines; l += up ? -1 : 1) {
        for (int c = 0; c < columns; ++c) {
            if (v.m_HmiFieldStart[l * kColumns + c]) {
                v.m_nLcdCursor = l * kColumns + c;
                v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
                return;
            }
        }
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[cursor];
}

// The value field under the cursor steps by the kind of field its screen
// line holds.
void CLadderRelayPanel::StepHmiValue(bool up)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const int n = v.m_nHmiScreen;
    if (cursor < 0 || cursor >= kHmiLines * kColumns || n < 1 || n > kScreens)
        return;
    const BYTE* text = v.m_HmiScreens[n - 1] + cursor / kColumns * kColumns;
    const bool valueLine = text[0] == CHmiScreenReader::kParameterRow;
    if (valueLine && text[1] == 'D') {
        StepRegisterField(cursor - cursor % kColumns + kHmiRegisterName, up);
    } else if (valueLine && text[1] == 'O') {
        StepTimeDigit(up);
    } else {
        StepHmiFieldValue(up ? 1 : 0);
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

// A data register's field whose name starts at cell `name`: the register
// number, the sign or a digit of the value under the cursor. A field that
// shows an operand in place of a number steps the operand's number.
void CLadderRelayPanel::StepRegisterField(int name, bool up)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    const int column = v.m_nLcdCursor - name;
    const bool onNumber = column == kRegisterNumber || column == kRegisterNumber + 1;
    if (onNumber || !PanelCells::IsDigitGlyph(cells[name + kRegisterDigits])) {
        cells[v.m_nLcdCursor] = v.m_nCursorGlyph;
        StepOperandDigit(up ? 1 : 0);
        return;
    }
    int* sign = cells + name + kRegisterSign;
    const bool isSigned = v.m_bSignedValues != 0;
    if (column == kRegisterSign) {
        if (!isSigned)
            return;
        if (*sign == LcdGlyph::Minus) {
            *sign = LcdGlyph::Blank;
        } else {
            *sign = LcdGlyph::Minus;
            if (up)
                std::fill(sign + 1, sign + 1 + kValueDigits, PanelCells::DigitGlyph(0));
        }
        return;
    }
    if (column >= kRegisterDigits && column < kRegisterDigits + kValueDigits)
        StepSignedDigit(sign, column - kRegisterSign, up, isSigned);
}

// The cursor onto another cell: the glyph it covered goes back first.
void CLadderRelayPanel::MoveCursorTo(int cell)
{
    CQM5LADDERView& v = m_view;
    if (cell < 0 || cell >= CQM5LADDERView::kLcdCells)
        return;
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
        v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_nCursorGlyph;
    v.m_nLcdCursor = cell;
    v.m_nCursorGlyph = v.m_anLcdGlyph[cell];
}
