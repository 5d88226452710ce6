// The ladder program file: the header with its format version, then the
// program's sections. Writing always gives the current layout; reading
// takes every version, the trailing sections only while the file has data.
#include "document/CQM5LADDERDoc.h"
#include "document/CLadderViewServices.h"
#include "document/LadderFileSections.h"

#include "grid/CLadderGrid.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "diagram/CTreeTableRecord.h"
#include "document/ProgramRecordIO.h"
#include "document/TableRecords.h"
#include "ui/Afx.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

const int kOldFormatLastVersion = 22;
const int kVersionWithP02 = 24;
const int kVersionWithShift = 25;
const int kVersionWithAnalogValues = 26;
const int kAnalogValueRecords = 40;
const int kMaxDisplayLineCount = 800;
const BYTE kRepairMark = 0xA3;
const BYTE kUnsetValue = 0xFF;

// The program's function element tables in file order, with the
// versions that gate P02 and S01.
void ExchangeFunctionTables(CProgramRecordIO& io, CLadderGrid& grid, int version)
{
    io.Bytes(grid.m_AddSubTable.Bytes(), grid.m_AddSubTable.kByteCount);
    io.Bytes(grid.m_MulDivTable.Bytes(), grid.m_MulDivTable.kByteCount);
    io.Bytes(grid.m_MuxTable.Bytes(), grid.m_MuxTable.kByteCount);
    io.Bytes(grid.m_RampTable.Bytes(), grid.m_RampTable.kByteCount);
    io.Bytes(grid.m_PidTable.Bytes(), grid.m_PidTable.kByteCount);
    io.Bytes(grid.m_PwmTable.Record(1), 56);
    if (version >= kVersionWithP02)
        io.Bytes(grid.m_PwmTable.Record(2), 56);
    io.Bytes(grid.m_DataRegTable.Bytes(), grid.m_DataRegTable.kByteCount);
    io.Bytes(grid.m_AnalogOutTable.Bytes(), grid.m_AnalogOutTable.kByteCount);
    if (version >= kVersionWithShift)
        io.Bytes(grid.m_ShiftRecord.Record(1), 10);
}

void ExchangeHmiScreens(CProgramRecordIO& io, CLadderGrid& grid)
{
    for (auto& screen : grid.m_HmiScreens)
        io.Bytes(screen, CLadderGrid::kHmiScreenTextSize);
}

void ExchangeUserGlyphs(CProgramRecordIO& io, CLadderGrid& grid, int count)
{
    io.Bytes(grid.m_UserGlyphs, UINT(count * CLadderGrid::kUserGlyphSize));
}

void ExchangeAnalogValues(CProgramRecordIO& io, CLadderGrid& grid)
{
    for (int i = 0; i < kAnalogValueRecords; ++i)
        io.Int(grid.m_AnalogValues[i][0]);
}

// Comparator records 16 to 31 of some files hold unset input kinds; they
// take the inputs the model reads its analog values from.
void RepairCompareRecords(CLadderGrid& grid, int modelCode)
{
    const bool laterInputs = (modelCode >= 8 && modelCode <= 11) || (modelCode >= 24 && modelCode <= 27);
    for (int number = 16; number <= 31; ++number) {
        BYTE* record = grid.m_CompareTable.Record(number);
        if (record[6] == kRepairMark && record[4] == kUnsetValue)
            record[4] = laterInputs ? 5 : 1;
        if (record[7] == kRepairMark && record[5] == kUnsetValue)
            record[5] = laterInputs ? 6 : 2;
    }
}

// Timer fields of the first fifteen screens lose the byte after their
// digits, which older editors left undefined.
void BlankTimerFieldEnds(CLadderGrid& grid)
{
    for (int screen = 0; screen < 15; ++screen)
        for (int line = 0; line < 4; ++line) {
            BYTE* text = grid.m_HmiScreens[screen] + 16 * line;
            if (text[0] == 0xF2 && text[1] == 'T')
                text[5] = ' ';
        }
}

// The five values a daylight-saving rule keeps in the file.
int* RuleGroup(CLadderGrid& grid, int mode)
{
    return mode >= 1 && mode <= 3 ? grid.m_DstRules[mode - 1] : nullptr;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

void CQM5LADDERDoc::Serialize(CArchive& ar)
{
    CLadderGrid* grid = GetProgram();
    if (!grid)
        AfxThrowArchiveException(CArchiveException::genericException, GetPathName().c_str());
    if (ar.IsStoring()) {
        StoreProgram(ar, *grid);
        return;
    }
    CProgramRecordIO io(ar);
    io.Bytes(grid->m_Header, CLadderGrid::kHeaderSize);
    grid->m_nLineCount = 300;
    // A header without two version digits is no ladder program.
    if (!IsDigit(grid->m_Header[12]) || !IsDigit(grid->m_Header[13]))
        io.ThrowDamaged();
    const int version = grid->HeaderVersion();
    if (version <= kOldFormatLastVersion)
        ReadOldFormat(ar, *grid);
    else
        ReadNewFormat(ar, *grid, version);
    // A loaded program is saved again in the current layout.
    CString header;
    header.LoadString(61458);
    std::memset(grid->m_Header, ' ', CLadderGrid::kHeaderSize);
    std::memcpy(grid->m_Header, header.c_str(), size_t(std::min(header.GetLength(), CLadderGrid::kHeaderSize)));
}

void CQM5LADDERDoc::StoreProgram(CArchive& ar, CLadderGrid& grid)
{
    CProgramRecordIO io(ar);
    signed char settings[7];
    NarrowSettings(grid, settings);
    io.Bytes(grid.m_Header, CLadderGrid::kHeaderSize);
    ExchangeProgramHead(io, grid, m_nModelCode);
    io.Bytes(settings, 7);
    ExchangeGridPairs(io, grid, kGridCellBytes);
    ExchangeLineFlags(io, grid);
    ExchangeElementGroups(io, grid, 31);
    ExchangeFunctionTables(io, grid, kVersionWithAnalogValues);
    ExchangeHmiScreens(io, grid);
    grid.m_pElemNotes->SaveToArchive(ar);
    ExchangeCommentAndInfoTexts(io, grid);
    ExchangeUserGlyphs(io, grid, CLadderGrid::kUserGlyphCount);
    ExchangeTableRecords(io, grid.m_TableRecords);
    ExchangeAnalogValues(io, grid);
    io.Bytes(grid.m_ModbusTable.Bytes(), grid.m_ModbusTable.kByteCount);
    io.Int(grid.m_nPanelLanguage);
    io.Int(grid.m_nPanelGlyphSet);
    io.Int(m_nStationNo);
    io.Int(grid.m_RelayOptions[5]);
    io.Int(grid.m_RelayOptions[0]);
    io.Int(grid.m_RelayOptions[1]);
    io.Int(grid.m_nCapacityMode);
    io.Int(grid.m_nRowFormat);
    io.Int(grid.m_nDstMode);
    const int* group = RuleGroup(grid, grid.m_nDstMode);
    for (int i = 0; i < 5; ++i) {
        int value = group ? group[i] : 0;
        io.Int(value);
    }
    io.Int(grid.m_nSettingChoice);
}

void CQM5LADDERDoc::ReadNewFormat(CArchive& ar, CLadderGrid& grid, int version)
{
    CProgramRecordIO io(ar);
    ExchangeProgramHead(io, grid, m_nModelCode);
    signed char settings[7];
    io.Bytes(settings, 7);
    WidenSettings(grid, settings);
    ExchangeGridPairs(io, grid, kGridCellBytes);
    ExchangeLineFlags(io, grid);
    ExchangeElementGroups(io, grid, 31);
    RepairCompareRecords(grid, m_nModelCode);
    ExchangeFunctionTables(io, grid, version);
    ExchangeHmiScreens(io, grid);
    BlankTimerFieldEnds(grid);
    grid.m_pElemNotes->LoadFromArchive(ar);
    ExchangeCommentAndInfoTexts(io, grid);
    ExchangeUserGlyphs(io, grid, CLadderGrid::kUserGlyphCount);
    grid.m_TableRecords.clear();
    ExchangeTableRecords(io, grid.m_TableRecords);
    if (version >= kVersionWithAnalogValues)
        ExchangeAnalogValues(io, grid);
    ReadTrailingSections(io, grid);
    FinishLoadedProgram(io, grid);
}

void CQM5LADDERDoc::ReadTrailingSections(CProgramRecordIO& io, CLadderGrid& grid)
{
    if (!io.HasBytesLeft())
        return;
    io.Bytes(grid.m_ModbusTable.Bytes(), grid.m_ModbusTable.kByteCount);
    if (!io.HasBytesLeft())
        return;
    io.Int(grid.m_nPanelLanguage);
    io.Int(grid.m_nPanelGlyphSet);
    grid.m_nPanelLanguage = std::max(grid.m_nPanelLanguage, 1);
    if (!io.HasBytesLeft())
        return;
    io.Int(m_nStationNo);
    io.Int(grid.m_RelayOptions[5]);
    io.Int(grid.m_RelayOptions[0]);
    io.Int(grid.m_RelayOptions[1]);
    if (!io.HasBytesLeft())
        return;
    io.Int(grid.m_nCapacityMode);
    if (!io.HasBytesLeft())
        return;
    io.Int(grid.m_nRowFormat);
    if (!io.HasBytesLeft())
        return;
    ReadDaylightSaving(io, grid);
    if (!io.HasBytesLeft())
        return;
    io.Int(grid.m_nSettingChoice);
}

void CQM5LADDERDoc::ReadDaylightSaving(CProgramRecordIO& io, CLadderGrid& grid)
{
    io.Int(grid.m_nDstMode);
    int values[5];
    for (int& value : values)
        io.Int(value);
    if (int* group = RuleGroup(grid, grid.m_nDstMode)) {
        std::memcpy(group, values, sizeof values);
        return;
    }
    const bool allZero = std::all_of(std::begin(values), std::end(values), [](int v) { return v == 0; });
    if (allZero) {
        grid.m_nDstMode = 0;
        return;
    }
    // Values under a rule that keeps none: kept as the third rule, for the
    // user to check in the clock dialog.
    grid.m_nDstMode = 3;
    std::memcpy(grid.m_DstRules[2], values, sizeof values);
    m_bBadDstData = TRUE;
    AfxMessageBox("RTC daylight saving data error !! Check !!", MB_OK);
}

void CQM5LADDERDoc::FinishLoadedProgram(CProgramRecordIO& io, CLadderGrid& grid)
{
    // Only the two row layouts and capacities exist, and the display lines
    // must fit their table; the file is refused before the program-wide
    // row layout changes.
    const bool sixCells = grid.m_nRowFormat == 1;
    const bool smallCapacity = grid.m_nCapacityMode == 1 && !sixCells;
    const int lineCount = grid.m_nLineCount - (sixCells ? 100 : 0) - (smallCapacity ? 100 : 0);
    if ((grid.m_nRowFormat != 0 && !sixCells) || (grid.m_nCapacityMode != 0 && grid.m_nCapacityMode != 1)
        || lineCount > kMaxDisplayLineCount)
        io.ThrowDamaged();
    grid.SetProgramFormat();
    grid.m_nLineCount = lineCount;
    if (smallCapacity)
        g_RowCount = 200;
    grid.m_nCellCount = g_RowCount * 4;
    CLadderViewServices* view = GetFirstLadderView();
    if (view && smallCapacity)
        view->RunInitialUpdate();
    TakeModelOfFile(grid);
}

void CQM5LADDERDoc::TakeModelOfFile(CLadderGrid& grid)
{
    if (CLadderViewServices* view = GetFirstLadderView()) {
        view->SetModelFromCode(m_nModelCode, TRUE);
        view->ShowModelInStatusBar(view->CurrentModelIndex(), m_nStationNo);
    }
    grid.RebuildAddressUsage();
    // The program as read is the base the first edit can be undone to.
    if (CLadderViewServices* view = GetFirstLadderView())
        view->PushUndoSnapshot();
}
