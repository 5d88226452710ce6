// OK on the system settings page: the edited settings go into the program,
// and a linked relay gets the one under the cursor. The relay's write
// frames carry settings beside the edited one, which are read from the
// relay first; a write whose read failed is not sent, so that the relay
// never gets settings the program does not know.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/panel/menu/PanelExchange.h"

#include "grid/LadderRelaySettings.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"

using namespace PanelExchange;

namespace {

const int kDigitEditing = 10;
const int kMenus = 2;
const int kSystemPage = 9;
const int kLowestStation = 1;
const int kHighestStation = 99;
const char kSelectorU = 'U';

// What the relay's reads gave, each read's values only when it was
// accepted.
struct RelaySystemValues {
    bool sr = false;
    // The number in a field's name is the reply position its digit comes from. While the flag
    // before a group is false, its zeros are defaults and must not be written back.
    int r7 = 0, r9 = 0, r10 = 0, r11 = 0, r12 = 0;
    bool xr = false;
    int x7 = 0;
    bool srm = false;
    int m8 = 0, m9 = 0, m10 = 0, m11 = 0, m12 = 0, m14 = 0;
    bool sru = false;
    int u1 = 0, u2 = 0, u3 = 0;
};

// Makes the reads one after another with the same request buffer. A refused read does not stop the
// later ones; it just leaves its flag false.
RelaySystemValues ReadRelaySystemValues(bool readU)
{
    RelaySystemValues r;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[kReplyLength];
    CRelayProtocol::BuildReadId(request);
    // The result is not used: no flag depends on the identity read.
    Accepted(request, LADDER_CMD_READ_ID, reply);
    CRelayProtocol::BuildSystemRead(request);
    // The assignment inside the condition is meant: it keeps the outcome in the flag and tests it
    // at once.
    if ((r.sr = Accepted(request, LADDER_CMD_SYSTEM_READ, reply))) {
        r.r7 = DigitAt(reply, 7);
        r.r9 = DigitAt(reply, 9);
        r.r10 = DigitAt(reply, 10);
        r.r11 = DigitAt(reply, 11);
        r.r12 = DigitAt(reply, 12);
    }
    CRelayProtocol::BuildXRead(request);
    if ((r.xr = Accepted(request, LADDER_CMD_X_READ, reply)))
        r.x7 = DigitAt(reply, 7);
    CRelayProtocol::BuildSystemReadM(request);
    if ((r.srm = Accepted(request, LADDER_CMD_SYSTEM_READ_M, reply))) {
        r.m8 = DigitAt(reply, 8);
        r.m9 = DigitAt(reply, 9);
        r.m10 = DigitAt(reply, 10);
        r.m11 = DigitAt(reply, 11);
        // Two decimal digits form one value: 1 and 5 give 15.
        r.m12 = 10 * DigitAt(reply, 12) + DigitAt(reply, 13);
        r.m14 = DigitAt(reply, 14);
    }
    if (!readU)
        return r;
    CRelayProtocol::BuildSystemReadArg(request, kSelectorU);
    if ((r.sru = Accepted(request, LADDER_CMD_SYSTEM_READ_U, reply))) {
        // Two hex digits form one byte: 3 and C give 60.
        r.u1 = 16 * HexAt(reply, 8) + HexAt(reply, 9);
        r.u2 = 16 * HexAt(reply, 10) + HexAt(reply, 11);
        r.u3 = HexAt(reply, 12);
    }
    return r;
}

// The second digit of "XW": the parity, with the keys-as-inputs bit from
// firmware 1.7 on.
int CombinedXDigit(CLadderRelaySettings& settings, const CRelayFirmwareVersion& firmware)
{
    // With both bits set the digit is 3 above firmware 1.6, and 1 up to it, where the second bit
    // is left out.
    return firmware.IsAbove(1.6) ? settings.XwBit0() + 2 * settings.XwBit1() : settings.XwBit0();
}

} // namespace

// The edits must reach the program before SendSystemSetting runs, because that builds its frame
// from the program's settings and not from the digits.
void CLadderRelayPanel::CommitSystemSettings()
{
    CQM5LADDERView& v = m_view;
    // Outside digit editing the edit digits are not what the page shows, so nothing is taken.
    if (v.m_nPanelEdit != kDigitEditing)
        return;
    if (CQM5LADDERDoc* doc = v.GetDocument())
        doc->SetModifiedFlag();
    TakeSystemEdits();
    ShowSystemPage();
    v.m_nPanelEdit = 0;
    // The redraw rewrote the cells, so the glyph kept for the cursor is read anew.
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    if (v.m_bLinked)
        SendSystemSetting();
}

// The settings the shown sub-page edits, from the digits being edited.
void CLadderRelayPanel::TakeSystemEdits()
{
    CQM5LADDERView& v = m_view;
    const int* digit = v.m_anEditDigit;
    CLadderRelaySettings settings(v);
    switch (v.m_nSystemSubPage) {
    case 1: {
        const int station = 10 * digit[13] + digit[14];
        CQM5LADDERDoc* doc = v.GetDocument();
        // Digits 0 and 7 give station 7; 00 is below the lowest station and leaves the document's
        // number unchanged.
        if (doc && station >= kLowestStation && station <= kHighestStation)
            doc->m_nStationNo = station;
        settings.SwSetting3() = digit[30];
        settings.SwSetting4() = digit[46];
        settings.MarkerClear() = digit[62];
        break;
    }
    case 2:
        settings.XwSelector() = digit[14];
        // Digit 62 is kept twice, in these bits and in m_bKeysAsInputs. The page shows the latter
        // while the write frame is built from the settings, so both must be set together.
        settings.SetXwBits(digit[30], digit[62]);
        settings.SwSetting5() = digit[46];
        v.m_bKeysAsInputs = digit[62] != 0;
        break;
    case 3:
        settings.SwmSetting1() = digit[13];
        settings.SwmSetting2() = digit[14];
        settings.SignedValues() = digit[30];
        v.m_nSrUValue = digit[46];
        break;
    default:
        break;
    }
}

// The relay's settings are read, then the write of the field under the
// cursor goes out (none for a cell without a setting).
void CLadderRelayPanel::SendSystemSetting()
{
    // Each write takes the edited field from the program and its companions from the relay's
    // reply, so a branch that reuses read values also tests that read's flag.
    CQM5LADDERView& v = m_view;
    CLadderRelaySettings settings(v);
    const CRelayFirmwareVersion firmware = LinkedFirmware(v);
    // Up to firmware 3.7 the U read is left out, its flag stays false, and cell 46 of sub-page 3
    // sends nothing.
    const bool withU = firmware.IsAbove(3.7);
    const RelaySystemValues r = ReadRelaySystemValues(withU);
    const int cell = v.m_nLcdCursor;
    const int page = v.m_nSystemSubPage;
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    int command = 0;
    // Both cells are digits of one number, so either sends the whole station. No read is needed,
    // as the frame carries nothing else.
    if (page == 1 && (cell == 13 || cell == 14)) {
        CRelayProtocol::BuildWriteId(request, v.StationNumber());
        command = LADDER_CMD_WRITE_ID;
    } else if (page == 1 && r.sr && cell == 30) {
        // The argument order is r7, r9, r10, r11, r12, and the setting being written stands in for
        // one of them: here r10, for cell 46 r11, for cell 62 r9.
        CRelayProtocol::BuildSystemWrite(request, r.r7, r.r9, settings.SwSetting3(), r.r11, r.r12);
        command = LADDER_CMD_SYSTEM_WRITE;
    } else if (page == 1 && r.sr && cell == 46) {
        CRelayProtocol::BuildSystemWrite(request, r.r7, r.r9, r.r10, settings.SwSetting4(), r.r12);
        command = LADDER_CMD_SYSTEM_WRITE;
    } else if (page == 1 && r.sr && cell == 62) {
        CRelayProtocol::BuildSystemWrite(request, r.r7, settings.MarkerClear(), r.r10, r.r11, r.r12);
        command = LADDER_CMD_SYSTEM_WRITE;
    } else if (page == 2 && cell == 14) {
        // Both digits come from the program, so this write does not depend on the X read.
        CRelayProtocol::BuildXWrite(request, settings.XwSelector(), CombinedXDigit(settings, firmware));
        command = LADDER_CMD_X_WRITE;
    } else if (page == 2 && r.xr && (cell == 30 || cell == 62)) {
        // Only the second digit was edited; the first goes back as the relay reported it.
        CRelayProtocol::BuildXWrite(request, r.x7, CombinedXDigit(settings, firmware));
        command = LADDER_CMD_X_WRITE;
    } else if (page == 2 && r.sr && cell == 46) {
        CRelayProtocol::BuildSystemWrite(request, r.r7, r.r9, r.r10, r.r11, settings.SwSetting5());
        command = LADDER_CMD_SYSTEM_WRITE;
    } else if (page == 3 && r.srm && (cell == 13 || cell == 14)) {
        // Both settings are sent from the program whichever of the two cells holds the cursor, in
        // place of m8 and m9.
        CRelayProtocol::BuildSystemWriteM(request, settings.SwmSetting1(), settings.SwmSetting2(), r.m10, r.m11,
                                          r.m12, r.m14);
        command = LADDER_CMD_SYSTEM_WRITE_M;
    } else if (page == 3 && r.srm && cell == 30) {
        CRelayProtocol::BuildSystemWriteM(request, r.m8, r.m9, r.m10, r.m11, r.m12, settings.SignedValues());
        command = LADDER_CMD_SYSTEM_WRITE_M;
    } else if (page == 3 && r.sru && cell == 46) {
        // The single digit u3 returns as the high half of a byte: A, read as 10, is sent as 160.
        CRelayProtocol::BuildSystemWriteValues(request, kSelectorU, r.u1, r.u2, 16 * r.u3, v.m_nSrUValue, 0, 0);
        command = LADDER_CMD_SYSTEM_WRITE_VALUES;
    }
    // Still 0 when the cell has no setting or the read it depends on failed.
    if (command == 0)
        return;
    BYTE reply[kReplyLength];
    // The relay answers at its new station from now on.
    if (Accepted(request, command, reply) && command == LADDER_CMD_WRITE_ID)
        g_nStationNumber = v.StationNumber();
}

// Redraws only when the system page is on show, as its station digits would otherwise be out of
// date.
void CLadderRelayPanel::StationChanged()
{
    CQM5LADDERView& v = m_view;
    const bool systemPageShown = v.m_bPanelMode && v.m_nPanelMode == kMenus && !v.m_bRunMenu
        && v.m_nPanelPage == kSystemPage;
    if (!systemPageShown)
        return;
    // The kept glyph goes back into its cell before the redraw and is fetched again after it, so
    // that it matches the new page.
    v.m_anLcdGlyph[v.m_nLcdCursor] = v.m_nCursorGlyph;
    ShowSystemPage();
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}
