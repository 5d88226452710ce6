// The Select key: on the LCD program editor it begins a cell edit and
// changes the cell under the cursor (contact, negated contact, wire,
// nothing; a coil; a vertical link), on the element pages it begins a field
// edit or the choice of another element kind, and on the setting pages it
// loads the values shown into the digits the user then types.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/PanelClockTime.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>
#include <cctype>

using PanelCells::DigitGlyph;
using PanelCells::PutText;

namespace {

// LCD cells are numbered row by row, so a cell's index divided by 16 gives its row and the
// remainder its column: cell 45 is row 2, column 13.
constexpr int kColumns = 16;
constexpr int kCoilColumn = 12;
constexpr int kRunDisplay = 1;
constexpr int kMenus = 2;
constexpr int kEditorPage = 1;
constexpr int kParamListPage = 2;
constexpr int kEditPage = 3;
constexpr int kRegisterListPage = 5;
constexpr int kRunClockPage = 7;
constexpr int kRunPasswordPage = 8;
constexpr int kSystemPage = 9;
constexpr int kClockPage = 10;
constexpr int kAnalogPage = 11;
constexpr int kPasswordPage = 12;
constexpr int kBrowsing = 0;
constexpr int kCellEditing = 1;
constexpr int kDigitEditing = 10;
constexpr int kWideRows = 1;
// Columns 0 to 11 form groups of four, three operand cells followed by a connector, so columns 3,
// 7 and 11 are the connectors.
constexpr int kConnector = 3;
constexpr int kPlainCoil = 771;
// The clock and the summer-time rule share one page number; the glyph in cell 0 tells which of the
// two is on display.
constexpr int kClockPageMark = 329;
constexpr int kSummerModeCell = 16;
constexpr int kSummerModes = 4;
constexpr int kCentury = 20;
constexpr int kYearTensCell = 20;
constexpr int kClockEditCursor = 21;
constexpr int kSwitchTensCell = 61;
constexpr int kSwitchOnesCell = 62;
constexpr int kSwitchLow = 6;
constexpr int kSwitchHigh = 90;
constexpr int kRegisterValueColumn = 6;
constexpr int kRegisterValueWidth = 5;

bool Running(const CQM5LADDERView& v)
{
    return v.m_bSimulating || v.m_bMonitoring;
}

bool IsWire(int glyph)
{
    return glyph == LcdGlyph::LadderWire || glyph == LcdGlyph::Minus;
}

void ClearEditDigits(CQM5LADDERView& v)
{
    std::fill(std::begin(v.m_anEditDigit), std::end(v.m_anEditDigit), 0);
}

// Higher places are dropped: 7 gives 0 and 7, 123 gives 2 and 3.
void PutTwoDigits(int* digits, int cell, int value)
{
    digits[cell] = value / 10 % 10;
    digits[cell + 1] = value % 10;
}

// The date and time of the clock into the clock page's edit fields.
void LoadClockEdits(CQM5LADDERView& v, const PanelClockTime& time)
{
    // Only the year is kept as single digits; the other parts are held as whole numbers in their
    // own fields.
    PutTwoDigits(v.m_anEditDigit, kYearTensCell, time.year % 100);
    v.m_nEditMonth = time.month;
    v.m_nEditDay = time.day;
    v.m_nEditWeekday = time.weekday;
    v.m_nEditHour = time.hour;
    v.m_nEditMinute = time.minute;
}

} // namespace

void CLadderRelayPanel::PanelKeySelect()
{
    CQM5LADDERView& v = m_view;
    const bool menus = v.m_nPanelMode == kMenus;
    // Digit typing is handled before the other checks and ends the key here, so SelectWhileTyping
    // has to save the cursor's glyph itself.
    if (v.m_nPanelEdit == kDigitEditing) {
        if (menus)
            SelectWhileTyping();
        v.Invalidate();
        return;
    }
    if (menus && v.m_nPanelPage == kEditorPage && Running(v))
        return;
    if (v.m_nPanelMode == kRunDisplay) {
        if (v.m_bPasswordPrompt || v.m_bPasswordFromStatus) {
            // The prompt starts with empty digits; when only the status-page flag is set, the
            // digits already in the buffer are kept.
            if (v.m_bPasswordPrompt)
                ClearEditDigits(v);
            v.m_nPanelEdit = kDigitEditing;
            ShowPasswordPage();
            v.Invalidate();
        }
        return;
    }
    if (!menus || (v.m_nPanelPage == kEditorPage && v.m_nRowFormat == kWideRows))
        return;
    const int cursor = v.m_nLcdCursor;
    if (cursor < 0 || cursor >= CQM5LADDERView::kLcdCells)
        return;
    // The cell under the cursor gets its own glyph back first, because the page handlers decide by
    // what they read from the cells.
    v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
    SelectOnMenuPage();
    // The handler may have moved the cursor or changed its cell, so the index is checked again and
    // the glyph saved anew.
    if (v.m_nLcdCursor >= 0 && v.m_nLcdCursor < CQM5LADDERView::kLcdCells)
        v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    v.Invalidate();
}

void CLadderRelayPanel::SelectOnMenuPage()
{
    CQM5LADDERView& v = m_view;
    switch (v.m_nPanelPage) {
    case kEditorPage:
        if (v.m_nPanelEdit == kBrowsing)
            BeginCellEdit();
        else if (v.m_nPanelEdit == kCellEditing)
            CycleEditedCell();
        else
            SelectOnElementPage();
        break;
    case kParamListPage: SelectOnElementPage(); break;
    case kEditPage: SelectOnEditPage(); break;
    case kRegisterListPage: SelectOnRegisterList(); break;
    case kRunClockPage:
        if (v.m_bMonitoring)
            LoadClockEdits(v, RelayClockTime());
        break;
    // The run menu flag works in opposite ways on the next two pages: password typing here needs
    // it set, system typing needs it clear.
    case kRunPasswordPage:
        if (v.m_bRunMenu)
            BeginPasswordTyping();
        break;
    case kSystemPage:
        if (!v.m_bRunMenu)
            BeginSystemTyping();
        break;
    case kClockPage: BeginClockTyping(); break;
    case kAnalogPage: BeginAnalogTyping(); break;
    case kPasswordPage: BeginPasswordTyping(); break;
    default: break;
    }
}

// Browsing the program: the cell under the cursor is taken for editing,
// an empty contact or coil first given a default operand.
void CLadderRelayPanel::BeginCellEdit()
{
    CQM5LADDERView& v = m_view;
    ShowProgramEditorPage();
    const int c = v.m_nLcdCursor;
    int* cells = v.m_anLcdGlyph;
    const int column = c % kColumns;
    // The first cell of the cursor's group of four: cell 22 gives 20.
    const int start = c - c % 4;
    if (column < kCoilColumn && c % 4 != kConnector) {
        v.m_nPanelEdit = kCellEditing;
        // A contact that is already there keeps its operand; only a blank or a wire is replaced.
        if (cells[start] == LcdGlyph::Blank || IsWire(cells[start]))
            PutText(cells, start, "I01");
    } else if (column >= kCoilColumn) {
        // The coil starts at column 12 of the cursor's row, so cell 30 leads to cell 28.
        const int coil = c - column + kCoilColumn;
        const char kind = GlyphToChar(cells[coil + 1]);
        if (cells[coil] == LcdGlyph::Blank) {
            PutPlainCoil(coil);
            v.m_nPanelEdit = kCellEditing;
        } else if (column != kCoilColumn || kind == 'Q' || kind == 'T' || kind == 'Z' || kind == 'M') {
            // On the coil's first cell only the kinds Q, T, Z and M open the edit; on the three
            // operand cells any kind does.
            v.m_nPanelEdit = kCellEditing;
        }
    } else if (c >= kColumns) {
        // On a connector the first press already toggles the link. The top row is left out because
        // it has no row above to link to.
        v.m_nPanelEdit = kCellEditing;
        ToggleLcdLink();
    }
}

void CLadderRelayPanel::PutPlainCoil(int coil)
{
    // One coil glyph and three operand characters fill columns 12 to 15, so the argument must be a
    // row's column 12 or the text would run into the next row.
    m_view.m_anLcdGlyph[coil] = kPlainCoil;
    PutText(m_view.m_anLcdGlyph, coil + 1, "Q01");
}

// Editing a cell: a contact steps contact, negated contact, wire, nothing;
// a link is added or removed; a coil comes or goes.
void CLadderRelayPanel::CycleEditedCell()
{
    CQM5LADDERView& v = m_view;
    const int c = v.m_nLcdCursor;
    int* cells = v.m_anLcdGlyph;
    const int column = c % kColumns;
    const int start = c - c % 4;
    if (column < kCoilColumn && c % 4 != kConnector) {
        const int letter = cells[start];
        const char shown = GlyphToChar(letter);
        // Upper case marks a plain contact and lower case a negated one. From I03 the presses give
        // i03, a wire, blank and then I01, so a full round does not bring the old number back.
        if (std::isupper(static_cast<unsigned char>(shown))) {
            cells[start] = CharToGlyph(char(std::tolower(static_cast<unsigned char>(shown))));
        } else if (std::islower(static_cast<unsigned char>(shown))) {
            std::fill(cells + start, cells + start + 3, int(LcdGlyph::LadderWire));
        } else if (IsWire(letter)) {
            std::fill(cells + start, cells + start + 3, int(LcdGlyph::Blank));
            // The horizontal wire in the connector goes along with the contact, but a vertical
            // link there stays.
            if (IsWire(cells[start + 3]))
                cells[start + 3] = LcdGlyph::Blank;
        } else if (letter == LcdGlyph::Blank) {
            PutText(cells, start, "I01");
        }
    } else if (column < kCoilColumn) {
        if (!v.m_bLinkEdit) {
            ToggleLcdLink();
        } else {
            ShowProgramEditorPage();
            v.m_bLinkEdit = 0;
        }
    } else if (column > kCoilColumn) {
        // Only the three operand columns reach this branch; with the cursor on column 12 itself
        // the coil is left as it is.
        const int coil = c - column + kCoilColumn;
        if (cells[coil] == LcdGlyph::Blank)
            PutPlainCoil(coil);
        else
            std::fill(cells + coil, cells + coil + 4, int(LcdGlyph::Blank));
    }
}

// Digits being typed: the system page's two-digit switch goes off or to
// its lowest value, the summer-time page's rule steps.
void CLadderRelayPanel::SelectWhileTyping()
{
    CQM5LADDERView& v = m_view;
    int* digits = v.m_anEditDigit;
    const int c = v.m_nLcdCursor;
    if (v.m_nPanelPage == kSystemPage && v.m_nSystemSubPage == 2 && (c == kSwitchTensCell || c == kSwitchOnesCell)) {
        // Off is stored as 0 and -1, which reads back as -1 and so falls outside 6 to 90. A value
        // of 45 therefore turns off, and the next press gives 06.
        const int value = 10 * digits[kSwitchTensCell] + digits[kSwitchOnesCell];
        const bool on = value >= kSwitchLow && value <= kSwitchHigh;
        digits[kSwitchTensCell] = 0;
        digits[kSwitchOnesCell] = on ? -1 : kSwitchLow;
        ShowSystemPage();
        // The cursor ends on the ones digit even when the key was pressed on the tens.
        PlaceCursor(kSwitchOnesCell, v.m_anLcdGlyph[kSwitchOnesCell]);
    } else if (v.m_nPanelPage == kClockPage && v.m_anLcdGlyph[0] != kClockPageMark && c == kSummerModeCell) {
        v.m_nDstModeEdit = (v.m_nDstModeEdit + 1) % kSummerModes;
        // The rule digits belong to the mode, so they are reloaded at each step; after mode 3
        // comes mode 0.
        LoadSummerRuleDigits(v.m_nDstModeEdit);
        ShowStartScreen();
        v.m_nCursorGlyph = v.m_anLcdGlyph[c];
    }
}

void CLadderRelayPanel::SelectOnRegisterList()
{
    CQM5LADDERView& v = m_view;
    const int c = v.m_nLcdCursor;
    const int line = c - c % kColumns;
    if (v.m_nPanelEdit == kBrowsing) {
        const bool signedValues = CLadderRelaySettings(v).SignedValues() != 0;
        // The value can be selected from column 5 on with signed values and from column 6 on
        // without.
        if (c % kColumns <= (signedValues ? 4 : 5))
            return;
        // The register number is read from the LCD line as two hexadecimal digits: 1 and A give
        // 26. Records count from 1, so 0 is refused below along with numbers past the table's end.
        const int number = 16 * GlyphToHexValue(v.m_anLcdGlyph[line + 2]) + GlyphToHexValue(v.m_anLcdGlyph[line + 3]);
        if (number < 1 || number > decltype(CLadderGrid::m_DataRegTable)::kRecordCount)
            return;
        const BYTE* record = v.m_DataRegTable.Record(number);
        // Byte 2 packs two values, the high half first, so 0x12 loads 1 and 2; bytes 3 and 4 are
        // taken whole.
        const int loaded[4] = {record[2] >> 4, record[2] & 0x0F, record[3], record[4]};
        std::copy(loaded, loaded + 4, v.m_anEditDigit);
        v.m_nPanelEdit = kCellEditing;
        return;
    }
    if (v.m_nPanelEdit == kCellEditing) {
        CycleOperandPrefix(line + kRegisterValueColumn, kRegisterValueWidth);
        // The cell left of the operand is blanked so that nothing of the former value stays in
        // front of it.
        v.m_anLcdGlyph[line + kRegisterValueColumn - 1] = LcdGlyph::Blank;
    }
}

void CLadderRelayPanel::BeginPasswordTyping()
{
    // The digit buffer is shared by the pages, so digits left from another one must go before
    // typing starts.
    ClearEditDigits(m_view);
    m_view.m_nPanelEdit = kDigitEditing;
    ShowPasswordPage();
}

// The sub-page's settings as the relay last gave them, into the digits of
// the cells that show them.
void CLadderRelayPanel::BeginSystemTyping()
{
    CQM5LADDERView& v = m_view;
    int* digits = v.m_anEditDigit;
    CLadderRelaySettings settings(v);
    // Numbers outside 1 to 3 count as the nearest sub-page. The digit buffer is indexed by LCD
    // cell, so digit 30 belongs to row 1, column 14.
    switch (std::clamp(v.m_nSystemSubPage, 1, 3)) {
    case 1:
        PutTwoDigits(digits, 13, v.StationNumber());
        digits[30] = settings.SwSetting3();
        digits[46] = settings.SwSetting4();
        digits[62] = settings.MarkerClear();
        break;
    case 2:
        digits[14] = settings.XwSelector();
        digits[30] = settings.XwBit0();
        digits[46] = settings.SwSetting5();
        digits[62] = v.m_bKeysAsInputs;
        break;
    default:
        digits[13] = settings.SwmSetting1();
        digits[14] = settings.SwmSetting2();
        digits[30] = settings.SignedValues();
        digits[46] = v.m_nSrUValue;
        break;
    }
    v.m_nPanelEdit = kDigitEditing;
    ShowSystemPage();
}

// The relay's clock (only while linked) or the program's summer-time rule.
void CLadderRelayPanel::BeginClockTyping()
{
    CQM5LADDERView& v = m_view;
    if (v.m_anLcdGlyph[0] == kClockPageMark) {
        if (!v.m_bLinked)
            return;
        // The century fills cells 18 and 19 and the year cells 20 and 21, so year 24 reads 2024.
        PutTwoDigits(v.m_anEditDigit, kYearTensCell - 2, kCentury);
        LoadClockEdits(v, RelayClockTime());
        v.m_nPanelEdit = kDigitEditing;
        ShowClockScreen();
        // The cursor starts on the year's ones digit; PanelKeySelect then saves the glyph found
        // there.
        v.m_nLcdCursor = kClockEditCursor;
        return;
    }
    ClearEditDigits(v);
    // Typing works on a copy of the mode, so stepping through the modes leaves the program's own
    // setting alone.
    v.m_nDstModeEdit = v.m_nDstMode;
    LoadSummerRuleDigits(v.m_nDstModeEdit);
    v.m_nPanelEdit = kDigitEditing;
    ShowStartScreen();
    v.m_nLcdCursor = kSummerModeCell;
}

// The gain (hundreds, tens, ones), sign (1 '+') and offset (tens, ones) of
// the pair's two inputs.
void CLadderRelayPanel::BeginAnalogTyping()
{
    CQM5LADDERView& v = m_view;
    const int pair = std::clamp(v.m_nAnalogPair, 0, 3);
    for (int input = 0; input < 2; ++input) {
        // Records count from 1, two to a pair: the second input of pair 1 is record 4. The clamp
        // above keeps the number within 1 to 8.
        const BYTE* record = v.m_AnalogInTable.Record(2 * pair + input + 1);
        // The second input's digits lie two rows further down, so its gain starts at cell 43
        // instead of 11.
        int* digits = v.m_anEditDigit + 2 * kColumns * input;
        digits[11] = record[1] % 10;
        // Tens and ones share a byte, one in each half: a 1 in byte 1 and 0x25 in byte 2 load a
        // gain of 125.
        digits[12] = record[2] >> 4;
        digits[13] = record[2] & 0x0F;
        // A high half of 1 in the record means minus and loads 0; other values load 1 for plus.
        digits[27] = (record[3] >> 4) == 1 ? 0 : 1;
        digits[28] = record[4] >> 4;
        digits[29] = record[4] & 0x0F;
    }
    v.m_nPanelEdit = kDigitEditing;
    ShowAnalogPage();
}
