// The system settings page (three sub-pages of relay settings) and the
// analog settings page (gain and offset of a pair of analog inputs), each
// showing the values kept or, while digits are typed, the typed ones.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/LadderPanelWords.h"
#include "view/panel/PanelCells.h"

#include "grid/LadderRelaySettings.h"
#include "operands/OperandCodes.h"

#include <algorithm>

using LadderPanelWords::Word;
using PanelCells::DigitGlyph;

namespace {

const int kColumns = 16;
const int kPageCells = 12 * kColumns;
const int kDigitEditing = 10;
const int kOnMark = 498;
const int kOffMark = 367;
const int kPlus = 290;
// The letters of the relay's mode on sub-page 1 (1 to 3), and of signed and
// unsigned values on sub-page 3.
const int kModeGlyphs[3] = {325, 324, 330};
const int kSignedGlyph = 330;
const int kUnsignedGlyph = 332;

const Word kSystemLabels[3][4] = {
    {Word::SystemStation, Word::SystemMode, Word::SystemSettingA, Word::SystemSettingB},
    {Word::SystemExpansion, Word::SystemParity, Word::SystemSettingC, Word::SystemKeyInputs},
    {Word::SystemSettingD, Word::SystemValues, Word::SystemSettingU, Word::SystemBlankLine},
};

int OnOff(bool on)
{
    return on ? kOnMark : kOffMark;
}

int ValidSubPage(int subPage)
{
    return std::clamp(subPage, 1, 3);
}

} // namespace

void CLadderRelayPanel::ShowSystemPage()
{
    ClearCells(kPageCells);
    WriteSystemPageLabels();
    PutSystemValues();
}

void CLadderRelayPanel::WriteSystemPageLabels()
{
    const int subPage = ValidSubPage(m_view.m_nSystemSubPage);
    for (int line = 0; line < 4; ++line)
        PutWord(line * kColumns, kSystemLabels[subPage - 1][line]);
}

// Each value cell shows its own edit digit while digits are typed, else the
// setting it stands for.
void CLadderRelayPanel::PutSystemValues()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    CLadderRelaySettings settings(v);
    const bool editing = v.m_nPanelEdit == kDigitEditing;
    auto value = [&](int cell, int setting) { return editing ? v.m_anEditDigit[cell] : setting; };
    switch (ValidSubPage(v.m_nSystemSubPage)) {
    case 1: {
        const int station = v.StationNumber();
        cells[13] = DigitGlyph(value(13, station / 10 % 10));
        cells[14] = DigitGlyph(value(14, station % 10));
        const int mode = value(30, settings.SwSetting3());
        if (mode >= 1 && mode <= 3)
            cells[30] = kModeGlyphs[mode - 1];
        cells[46] = OnOff(value(46, settings.SwSetting4()) != 0);
        cells[62] = OnOff(value(62, settings.MarkerClear()) == 0);
        break;
    }
    case 2:
        cells[14] = DigitGlyph(value(14, settings.XwSelector()));
        cells[30] = OnOff(value(30, settings.XwBit0()) == 0);
        cells[46] = OnOff(value(46, settings.SwSetting5()) == 1);
        cells[62] = OnOff(value(62, v.m_bKeysAsInputs) == 1);
        break;
    default:
        cells[13] = DigitGlyph(value(13, settings.SwmSetting1()));
        cells[14] = DigitGlyph(value(14, settings.SwmSetting2()));
        cells[30] = value(30, settings.SignedValues()) != 0 ? kSignedGlyph : kUnsignedGlyph;
        cells[46] = PanelCells::HexGlyph(value(46, v.m_nSrUValue) & 0x0F);
        break;
    }
}

void CLadderRelayPanel::ShowAnalogPage()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    ClearCells(kPageCells);
    WriteAnalogPageLabels();
    const int pair = std::clamp(v.m_nAnalogPair, 0, 3);
    for (int input = 0; input < 2; ++input) {
        const int first = 2 * kColumns * input;
        cells[first + 1] = DigitGlyph(0);
        cells[first + 2] = DigitGlyph(2 * pair + input + 1);
        if (v.m_nPanelEdit == kDigitEditing)
            PutAnalogEdits(first);
        else
            PutAnalogInput(first, v.m_AnalogInTable.Record(2 * pair + input + 1));
    }
}

void CLadderRelayPanel::WriteAnalogPageLabels()
{
    for (int input = 0; input < 2; ++input) {
        PutWord(2 * kColumns * input, Word::AnalogGain);
        PutWord(2 * kColumns * input + kColumns, Word::AnalogOffset);
    }
}

// The input's gain and offset from its setting record (gain hundreds, tens
// and ones in BCD, the sign, the offset in BCD).
void CLadderRelayPanel::PutAnalogInput(int first, const BYTE* record)
{
    int* cells = m_view.m_anLcdGlyph;
    const int gain = record[1] * 100 + BcdToBinary(record[2]);
    PanelCells::PutDigits(cells, first + 11, gain, 3);
    cells[first + 27] = (record[3] >> 4) == 1 ? int(LcdGlyph::Minus) : kPlus;
    PanelCells::PutDigits(cells, first + 28, BcdToBinary(record[4]), 2);
}

// The typed digits; a sign digit 1 is '+'.
void CLadderRelayPanel::PutAnalogEdits(int first)
{
    int* cells = m_view.m_anLcdGlyph;
    const int* edit = m_view.m_anEditDigit;
    for (int cell : {11, 12, 13, 28, 29})
        cells[first + cell] = DigitGlyph(edit[first + cell]);
    cells[first + 27] = edit[first + 27] == 1 ? kPlus : int(LcdGlyph::Minus);
}
