// The status display of the emulated relay: ten pages of input, output and
// marker states, the date and time, and the analog values, or the HMI
// message shown while one is active.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "diagram/PanelSetupSettings.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/CRelayProtocol.h"
#include "view/panel/CHmiClock.h"
#include "view/panel/texts/PanelTexts.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Fills the panel's LCD cells with one status page, or hands over to the HMI renderer while a
// message is active. ShowStatusScreen blanks the cells and resets the cursor, then a short-lived
// CStatusPage writes the page chosen by number. Its helpers place labels, lit states and numbers
// by cell, with 16 cells to a line. The page methods write only the cells they need and rely on
// the blanking for the rest.
const int kStatusCells = 232;
const int kPageZeroCursor = 45;
const int kDigitHighlight = 619;
const int kLetterHighlight = 612;
const int kLetterA = 312;
const int kZKeysOn = 482;
const int kZKeysOff = 860;
const int kExpansionUnit = 3019;
const int kVolts = 333;
const int kMilli = 356;
const int kMaxExpansionUnits = 12;

int Digit(int d)
{
    return LcdGlyph::FirstDigit + d;
}

// Glyph `glyph` of a digit or a letter A-F, light on dark while `on`.
int Highlighted(int glyph, int on)
{
    if (!on)
        return glyph;
    // Light-on-dark glyphs lie at different distances for digits and letters. The letter A, 312,
    // becomes 312 + 612 = 924, while a glyph below 312 gets 619 added.
    return glyph + (glyph >= kLetterA ? kLetterHighlight : kDigitHighlight);
}

// The page's writer: the LCD cells of the view's panel.
class CStatusPage {
public:
    // Keeps the view by reference and its cell pointer, so the object must not outlive the view.
    // ShowStatusScreen uses it as a temporary for a single page.
    explicit CStatusPage(CBlockRelayPanel& view) : m_view(view), m_cells(view.m_Panel.Slots()) {}

    // Pages 2 to 5 are halves of two marker sets, so subtracting the set's first page gives half 0
    // or 1. A number outside 0 to 9 writes nothing and leaves the display blank.
    void Write(int page)
    {
        switch (page) {
        case 0: return InputsAndClock();
        case 1: return ExpansionAndDate();
        case 2: case 3: return Markers(m_view.m_host.MStates(), CharToGlyph('M'), page - 2);
        case 4: case 5: return Markers(m_view.m_host.NStates(), CharToGlyph('N'), page - 4);
        case 6: return AnalogInputs(0);
        case 7: return AnalogInputs(4);
        case 8: return Temperatures();
        case 9: return AnalogOutputs();
        default: return;
        }
    }

private:
    // "L:" at the line's first cell.
    void Label(int cell, char letter)
    {
        m_cells[cell] = CharToGlyph(letter);
        m_cells[cell + 1] = LcdGlyph::Point;
    }

    // Glyphs first, first + 1, ... from `cell`, each lit by its state.
    void States(int cell, int firstGlyph, const int* states, int count)
    {
        for (int i = 0; i < count; ++i)
            m_cells[cell + i] = Highlighted(firstGlyph + i, states[i]);
    }

    // The twelve states of I, X or Y: 1-9, then A-C.
    void TwelveStates(int cell, const int* states)
    {
        // Two runs are needed because the letters do not follow the digit 9 in the glyph codes.
        // States 9 to 11 of the array light A, B and C.
        States(cell, Digit(1), states, 9);
        States(cell + 9, kLetterA, states + 9, 3);
    }

    // Only the last two digits are shown: 7 gives 07 and 2024 gives 24.
    void TwoDigits(int cell, int value)
    {
        m_cells[cell] = Digit(value / 10 % 10);
        m_cells[cell + 1] = Digit(value % 10);
    }

    void InputsAndClock()
    {
        // ShowStatusScreen has just put the cursor at 0; of the pages, only this one moves it.
        m_view.m_Panel.LcdCursor() = kPageZeroCursor;
        Label(0, 'I');
        TwelveStates(2, m_view.m_host.InputStates());
        Label(16, 'Z');
        if (m_view.m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS]) {
            States(18, Digit(1), m_view.m_host.ZStates(), 4);
            m_cells[30] = kZKeysOn;
        } else {
            // While the keys are not used as inputs their four digits still appear, but unlit
            // whatever the Z states are.
            const int off[4] = {};
            States(18, Digit(1), off, 4);
            m_cells[30] = kZKeysOff;
        }
        Label(32, 'Q');
        States(34, Digit(1), m_view.m_host.QStates(), 8);
        const int language = m_view.m_program.m_nPanelLanguage;
        const bool running = m_view.m_program.m_bSimulating || m_view.m_program.m_bMonitoring;
        PanelTexts::Put(m_cells, 48, running ? PanelTexts::RunWord : PanelTexts::StopWord, language);
        // The PC clock supplies the time unless a relay is linked, in which case the relay's
        // values replace it.
        LcdClockTime time = m_view.PcClock().Now();
        if (m_view.m_program.m_bLinked) {
            time.weekday = g_nRtcWeekday;
            time.hour = g_nRtcHour;
            time.minute = g_nRtcMinute;
        }
        m_view.PutWeekdayGlyphs(time.weekday, 53, 54);
        TwoDigits(58, time.hour);
        TwoDigits(61, time.minute);
    }

    void ExpansionAndDate()
    {
        Label(0, 'X');
        TwelveStates(2, m_view.m_host.XStates());
        Label(16, 'Y');
        TwelveStates(18, m_view.m_host.YStates());
        PanelTexts::PutRun(m_cells, 32, "EXE.");
        const int units = m_view.m_program.m_nPanelSetup[SETUP_EXTENSION_UNITS];
        // One mark for each extension unit, at most 12, which fill cells 36 to 47 up to the end of
        // the line.
        for (int u = 0; u < units && u < kMaxExpansionUnits; ++u)
            m_cells[36 + u] = kExpansionUnit;
        LcdClockTime date = m_view.PcClock().Now();
        if (m_view.m_program.m_bMonitoring) {
            date.year = g_nRtcYear;
            date.month = g_nRtcMonth;
            date.day = g_nRtcDay;
        }
        // Takes a two-digit or a full year alike: 24 and 2024 both become 2024. The first pair is
        // then 2024 / 100 = 20, and the second keeps the last two digits, 24.
        const int year = 2000 + date.year % 100;
        TwoDigits(52, year / 100);
        TwoDigits(54, year);
        m_cells[56] = LcdGlyph::Point;
        TwoDigits(57, date.month);
        m_cells[59] = LcdGlyph::Point;
        TwoDigits(60, date.day);
    }

    // Markers 01-1F (half 0) or 20-3F (half 1), four lines of sixteen
    // numbers: high digit, point, then the low digits 0-9 or A-F.
    void Markers(const int* states, int letter, int half)
    {
        m_cells[0] = letter;
        for (int line = 0; line < 4; ++line) {
            const int first = 0x20 * half + 0x10 * (line / 2);
            const int cell = 16 * line;
            m_cells[cell + 1] = Digit(first >> 4);
            m_cells[cell + 2] = LcdGlyph::Point;
            const bool letters = line % 2 != 0;
            const int low = letters ? 10 : 0;
            const int lowCount = letters ? 6 : 10;
            for (int d = 0; d < lowCount; ++d) {
                const int marker = first + low + d;
                // Its cell is left blank, so the digits after it keep their columns.
                if (marker == 0)
                    continue;   // there is no marker 00
                const int glyph = letters ? kLetterA + d : Digit(d);
                m_cells[cell + 3 + d] = Highlighted(glyph, states[marker - 1]);
            }
        }
    }

    // The value of pages 6, 7 and 9: two digits before the point at least.
    void ValueText(int cell, float value)
    {
        CString text = FormatFixedDigits(value, 1, 2);
        // A point in second place means a single leading digit, so "5.25" becomes "05.25" and the
        // points stay in one column.
        if (text.Find('.') == 1)
            text = "0" + text;
        // Exactly five cells are written: shorter text is filled up with blanks and longer text is
        // cut, so the unit after it is not overwritten.
        for (int i = 0; i < 5; ++i)
            m_cells[cell + i] = CharToGlyph(i < text.GetLength() ? text[i] : ' ');
    }

    void AnalogInputs(int firstChannel)
    {
        // Scaling applies only to the page of channels 5 to 8; the first four are shown in volts
        // whatever the option says.
        const bool scaled = firstChannel > 0 && m_view.m_bStatusAnalogScaled;
        for (int k = 0; k < 4; ++k) {
            const int cell = 16 * k;
            m_cells[cell + 1] = kLetterA;
            TwoDigits(cell + 2, firstChannel + k + 1);
            m_cells[cell + 4] = LcdGlyph::Equals;
            const float volts = m_view.m_program.m_fAnalogIn[firstChannel + k];
            // A stored 5.00 V is shown as 5.00 * 4 = 20.00 mA.
            ValueText(cell + 5, scaled ? volts * 4 : volts);
            if (scaled) {
                m_cells[cell + 10] = kMilli;
                m_cells[cell + 11] = kLetterA;
            } else {
                m_cells[cell + 10] = kVolts;
            }
        }
    }

    void Temperatures()
    {
        CPanelState& panel = m_view.m_Panel;
        for (int k = 0; k < 4; ++k) {
            const int cell = 16 * k;
            m_cells[cell + 1] = kLetterA;
            m_cells[cell + 2] = CharToGlyph('T');
            TwoDigits(cell + 3, k + 1);
            m_cells[cell + 5] = LcdGlyph::Equals;
            m_cells[cell + 13] = LcdGlyph::Degree;
            m_cells[cell + 14] = CharToGlyph(m_view.m_bStatusFahrenheit ? 'F' : 'C');
            if (m_view.m_bStatusFahrenheit) {
                // The usual conversion taken from the point where 10 C is 50 F: 25 C gives 15 * 9
                // * 0.2 + 50 = 77.
                const float fahrenheit = (panel.TemperatureCelsius(k) - 10) * 9 * 0.2f + 50;
                const CString text = FormatFixedDigits(fahrenheit, 4, 1);
                // Aligned to the right, ending just before the degree sign. At most the last seven
                // characters fit between the equals sign and that cell.
                const int length = text.GetLength() < 7 ? text.GetLength() : 7;
                for (int i = 0; i < length; ++i)
                    m_cells[cell + 13 - length + i] = CharToGlyph(text[text.GetLength() - length + i]);
                continue;
            }
            const int tenths = panel.TemperatureTenths(k);
            char text[16];
            // A negative number brings its own minus and a positive one gets a blank, so up to
            // five digits make six characters either way: 235 gives " 00235" and -55 gives
            // "-00055".
            std::snprintf(text, sizeof text, tenths < 0 ? "%.5d" : " %.5d", tenths);
            for (int i = 0; i < 6; ++i)
                m_cells[cell + 6 + i] = CharToGlyph(text[i]);
            // Opens a gap for the point by moving the last digit one cell right. It must be copied
            // before the point overwrites it: " 00235" becomes " 0023.5".
            m_cells[cell + 12] = m_cells[cell + 11];
            m_cells[cell + 11] = LcdGlyph::Point;
        }
    }

    void AnalogOutputs()
    {
        const bool running = m_view.m_program.m_bSimulating || m_view.m_program.m_bMonitoring;
        for (int k = 0; k < 4; ++k) {
            const int cell = 16 * k;
            m_cells[cell + 1] = kLetterA;
            m_cells[cell + 2] = CharToGlyph('Q');
            TwoDigits(cell + 3, k + 1);
            m_cells[cell + 5] = LcdGlyph::Equals;
            const bool current = IsCurrent(k + 1);
            if (current) {
                m_cells[cell + 11] = kMilli;
                m_cells[cell + 12] = kLetterA;
            } else {
                m_cells[cell + 11] = kVolts;
            }
            if (running)
                ValueText(cell + 6, m_view.m_Panel.AnalogOutputValue(k) * (current ? 0.04f : 0.01f));
            else
                PanelTexts::PutRun(m_cells, cell + 6, "00.00");
        }
        // Comes after the loop, because it writes over the "00.00" of those outputs that have a
        // source or a constant.
        if (!running)
            AnalogOutputSources();
    }

    // Takes the output number counted from 1. Modes 1 and 3 are the current modes; all others show
    // volts.
    bool IsCurrent(int output) const
    {
        const int mode = m_view.AqOutputMode(output);
        return mode == 1 || mode == 3;
    }

    // Off-line each output shows what feeds it: a source's name or the
    // block's constant.
    void AnalogOutputSources()
    {
        for (CItemBase* item : m_view.m_program.m_Items.m_items) {
            const auto* output = dynamic_cast<const CAQ*>(item);
            if (!output || item->m_nType != BlockType::AqOutput)
                continue;
            // The output number is read from the last two characters of the block's name, so a
            // name ending in "02" gives 2. Text that is no number gives 0 and is skipped with the
            // others outside 1 to 4.
            const int n = std::atoi(item->m_strName.Right(2));
            if (n < 1 || n > 4)
                continue;
            const int cell = 16 * (n - 1) + 6;
            const CString source = m_view.m_host.GetInputSourceText(*item, 1);
            if (source.GetLength() == 3 || source.GetLength() == 4) {
                // Either length is filled up to five characters, the width of "00.00", so nothing
                // of the placeholder is left behind.
                const CString field = source.GetLength() == 3 ? " " + source + " " : source + " ";
                PanelTexts::PutRun(m_cells, cell, field);
                continue;
            }
            // A constant of 0 needs no drawing, since "00.00" is already there.
            if (output->m_nOutput == 0)
                continue;
            char digits[16];
            // Whole-number form of the scaling used while running. A current output of 500 gives
            // 500 * 4 = "2000", shown as 20.00; a voltage output of 50 gives "0050", shown as
            // 00.50.
            std::snprintf(digits, sizeof digits, "%.4d", output->m_nOutput * (IsCurrent(n) ? 4 : 1));
            const char field[] = {digits[0], digits[1], '.', digits[2], digits[3], '\0'};
            PanelTexts::PutRun(m_cells, cell, field);
        }
    }

    CBlockRelayPanel& m_view;
    int* m_cells;
};

} // namespace

// Blanking comes first because neither the page writers nor their helpers clear old cells. An HMI
// message takes the place of the page only when one is active and its number is below 32.
void CBlockRelayPanel::ShowStatusScreen()
{
    m_Panel.DisplayMode() = 1;
    for (int c = 0; c < kStatusCells; ++c)
        m_Panel.LcdCell(c) = LcdGlyph::Blank;
    m_Panel.LcdCursor() = 0;
    const int message = m_Panel.HmiMessageNumber();
    if (m_Panel.ActiveHmiCount() > 0 && message < 32) {
        RenderHmiScreen(message);
        return;
    }
    CStatusPage(*this).Write(m_Panel.StatusPage());
}

// Draws a page without choosing it: the panel's page number is changed just for the drawing and
// then put back, so the next ShowStatusScreen shows the earlier page again.
void CBlockRelayPanel::ShowStatusPage(int page)
{
    const int shown = m_Panel.StatusPage();
    m_Panel.StatusPage() = page;
    ShowStatusScreen();
    m_Panel.StatusPage() = shown;
}
