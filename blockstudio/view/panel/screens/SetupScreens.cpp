// The stop-mode menu's setup pages (three pages of relay settings) and the
// analog setting page (gain and offset of two channels at a time).
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/texts/PanelTexts.h"

#include <cstdlib>

namespace {

// Draws the setup and analog pages into the panel's LCD cells, a line being 16 cells. Each page is
// blanked, gets its fixed texts and then its values, taken from the edit digits while a value is
// being edited and from the program otherwise. The cell numbers are shared with the code that
// stores the digits on OK, so a field moved here must be moved there too. The refresh methods
// redraw a page only while it is the one showing, and keep the glyph under the blinking cursor
// right.
const int kSetupCells = 192;
const int kAnalogCells = 144;
const int kValueEditing = 10;
const int kSetupMenu = 8;
const int kAnalogMenu = 10;
const int kOnMark = 498;
const int kOffMark = 367;
const int kPlus = 290;

// Digit glyphs follow one another from FirstDigit, so this holds for 0 to 9 only; settings that
// can reach A to F go through HexDigitToGlyph.
int Digit(int d)
{
    return LcdGlyph::FirstDigit + d;
}

// The mark of a yes-or-no setting: `on` shows the on mark.
int Mark(bool on)
{
    return on ? kOnMark : kOffMark;
}

// The glyph of setting 4699: N, M or S for 1 to 3.
int ChoiceGlyph(int value)
{
    switch (value) {
    case 1: return CharToGlyph('N');
    case 2: return CharToGlyph('M');
    case 3: return CharToGlyph('S');
    default: return LcdGlyph::Blank;
    }
}

void Blank(int* cells, int count)
{
    for (int c = 0; c < count; ++c)
        cells[c] = LcdGlyph::Blank;
}

} // namespace

void CBlockRelayPanel::ShowSetupScreen()
{
    int* cells = m_Panel.Slots();
    Blank(cells, kSetupCells);
    ShowSetupPageText();
    // While a value is edited the page shows the digits being edited.
    const bool editing = m_nPanelEditState == kValueEditing;
    // Both sources give the raw setting and not its mark, so the tests below suit either one.
    const auto value = [&](int cell, int stored) { return editing ? m_Panel.HmiEditDigit(cell) : stored; };
    const int* setup = m_program.m_nPanelSetup;
    switch (m_nPanelSetupPage) {
    case 1: {
        const int station = m_host.GetDocument() ? m_host.GetDocument()->m_nStationId : 0;
        // Station 7 shows as 07 and station 12 as 12.
        cells[13] = Digit(value(13, station / 10 % 10));
        cells[14] = Digit(value(14, station % 10));
        cells[30] = ChoiceGlyph(value(30, setup[SETUP_FLAG10]));
        cells[46] = Mark(value(46, setup[SETUP_FLAG11]) != 0);
        // This setting is shown the other way round: a stored 0 gives the on mark.
        // SETUP_EXTENSION_FLAG on page 2 does the same.
        cells[62] = Mark(value(62, setup[SETUP_FLAG9]) == 0);
        break;
    }
    case 2:
        cells[14] = HexDigitToGlyph(value(14, setup[SETUP_EXTENSION_UNITS]));
        cells[30] = Mark(value(30, setup[SETUP_EXTENSION_FLAG]) == 0);
        cells[46] = Mark(value(46, setup[SETUP_COUNTER_RETAIN]) == 1);
        cells[62] = Mark(value(62, setup[SETUP_KEYS_AS_INPUTS]) == 1);
        break;
    default: {
        const int* values = m_program.m_SysSettings.m_nValues;
        cells[13] = HexDigitToGlyph(value(13, values[SWM_SETTING_A]));
        cells[14] = HexDigitToGlyph(value(14, values[SWM_SETTING_B]));
        cells[30] = CharToGlyph(value(30, values[SWM_SIGNED_VALUES]) ? 'S' : 'U');
        cells[46] = HexDigitToGlyph(value(46, setup[SETUP_MARKER_SCAN]));
        break;
    }
    }
}

void CBlockRelayPanel::ShowSetupPageText()
{
    using namespace PanelTexts;
    // The lines stand in the order of the value cells 14, 30, 46 and 62. kTexts fills the place of
    // a line without text, as on the third page, which has only three settings.
    static const Text kPageLines[3][4] = {
        {SetupStation, SetupSettingB, SetupSettingC, SetupSettingA},
        {SetupUnits, SetupExpansion, SetupCounterRetain, SetupKeysAsInputs},
        {SetupSettings, SetupValues, SetupMarkerScan, kTexts},
    };
    // Any page number other than 1 or 2 counts as the third page, matching the default branches
    // that draw, store and send it.
    const int page = m_nPanelSetupPage == 1 || m_nPanelSetupPage == 2 ? m_nPanelSetupPage : 3;
    for (int line = 0; line < 4; ++line) {
        const Text text = kPageLines[page - 1][line];
        if (text != kTexts)
            Put(m_Panel.Slots(), 16 * line, text, m_program.m_nPanelLanguage);
    }
}

// The index, from 0, of the first of the two channels shown. The first page flag that is set
// decides: k = 1 gives 4, so channels 5 and 6 are shown. With no flag set the page is that of
// channels 1 and 2.
int CBlockRelayPanel::FirstAnalogSetChannel()
{
    for (int k = 0; k < 3; ++k) {
        if (m_Panel.AnalogSetupPage(k))
            return 2 * (k + 1);
    }
    return 0;
}

void CBlockRelayPanel::ShowAnalogSetScreen()
{
    int* cells = m_Panel.Slots();
    Blank(cells, kAnalogCells);
    ShowAnalogPageText();
    const bool editing = m_nPanelEditState == kValueEditing;
    const int first = FirstAnalogSetChannel();
    for (int pair = 0; pair < 2; ++pair) {
        const int channel = first + pair;
        const int line = 32 * pair;   // the channel's two lines
        cells[line + 1] = Digit(0);
        // One digit is enough: the first channel is at most 6, so the highest number shown is 8.
        cells[line + 2] = Digit(channel + 1);
        const int gain = m_program.m_nAnalogGain[channel];
        // The sign is drawn in its own cell from m_nAnalogSign, so the digits need the size only:
        // -7 shows as a minus, then 0 and 7.
        const int offset = std::abs(m_program.m_nAnalogOffset[channel]);
        const int digits[] = {gain / 100 % 10, gain / 10 % 10, gain % 10};
        for (int d = 0; d < 3; ++d)
            cells[line + 11 + d] = Digit(editing ? m_Panel.HmiEditDigit(line + 11 + d) : digits[d]);
        const bool plus = editing ? m_Panel.HmiEditDigit(line + 27) != 0 : m_program.m_nAnalogSign[channel] != 0;
        cells[line + 27] = plus ? kPlus : LcdGlyph::Minus;
        cells[line + 28] = Digit(editing ? m_Panel.HmiEditDigit(line + 28) : offset / 10 % 10);
        cells[line + 29] = Digit(editing ? m_Panel.HmiEditDigit(line + 29) : offset % 10);
    }
}

void CBlockRelayPanel::ShowAnalogPageText()
{
    int* cells = m_Panel.Slots();
    // The two channels have the same layout, 32 cells apart. The offset text at 18 falls on the
    // second line of each.
    for (int line : {0, 32}) {
        PanelTexts::Put(cells, line, PanelTexts::AnalogChannel, m_program.m_nPanelLanguage);
        PanelTexts::Put(cells, line + 3, PanelTexts::AnalogGain, m_program.m_nPanelLanguage);
        PanelTexts::Put(cells, line + 18, PanelTexts::AnalogOffset, m_program.m_nPanelLanguage);
    }
}

// The page is drawn anew with the cursor where it was: the cell under the
// blinking cursor gets its glyph back first and is kept again after.
void CBlockRelayPanel::RedrawPanelPage(void (CBlockRelayPanel::*show)())
{
    int& cursor = m_Panel.LcdCursor();
    // A cursor outside the buffer has no cell, so then the page is just redrawn and the saved
    // glyph is left alone.
    const bool inPage = cursor >= 0 && cursor < CPanelState::kBufferCells;
    if (inPage)
        m_Panel.LcdCell(cursor) = m_Panel.m_nCursorSavedGlyph;
    (this->*show)();
    if (inPage)
        m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
}

// Draws only while the analog page is on the display; at other times the cells belong to another
// screen, which this would overwrite.
void CBlockRelayPanel::RefreshPanelAnalogPage()
{
    if (m_program.m_bKeyPadMode && m_Panel.DisplayMode() == 2 && m_Panel.MenuState() == kAnalogMenu)
        RedrawPanelPage(&CBlockRelayPanel::ShowAnalogSetScreen);
}

// The same check for the setup pages, which have their own menu state.
void CBlockRelayPanel::RefreshPanelSetupPage()
{
    if (m_program.m_bKeyPadMode && m_Panel.DisplayMode() == 2 && m_Panel.MenuState() == kSetupMenu)
        RedrawPanelPage(&CBlockRelayPanel::ShowSetupScreen);
}
