#pragma once
// The diagram view of BlockStudio. One view exists per open program window
// and it, not the document, holds the diagram being edited: its blocks and
// their selection, the sheet's page layout, the zoom, the current tool, the
// run modes, the values the blocks show, and the program's settings that the
// program file keeps with the diagram.
// The diagram and the settings the program keeps with it are the view's
// CProgramDiagram part.
#include "diagram/CCommentList.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CSysSettings.h"
#include "protocol/RelaySettings.h"
#include "diagram/CTreeTableRecord.h"
#include "diagram/CWireList.h"
#include "view/drawing/CSheetPlace.h"
#include "view/editing/CAutoAlign.h"
#include "view/editing/CDiagramPasses.h"
#include "view/editing/CResourceUsage.h"
#include "view/history/CDiagramHistory.h"
#include "view/linking/CLinkRules.h"
#include "view/transfer/CDownloadRecordBuilder.h"
#include "view/simulation/CBlockEvaluation.h"
#include "view/simulation/CSimulationCycle.h"
#include "view/printing/CPrintedPages.h"
#include "view/printing/PrintLayout.h"

#include "dialogs/link/CNewPasswordDlg.h"
#include "dialogs/link/CPasswordChangeDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "dialogs/symbol/CSymbolDlg.h"
#include "dialogs/CMessageDlg.h"
#include "view/link/CLinkedProgramView.h"
#include "view/monitor/CMonitorPollCycle.h"
#include "view/upload/CProgramUpload.h"
#include "view/panel/CBlockPanelHost.h"
#include "view/modes/CPageFormatDlg.h"
#include "view/toolwindows/CHSInputSetDlg.h"
#include "printing/CRunningPrintJobs.h"
#include "toolwindows/CProgressDlg.h"
#include "toolwindows/CStatusBits.h"
#include "toolwindows/CStatusPanelDlg.h"
#include "toolwindows/CToolWindowView.h"
#include "toolwindows/CToolWindowRects.h"
#include "view/toolwindows/CAnalogInputToolDlg.h"
#include "view/toolwindows/CAnalogTempToolDlg.h"
#include "view/toolwindows/CIOStatusDlg.h"
#include "view/toolwindows/CSimAnalogToolDlg.h"
#include "view/toolwindows/CVSliderDlg.h"

#include "core/CString.h"
#include "core/Types.h"
#include "gdi/CBitmap.h"
#include "ui/controls/CToolTipCtrl.h"
#include "ui/docview/CScrollView.h"

#include <atomic>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

class CBitmap;
class CBlockRelayPanel;
class CCmdUI;
class CDC;
class CMainFrame;
class CItemBase;
class CSplitBlock;
class CTamblePCDoc;
class CTitleBlockDlg;
struct CRelayStatus;
struct DownloadRelay;

class CTamblePCView : public CScrollView, public CProgramDiagram, public CToolWindowView, public CBlockPanelHost {
    DECLARE_DYNCREATE(CTamblePCView)
public:
    // Window timers of the run modes (the monitor poll and the panel's own
    // timers are the panel host's).
    enum : UINT_PTR {
        TIMER_SIM_SCAN = 1,       // simulation scan, 400 ms
        TIMER_SIM_TIMERS = 2,     // timer blocks while simulating, 400 ms
        TIMER_MONITOR_PAINT = 100,
        TIMER_MONITOR_SLOW = 101,
    };

    CTamblePCView();
    ~CTamblePCView() override;
    CTamblePCView(const CTamblePCView&) = delete;
    CTamblePCView& operator=(const CTamblePCView&) = delete;

    CTamblePCDoc* GetDocument() const override;

    // ---- Window ----
    // The scroll area: the sheet's pages at the current zoom.
    void OnInitialUpdate() override;
    // The temperature tool's window, made hidden once for the view's life
    // and placed below the middle of the view's left edge.
    void CreateAnalogTempTool();
    void OnDraw(CDC* pDC) override;
    // The program becoming the active one brings its model family's block
    // limit with it.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // ---- Drawing the diagram, zoom and scrolling ----
    // Every paint draws the whole client area into one off-screen bitmap and
    // copies it to the screen at once: a grey window with the white sheet,
    // centred while it is smaller than the window, then the page borders,
    // comments, blocks, wires and the hovered block's caption.
    void DrawDiagram(CDC* pDC);
    // Lines between the sheet's pages (none for a single page in a direction).
    void DrawPageBorders(CDC* pDC, int originX, int originY, int scrollX, int scrollY, float zoom);
    // The sheet at the current zoom (the scroll sizes), and its centring
    // offsets in a client area of the size.
    CSize GetSheetSize() const;
    CPoint GetSheetOffset(const CSize& client) const;
    // Whether one page cell fits a client area of the size in at least one
    // direction: then the grey shows around the sheet.
    bool ShowsSheetMargins(const CSize& client) const;
    // The scroll sizes in a client area of the size: the sheet's, or the
    // sheet with its kept offset where that reaches past the area.
    CSize GetScrollSizeFor(const CSize& client) const;
    // The frame lays its bars out anew after the view showed or hid some;
    // the sheet stays where the user last saw it on screen.
    void RecalcFrameLayout(CMainFrame& frame);
    void OnSize(UINT nType, int cx, int cy);
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnEraseBkgnd(CDC* pDC);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomBack();
    void OnGridDot();
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnUpdateZoomBack(CCmdUI* pCmdUI);
    void OnUpdateGridDot(CCmdUI* pCmdUI);
    static constexpr float kDefaultZoom = 0.8f;
    static constexpr float kZoomInFactor = 1.25f;
    static constexpr float kZoomOutFactor = 0.8f;
    static constexpr float kZoomInBelow = 4.16f;    // Zoom In applies while the zoom is below
    static constexpr float kZoomOutAbove = 0.2402f; // Zoom Out applies while the zoom is above
    int m_bGridDot = 1;        // state of the Grid Dot command; the paint draws no grid
    int m_nHoverItem = -1;     // block under the pointer whose kind caption is drawn
    // A client point in diagram units: the scroll position added, the
    // sheet's centring offsets taken off and the zoom divided out,
    // truncated toward zero.
    CPoint ClientToDiagram(CPoint client);
    // Messages reach the tool tip before the view handles them.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Invalidates the whole client area (with the background erased when
    // bErase is set); the editing commands call it after a change.
    void Redraw(BOOL bErase) override;
    // Off-screen drawing objects of the diagram paint, made with the view
    // and reused: the picture inside is made anew on every paint.
    std::unique_ptr<CDC> m_pMemDC;
    std::unique_ptr<CBitmap> m_pMemBitmap;
    int m_bLargeFonts;         // the screen has more than 96 pixels per logical inch
    // Print options.
    int m_bPrintTitleBlock = 1;
    int m_bPrintDiagram = 1;
    int m_bPrintParamList = 1;
    int m_bPrintHmi = 1;

    // ---- Printing (view/printing) ----
    // One print job holds the diagram pages, then the parameter-list pages,
    // then the HMI screen pages, each kind when its print option is on.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Print Preview (57609) hides the main frame's bars while it shows.
    void OnFilePrintPreview();
    // The view's own notice box (a modal message of the program's kind).
    CMessageDlg m_dlgMessage;
    PrintPageCounts GetPrintPageCounts() const;
    // The sheet's page cell of diagram page `page`, at paper position
    // s x (diagram - cell corner) + (mx, 0).
    void PrintDiagramPage(CDC* pDC, int page, int mx, int my, float s);
    // The page frame and, when switched on, the title block with the job's
    // page number; whites out what the page content drew outside the frame.
    void PrintTitleBlock(CDC* pDC, int mxRight, int mxLeft, int myTop, int myBottom, CRect rect, float s,
                         int page);
    // The block symbols, parameter list and HMI screens of the job's pages.
    CPrintedPages m_PrintedPages{*this};
    // The print jobs running: a preview's, and those on paper, the Print
    // command's or a print from the preview's printer button. While one on
    // paper runs, symbols and LCD characters are drawn as vectors and text.
    CRunningPrintJobs m_RunningPrintJobs;

    // Title Block (32922): texts, print options and page size; a new page
    // size re-places the diagram by the automatic alignment.
    void OnTitleBlock();
    void TakeTitleBlockChoices(const CTitleBlockDlg& dialog);
    int m_nPaperSize = 0;          // 0 A4, 1 A3, 2 A5
    int m_nHmiPages = 2;           // 1 for a model of family 1

    // ---- Connection feedback, junction dots and hit tests ----
    // The connection point numbered pinNumber in a blue square with its
    // caption, while the Connect tool is armed or a wire end is dragged;
    // nothing for a number no connection point has.
    void DrawHoverPin(CDC* pDC, int pinNumber, int scrollX, int scrollY, float zoom);
    // A dot where wires that leave one output part from one another; the
    // dots are filed by page row in m_PageDots for printing.
    void DrawBranchDots(CDC* pDC, int originX, int originY, int scrollX, int scrollY, float zoom);
    // The point lies in the segment's box grown by one unit (right and
    // bottom edges excluded) and within a unit of the ray from (x1, y1).
    static BOOL PointOnSegment(int px, int py, int x1, int y1, int x2, int y2);
    // The point lies in the square [c - 4, c + 4) around a connection point.
    static BOOL PointNearPin(int px, int py, int cx, int cy);
    static const int kDotPageRows = 8;
    std::deque<int> m_BranchWires;   // scratch of DrawBranchDots: wires of one output
    int m_nBranchWireCount = 0;
    std::deque<CPoint> m_PageDots[kDotPageRows];   // junction points by page row
    // A connection under way and the connection point under the pointer.
    int m_bConnecting = 0;
    int m_bWaitFirstPin = 1;
    int m_nHoverPin = 0;           // number of the hovered connection point; 0 none
    CPoint m_ptLineAnchor;         // rubber line, logical points
    CPoint m_ptLineEnd;
    int m_nConnectFromPin = 0;     // index in m_Pins of the pin the connection starts at
    int m_bDragWireEnd = 0;        // a wire end is being dragged
    CPoint m_ptBandStart;          // rubber band corners, logical points
    CPoint m_ptBandEnd;
    // The tip shown while the pointer is over a connection the link rules
    // refuse.
    CToolTipCtrl m_ToolTip;
    int m_bLinkTipShown = 0;

    // ---- Monitoring (view/monitor) ----
    // Monitor (32786): enters online monitoring of the linked relay (which
    // must hold a diagram program; the user may read it into this program
    // first) or leaves it. Enabled while linked and no transfer runs;
    // checked while monitoring.
    void OnMonitor();
    void OnUpdateMonitor(CCmdUI* pCmdUI);
    // The tick of timer 6: the link's poll, then while monitoring the
    // monitor tick and the repaint; none while an earlier tick still runs.
    void OnLinkPollTick();
    void RunLinkPollTick();
    int m_bPollTickRunning = 0;        // a tick of timer 6 runs (its exchange or message waits)
    // The monitor tick: split points and wires, the panel, the next worker,
    // data links and the status panel. FALSE when the previous worker still
    // runs: the whole tick then ends without a repaint.
    BOOL RunMonitorTick();
    // Greys (FALSE) or enables the two top-level menus that monitoring
    // locks, by their position on the main frame's menu bar.
    static void EnableMonitoringMenus(BOOL enable);
    // Leaving: the worker waited for, the menus and timers back, the tool
    // windows closed, every live value cleared and, unless a failed
    // exchange or a stopped relay ended monitoring, the relay stopped.
    void LeaveMonitoring();
    // What leaving and Quit share: the menus back, the worker waited for,
    // the monitoring timers and tool windows closed, every live value and
    // the running display cleared, the main tool bar and the panel back.
    void EndMonitoringRun();
    // The panel leaves a shortcut page or a menu page before monitoring
    // starts or ends.
    void ShowNeutralPanelPage();
    // Every block and wire shows the relay's values in monitoring colours.
    void ShowMonitoredValues();
    // The panel's live I/O tables, the analog inputs and the temperatures
    // back to zero when a run (monitored or simulated) ends.
    void ClearLiveTables();
    // "ST"; FALSE when the exchange failed (it has reported itself).
    static BOOL StopRelay();
    // The linked relay's firmware can run every block of the diagram;
    // FALSE after the message that names the first one it cannot.
    BOOL RelayKnowsTheDiagram();
    // Relays above 3.099 tell their display language, LCD character set
    // and marker scan ("SR" 'U'); Monitor and Read ask before they change
    // anything. FALSE when the exchange failed; otherwise settingsReply
    // holds the reply, or only zeros for an older relay.
    BOOL ReadDisplaySettings(BYTE* settingsReply);
    // The panel language and system flag 9 of the "SR" reply, refined by
    // an "SR" 'U' reply when one was read; the glyph table follows it.
    void TakeDisplaySettings(const BYTE* modeReply, const BYTE* settingsReply);
    int m_bStoppedForWrite = 0;       // Write stopped the running relay

    // ---- Making and naming blocks ----
    // A new block of the type code for the palette: the block the view is
    // placing (m_pPendingItem) from now on. The view owns it until it is put
    // in m_Items; a block still pending from an earlier tool is freed. nullptr
    // for a code without a block class here, and m_pPendingItem stays as it
    // was.
    CItemBase* CreateBlock(int type);
    // A new block of the type code for the keypad and the relay upload;
    // m_pPendingItem is left alone. nullptr for a code that these do not make.
    CItemBase* CreateItem(int type) override;
    // The first free block name of the prefix: the prefix and the lowest
    // number of three or more digits that no block bears (B001, B002, ...).
    // Split points, prefix "1", go on from 1099 with plain numbers from 201.
    CString MakeItemName(CString prefix) const override;
    // Input pins of a block of the type; timers, counters and analog
    // comparators have as many as their mode gives.
    static int GetInputPinCount(int type, int mode);

    // ---- Counters edited while simulating ----
    // After a counter's parameters were edited: while simulating, a counter
    // of that name that stops at its preset and has reached it is set back
    // to the preset. Blocks of that name that are not counters are left alone.
    void ClampCounterAfterEdit(CString name) override;

    // ---- Block properties (view/properties) ----
    // Runs the parameter dialog of the block at index nItem of m_Items and
    // writes the user's values back: operand, number, mode and the pins that
    // follow it. One undo step per edit, also for a cancelled operand dialog.
    void EditBlockProperties(int nItem);
    // Every pin, wire end and split-point label that names the block
    // oldName names newName.
    void RenameInWires(CString oldName, CString newName);
    // Double click: the parameters of the block, or the text of the
    // comment, under the pointer.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // Edits the text of the first selected comment in a small entry dialog
    // at the mouse cursor.
    void EditCommentText();
    // Properties (32785): the parameter list of the selected blocks.
    void OnProperties();
    void OnUpdateProperties(CCmdUI* pCmdUI);
    // Parameters List (32831, also the "Par" button): every block of the
    // program, a double click on a row opens that block's dialog.
    void OnParametersList();
    // Set Analog (33054): gain and offset of the analog channels.
    void OnSetAnalog();
    // Table Editor (33055): the simulation's response table.
    void OnTableEditor();
    // Screen point of the last double click: where the entry dialog opens.
    CPoint m_ptEntryDialog;

    // ---- Operand allocation, program memory and the relay model ----
    // The operands, function blocks and memory the diagram takes.
    CResourceUsage m_Resources{*this};
    // Fills m_fitModelList with the indices of the document's models that
    // can hold the diagram; 1 when the diagram also fits model family 1.
    BYTE FindFittingModels();
    // Select Model (command 32776): changes the model of the program;
    // enabled while no relay is linked and the diagram (not the front
    // panel) is shown.
    void OnSelectModel();
    void OnUpdateSelectModel(CCmdUI* pCmdUI);
    // HMI/Text (command 32782): edits the HMI screens and the user glyphs;
    // an OK is one undo step and modifies the document. Not while
    // monitoring a relay.
    void OnHmiText();
    void OnUpdateHmiText(CCmdUI* pCmdUI);
    // The relay model code of the model table's entry; 0 for an index the
    // suite's brand row does not list. Needs no view.
    static BYTE GetBrandModelCode(int modelIndex);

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

    // ---- Link rules and linking ----
    // Whether a wire may join two pins (view/linking/CLinkRules.h).
    CLinkRules m_LinkRules{m_Items, m_Pins};
    // Joins the listed pins with the numbers of the two copies. Unless
    // bDirect, the link must pass CheckLink and runs from whichever pin is
    // the output; with bDirect, from source to target, unchecked.
    void AddLink(CPin source, CPin target, BOOL bDirect);
    // Joins the pins at the two indexes of m_Pins, source first, unchecked.
    void ConnectPins(int sourceIndex, int targetIndex);
    // Re-attaches one end (0 the source, else the target) of the wire at
    // wireIndex to the pin at pinIndex. Unless bDirect the move must pass
    // CheckLink; the direct form, for the cutter, moves only the target end
    // and leaves the new pin's connected flag and the route to the caller.
    void MoveLinkEnd(int wireIndex, int end, int pinIndex, BOOL bDirect);
    // Adds to the block selection the split points of the selected wires and
    // blocks and the partners of selected split points; the number of
    // selected blocks afterwards.
    int SelectSplitPointsOfLinks();
    // The block's output labelled with the decimal text of output has a wire
    // (for outputs other than "0": and the block feeds none of its own inputs).
    BOOL IsPinConnected(CString name, int output);
    // Gives the wire at wireIndex its route when it has none.
    void RebuildWires(int wireIndex);

    // ---- The cutter (view/editing/Cutter.cpp) ----
    // The cutter's press at a diagram point: splits the plain wire under it,
    // or joins the pair of split points pressed or led to by the wire.
    void CutterPress(CPoint at);
    // Breaks the wire at wireIndex of m_Wires with a new pair of split points.
    void SplitWire(int wireIndex);
    void CutOrJoinWire(int wireIndex);
    void JoinAtSplitPoint(int itemIndex);
    BOOL HalvesComplete(int intoWire, int fromWire) const;
    BOOL JoinPinsOf(int intoWire, int fromWire, const char* brokenMessage);
    void FinishCut();
    CSplitBlock* AppendSplitPoint(int kind, CPoint at, const CString& label, const CString& name);

    // ---- Dragging wire segments and ends (view/editing/WireSegmentDrag.cpp) ----
    // The move with a grabbed segment or wire end, at a client point, and
    // the release that ends it.
    void DragWireSegment(CPoint client);
    void TrackWireEnd(CPoint client);
    void FinishWireDrag();

    // ---- Hover cursors (view/editing/HoverCursor.cpp) ----
    // The pointer's client point lies on the drawn sheet, the margins kept
    // from its right and bottom edges.
    BOOL InSheetArea(CPoint client, CSize margin);
    void SimulationHover(UINT nFlags, CPoint client);
    void ShowToolCursor(CPoint client);
    void IdleHover(CPoint client);
    UINT SegmentCursorAt(CPoint at, CPoint client);

    // ---- Pin and item editing ----
    // Pins are named by their block, label (the number's decimal text) and
    // direction; the first such pin in list order counts. None of these
    // checks link rules.
    // Removes the wire into input "1" of the block; the input loses its
    // source even when no wire is found.
    void DisconnectFirstInput(CString name);
    // Adds a pin to the block, or removes its first such pin (the caller
    // removes its wires first), then re-lays the block's pins.
    void AddRemovePin(CItemBase* item, int label, BOOL add, int direction);
    // Removes a split pair, its pins and the first wire at the partner;
    // names that are not split-point names are left alone.
    void DeleteItemByName(CString name);
    // Removes every split pair whose second point feeds no input.
    void RemoveUnusedSplitPoints();
    // The block has an input with the label that names a source.
    BOOL HasInputSource(CString name, int label);
    // For the first wire at the pin: the pin-list indexes of its source and
    // target pins; both left unchanged when there is none.
    void GetPinPosition(CItemBase* item, int label, int direction, int* sourceIndex,
                        int* targetIndex);
    // Removes the first wire at the pin (one, also from an output with
    // several), then RepairLinks.
    void DisconnectPin(CItemBase* item, int label, int direction) override;
    // Makes the wires leaving the output again between the same pins, in
    // order and freshly routed, then RepairLinks.
    void RemovePinWithLinks(CItemBase* item, int label, int direction);
    // The block's first input with the old label takes the new one.
    void RelabelInputPin(CItemBase* item, int oldLabel, int newLabel);
    // Removes the block at the index of m_Items, and the pins of a named owner.
    void DeleteItemAt(int index) override;
    // Frees every block of m_Items and empties the list (undo and redo, a
    // Read); a pointer the view or the panel kept to one of them is let go.
    void FreeAllBlocks();
    // Other lists took the diagram's place (undo and redo, a Read): the
    // selection, the hovered block and a connection or wire drag under way,
    // which name places in the old lists, end.
    void ForgetDiagramPlaces();
    void RemovePinsOf(const CString& owner);
    // While 1, the last wire that DisconnectPin or RemovePinWithLinks removed
    // is kept as copies of its two pins (automatic alignment re-adds it).
    int m_bKeepRemovedLink = 0;
    CPin m_keptLinkSource;
    CPin m_keptLinkTarget;
    // Pairs of (source, target) pin numbers that RemovePinWithLinks makes
    // again; empty outside it.
    std::deque<std::pair<int, int>> m_relinkPairs;

    // ---- Diagram consistency passes ----
    // Blocks, pins and wires brought back into agreement (view/editing/CDiagramPasses.h).
    CDiagramPasses m_Passes{*this};
    void AddMissingSourceItems() override { m_Passes.AddMissingSourceItems(); }
    bool IsFirstHighSpeedInputFree() const override { return m_Passes.IsFirstHighSpeedInputFree(); }

    // ---- Block pins ----
    // The type of the block of that name, or the type its operand letters
    // stand for; 0 when none.
    int TypeOfName(CString name) override;
    // Fills m_lstPanelPins with new pins for the block (numbered on from the
    // diagram's highest pin, its outputs from "0" then inputs from "1";
    // inputs only for HMI, PWM, shift and data link), without place or
    // source.
    void RebuildBlockPins(CItemBase* block) override;
    // Places every pin of the block on its symbol from the block's position,
    // type, pin count and mode.
    void LayoutItemPins(CItemBase* block) override;

    // ---- Moving a block with its wires (view/editing/MoveBlock.cpp) ----
    // Moves the pins of the block at index by (dx, dy) and re-shapes the
    // wires on them; the caller has moved the block itself and takes the
    // undo step. bSkipDragged (the selection drag): a selected wire between
    // two selected blocks is left to the caller, which translates it whole.
    void MoveItemWithWires(int dx, int dy, int index, BOOL bSkipDragged);

    // ---- Aligning the selection (view/editing/AlignSelection.cpp) ----
    // Up, Down, Left, Right (32808 to 32811): the selected blocks and
    // comments take the topmost y, the lowest y (kept inside the last page
    // row), the leftmost x or the rightmost x (kept inside one page width).
    // Enabled for two or more selected things outside Key Pad mode and
    // simulation.
    void OnAlignUp();
    void OnAlignDown();
    void OnAlignLeft();
    void OnAlignRight();
    void OnUpdateAlign(CCmdUI* pCmdUI);
    BOOL HasAlignableSelection() const;
    int SelectionEdge(BOOL vertical, BOOL largest) const;
    void AlignSelectionTo(BOOL vertical, int edge, int limit);

    // ---- Automatic alignment (view/editing/AutoAlign.cpp) ----
    // Automatic (32805): the layout, then one undo step. Enabled with
    // blocks outside Key Pad mode, simulation and monitoring.
    void OnAutoAlign();
    void OnUpdateAutoAlign(CCmdUI* pCmdUI);
    // The layout itself (view/editing/CAutoAlign.h).
    CAutoAlign m_AutoAlign{*this};

    // ---- Selection and delete (view/editing) ----
    // The selection is held twice: each selected block, comment and wire
    // has its flag set and its list index in m_SelItems, m_SelComments or
    // m_SelWires, whose counts equal the lists' lengths; m_bHasSelection is
    // 1 while any is above 0.
    void ClearSelection();
    // Select All (57642): every block, comment and wire.
    void OnEditSelectAll() override;
    // Highest index first in each of the three lists, so that removing in
    // list order leaves the indexes still to come valid.
    void SortSelectionDescending();
    // Removes the selection with what depends on it: the split points on
    // its wires and their partners, the pins and wires of deleted blocks,
    // the operands they held; then blanks HMI fields of blocks that are
    // gone. Takes no undo step and leaves the repaint to the caller.
    void DeleteSelection();
    // Delete: the menu entry (32874) and the Delete key (32779). The entry
    // is enabled with a selection outside simulation and monitoring; the
    // key also not in Key Pad mode.
    void OnEditDelete() override;
    void OnUpdateEditDelete(CCmdUI* pCmdUI);
    void OnUpdateEditDeleteKey(CCmdUI* pCmdUI);
    // Delete All Comments (32818); the selected blocks and wires stay
    // selected.
    void OnDeleteAllComments();
    void OnUpdateDeleteAllComments(CCmdUI* pCmdUI);
    // Removes the wire at the index; its output loses a link and its input
    // its source.
    void RemoveWireUnlinkingPins(int wireIndex);

    // ---- Clipboard and context menus (view/editing/Clipboard*, ContextMenu.cpp) ----
    // Copy (57634) and Cut (57635) put the selection into the process-wide
    // clipboard; Paste (57637) inserts a renamed copy 50 units further on
    // each time; Paste Here (32916) puts the copy's top-left corner where
    // the context menu was opened. Copy takes the user characters with it.
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnPasteHere();
    void OnUpdateEditCutCopy(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdatePasteHere(CCmdUI* pCmdUI);
    void CopySelection(BOOL copyCharacters);
    // A right press outside Key Pad mode: menu 185 for a block, comment or
    // selected wire under it (selecting what it hit), menu 183 on empty
    // sheet; with a tool armed it only drops the tool.
    void OnRButtonDown(UINT nFlags, CPoint point);
    void DiagramRButtonDown(UINT nFlags, CPoint point);
    BOOL HitsSelection(CPoint at) const;
    BOOL SelectUnder(CPoint at);
    // Adds the block or comment at the index to the selection.
    void SelectBlockAt(int index);
    void SelectCommentAt(int index);
    void ShowContextMenu(BOOL onSelection, CPoint screen);
    CPoint m_ptContextMenu;    // diagram point of the right press that opened the menu

    // ---- Program size limits (view/editing) ----
    // Whether a new block fits the relay: a function block needs a free
    // place below g_nBlockLimit and its memory added to the diagram's must
    // stay within kProgramMemoryBudget. Refreshes m_nFunctionBlocks and
    // m_nProgramMemory.
    BOOL FitsProgramLimits(const CItemBase& block);
    // Status pane 6: g_nBlockLimit less the function blocks.
    void ShowFreeFunctionBlocks();

    // ---- Palette, tools and placing a block (view/editing) ----
    // Block tools: each command arms its block type for placing. The update
    // handler enables it by the model's free numbers of the block's family,
    // the function-block limit and the model family, and checks the armed one.
    void OnBlockTool(UINT nID);
    void OnUpdateBlockTool(CCmdUI* pCmdUI);
    // Select (32868): plain selection, the palette bars hidden; the
    // selection stays.
    void OnSelectTool();
    void OnUpdateSelectTool(CCmdUI* pCmdUI);
    // Comments (32875), Connect (32869) and Cuter (32873): each hides the
    // palette bars and arms its tool.
    void OnCommentTool();
    void OnUpdateCommentTool(CCmdUI* pCmdUI);
    void OnConnectTool();
    void OnUpdateConnectTool(CCmdUI* pCmdUI);
    void OnCutterTool();
    void OnUpdateCutterTool(CCmdUI* pCmdUI);
    // The three palette bars, one at a time (32870-32872), or all three
    // together (33069); showing a bar arms its first tool.
    void OnPaletteBar(UINT nID);
    void OnUpdatePaletteBar(CCmdUI* pCmdUI);
    void OnAllPaletteBars();
    void OnUpdateAllPaletteBars(CCmdUI* pCmdUI);
    // A press on the sheet with a block tool armed places one block of the
    // tool's type at the diagram point (x, y): its number, name, parameters
    // (through its dialog) and pins, as one undo step. FALSE when nothing
    // was placed: a refusal, a cancelled dialog or no block tool.
    BOOL PlaceBlock(int x, int y);
    void OnLButtonDown(UINT nFlags, CPoint point);
    int m_bAllPaletteBars = 0;   // the three bars were shown together

    // ---- The left press, connecting, dragging and the rubber band (view/editing) ----
    // A press in Key Pad mode belongs to the front panel; elsewhere the
    // press, move and release of the diagram finish one gesture between them.
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void DiagramLButtonDown(UINT nFlags, CPoint point);
    void DiagramMouseMove(UINT nFlags, CPoint point);
    void DiagramLButtonUp(UINT nFlags, CPoint point);
    // The edit-mode press by the armed tool; FALSE when it ends early (a
    // refused placing, a cancelled comment, an ignored connection point).
    BOOL EditPress(CPoint point);
    // While simulating or monitoring: the pointer shows which block a click
    // changes; a V block or a 1 kHz input opens the value slider at the
    // client point.
    void RunModePress(CPoint point);
    // Status pane 5: "row-column" of the page under the logical point; a
    // point on a page line names no page and leaves the pane alone.
    void ShowPageUnder(CPoint logical);
    BOOL PlacingPress(CPoint at);
    BOOL PlaceCommentAt(CPoint point);
    // Both band corners at the client point (the fixed one with the
    // vertical scroll position added).
    void CollapseBand(CPoint client);
    // Connecting: the first press takes an output or a free input, the
    // second asks the link rules for a wire; one undo step per connection.
    BOOL ConnectPress(CPoint point);
    // The connection point under the pointer, and a block tool handed to
    // Connect while the pointer is over one.
    void TrackConnectHover(CPoint point);
    int PinNumberAt(CPoint at) const;
    // The selection press: what is under the press is selected, and the
    // offsets and bounds of the drag that may follow are recorded.
    void SelectionPress(CPoint at, CPoint logical);
    BOOL SingleObjectPress(CPoint at, CPoint logical);
    BOOL PressOnSelection(CPoint at, CPoint logical);
    void PrepareSelectionDrag(CPoint at, CPoint logical);
    int SelectionBlocksBottom() const;
    void GrabSelectedWire(CPoint at);
    // Grabs the segment (1 to 3) of the wire when the press lies on it.
    BOOL GrabWireSegment(int wireIndex, int segment, CPoint at);
    // The selection follows the pointer inside the sheet; FALSE when the
    // sheet's edges keep it where it is.
    BOOL DragSelectionTo(CPoint point);
    void MoveSelectionTo(CPoint target);
    void FinishSelectionDrag(CPoint up);
    void StretchRubberBand(CPoint point);
    // Adds everything the band from its start to the diagram point touches.
    void EndRubberBand(CPoint up);
    CPoint m_ptDownDiagram;        // press point, diagram units
    CPoint m_ptBandStartDiagram;   // band corners, diagram units
    CPoint m_ptBandEndDiagram;
    std::deque<CPoint> m_ItemDragOffsets;       // per selected block: position - press
    std::deque<CPoint> m_ItemScreenOffsets;     // per selected block: drawn corner - logical press
    std::deque<CPoint> m_CommentDragOffsets;    // per selected comment: position - press
    std::deque<CPoint> m_CommentCornerOffsets;  // per selected comment: drawn lower right - logical press
    // Left and top in diagram units, right and bottom in logical units,
    // relative to the press.
    CRect m_rcDragBounds;
    int m_bDragMoved = 0;          // this drag has moved the selection
    int m_nDragWire = -1;          // wire whose segment or end the press grabbed
    int m_bDragWireSegment = 0;
    int m_nDragSegment = 0;        // 1 to 3: route points 0-1, 1-2, 2-3
    CPoint m_ptWirePointOffset[4]; // route point - press, for the grabbed segment's ends
    int m_nDragWireEndSide = 0;    // 0 the source end, 1 the target end
    int m_bAutoConnect = 0;        // Connect was taken over a connection point
    int m_nSavedTool = 0;          // the block tool to hand back after it

    // ---- Undo history ----
    // The diagram's snapshots (view/history/CDiagramHistory.h); every
    // editing command records its step once.
    CDiagramHistory m_History{*this};
    void SaveUndoState() override { m_History.SaveUndoState(); }
    // After an edit or a step through the history.
    void MarkModifiedAndRedraw();
    // Undo (57643) and Redo (57644): the snapshot one step back or forward
    // becomes the diagram, with nothing selected and the document modified.
    // Enabled outside Key Pad mode, simulation and monitoring while there
    // is a step to go to.
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

    // Current tool: BlockType::None or -1 for none, BlockType::CommentTool, a
    // block type code of the palette, BlockType::ConnectTool or
    // BlockType::CutterTool.
    int m_nCurTool;
    float m_fZoom;
    CItemBase* m_pPendingItem; // block made for the armed tool, not yet placed
    CComment m_PlacingComment; // filled by the comment tool, then copied into m_Comments
    // The pins of one block, made afresh for it (the placed block, a source
    // the passes add, the block the panel made or re-made last); the caller
    // appends them to m_Pins.
    CPinList m_lstPanelPins;

    int m_bInsertMode;         // a block, comment or Connect tool is armed
    std::deque<int> m_fitModelList;       // models that can hold the diagram

    // ---- The relay link (view/link) ----
    // Link Com Port (command 32796): opens the link in its dialog, finds the
    // relay's station, reads its status and model, and links this program
    // when the model fits, else a new program of the relay's model.
    void OnLinkComPort();
    // -1 the relay's model code fits the program's model (unless testOnly,
    // the program takes the relay's model); 1 it does not fit.
    int MatchModuleModel(unsigned code, int testOnly);
    // The program takes the model of the model table's index and the station.
    void ApplyModuleModel(int modelIndex, int station);
    // Sending data-link blocks take the station's table: station mod 8 and
    // (station mod 8) x 8 + 1.
    void AssignDataLinkStation();
    // Password (command 32795): the change dialog for a relay with a
    // password, else the new-password dialog, both modeless; enabled while
    // linked and no transfer runs.
    void OnPassword();
    void OnUpdatePassword(CCmdUI* pCmdUI);
    CPasswordChangeDlg m_dlgPasswordChange;
    CNewPasswordDlg m_dlgNewPassword;
    // Set ID (command 32920): the station and the relay's system settings;
    // on OK the program is modified and sending data links take the station.
    // Enabled while neither monitoring nor simulating.
    void OnSetId();
    void OnUpdateSetId(CCmdUI* pCmdUI);
    // Set RTC (command 32793): the relay's clock in the view's modeless
    // dialog; enabled while no transfer runs.
    void OnSetRtc();
    void OnUpdateSetRtc(CCmdUI* pCmdUI);
    CSetRTCDlg m_dlgSetRtc;
    // The weekday (0 Sunday) of a date of the relay's clock (two-digit year).
    static int DayOfWeek(int year, int month, int day);
    // Language (command 32794): the relay's display language and LCD
    // character set; enabled while linked, not monitoring and no transfer
    // runs.
    void OnModuleLanguage();
    void OnUpdateModuleLanguage(CCmdUI* pCmdUI);
    // Options (command 33070): the status pages the relay's keys skip, in
    // data register DR216; also offline and while monitoring.
    void OnOptionMask();
    int StatusPageMask() const override;
    // Searches station numbers from..to for the relay in the search dialog;
    // TRUE with the number found. Quiet: no message when none answers.
    BOOL RunStationSearch(int from, int to, BOOL quiet, int& station);

    // What the link's exchanges read and change on this view while it
    // holds the link.
    CLinkedProgramView m_LinkedView{*this};
    float m_fFirmwareVersion = 3.0f;  // the linked relay's firmware
    CString m_strFirmware;            // its digits as "3.1", in status pane 1
    CString m_strBrandWord;           // the alternate brand's word, else empty
    int m_nModuleModel = 0;           // model index of the relay's model code
    int m_nSearchIdFrom = 0;          // station search range, ascending
    int m_nSearchIdTo = 99;
    // Monitoring ended by a failed exchange or a stopped relay; the worker
    // and a user-interface exchange may both set it.
    std::atomic<int> m_bCommError{0};

    // ---- Simulation: signal values, block evaluation, the view's timers ----
    enum : UINT_PTR {
        TIMER_RUN_COMMAND = 13,      // one-shot "RU" after a read-first monitor start
        TIMER_MONITOR_START = 15,    // one-shot that starts the poll and repaint timers
        TIMER_PWM_STOPWATCH1 = 16,   // stopwatch of PWM channel 1 and of the pulse train
        TIMER_PWM_STOPWATCH2 = 17,   // stopwatch of PWM channel 2
    };
    // The blocks' evaluation (view/simulation/CBlockEvaluation.h).
    CBlockEvaluation m_Evaluation{*this};
    // What the panel asks of it: the number arriving at a block's input.
    int GetInputPinValue(CString name, int pin, int width) override
    {
        return m_Evaluation.GetInputPinValue(name, pin, width);
    }
    // '0'-'9' for 0-9, 'A' + (v - 10) from 10 on (low byte); a negative v
    // gives its own low byte.
    static char HexDigitChar(int v);
    // 1-15 for '1'-'9' and 'A'-'F'; 0 for any other character.
    static int HexCharValue(char c);
    void OnTimer(UINT_PTR nIDEvent);
    // The link's poll on timer 6 while a relay is linked and no transfer
    // runs: the relay's clock, status and firmware; the active view also
    // takes the relay's model when it differs from the program's, unless an
    // upload holds the model. A relay that no longer answers unlinks the
    // view. FALSE when the tick ends here (a failed exchange).
    BOOL PollLink();
    void AdoptRelayModel(CMainFrame& main, unsigned modelCode);
    int m_bUploadHoldsModel = 0;       // an upload runs: the poll leaves the document's model alone
    // Elapsed tenths of a second in a timer unit: whole minutes for unit 3,
    // seconds for the others.
    static float TimeInUnits(int ticks, int unit);
    int m_bFirstCycle = 0;             // the first cycle of a run is being run
    float m_afStopwatch[2] = {};       // PWM stopwatches of timers 16 and 17, seconds
    int m_anQState[8] = {};            // Q01-Q08 as the relay's outputs show them
    int m_nShiftPosition = 0;          // ring position of the shift registers, from 1
    int m_nPulseTrainCount = 0;        // pulses the pulse train has sent in this run
    int m_anAqRaw[4] = {};             // AQ01-AQ04 as 12-bit converter counts

    // ---- Simulator command, simulation cycle, input stimulus rules ----
    // Enters the simulation when it is off, leaves it when it is on.
    void OnSimulator();
    // The cycle, its evaluation order and stimulus rules.
    CSimulationCycle m_SimCycle{*this};
    // The floating windows of a run: which showed is kept when it ends, and
    // they are closed with their places remembered; those come back when
    // the next run starts; every cycle refreshes them.
    void RememberSimulationToolWindows();
    void CloseSimulationToolWindows();
    void RestoreSimulationToolWindows();
    void RefreshSimulationToolWindows();
    enum : UINT_PTR { TIMER_STIMULUS_FIRST = 1000 };   // rule n's delay is timer 1000 + n
    int m_bSimPaused = 0;
    int m_anInputState[12] = {};       // I01-I0C
    int m_anXState[12] = {};           // X01-X0C
    int m_anYState[12] = {};           // Y01-Y0C
    int m_anMState[64] = {};           // M01-M40
    int m_anNState[64] = {};           // N01-N40
    int m_anZState[4] = {};            // Z01-Z04

    // ---- Transfer: the records a download sends (view/transfer) ----
    // The blocks' records for either firmware, read off the diagram.
    CDownloadRecordBuilder m_RecordBuilder{m_Items, m_Pins, m_Wires};
    // What the panel asks of the records: the operand text of the source
    // of the block's input with the ordinal.
    CString GetInputSourceText(const CItemBase& block, int ordinal) override
    {
        return m_RecordBuilder.GetInputSourceText(block, ordinal);
    }

    // ---- Transfer: the Write command and its download (view/transfer/Write*) ----
    // Write (32792): the program checked against the relay, the relay's
    // consent, password and settings, its program cleared, and the download
    // armed on timer 12.
    void OnWrite() override;
    // The tick of timer 12: the download for the relay's firmware (the
    // newer one above 2.5); no download is pending afterwards, whatever its
    // outcome.
    void OnDownloadTick();
    // The newer download; FALSE when it ended early.
    BOOL WriteProgramNew();
    // The older download, between the names shortened for it and turned
    // back by the document; 0 when it ended early.
    int WriteProgramOld();
    // What the downloads need to know of the linked relay.
    DownloadRelay GetDownloadRelay() const;

    // ---- Monitoring: the poll cycles (view/monitor) ----
    // The worker's cycles and the replies they keep between them.
    CMonitorPollCycle m_PollCycle{*this};

    // ---- Transfer: the Read command and the uploads (view/upload) ----
    // Read (32791): the linked relay's program into this document. Refused
    // for a relay in ladder mode; a running relay goes to the Monitor
    // command, which offers to read it first.
    void OnRead() override;
    // What Read and the Monitor command's read-first branch share once the
    // relay's "SR" (modeReply) and "MR" (statusReply) replies are in: the
    // password, the display settings ("SR" 'U' from firmware 3.1), the
    // offer to save, the emptied diagram with fresh histories, the relay's
    // model and settings, and the upload armed on timer 11 (with the link
    // poll on timer 6 running). Every exchange comes before the diagram is
    // touched: FALSE, with the program as it was, when one failed (it has
    // reported itself), the password was refused or the user kept the
    // program (the poll then runs again).
    BOOL PrepareProgramRead(const BYTE* modeReply, const BYTE* statusReply);
    // The tick of timer 11: the upload of the relay's firmware, then the
    // upload is over whatever its outcome.
    void RunUploadStep();
    // The upload itself and its decoders.
    CProgramUpload m_Upload{*this};

    // ---- The emulated relay panel (view/panel) ----
    // The panel shown in Key Pad mode; it reaches the program through the
    // host interface the view implements (view/panel/ViewPanelHost.cpp).
    CBlockRelayPanel& Panel() { return *m_pPanel; }
    const CBlockRelayPanel& Panel() const { return *m_pPanel; }
    std::unique_ptr<CBlockRelayPanel> m_pPanel;
    CProgramDiagram& Program() override { return *this; }
    CPinList& PanelPins() override { return m_lstPanelPins; }
    StateTable12& InputStates() override { return m_anInputState; }
    StateTable12& XStates() override { return m_anXState; }
    StateTable12& YStates() override { return m_anYState; }
    StateTable8& QStates() override { return m_anQState; }
    StateTable4& ZStates() override { return m_anZState; }
    StateTable64& MStates() override { return m_anMState; }
    StateTable64& NStates() override { return m_anNState; }
    BYTE CtrlHeld() const override { return m_bCtrlHeld; }
    float FirmwareVersion() const override { return m_fFirmwareVersion; }
    CString FirmwareText() const override { return m_strFirmware; }
    float Zoom() const override { return m_fZoom; }
    CWnd* PanelWindow() override { return this; }
    CRect PanelClientRect() const override;
    CPoint PanelScrollPosition() const override { return GetScrollPosition(); }
    void InvalidatePanel(BOOL bErase) override;
    void SetPanelTimer(UINT_PTR id, UINT elapse) override;
    void KillPanelTimer(UINT_PTR id) override;

    // ---- Find (view/find) ----
    // Find (57636) looks for a block by name or label and shows it alone
    // selected in the middle of the window; not while the front panel shows.
    void OnFind();
    void OnUpdateNotKeyPad(CCmdUI* pCmdUI);
    // Symbol (32783) opens the symbol table anew beside the diagram; merely
    // opening it marks the program modified.
    void OnSymbol();
    CSymbolDlg m_dlgSymbol;

    // ---- Run modes, tool windows and Page Format (view/modes, view/toolwindows) ----
    // Key Pad (32777) shows the relay's front panel instead of the diagram,
    // refused with a message while an input is unconnected; FBD (32778)
    // goes back, asking whether to align the blocks anew.
    void OnKeyPad();
    void OnFbdView();
    void OnUpdateKeyPad(CCmdUI* pCmdUI);
    void OnUpdateFbdView(CCmdUI* pCmdUI);
    // Run! (32788) starts the simulation, or monitoring of a linked relay;
    // Stop! (32789) leaves either, or stops the linked relay; Quit (32790)
    // leaves every run state.
    void OnRun() override;
    void OnStop() override;
    void OnQuit();
    void OnUpdateRun(CCmdUI* pCmdUI);
    // The simulation's pause (33056) and end (33057).
    void OnPauseSimulation();
    void OnEndSimulation();
    void OnUpdatePauseSimulation(CCmdUI* pCmdUI);
    void OnUpdateEndSimulation(CCmdUI* pCmdUI);
    void OnUpdateSimulator(CCmdUI* pCmdUI);
    // The simulation starting or ending drops the armed tool, the palette
    // bars and the selection.
    void ResetTools();
    // Status pane 2: the run state, "Run" or "Stop" by the string's id.
    static void ShowRunState(UINT textId);
    // Status pane 2 empty: the link went before anyone read the relay's.
    static void ShowNoRunState();
    // Commands handled elsewhere that take their enabled state from the
    // view's run modes (one table of rules by command id).
    void OnUpdateByRunMode(CCmdUI* pCmdUI);
    // The status bar panes of this view: title, firmware, run state, link,
    // model and free function blocks.
    void WriteStatusPanes();
    // The firmware and link panes as the link stands.
    void ShowLinkPanes();
    // Ctrl on the front panel's status screen presses the Z keys together.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Page Format (32918): the sheet's pages across and down in the view's
    // modeless dialog.
    void OnPageFormat();
    void OnUpdatePageFormat(CCmdUI* pCmdUI);
    // The pages across (cx) and down (cy) that the blocks' positions reach.
    CSize GetPagesNeeded() const;
    // Stores the counts (1 to 8; others leave theirs) as one undo step.
    void ApplyPageFormat(int pagesDown, int pagesAcross);
    // The status panel (32970): its 64 values beside the view.
    void OnToggleStatusPanel();
    void OnUpdateToggleStatusPanel(CCmdUI* pCmdUI);
    // The 1 kHz input settings window (33039), not for models with flag 8.
    void OnToggleHsSettings();
    void OnUpdateToggleHsSettings(CCmdUI* pCmdUI);
    // Key Pad mode brings the window up to date and shows it, or opens it
    // while simulating.
    void ShowHsSettingsForPanel();
    // Hides the progress window while no transfer runs.
    void HideIdleProgress();
    // The steps of Quit leaving monitoring: the floating windows closed with
    // their places remembered, no tool armed, the run values cleared, the
    // main tool bar shown.
    void CloseMonitoringToolWindows();
    void ResetToolState();
    void ClearBlockValues();
    void ShowMainToolBar();
    // Hides the main tool bar and the palette bars, clearing their flags.
    void HideEditingBars();
    // Hides the three palette bars, clearing their flags; the sheet stays
    // where it is on screen.
    void HidePaletteBars();
    // The front panel shows its status screen with panel keys 4 to 7 as the
    // Z inputs, and no relay is monitored.
    BOOL IsZKeyScreen() const;
    BYTE m_bCtrlHeld = 0;              // Ctrl went down on the panel's status screen
    // What the shared tool windows ask of the view.
    CStatusBits& StatusBits() override { return *m_pStatusBits; }
    BOOL IsMonitoringRelay() const override { return m_bMonitoring; }
    std::unique_ptr<CStatusBits> m_pStatusBits = std::make_unique<CStatusBits>();
    std::unique_ptr<CStatusPanelDlg> m_pStatusPanel = std::make_unique<CStatusPanelDlg>();
    std::unique_ptr<CHSInputSetDlg> m_pHsSettingsDlg = std::make_unique<CHSInputSetDlg>();
    int m_bShowHsSettings = 0;
    CProgressDlg m_dlgProgress;
    CProgressDlg* m_pProgressDlg = &m_dlgProgress;
    CPageFormatDlg m_dlgPageFormat;
    CToolWindowRects m_rcToolWindow;

    // ---- Simulation tool windows, clicks on inputs and forcing (view/toolwindows, view/simulation) ----
    // The analog channels tool (2022): greyed for models with flag 8,
    // offered while simulating outside Key Pad mode.
    void OnToggleSimAnalogTool();
    void OnUpdateToggleSimAnalogTool(CCmdUI* pCmdUI);
    // The analog input tool (33046) and the temperature tool (34002), while
    // simulating.
    void OnToggleAnalogTool();
    void OnUpdateToggleAnalogTool(CCmdUI* pCmdUI);
    void OnToggleAnalogTempTool();
    void OnUpdateToggleAnalogTempTool(CCmdUI* pCmdUI);
    // The I/O status window (32821), while simulating or monitoring outside
    // Key Pad mode.
    void OnToggleIoStatusWindow();
    void OnUpdateToggleIoStatusWindow(CCmdUI* pCmdUI);
    // The I/O status window, when open, shows the state tables anew.
    void RefreshIoStatus();
    // Switches the operand named by the first three characters of name in
    // the monitored relay ("CW"); the poll pauses for the exchange. TRUE
    // when the relay took it; a failed exchange ends monitoring and leaves
    // the poll stopped.
    BOOL ForceOutputCoil(CString name, BOOL on) override;
    // The left release while simulating or monitoring: the input, key or
    // marker under the client point switches over, with no undo step.
    void ToggleInputByClick(CPoint client);
    // Opens the value slider beside the press for the block at the index.
    void OpenValueSlider(int item, int mode, float value, CPoint client);
    void CloseValueSlider();
    std::unique_ptr<CSimAnalogToolDlg> m_pSimAnalogTool = std::make_unique<CSimAnalogToolDlg>();
    std::unique_ptr<CAnalogInputToolDlg> m_pAnalogToolDlg = std::make_unique<CAnalogInputToolDlg>();
    std::unique_ptr<CAnalogTempToolDlg> m_pAnalogTempDlg = std::make_unique<CAnalogTempToolDlg>();
    std::unique_ptr<CIOStatusDlg> m_pIoStatusDlg = std::make_unique<CIOStatusDlg>();
    std::unique_ptr<CVSliderDlg> m_pVSliderDlg = std::make_unique<CVSliderDlg>();
    // Which tool windows were shown, kept across runs.
    int m_bShowSimAnalogTool = 1;
    int m_bShowAnalogTool = 1;
    int m_bShowIoStatus = 1;          // kept across simulation and monitoring
    int m_bShowAnalogTempTool = 1;
    int m_bAnalogToolSecondScale = 0;   // the analog input tool shows its second scale

private:
    // Zoom In and Out: the frame and the view are laid out and painted anew.
    void RelayoutAfterZoom();
    // Where the sheet was last seen on screen, and whether the frame's
    // layout now running comes from bars the view showed or hid.
    CSheetPlace m_SheetPlace;
    bool m_bKeepingSheetPlace = false;
    // The steps of a diagram paint into the off-screen picture. Large: one
    // page cell fits the window in at least one direction.
    // `corner` is the sheet's top-left corner in the window.
    void PaintSheetBackground(CDC* dc, const CSize& client, const CPoint& corner, bool large);
    void DrawDiagramContent(CDC* dc, const CPoint& offset, const CPoint& scroll, bool large);
    void PaintMargins(CDC* dc, const CSize& client, const CPoint& corner);
    // The connection feedback of a paint: the hovered connection point, the
    // refused-link tip, the rubber line and the rubber band.
    void DrawConnectionFeedback(CDC* dc, bool large);
    void DrawRubberLine(CDC* dc, const CPoint& offset, const CPoint& scroll);
    void DrawRubberBand(CDC* dc, const CPoint& scroll);
    void StorePageCellSize();
    // The refused-link tip for a connection from m_nConnectFromPin to the
    // hovered point; TRUE when the link rules refuse it.
    BOOL ShowRefusedLinkTip();
    void DeleteBlocks();
    // Frees the pending block unless it was placed in m_Items.
    void DiscardPendingItem();
    // The relay link: the steps of the Link command.
    BOOL FindRelay(int searchFrom, int searchTo, BOOL search);
    BOOL ReadRelayStatus(BYTE* reply, CRelayStatus& status);
    void TakeRelayStatus(const CRelayStatus& status);
    void FinishLink(BOOL running);
    void LinkNewProgram();
    void LinkSecondPass();
    void FailLink();

    // Linking.
    void AppendLink(int sourceIndex, int targetIndex, const CPin& source, const CPin& target);
    void MoveTargetEndForSplit(int wireIndex, int pinIndex);
    void MoveSourceEnd(int wireIndex, int pinIndex);
    void MoveTargetEnd(int wireIndex, int pinIndex);
    void SelectItemForDeletion(int index);
    void SelectItemsNamed(const CString& name);
    void SelectSplitPointNamed(const CString& name);

    // Pin and item editing.
    struct DetachedLink {
        int sourceNumber;
        int targetNumber;
    };
    DetachedLink DetachWire(int pinIndex, int wireIndex);
    void MovePinOfBlock(const CItemBase& item, int label, int direction, int x, int y);
    void RelayPinsAfterEdit(const CItemBase& item, int label, BOOL add, int direction);
    void DeleteFirstItemNamed(const CString& name);
    bool FeedsAnInput(const CString& name) const;

    // Selection and delete.
    void RemoveSelectedWires();
    void RemoveSelectedItems();
    void RemoveSelectedComments();
    void RemoveWiresOf(const CString& name);
    // Neither Key Pad mode, nor simulating, nor monitoring.
    BOOL IsDiagramEditable() const;

    DECLARE_MESSAGE_MAP()
};
