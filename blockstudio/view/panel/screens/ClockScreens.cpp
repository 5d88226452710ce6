// The two clock pages of the main menu: the date and time, and the summer
// time rule.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/CRelayProtocol.h"
#include "view/panel/CHmiClock.h"
#include "view/panel/screens/SummerRuleCells.h"
#include "view/panel/texts/PanelTexts.h"

namespace {

const int kClockCells = 182;
const int kClockPageMark = 333;   // other pages look for it in cell 12
const int kNoVersion = 367;
const int kValueEditing = 10;
const int kRules = 3;
const int kRuleValues = SummerRuleCells::kValues;

int Digit(int d)
{
    return LcdGlyph::FirstDigit + d;
}

// Hundreds and above are dropped, so 2024 gives 24. The year display relies on this to put its
// last two digits.
void PutTwoDigits(int* cells, int cell, int value)
{
    cells[cell] = Digit(value / 10 % 10);
    cells[cell + 1] = Digit(value % 10);
}

void Blank(int* cells, int count)
{
    for (int c = 0; c < count; ++c)
        cells[c] = LcdGlyph::Blank;
}

} // namespace

void CBlockRelayPanel::ShowClockScreen()
{
    int* cells = m_Panel.Slots();
    Blank(cells, kClockCells);
    PanelTexts::Put(cells, 0, PanelTexts::ClockTitle, m_program.m_nPanelLanguage);
    cells[12] = kClockPageMark;
    // The length test protects the reads at positions 0 and 2. A text such as "3.1" fills cells 13
    // and 15, and the point between them is drawn separately.
    if (m_program.m_bLinked && m_host.FirmwareText().GetLength() >= 3) {
        cells[13] = m_host.FirmwareText()[0] + LcdGlyph::AsciiOffset;
        cells[14] = LcdGlyph::Point;
        cells[15] = m_host.FirmwareText()[2] + LcdGlyph::AsciiOffset;
    } else {
        cells[13] = kNoVersion;
        cells[14] = LcdGlyph::Point;
        cells[15] = kNoVersion;
    }
    cells[22] = cells[25] = LcdGlyph::Point;
    if (m_program.m_bLinked && m_nPanelEditState == kValueEditing) {
        // The digits being edited (the century stays 2).
        cells[18] = Digit(2);
        // The edit digits share their numbers with the LCD cells they appear in, so digit 20 is
        // the tens of the year both here and in TakeEditedClock.
        for (int d = 0; d < 3; ++d)
            cells[19 + d] = Digit(m_Panel.HmiEditDigit(19 + d));
        // These register numbers must match the ones TakeEditedClock reads: 3 is the month, 5 the
        // day, 0 the weekday, 1 the hour and 2 the minute.
        PutTwoDigits(cells, 23, m_Panel.HmiEditRegister(3));
        PutTwoDigits(cells, 26, m_Panel.HmiEditRegister(5));
        PutStateGlyphs(m_Panel.HmiEditRegister(0), 34, 35);
        PutTwoDigits(cells, 39, m_Panel.HmiEditRegister(1));
        PutTwoDigits(cells, 42, m_Panel.HmiEditRegister(2));
        return;
    }
    // The PC's clock is the default and is replaced as a whole when a relay is linked.
    LcdClockTime time = PcClock().Now();
    // The values are placed by position, so their order must follow the members of LcdClockTime.
    if (m_program.m_bLinked)
        time = {g_nRtcYear, g_nRtcMonth, g_nRtcDay, g_nRtcWeekday, g_nRtcHour, g_nRtcMinute};
    // The relay's year has two digits, so 24 becomes 2024; a four-digit year passes unchanged.
    const int year = time.year < 100 ? 2000 + time.year : time.year;
    PutTwoDigits(cells, 18, year / 100);
    PutTwoDigits(cells, 20, year);
    PutTwoDigits(cells, 23, time.month);
    PutTwoDigits(cells, 26, time.day);
    // Weekdays from the relay and from the PC go through different conversions, so the two calls
    // cannot be swapped.
    if (m_program.m_bLinked)
        PutStateGlyphs(time.weekday, 34, 35);
    else
        PutWeekdayGlyphs(time.weekday, 34, 35);
    PutTwoDigits(cells, 39, time.hour);
    PutTwoDigits(cells, 42, time.minute);
}

void CBlockRelayPanel::ShowSummerTimeScreen()
{
    int* cells = m_Panel.Slots();
    Blank(cells, kClockCells);
    const int language = m_program.m_nPanelLanguage;
    PanelTexts::Put(cells, 0, PanelTexts::SummerTitle, language);
    PanelTexts::Put(cells, 28, PanelTexts::SummerMonth, language);
    PanelTexts::Put(cells, 32, PanelTexts::SummerBegin, language);
    PanelTexts::Put(cells, 39, PanelTexts::SummerWeek, language);
    PanelTexts::Put(cells, 44, PanelTexts::SummerHour, language);
    PanelTexts::Put(cells, 48, PanelTexts::SummerEnd, language);
    PanelTexts::Put(cells, 55, PanelTexts::SummerMonth, language);
    PanelTexts::Put(cells, 60, PanelTexts::SummerWeek, language);
    const bool editing = m_nPanelEditState == kValueEditing;
    // While editing, the rule follows the digit under change, so the page shows the new choice
    // before it is stored.
    int mode = editing ? m_Panel.HmiEditDigit(16) : m_program.m_SysSettings.m_nSummerTimeMode;
    // A mode above the last rule is the last rule, as the program keeps it.
    mode = mode <= 0 ? 0 : mode > kRules ? kRules : mode;
    // Indexed by mode, so the order of the words must follow the rule numbers; the limits above
    // keep the index within 0..3.
    static const PanelTexts::Text kModeWords[] = {PanelTexts::SummerRuleNone, PanelTexts::SummerRuleFirst,
                                                  PanelTexts::SummerRuleSecond, PanelTexts::SummerRuleThird};
    PanelTexts::Put(cells, 16, kModeWords[mode], language);
    // With no rule chosen, the labels stay and the value cells are left without digits.
    if (mode == 0)
        return;
    for (int v = 0; v < kRuleValues; ++v) {
        const int cell = SummerRuleCells::kValueCell[v];
        if (editing) {
            cells[cell] = Digit(m_Panel.HmiEditDigit(cell));
            cells[cell + 1] = Digit(m_Panel.HmiEditDigit(cell + 1));
        } else {
            // Rules count from 1 and table rows from 0: mode 3 reads row 2, the row
            // ConfirmSummerTimeEdit fills.
            PutTwoDigits(cells, cell, m_program.m_SysSettings.m_nSummerTimeRule[mode - 1][v]);
        }
    }
}
