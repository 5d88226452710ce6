#pragma once
// The diagram view of BlockStudio. One view exists per open program window
// and it, not the document, holds the diagram being edited: its blocks and
// their selection, the sheet's page layout, the zoom, the current tool, the
// run modes, the values the blocks show, and the program's settings that the
// program file keeps with the diagram.
//
// Tables indexed by an operand number n (analog inputs, V, AT and AQ
// operands, the Set Analog channels) keep operand n at entry n - 1.
#include "CCommentList.h"
#include "CItemList.h"
#include "CPinList.h"
#include "CSysSettings.h"
#include "CTreeTableRecord.h"
#include "CWireList.h"

#include "core/CString.h"
#include "core/Types.h"
#include "ui/CScrollView.h"

#include <deque>
#include <vector>

class CDC;
class CItemBase;
class CTamblePCDoc;

class CTamblePCView : public CScrollView {
    DECLARE_DYNCREATE(CTamblePCView)
public:
    // Analog operands of one family (analog inputs, V, AT, AQ) a relay has
    // at most.
    static const int kAnalogChannels = 8;
    static const int kCharPointBytes = 1920;   // 60 user LCD characters of 32 bytes
    static const int kTitleTexts = 6;
    // Window timers of the run modes.
    enum : UINT_PTR {
        TIMER_SIM_SCAN = 1,       // simulation scan, 400 ms
        TIMER_SIM_TIMERS = 2,     // timer blocks while simulating, 400 ms
        TIMER_SIM_RAMP = 5,       // analog ramp while simulating, 500 ms
        TIMER_MONITOR_POLL = 6,   // monitor poll, 400 ms
        TIMER_PANEL_BLINK = 10,   // front panel cursor
        TIMER_MONITOR_PAINT = 100,
        TIMER_MONITOR_SLOW = 101,
    };

    CTamblePCView();
    ~CTamblePCView() override;
    CTamblePCView(const CTamblePCView&) = delete;
    CTamblePCView& operator=(const CTamblePCView&) = delete;

    CTamblePCDoc* GetDocument() const;

    // ---- Window ----
    // The scroll area: the sheet's pages at the current zoom.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // ---- Leaving the run modes ----
    // The frames and the document call these only while the mode runs, to
    // leave it: the mode's timers stop, the flag clears and the blocks and
    // wires no longer show running values.
    void OnSimulator();
    void OnMonitor();

    // ---- Making and naming blocks ----
    // A new block of the type code for the palette: the block the view is
    // placing (m_pPendingItem) from now on; the caller owns it. nullptr for a
    // code without a block class here, and m_pPendingItem stays as it was.
    CItemBase* CreateBlock(int type);
    // A new block of the type code for the keypad and the relay upload;
    // m_pPendingItem is left alone. nullptr for a code that these do not make.
    CItemBase* CreateItem(int type);
    // The first free block name of the prefix: the prefix and the lowest
    // number of three or more digits that no block bears (B001, B002, ...).
    // Split points, prefix "1", go on from 1099 with plain numbers from 201.
    CString MakeItemName(CString prefix) const;
    // Input pins of a block of the type; timers, counters and analog
    // comparators have as many as their mode gives.
    static int GetInputPinCount(int type, int mode);

    // ---- Counters edited while simulating ----
    // After a counter's parameters were edited: while simulating, a counter
    // of that name that stops at its preset and has reached it is set back
    // to the preset. Blocks of that name that are not counters are left alone.
    void ClampCounterAfterEdit(CString name);

    // ---- Simulation of the arithmetic and control blocks ----
    // One evaluation of an AS, MD, PID, AR or BL block: its inputs are read
    // by label (0 when not connected, else the source block's value, which
    // the pin keeps as its current value), the block's rule is applied, and
    // the result, its output bit, is stored as the block's value and
    // returned. Blocks of other types give 0 and are left alone.
    int EvaluateFunctionBlock(CItemBase& block);

    // ---- Captions of the hovered block and pin ----
    // A caption in a green box: the role of the input pin at pinIndex of
    // m_Pins, below and left of its position (x, y); "On Time" or "Off Time"
    // beside the output pin at pinIndex when its block is a two-time flash
    // timer (nothing for other outputs); the kind name of the block at
    // itemIndex of m_Items, below its symbol (nothing for a split point).
    void DrawPinCaptions(CDC* dc, int pinIndex, int x, int y, int scrollX, int scrollY,
                         int originX, int originY, float zoom);
    void DrawPWMCaptions(CDC* dc, int pinIndex, int x, int y, int scrollX, int scrollY,
                         int originX, int originY, float zoom);
    void DrawTypeCaption(CDC* dc, int itemIndex, int scrollX, int scrollY, int originX,
                         int originY, float zoom);

    // Records edited by the tabbed table editor; saved with the program.
    std::vector<CTreeTableRecord> m_TableRecords;
    CSysSettings m_SysSettings;
    // Setting of each of the two 1 kHz inputs, 1 to 1000.
    int m_nHsInputSetting[2];
    // User-defined LCD characters, 16 x 16 pixels in 32 bytes each; the
    // program file keeps the first 1280 bytes.
    BYTE m_CharPoints[kCharPointBytes];
    int m_bReading;            // a program upload from the relay runs
    int m_bWriting;            // a program download to the relay runs
    // 1: printed pages show symbols and LCD characters as bitmaps (preview
    // and idle); 0 during a print job started by the Print command.
    int m_bBitmapPrint;
    // Program password, four hexadecimal digits held as an int; 0 for none.
    int m_nProgramPassword;
    // Current tool: 0 or -1 none, 1 comment, a block type code of the palette,
    // 35 Connect, 36 Cutter.
    int m_nCurTool;
    int m_bLinkLoop;           // the last refused link would have closed a loop
    float m_fZoom;
    CItemBase* m_pPendingItem; // block made for the armed tool, not yet placed
    CItemList m_Items;         // the diagram's blocks; the view owns them

    // Pins, wires and comments of the diagram, each list with its count.
    CPinList m_Pins;           // every connection point of the diagram
    CWireList m_Wires;
    CCommentList m_Comments;
    CComment m_PlacingComment; // filled by the comment tool, then copied into m_Comments
    // The pins of one block, made afresh for it; the caller appends them to
    // m_Pins.
    CPinList m_pendingPins;

    // The selection: indices into the block, comment and wire lists.
    int m_nSelItemCount;
    int m_nSelCommentCount;
    int m_nSelWireCount;
    std::deque<int> m_SelComments;
    std::deque<int> m_SelItems;
    std::deque<int> m_SelWires;
    int m_bHasSelection;

    int m_bInsertMode;         // a block, comment or Connect tool is armed
    int m_nFunctionBlocks;     // function blocks and program memory, as last counted
    int m_nProgramMemory;
    int m_bMonitoring;         // online monitoring of a linked relay runs
    int m_bKeyPadMode;         // the view shows the relay's front panel
    int m_nPagesDown;          // sheet page rows, 1 to 8
    int m_nPagesAcross;        // sheet page columns, 1 to 8
    // Device data saved with the program: entries 7 to 14 are the AQ
    // settings, entry 15 the relay option bit mask.
    int m_nDeviceData[40];
    int m_bSimulating;
    float m_fAnalogIn[kAnalogChannels];   // analog input values, volts
    BYTE m_bLinked;            // a link to a relay is open
    // Relay setup values of the front panel's setup pages, saved with the
    // program: [0] the system choice, [1] to [4] and [6] system flags, [5] the
    // expansion modules, [8] the system select; [6] = 1 lets panel keys 4 to 7
    // act as the Z inputs.
    int m_nPanelSetup[9];
    // Set Analog per channel: gain, offset magnitude, offset sign (nonzero
    // "+", zero "-"); saved with the program.
    int m_nAnalogGain[kAnalogChannels];
    int m_nAnalogOffset[kAnalogChannels];
    int m_nAnalogSign[kAnalogChannels];
    CString m_strTitle[kTitleTexts];       // texts of the print title block
    int m_nPanelLanguage;      // language of the emulated relay menus, 1 to 10
    int m_nPanelLanguageExtra; // index among the further display languages
    int m_nPageSizeOption;     // title block page size: 0 large, 1 normal, 2 small

    int m_bRunDisplay;         // 1 while simulation or monitoring shows running values
    float m_fVValue[kAnalogChannels];     // V values
    int m_nAtValue[kAnalogChannels];      // AT values in tenths
    int m_nAqValue[kAnalogChannels];      // AQ values in hundredths
    std::deque<int> m_fitModelList;       // models that can hold the diagram
    int m_bNotPrinting;        // 0 while a print job or preview runs

private:
    void DeleteBlocks();
    void ClearRunDisplay();

    DECLARE_MESSAGE_MAP()
};

// Prefix of the names of blocks of the type code ("I", "Ai", "HS-I", ...;
// "B" for function blocks).
CString GetItemNamePrefix(int type);
