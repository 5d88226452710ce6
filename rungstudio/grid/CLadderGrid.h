#pragma once
// The ladder program being edited (the rung grid, the display lines with
// their comment lines, the element parameter tables, the HMI screens and the
// settings that travel with a program). The view holds it as its base, and
// every other part of the ladder editor reads and writes these members
// directly; the model code works on this class, never on the view.
#include "comments/CElemNote.h"
#include "grid/ElementParamTable.h"
#include "check/ElementUsageTable.h"
#include "grid/LadderCoilRows.h"
#include "grid/LadderGridLayout.h"
#include "grid/LadderLegend.h"
#include "check/LadderProgramCheck.h"
#include "core/CString.h"
#include "core/Types.h"
#include "diagram/CTreeTableRecord.h"

#include <memory>
#include <vector>

class CLadderGrid {
public:
    CLadderGrid();
    virtual ~CLadderGrid() = default;
    CLadderGrid(const CLadderGrid&) = delete;
    CLadderGrid& operator=(const CLadderGrid&) = delete;

    // Grid model
    void ResetProgramModel();
    // The rung grid emptied (text, link and clipboard planes, no connector
    // anywhere) with its cell states; the lines and everything else stay.
    void ClearProgramGrid();
    BOOL IsLineEmpty(int line) const;
    // A program row with no element, wire or link (by its row index).
    BOOL IsRowEmpty(int row) const;
    int ProgramRowOfLine(int line) const;
    // Comment lines among all display lines, by their flags.
    int CountCommentLines() const;
    int DisplayLineOfRow(int row) const;
    void SetCursor(int column, int line);
    // The cursor entry: the first set entry, columns in order, over the
    // display lines in use; FALSE when there is none.
    BOOL FindCursor(int* column, int* line) const;
    int OperandNumberAt(int letterIndex) const;

    // Row format
    void SetProgramFormat();
    // Idle cell states: wires conduct, nothing else does, every power pair
    // is on, so the next run sees no rising edge, and no link carries power.
    void ResetCellStates();
    // Falling-edge contacts start without state or power, so the first scan
    // or poll cycle of a run sees no falling edge.
    void ClearFallingEdgeCells();

    // Element parameter tables
    void InitElementTables();
    BYTE* ElementRecord(int kind, int number);
    static int CompareInputBase(int modelCode);

    // Operand comments: the stored comment of the operand named by a cell
    // (the letter at index pos of m_Text, or a four-byte cell) or by an
    // element kind and index (number - 1); empty when there is none.
    CString GetCellOperandComment(int pos) const;
    CString GetCellBytesComment(const char* cell) const;
    CString GetOperandComment(int kind, int index) const;
    // Stores the comment of the operand named by a four-character key: two
    // family characters (the letter twice for one-letter families, "SH" for
    // the shift element), then the number as two hexadecimal digits. An empty
    // text removes the comment; a key that names no number changes nothing.
    void SetOperandComment(const CString& key, const CString& text);

    // Address usage: the editing legend, the edge contact count and the
    // free-cell count, rebuilt from the grid after every change of m_Text.
    // Virtual, with the usage tables, so a test can watch the steps that
    // end an edit.
    virtual void RebuildAddressUsage();
    void MarkOperandUsed(int letterIndex);

    // Usage tables: which element numbers the coils of the grid use.
    void ClearUsageTables();
    void ClearUsageTables6();
    virtual void RebuildUsageTables();

    // Whether the program may be saved, written, simulated or monitored on
    // a relay of that model code; a refusal carries its message (the view's
    // CheckProgram shows it). Reads the editing legend, which
    // RebuildAddressUsage keeps current after every edit.
    ProgramCheckResult FindCheckRefusal(int modelCode) const;

    // Rung grid: cell texts and the vertical links between rows.
    int m_nRowFormat = 0;
    char m_Text[kGridPlaneSize] = {};
    BYTE m_Link[kGridPlaneSize] = {};
    char m_ClipText[kGridPlaneSize] = {};
    BYTE m_ClipLink[kGridPlaneSize] = {};

    // Display lines: program rows and the comment lines between them.
    BYTE m_LineFlags[kMaxDisplayLines] = {};
    int m_nLineCount = 0;
    int m_nCommentLineCount = 0;
    char m_CommentText[kMaxDisplayLines][kCommentTextsPerLine][kCommentTextSize] = {};
    int m_nCellCount = 0;

    // Editing state: the one entry set to 1 is the cursor, [grid column][line].
    int m_CursorMap[kGridColumns][kMaxDisplayLines] = {};
    int m_nTool = 0;

    // Per-cell state shown by the grid while simulating or monitoring.
    int m_CellState[kMaxProgramRows][kMaxCellsPerRow] = {};
    int m_CellPower[kMaxProgramRows][kMaxCellsPerRow][2] = {};
    // Per program row and contact cell, 1 when the vertical link joining the
    // cell's right end to the row above carries power (the power flow's).
    int m_LinkPower[kMaxProgramRows][kMaxCellsPerRow] = {};

    // Last display line of the print range.
    int m_nPrintLastLine = 0;

    // Element parameter tables.
    ElementParamTable<31, 10> m_TimerTable;
    ElementParamTable<31, 10> m_CounterTable;
    BYTE m_CounterExtra[31] = {};
    ElementParamTable<31, 10> m_CompareTable;
    ElementParamTable<31, 10> m_RtcTable;
    ElementParamTable<31, 10> m_HmiTable;
    ElementParamTable<31, 10> m_LinkTable;
    ElementParamTable<31, 10> m_AnalogInTable;
    ElementParamTable<2, 100> m_PwmTable;
    ElementParamTable<31, 20> m_AddSubTable;
    ElementParamTable<31, 20> m_MulDivTable;
    ElementParamTable<15, 20> m_MuxTable;
    ElementParamTable<15, 30> m_RampTable;
    ElementParamTable<15, 30> m_PidTable;
    ElementParamTable<1, 20> m_ShiftRecord;
    ElementParamTable<240, 10> m_DataRegTable;
    ElementParamTable<4, 10> m_AnalogOutTable;
    ElementParamTable<15, 10> m_ModbusTable;

    // HMI text screens H01 to H1F: 4 lines of 16 characters, then 6 spare bytes.
    static constexpr int kHmiScreenCount = 31;
    static constexpr int kHmiScreenSize = 70;
    static constexpr int kHmiScreenTextSize = 64;
    BYTE m_HmiScreens[kHmiScreenCount][kHmiScreenSize] = {};

    // User glyphs: 16 x 16 one-bit bitmaps referred to from HMI screens.
    static constexpr int kUserGlyphCount = 60;
    static constexpr int kUserGlyphSize = 32;
    BYTE m_UserGlyphs[kUserGlyphCount][kUserGlyphSize] = {};

    // Program information texts, zero-terminated; each fits its own size.
    static constexpr int kProgramInfoCount = 8;
    static constexpr int kProgramInfoSizes[kProgramInfoCount] = {27, 21, 25, 11, 11, 51, 51, 51};
    char m_ProgramInfo[kProgramInfoCount][51] = {};

    // Program-level values saved with the program. The header is the file
    // header text; its characters 12 and 13 carry the file format version.
    static constexpr int kHeaderSize = 14;
    char m_Header[kHeaderSize] = {};
    int HeaderVersion() const;
    BYTE m_byModelCode = 0;
    BYTE m_byModelCodeMarked = 0x80;
    int m_nPassword = 0;
    BYTE m_byPasswordSet = 0;
    BYTE m_byHeaderSpare = 0;
    int m_RelaySettings[7] = {};
    // The relay setting that holds the number of expansion modules.
    static constexpr int kExpansionSetting = 6;
    int m_RelayOptions[6] = {};
    int m_nDstMode = 0;
    int m_DstRules[3][5] = {};
    int m_nSettingChoice = 0;
    int m_nPanelLanguage = 1;
    int m_nPanelGlyphSet = 0;
    int m_nCapacityMode = 0;
    int m_AnalogValues[40][4] = {};

    // Comments of an old-layout program in its fixed slots per operand
    // family (12 characters and a terminator each), until the conversion
    // moves them into the comment store.
    static constexpr int kOldCommentSlotCount = 143;
    static constexpr int kOldZCommentSlotCount = 4;
    static constexpr int kOldCommentSlotSize = 13;
    char m_OldCommentSlots[kOldCommentSlotCount][kOldCommentSlotSize] = {};
    char m_OldZCommentSlots[kOldZCommentSlotCount][kOldCommentSlotSize] = {};

    // Records of the table editor, saved with the program.
    std::vector<CTreeTableRecord> m_TableRecords;

    // Operand comments of the program.
    std::unique_ptr<CElemNote> m_pElemNotes;

    // Address-usage legend (editing and running sets, LadderLegend.h).
    CString m_LegendText[kLegendStringCount];
    int m_nEdgeContactCount = 0;

    // Usage tables of the function elements, by element number.
    ElementUsageTable<15> m_UsedMU;
    ElementUsageTable<31> m_UsedT;
    ElementUsageTable<31> m_UsedC;
    ElementUsageTable<31> m_UsedR;
    ElementUsageTable<31> m_UsedG;
    ElementUsageTable<31> m_UsedH;
    ElementUsageTable<8> m_UsedL;
    ElementUsageTable<2> m_UsedP;
    ElementUsageTable<31> m_UsedAS;
    ElementUsageTable<31> m_UsedMD;
    ElementUsageTable<15> m_UsedPI;
    ElementUsageTable<15> m_UsedMX;
    ElementUsageTable<15> m_UsedAR;
    ElementUsageTable<240> m_UsedDR;
    BOOL m_bUsedS = FALSE;

private:
    void ResetNotesAndUsage();
    void ClearAllUsageTables();
    void FillUsageTables(LadderCoilRows rows);
    void MarkCoilUsage(const char* coil);
    // The element an HMI screen field shows: watched for T, C, R and G only;
    // live when a coil uses it and its record's mode is not 0.
    struct HmiFieldElement {
        BOOL bWatched;
        BOOL bLive;
        int nMode;
    };
    HmiFieldElement HmiFieldElementOf(char letter, const BYTE* digits) const;
    void CleanHmiScreens();
    void CleanHmiLineField(BYTE* screen, int line);
    void CleanHmiInlineFields(BYTE* line);

    void ResetGridPlanes();
    void ResetDisplayLines();
    void ResetScreensAndTexts();
    void ResetProgramValues();
    void SetCompareDefaults();
    void SetPwmDefaults();
};
