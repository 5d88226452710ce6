// OK on the menu's setting pages: the edited values go into the program,
// and the pages that end there give the main menu back on the line that
// opened them. Run/stop, clear, Write and Read act at once; the analog,
// password, language and option pages change the program only.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include <algorithm>

namespace {

const int kColumns = 16;
const int kConfirmCell = 32;
const int kDigitEditing = 10;
const int kMenus = 2;
const int kMenuCursor = 309;
const int kMaskedDigit = 289;
const int kZeroDigit = 295;
const int kClockScreenMark = 329;
const int kPasswordEditDigit = 4;
const int kPasswordDigits = 4;
const int kNoPassword = 0xFFFF;
const int kListedLanguages = 8;
const int kSmallRows = 0;

void MarkModified(CQM5LADDERView& v)
{
    if (CQM5LADDERDoc* doc = v.GetDocument())
        doc->SetModifiedFlag();
}

} // namespace

// Pages 4 to 14, by the menu that opened them.
void CLadderRelayPanel::CommitMenuPage()
{
    CQM5LADDERView& v = m_view;
    const bool running = v.m_bRunMenu != 0;
    const bool clockShown = v.m_anLcdGlyph[0] == kClockScreenMark;
    switch (v.m_nPanelPage) {
    case 4: CommitRunStop(); break;
    case 5: CommitDataRegister(); break;
    case 6: running ? PanelWrite() : CommitClear(); break;
    case 7:
        if (!running)
            PanelWrite();
        else
            clockShown ? CommitClock() : CommitDaylightSaving();
        break;
    case 8: running ? CommitPassword() : PanelRead(); break;
    case 9: running ? CommitLanguage() : CommitSystemSettings(); break;
    case 10: clockShown ? CommitClock() : CommitDaylightSaving(); break;
    case 11: CommitAnalog(); break;
    case 12: CommitPassword(); break;
    case 13: CommitLanguage(); break;
    case 14: CommitOption(); break;
    default: break;
    }
}

void CLadderRelayPanel::CommitRunStop()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nLcdCursor == kConfirmCell) {
        if (v.m_bRunMenu)
            v.OnStop();
        else
            v.OnRun();
    }
    ShowMenuOnLine(kConfirmCell / kColumns);
}

// The confirming choice empties the program (and a linked relay's); either
// choice gives the menu back with the grid's geometry and usage current.
void CLadderRelayPanel::CommitClear()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nLcdCursor == kConfirmCell) {
        v.ClearProgramGrid();
        v.InitElementTables();
        v.m_nPassword = 0;
        MarkModified(v);
        v.m_nRowFormat = kSmallRows;
        if (v.m_bLinked) {
            BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
            BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
            CRelayProtocol::BuildClear(request);
            CRelayProtocol::SendAndCheck(request, LADDER_CMD_CLEAR, reply);
        }
    }
    v.SetProgramFormat();
    ShowMenuOnLine(5);
    v.RebuildAddressUsage();
    v.RebuildUsageTables();
}

// The gain (three digits, never all zero for the first input), the sign
// and the offset of the pair's two inputs.
void CLadderRelayPanel::CommitAnalog()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelEdit != kDigitEditing)
        return;
    MarkModified(v);
    int* digit = v.m_anEditDigit;
    if (digit[11] == 0 && digit[12] == 0 && digit[13] == 0)
        digit[13] = 1;
    const int pair = std::clamp(v.m_nAnalogPair, 0, 3);
    for (int input = 0; input < 2; ++input) {
        BYTE* record = v.m_AnalogInTable.Record(2 * pair + input + 1);
        const int* d = digit + 2 * kColumns * input;
        record[1] = BYTE(d[11]);
        record[2] = BYTE(d[12] * 16 + d[13]);
        record[3] = BYTE((record[3] & 0x0F) + (d[27] == 1 ? 0 : 0x10));
        record[4] = BYTE(d[28] * 16 + d[29]);
    }
    v.m_nPanelEdit = 0;
    ShowAnalogPage();
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

// The typed value sets a password when none is set (FFFF sets none), and
// clears an equal one; at the run display's prompt an equal value opens
// the menu instead and the password stays. The typed digits are forgotten.
void CLadderRelayPanel::CommitPassword()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelEdit != kDigitEditing)
        return;
    MarkModified(v);
    int typed = 0;
    for (int i = 0; i < kPasswordDigits; ++i)
        typed = typed * 16 + (v.m_anEditDigit[kPasswordEditDigit + i] & 0x0F);
    const bool fromStatus = v.m_bPasswordFromStatus != 0;
    if (v.m_nPassword == 0) {
        v.m_nPassword = typed == kNoPassword ? 0 : typed;
        v.m_nCursorGlyph = v.m_nPassword != 0 ? kMaskedDigit : kZeroDigit;
    } else if (typed != v.m_nPassword) {
        v.m_nCursorGlyph = kMaskedDigit;
    } else if (!fromStatus) {
        v.m_nPassword = 0;
        v.m_nCursorGlyph = kZeroDigit;
    }
    std::fill(v.m_anEditDigit + kPasswordEditDigit, v.m_anEditDigit + kPasswordEditDigit + kPasswordDigits, 0);
    v.m_nPanelEdit = 0;
    if (fromStatus && typed == v.m_nPassword) {
        v.m_bPasswordFromStatus = 0;
        v.m_nPanelMode = kMenus;
        v.m_nLcdTopLine = 0;
        ShowMenuOnLine(0);
        v.m_nPanelEdit = 0;
        return;
    }
    ShowPasswordPage();
}

void CLadderRelayPanel::CommitLanguage()
{
    CQM5LADDERView& v = m_view;
    MarkModified(v);
    v.m_nPanelLanguage = v.m_nLcdCursor / kColumns + 1;
    if (v.m_nPanelLanguage > kListedLanguages)
        v.m_nLanguageListIndex = v.m_nPanelLanguage - kListedLanguages - 1;
    ShowLanguagePage();
    PlaceCursor(v.m_nLcdCursor, kMenuCursor);
}

void CLadderRelayPanel::CommitOption()
{
    m_view.m_bOptionFirst = m_view.m_nLcdCursor == kConfirmCell ? 1 : 0;
    ShowMenuOnLine(13);
}
