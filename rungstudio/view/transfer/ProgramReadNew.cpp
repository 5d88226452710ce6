// The program read of relays of firmware above 2.5, on timer 11 after the
// Read command: the relay's program is read whole into an image, and only a
// read that ran to its end replaces the program, its format and settings;
// a read stopped by a failed exchange leaves the program here as it was.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "frames/CLadderRelayImage.h"
#include "grid/LadderRelaySettings.h"
#include "view/transfer/CRelayImageRead.h"

#include "protocol/CRelayProtocol.h"

#include <cstring>

namespace {

const int kPanelMenus = 2;
const int kPanelEditorPage = 1;

// The settings of the row format read ("SRM"), from the image's program
// into the view's.
void TakeRowFormatSettings(CLadderGrid& from, CLadderGrid& to)
{
    CLadderRelaySettings read(from);
    CLadderRelaySettings settings(to);
    settings.SwmSetting1() = read.SwmSetting1();
    settings.SwmSetting2() = read.SwmSetting2();
    settings.SwmSetting3() = read.SwmSetting3();
    settings.SwmValue() = read.SwmValue();
    settings.SignedValues() = read.SignedValues();
}

// The settings of the system reads ("SR", "XR"), which every read takes.
void TakeSystemReadSettings(CLadderGrid& from, CLadderGrid& to)
{
    CLadderRelaySettings read(from);
    CLadderRelaySettings settings(to);
    settings.MarkerClear() = read.MarkerClear();
    settings.SwSetting3() = read.SwSetting3();
    settings.SwSetting4() = read.SwSetting4();
    settings.SwSetting5() = read.SwSetting5();
    settings.XwSelector() = read.XwSelector();
    settings.SetXwBits(read.XwBit0(), read.XwBit1());
}

void TakeTables(const CLadderGrid& from, CLadderGrid& to)
{
    to.m_TimerTable = from.m_TimerTable;
    to.m_CounterTable = from.m_CounterTable;
    std::memcpy(to.m_CounterExtra, from.m_CounterExtra, sizeof to.m_CounterExtra);
    to.m_CompareTable = from.m_CompareTable;
    to.m_RtcTable = from.m_RtcTable;
    to.m_HmiTable = from.m_HmiTable;
    to.m_LinkTable = from.m_LinkTable;
    to.m_AnalogInTable = from.m_AnalogInTable;
    to.m_PwmTable = from.m_PwmTable;
    to.m_AddSubTable = from.m_AddSubTable;
    to.m_MulDivTable = from.m_MulDivTable;
    to.m_MuxTable = from.m_MuxTable;
    to.m_RampTable = from.m_RampTable;
    to.m_PidTable = from.m_PidTable;
    to.m_ShiftRecord = from.m_ShiftRecord;
    to.m_DataRegTable = from.m_DataRegTable;
    to.m_AnalogOutTable = from.m_AnalogOutTable;
    to.m_ModbusTable = from.m_ModbusTable;
    std::memcpy(to.m_HmiScreens, from.m_HmiScreens, sizeof to.m_HmiScreens);
    std::memcpy(to.m_UserGlyphs, from.m_UserGlyphs, sizeof to.m_UserGlyphs);
}

} // namespace

BOOL CQM5LADDERView::ReadProgramNew()
{
    CLadderRelayImage image(GetDocument()->m_nModelCode, m_nRowFormat);
    CRelayImageRead read(*this, image);
    if (!read.ReadProgram())
        return FALSE;
    CommitRelayImage(image);
    return TRUE;
}

void CQM5LADDERView::CommitRelayImage(CLadderRelayImage& image)
{
    const BOOL formatChanged = AdoptRelayRowFormat(image.RowFormat());
    TakeRelayProgram(image);
    for (int k = 0; k < CLadderRelayImage::kValueRegisterCount; ++k)
        m_DRValues[CLadderRelayImage::kFirstValueRegister + k - 1][0] = image.m_RegisterValues[k];
    TakeRowFormatSettings(image.Program(), *this);
    m_nRelayError = image.m_nRelayError;
    m_nUserGlyphCount = CLadderGrid::kUserGlyphCount;
    CRelayProtocol::ReadSystemSettingsN();
    m_pProgressDlg->ShowWindow(SW_HIDE);
    EndRelayRead(formatChanged);
}

BOOL CQM5LADDERView::AdoptRelayRowFormat(int rowFormat)
{
    if (rowFormat == m_nRowFormat)
        return FALSE;
    m_nRowFormat = rowFormat;
    SetProgramFormat();
    m_nLineCount = g_RowCount + CountCommentLines();
    return TRUE;
}

// The planes, the tables, the screens, the glyphs and the system settings
// of the relay in place of the program's; the program becomes untitled.
void CQM5LADDERView::TakeRelayProgram(CLadderRelayImage& image)
{
    CLadderGrid& relay = image.Program();
    std::memcpy(m_Text, relay.m_Text, sizeof m_Text);
    std::memcpy(m_Link, relay.m_Link, sizeof m_Link);
    TakeTables(relay, *this);
    TakeSystemReadSettings(relay, *this);
    m_nXwDigit2 = image.m_nXwDigit2;
    GetDocument()->m_bNoFileName = TRUE;
}

// The relay's panel settings the Read command found, the panel's editor
// page, the comments of another program and the usage after a complete
// read.
void CQM5LADDERView::EndRelayRead(BOOL formatChanged)
{
    if (m_ReadPanelSettings)
        ApplyRelayPanelSettings(*m_ReadPanelSettings);
    if (m_bPanelMode && m_nPanelMode == kPanelMenus && m_nPanelPage == kPanelEditorPage) {
        m_nPanelEdit = 0;
        ShowLcdModeMessage(0);
    }
    // Comments written for another program do not belong to the relay's.
    if (m_bLinkFailed) {
        m_pElemNotes->RemoveAll();
        OnRemoveCommentLines();
    }
    if (formatChanged)
        OnInitialUpdate();
    RebuildUsageTables();
    RebuildAddressUsage();
    Invalidate(TRUE);
}
