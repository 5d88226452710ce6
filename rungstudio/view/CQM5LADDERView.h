#pragma once
// The ladder view: the window of a ladder program. It holds the program
// (its CLadderGrid part), the emulated relay panel's state (its
// CLadderPanelState part) and the tool windows it drives (its
// CLadderToolWindows part), offers the document what it asks of the
// program's window, and draws the grid. Editing comes with the view's own
// parts.
#include "document/CLadderViewServices.h"
#include "grid/CLadderGrid.h"
#include "view/editing/CLadderGridMarks.h"
#include "view/editing/CLadderRowClipboard.h"
#include "view/editing/CellDialogs.h"
#include "view/history/CLadderUndoHistory.h"
#include "simulation/CLadderRunState.h"
#include "view/panel/CLadderBitmapSource.h"
#include "view/panel/CLadderPanel.h"
#include "view/panel/CLadderPanelState.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/toolwindows/CLadderToolWindows.h"
#include "view/printing/CLadderPrintState.h"
#include "view/printing/ListingLine.h"
#include "view/printing/PrintedSheet.h"
#include "view/find/CLadderFindWindows.h"
#include "dialogs/find/CHitRecord.h"
#include "view/link/CLadderLinkState.h"
#include "view/link/CLinkedLadderView.h"
#include "view/monitor/CLadderMonitorReplies.h"
#include "view/monitor/CMyThread.h"
#include "view/monitor/LadderRowBand.h"
#include "view/transfer/CRelayPanelSettings.h"
#include "protocol/CLadderRelayProtocol.h"

#include "dialogs/CLadderMessageDlg.h"
#include "dialogs/link/CNewPasswordDlg.h"
#include "dialogs/link/CPasswordChangeDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "dialogs/hmi/CLcdPicturePainter.h"
#include "toolwindows/CToolWindowView.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/CRgn.h"
#include "ui/controls/CButton.h"
#include "ui/docview/CScrollView.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CCmdUI;
class CScrollBar;
class HmiCellWriter;
class CLadderLinkComPortDlg;
class CLadderRelayImage;
class CQM5LADDERDoc;
class LadderPageUnits;
struct LadderPrintTools;
struct LadderGridGeometry;
struct LadderSymbolPens;
struct VisibleLines;

class CQM5LADDERView : public CScrollView,
                       public CLadderGrid,
                       public CLadderRunState,
                       public CLadderPanelState,
                       public CLadderToolWindows,
                       public CLadderFindWindows,
                       public CLadderViewServices,
                       public CToolWindowView,
                       public CLadderLinkState,
                       public CLadderMonitorReplies,
                       public CLadderUndoHistory,
                       public CLadderGridMarks,
                       public CLadderRowClipboard,
                       public CLadderPrintState {
    DECLARE_DYNCREATE(CQM5LADDERView)
public:
    CQM5LADDERView();
    ~CQM5LADDERView() override;
    CQM5LADDERView(const CQM5LADDERView&) = delete;
    CQM5LADDERView& operator=(const CQM5LADDERView&) = delete;

    CQM5LADDERDoc* GetDocument() const;

    // ---- Construction and reset (LadderViewLifetime.cpp) ----------------
    // File New in place: a new program in this view, in the 4-cell layout.
    void ResetForNewDocument();
    // Relay character code -> LCD glyph bitmap id, by the firmware in use.
    void BuildGlyphTable();
    // Creates the legend's buttons once and sets the scroll sizes.
    void OnInitialUpdate() override;
    BOOL IsFourCellLayout() const { return m_nRowFormat == 0; }
    // A simulation or monitoring runs the program: nothing may edit it.
    BOOL IsProgramRunning() const { return m_bSimulating || m_bMonitoring; }

    // ---- Grid painting (view/drawing) ----------------------------------
    void OnDraw(CDC* pDC) override;
    BOOL OnEraseBkgnd(CDC* pDC);
    void DrawGridScreen(CDC* pDC);
    void DrawGridScreenWide(CDC* pDC);
    void DrawGridRows(CDC* pDC);
    void DrawGridRowsWide(CDC* pDC);
    // The element labels of the display lines whose label is shown or
    // pinned, beside the coil cells of the layout in force.
    void DrawElementLabels(CDC* pDC);
    // Runs the initial update keeping the vertical scroll position.
    // Virtual, like the other steps that end an edit, so a test can watch
    // their order.
    virtual void RefreshScrollSizes();
    // Scrolls only as far as needed to show display line nLine.
    void ScrollLineIntoView(int nLine);
    // The same for the cursor's line (line 0 when there is no cursor).
    void ScrollCursorIntoView();
    // The grid's origin x0 in the layout in force.
    int GridOriginX() const;
    // The operand of a grid position as the header shows it; textIndex
    // receives the letter's place in the text plane, -1 for a gap.
    CString CurrentOperandText(int column, int line, int* textIndex) const;

    // ---- The emulated relay panel, behind its seam (view/panel) --------
    void LayoutPanel(int redraw, int first, int second) { m_pPanel->LayoutPanel(redraw, first, second); }
    void DrawPanel(CDC* dc) { m_pPanel->DrawPanel(dc); }
    // Panel mode paints the relay's picture in place of the grid
    // (view/panel/PanelScreen.cpp).
    void DrawPanelScreen(CDC* pDC);
    void DrawPanelTerminals(int x, int y);
    // A terminal's state by its number across the relay and its expansion
    // modules (expansion inputs from 12, outputs from 8); 0 past them.
    int InputStateAt(int i) const;
    int OutputStateAt(int i) const;
    // Where the relay's picture lies for the run state in force.
    CRect PanelPictureRect(CDC* pDC) const;
    // Every bitmap of the view comes by its id through this one step; a
    // test gives stand-ins. A bitmap that cannot be had stays empty.
    BOOL LoadViewBitmap(CBitmap& bitmap, UINT id) const { return m_pBitmapSource->LoadViewBitmap(bitmap, id); }
    void SetBitmapSource(std::unique_ptr<CLadderBitmapSource> source);
    void ShowStatusScreen() { m_pPanel->ShowStatusScreen(); }
    void PanelRenderScreen(int screen) { m_pPanel->PanelRenderScreen(screen); }
    void BuildBlockParamPage(char prefix, char letter, int number)
    {
        m_pPanel->BuildBlockParamPage(prefix, letter, number);
    }
    void PanelEscapeKey() { m_pPanel->PanelEscapeKey(); }
    void PanelKeyFromKeyDown(UINT key, UINT repeat, UINT flags) { m_pPanel->PanelKeyFromKeyDown(key, repeat, flags); }
    void PanelKeyFromNumpad(UINT key, UINT repeat, UINT flags) { m_pPanel->PanelKeyFromNumpad(key, repeat, flags); }
    void PanelMouseMove(UINT flags, CPoint point) { m_pPanel->PanelMouseMove(flags, point); }
    void PanelLButtonDown(UINT flags, CPoint point) { m_pPanel->PanelLButtonDown(flags, point); }
    void PanelLButtonUp(UINT flags, CPoint point) { m_pPanel->PanelLButtonUp(flags, point); }
    void ShowLcdModeMessage(int mode) { m_pPanel->ShowLcdModeMessage(mode); }
    // The panel's own timers (view/panel/PanelTimers.cpp): the key press
    // that shows the HMI screens, the notices' ends, the blink. FALSE for
    // a timer that is not the panel's.
    BOOL PanelOnTimer(UINT_PTR id);
    // The program started or stopped running on the PC or on a monitored
    // relay: the panel leaves the menu pages the run changes
    // (view/panel/PanelLifecycle.cpp).
    void PanelRunStateChanged(BOOL running, BOOL monitoring = FALSE);
    // Repaint the wide rung strip (fits 6-cell rows in either layout) with
    // the header texts.
    void InvalidateLcd();
    // Puts the panel the view talks to in place of the present one.
    void SetPanel(std::unique_ptr<CLadderPanel> panel) { m_pPanel = std::move(panel); }

    // ---- Running the program on the PC (view/simulation) -----------------
    // Simulator command: starts the run when it is off, ends it when on.
    void OnSimulator();
    // Every view timer: the scan, the timer advance, the element timers,
    // the link poll, the panel's timers and the stimulus actions. Nothing
    // moves while the element dialog is open.
    void OnTimer(UINT_PTR nIDEvent);
    // The operand list window (view/toolwindows/OperandListToggle.cpp):
    // asked for while shown it hides, whatever category was asked for;
    // otherwise it shows the category, made on first use.
    void ToggleOperandList(int category);
    void OnOperandList() { ToggleOperandList(1); }
    // The strip buttons' messages 1054 to 1060, one per category.
    template <int Category>
    LRESULT OnOperandListRequest(WPARAM, LPARAM)
    {
        ToggleOperandList(Category);
        return 0;
    }
    // Set while the element dialog is open; the timer handler then ignores
    // every tick.
    BOOL m_bElementDialogOpen = FALSE;
    // Stimulus actions armed and not yet run (timer ids).
    std::set<UINT_PTR> m_PendingStimulusTimers;
    // What the run's elements ask of the window (view/simulation/RunStateHooks.cpp).
    void RunElementTimer(UINT_PTR id, BOOL run) override;
    BOOL ReadsRelayClock() const override { return m_bLinked; }
    int StationNumber() const override;
    CStatusBits* LinkWords() override { return m_pStatusBits.get(); }
    void RefreshLinkWordTools(BOOL operandsChanged) override;
    int HighSpeedValue(int input) const override;
    void SharedInputSwitched(int channel, int on) override;

    // ---- The tool windows' commands (view/toolwindows) ----------------------
    // Each shows its window, made on first use, or destroys it keeping its
    // place; the operand list is not among them.
    void OnToggleIoStatusWindow();
    void OnToggleStatusPanel();
    void OnToggleSimAnalogTool();
    void OnToggleAnalogInputWindow();
    // The fast-input window (command 32809); not for models without it.
    void OnToggleHighSpeedInputWindow();
    void OnToggleTemperatureWindow();
    void OnUpdateIoStatusWindow(CCmdUI* pCmdUI);
    void OnUpdateStatusPanel(CCmdUI* pCmdUI);
    void OnUpdateSimAnalogTool(CCmdUI* pCmdUI);
    void OnUpdateAnalogInputWindow(CCmdUI* pCmdUI);
    void OnUpdateHighSpeedInputWindow(CCmdUI* pCmdUI);
    void OnUpdateTemperatureWindow(CCmdUI* pCmdUI);
    // The view's client area in screen coordinates, where the tool windows go.
    CRect ClientRectOnScreen() const;

    // ---- What the document asks of the view -----------------------------
    // The program check of the document's model; shows a refusal in a
    // message box titled with the check's title and returns FALSE.
    BOOL CheckProgram() override;
    CLadderGrid& Program() override { return *this; }
    int SetModelFromCode(int relayCode, BOOL checkOnly) override;
    int CurrentModelIndex() const override { return m_nModelIndex; }
    void ShowModelInStatusBar(int modelIndex, int station) override;
    void RunInitialUpdate() override { OnInitialUpdate(); }
    // Stores the program as the newest undo step; drops every redo step.
    void PushUndoSnapshot() override;
    void LayoutRelayPanel() override { LayoutPanel(1, 0, 0); }
    // A program newly in the view shown on the panel: the panel laid out
    // again and its cursor blinking.
    void ResumePanelMode();

    // ---- What the shared tool windows ask of the view -------------------
    CStatusBits& StatusBits() override { return *m_pStatusBits; }
    BOOL IsMonitoringRelay() const override { return m_bMonitoring; }

    // ---- View states ------------------------------------------------------
    float m_fFirmwareVersion = 3.0f;
    BOOL m_bLinked = FALSE;
    BOOL m_bMonitoring = FALSE;
    BOOL m_bSimulating = FALSE;
    BOOL m_bSimPaused = FALSE;
    // Since the link was lost nothing says whether the relay runs.
    BOOL m_bRunStateUnknown = FALSE;
    // Status pane 2 empty and neither Run nor Stop marked: the link went
    // before anyone read the relay's run state.
    void ShowNoRunState();
    BOOL m_bReading = FALSE;
    BOOL m_bWriting = FALSE;
    BOOL m_bPanelMode = FALSE;
    BOOL m_bSelectMode = TRUE;
    BOOL m_bOemEdition = FALSE;
    BOOL m_bLargeFonts = FALSE;
    CSize m_ScreenSize;
    // The model index the last model code gave.
    int m_nModelIndex = 0;
    // What the simulation adds for each edge of the high-speed inputs I01
    // and I02, 0 to 1000 each.
    int m_nHighSpeedValue1 = 1;
    int m_nHighSpeedValue2 = 1;

    // The view as the relay link sees it; the Link command hands it to the link.
    CLinkedLadderView m_LinkedView { *this };
    // Send-mode data links take the link words of the document's station.
    void UpdateLinkBaseAddresses();
    // ---- The Link command (view/link/LadderLinkCommand.cpp) -----------------
    // Links the view to a relay: the Link Com Port dialog, the relay found
    // at the document's station or in the chosen range, its status and
    // model read, and the link shown in the status bar.
    void OnLinkComPort();
    // While linked, timer 6 is the online poll: its tick makes this the
    // view the link reports to, and starts a monitor cycle, which ends the
    // poll while the view does not monitor.
    void OnLinkPollTick();
    // Searches m_nSearchFirst to m_nSearchLast, then the document's station,
    // for the relay; TRUE with the station it answered under. Quiet: no
    // message when none did.
    BOOL RunStationSearch(BOOL quiet, int& station);
    // Device commands: the emulated relay's status pages (32884) and the
    // relay's display language (32817).
    void OnOptionMask();
    void OnModuleLanguage();
    void OnUpdateModuleLanguage(CCmdUI* pCmdUI);
    // The system settings dialog (32818); after OK its station number is
    // the one every request carries, shown in the status bar.
    void OnSystemSettings();
    // Set RTC (32814): the relay's clock and daylight-saving rule in the
    // view's modeless dialog, made anew by each command.
    void OnSetRtc();
    CSetRTCDlg m_RtcDlg;
    // Password (32816): the change dialog for a relay with a password, the
    // new password dialog for one without; modeless, made anew by each
    // command. Enabled while linked and neither reading nor writing.
    void OnPassword();
    void OnUpdatePassword(CCmdUI* pCmdUI);
    CNewPasswordDlg m_NewPasswordDlg;
    CPasswordChangeDlg m_ChangePasswordDlg;

    // ---- Run-mode commands (view/link/RunModeCommands.cpp) -------------------
    // Run (32779): the simulation when not linked, monitoring when linked.
    void OnRun();
    // Stop (32781): the simulation or monitoring ends, and a linked relay
    // is stopped.
    void OnStop();
    // Quit (32783): the simulation or monitoring ends and the live states
    // are cleared; the relay keeps running.
    void OnQuit();
    void OnUpdateRun(CCmdUI* pCmdUI);
    void OnUpdateStop(CCmdUI* pCmdUI);
    void OnUpdateSimulator(CCmdUI* pCmdUI);

    // ---- Monitoring the linked relay (view/monitor) ---------------------------
    // Monitor (32775): starts monitoring when it is off, stops it when on.
    void OnMonitor();
    // Only while linked and neither reading nor writing; checked while on.
    void OnUpdateMonitor(CCmdUI* pCmdUI);
    // The state part of one poll cycle, on the worker: the relay's run state
    // (a stopped relay ends monitoring), every family's states, the edge
    // contacts and the cell states. Ends at the first failed exchange, the
    // states as they were.
    void PollMonitor();
    // "CW": forces the operand (its letter and two hexadecimal digits, as
    // "Q01") on or off; the reply is not examined. A caller that guards the
    // states with g_IoStateLock lets go of it for the call: the exchange
    // lets go of the window thread's data, which the worker holds while it
    // waits for that lock.
    void ForceOutputCoil(CString operand, int on);
    // Monitoring's timers (15, 13, 100, 101); FALSE for another.
    BOOL OnMonitorTimer(UINT_PTR id);
    // Waits for the last poll cycle's end and frees its worker.
    void StopMonitorWorker();
    // The worker of the last poll cycle; the next starts once it has ended.
    std::unique_ptr<CMyThread> m_pMonitorThread;
    // The run of a monitoring start waits for timer 13 (after the read the
    // start offered); no cycle starts meanwhile.
    BOOL m_bRunPending = FALSE;

    // ---- Monitor value polls (view/monitor/ValuePolls.cpp) -----------------
    // Each ends at its first failed exchange; a value whose "BR" read failed
    // its check keeps what it was. Parameters of the elements on screen:
    void PollBlockValues();
    // Analog values, system registers and the current values of the
    // elements on screen (firmware above 2.5).
    void PollBlockStates();
    // Analog inputs and the timers' and counters' values (2.5 or lower).
    void PollBlockStatesOld();
    // The live value of an operand by kind code and number (from 1); 0 for
    // another kind, a number outside its family, a failed or skipped read.
    int ReadOperandValue(int kind, int number, int unused);
    int ReadOperandValueOld(int kind, int number, int unused);
    // A cycle's value polls on the worker, after its states.
    void PollCycleValues();
    // The rows on screen for the next cycle, taken on the window thread.
    void TakeMonitorBand();
    LadderRowBand m_MonitorBand;
    // Timers 100 and 101 on older firmware: the timers' and counters'
    // values, and the parameters, read on the window thread.
    void RunOlderMonitorRefresh(UINT_PTR id);

    // ---- Write and Read (view/transfer) -----------------------------------
    // Write (32787): the program checked against the relay's firmware and
    // model, the relay stopped, its password and settings brought in line,
    // its program cleared; timer 12 then writes the program.
    void OnWrite();
    // Read (32785): the relay's status, password and settings read; timer
    // 11 then reads its program.
    void OnRead();
    // Both only while linked and neither monitoring, reading nor writing.
    void OnUpdateTransfer(CCmdUI* pCmdUI);
    // kFeature bits the relay's firmware text cannot run (check/WriteChecks.h).
    int CheckFirmwareFeatures();
    // FALSE after showing why an element in use cannot be written.
    BOOL CheckElementParameters();
    // 1 when the program fits a relay of older firmware; report shows the
    // first operand or parameter that does not.
    int CheckOperandRanges(BOOL report);
    BOOL FitsOlderRowLimit();
    // The write on timer 12 for firmware above 2.5; FALSE when it failed.
    BOOL WriteProgramNew();
    // The read on timer 11 for firmware above 2.5: the relay's program in
    // place of this one once it was read whole; 0 when an exchange failed.
    BOOL ReadProgramNew();
    // The write and the read for firmware 2.5 or lower, in the older
    // layouts; the read converts the older program once it is read whole.
    BOOL WriteProgramOld();
    BOOL ReadProgramOld();
    // The user glyphs of the relay last read: 60, or 40 from older firmware.
    int m_nUserGlyphCount = CLadderGrid::kUserGlyphCount;
    // Compare with relay (32871): the differences in the hit list window.
    void CompareWithRelay();
    // The relay's error digit as the last read found it.
    int m_nRelayError = 0;
    // Above 3.0 the relay's "SRV" reply gives its version to the hundredth
    // and the program the full capacity; up to 3.0 the program has the
    // compact capacity. FALSE when the relay did not tell it.
    BOOL ReadFirmwareRefinement();
    // The Write command stopped a running relay: the write offers to run it.
    BOOL m_bSkipReadOffer = FALSE;
    // The relay's panel settings the Read command found, taken into the
    // program only by a read that ends whole.
    std::optional<CRelayPanelSettings> m_ReadPanelSettings;
    // The password the relay took when it refused the program's.
    int m_nRelayPassword = 0;
    // "XW" digit 2 as last sent: the option bits the firmware knows.
    int m_nXwDigit2 = 0;


    // ---- Display choices of the grid --------------------------------------
    BOOL m_bShowLegend = TRUE;
    BOOL m_bShowLabels = TRUE;
    BOOL m_bShowCapacity = TRUE;
    BOOL m_bShowOperandText = TRUE;
    BOOL m_bShowOperandComment = TRUE;
    // The widest client rectangle seen; the grid's origin follows its width.
    CRect m_rcWidestClient;

    // ---- Undo and redo (view/history) -------------------------------------
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    // Greys a command while monitoring; leaves it as it is otherwise.
    void OnUpdateMonitorLocked(CCmdUI* pCmdUI);

    // ---- Hit testing and the mouse (view/editing) ---------------------------
    // Text index of the first character of the cell at the logical point, or
    // -1 on a gap (with the delete, insert-row and comment-line tools a gap
    // gives the cell to its left). Not tested against the line count.
    int HitTestCell(int x, int y) const;
    // Text index of the connector of the cell left of the gap at the point,
    // or -1 when the point is on no gap of a program row.
    int HitTestGap(int x, int y) const;
    int GridColumnAt(int x) const;
    int GridLineAt(int y) const;
    // Inside the grid's columns, below the header and on a display line in use.
    BOOL IsInGridArea(CPoint logical) const;
    BOOL IsCommentLine(int line) const;
    BOOL IsProgramLine(int line) const;
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void GridMouseMove(UINT nFlags, CPoint point);
    void GridLButtonDown(UINT nFlags, CPoint point);
    void GridLButtonUp(UINT nFlags, CPoint point);
    // Shows the current tool's pointer for the logical point.
    void ChooseGridCursor(CPoint logical);
    // Repaint the rungs with the header texts, or the labels right of them.
    void InvalidatePanelStrip();
    void InvalidateRowEndArea();
    // Marks a block end (32822, 32821): at the line the grid's menu was
    // opened on, else at the cursor's line.
    void OnMarkBlockStart();
    void OnMarkBlockEnd();
    // Marks a block end at a display line (a drag marks the pressed line and
    // the line under the pointer).
    void MarkBlockStartAt(int line);
    void MarkBlockEndAt(int line);
    int MarkCommandLine() const;

    // ---- The grid tools (view/editing, view/commands) -------------------------
    // Applies the current tool at the logical point.
    void ApplyToolAt(int x, int y);
    // The steps that end every grid edit, in their order.
    void FinishGridEdit(BOOL undoStep);
    // The editor that fits the cell at the point: row comment, contact or
    // element dialog (view/editing/CellEditors.cpp). Space runs it at the
    // grid cursor with a logical point.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void EditCellAt(CPoint logical);
    // The contact and element editors of a cell at its text index.
    void EditContact(int pos);
    void OnEditElement(int pos);
    // The keyboard (view/editing/GridKeys.cpp); Shift held at the last key
    // press, for Shift+S.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL m_bShiftHeld = FALSE;
    // Deletes the marked block of display lines (delete tool, 32798).
    void DeleteMarkedBlock();
    // The marked display lines, both ends included; FALSE without marks.
    BOOL MarkedBlockLines(int& first, int& last) const;
    void OnToolCommand(UINT nID);
    void OnUpdateToolCommand(CCmdUI* pCmdUI);
    void OnToolVerticalLink();
    void OnToolDelete();
    void OnUpdateMarkBlock(CCmdUI* pCmdUI);
    // The dialogs the editors open; a test puts its stand-ins in place.
    void SetCellDialogs(std::unique_ptr<CCellDialogs> dialogs) { m_pCellDialogs = std::move(dialogs); }

    // ---- View commands (view/commands) -----------------------------------
    // The legend's strip buttons open their operand list (view messages
    // 1054 to 1060) before the command goes its usual way.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Ctrl+F4 does not close the program's window.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Panel mode in (32771) and out (32772).
    void OnPanelMode();
    void OnUpdatePanelMode(CCmdUI* pCmdUI);
    void OnShowGrid();
    void OnUpdateShowGrid(CCmdUI* pCmdUI);
    // The main frame's three lower tool bars (32810).
    void OnShowToolbars();
    void OnUpdateShowToolbars(CCmdUI* pCmdUI);
    // Display toggles 32802, 32803, 32804 and 32886.
    void OnDisplayToggle(UINT nID);
    void OnUpdateDisplayToggle(CCmdUI* pCmdUI);
    void OnPauseSimulation();
    void OnUpdatePauseSimulation(CCmdUI* pCmdUI);
    void OnRemoveCommentLines();
    void OnUpdateRemoveCommentLines(CCmdUI* pCmdUI);
    void OnSelectModel();
    void OnUpdateSelectModel(CCmdUI* pCmdUI);
    // The relay's error state (32885): one "ER" exchange, its digit shown.
    void OnReadErrorState();
    void OnUpdateReadErrorState(CCmdUI* pCmdUI);
    // The data register list (32870) over the program's register table.
    void OnDataRegList();
    // The simulation response table editor (32859), greyed while monitoring.
    void OnTableEditor();
    // The analog output dialog (32872) over the analog output block and
    // data registers D0 to D7.
    void OnAnalogOutput();
    // Set Analog (32815): the gain and offset of the analog inputs.
    void OnSetAnalog();
    void OnUpdateLinkComPort(CCmdUI* pCmdUI);
    void OnUpdateCompare(CCmdUI* pCmdUI);
    // Print and print preview, greyed while the program runs.
    void OnUpdatePrint(CCmdUI* pCmdUI);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // Monitored values in hexadecimal (32886).
    BOOL m_bHexDisplay = FALSE;
    // The relay protocol of the view's exchanges.
    CLadderRelayProtocol m_Protocol;

    // ---- Find, Replace and the hit list (view/find) ------------------------
    void OnFind();
    void OnReplace();
    // Find and Replace are greyed in panel mode, while running and while
    // monitoring.
    void OnUpdateFindReplace(CCmdUI* pCmdUI);
    // The hit list's filler: the window shown with these places listed.
    void ShowHitList(const std::deque<CHitRecord>& hits);

    // ---- Row layouts (view/editing/RowLayouts.cpp) ------------------------
    void OnSetFourCellLayout();
    void OnSetSixCellLayout();
    void OnUpdateFourCellLayout(CCmdUI* pCmdUI);
    void OnUpdateSixCellLayout(CCmdUI* pCmdUI);

    // ---- The right button and the grid's context menu ----------------------
    void OnRButtonDown(UINT nFlags, CPoint point);

    // ---- The row clipboard (view/editing/RowClipboard.cpp) ----------------
    void OnBlockCopy();
    void OnBlockCut();
    void OnBlockPaste();
    void OnUpdateBlockCopyCut(CCmdUI* pCmdUI);
    void OnUpdateBlockPaste(CCmdUI* pCmdUI);

    // ---- Printing (view/printing) -------------------------------------------
    // The job's preparation: the range, the listing, the link marks, the
    // rendered HMI screens and the page count, on portrait paper of the
    // chosen size. No job without a printer that can be opened.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    // The main frame knows a job or preview runs between these two; the
    // job's start counts the pages again on the sheet the job prints on,
    // once its paper is settled.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // One page of the job: ladder, listing or HMI page, with the title
    // block when it is chosen; the 6-cell layout's ladder pages come from
    // OnPrintSixCell.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrintSixCell(CDC* pDC, CPrintInfo* pInfo);
    void PrintListingPage(CDC* pDC, const ListingPageRows& rows, int page, int startRow, int x0, int yc);
    // The lines of one kind from the index on, from the row on, under the
    // kind's heading; returns the row after the last line printed.
    int PrintListingGroup(CDC* pDC, const ListingPageRows& rows, int kind, int first, int x0, int yc, int row);
    // Index of the last line of the kind's listing not above the number.
    int FindListingPosition(int kind, int number) const;
    // The listing of every listed coil of the grid, into m_PrintLines;
    // returns the lines listed.
    int BuildPrintListing();
    // The lines the listing holds, of every kind.
    int ListedLineCount() const;
    // The last display line the range ends at when it is not set: the last
    // program line that is not empty, or a comment line below it when
    // comment lines are printed.
    int DefaultPrintLastLine() const;
    // The job's pages by kind for the range and options in force, on the
    // sheet; the ladder pages for a sheet of that many lines.
    PageCounts CountPrintPages(int listingLines, const PrintedSheet& sheet) const;
    int CountLadderPages(int linesPerPage) const;
    // The sheet a page is drawn on: the context's, else one of the chosen
    // paper.
    PrintedSheet SheetOf(CDC* pDC) const;
    void MarkPrintedLinks();
    // File commands: the print options, then the job (57607); the preview
    // (57609); the program information texts (32824).
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnProgramInfo();
    void OnUpdateProgramInfo(CCmdUI* pCmdUI);

    // ---- The emulated LCD's characters ------------------------------------
    static constexpr int kGlyphTableSize = 256;
    static constexpr int kCharCodeCount = 215;
    int m_GlyphTable[kGlyphTableSize] = {};
    BYTE m_CharCodeList[kCharCodeCount] = {};

    // ---- HMI text screens as LCD glyphs (view/hmi) ------------------------
    // Rendered screens: screen n at index n - 1, cell i at position i; after
    // a 16 x 16 glyph code the next cell holds the glyph's number.
    static constexpr int kHmiCells = 64;
    int m_HmiGlyphs[kHmiScreenCount][kHmiCells] = {};
    // Renders every screen, or only the shown one while the program runs.
    // Cells no element reaches keep what they held.
    void RenderHmiScreensForPrint();
    // The HMI text screen editor (32773), run modally over the program.
    void OnHmiTextEditor();
    // One field whose marker lies in the cell (0 to 63) of the screen (0 to
    // 30); the marker byte chooses the form. Writes stay inside the screen,
    // and an inline field's inside its line.
    void RenderHmiField(char letter, int number, int type, int cell, int screen);
    // The same field of a screen's text into its glyphs, for a screen the
    // view does not hold (the HMI editor's copies).
    void RenderHmiFieldInto(const BYTE* text, int* glyphs, char letter, int number, int type, int cell);
    // The glyphs of the operand's set value into glyphs[0..15]; entries the
    // value does not reach are left as they are. Returns 0.
    static constexpr int kHmiValueGlyphs = 16;
    int FormatHmiFieldValue(char letter, int number, int type, int* glyphs);
    int LookupGlyph(int code) const { return m_GlyphTable[code & 0xFF]; }
    // Whether the number names a record of the field's kind; kinds without
    // records always do.
    BOOL HmiFieldHasRecord(char letter, int number) const;
    // The mode (1 to 4) of analog output 1 to 4: 2 and 4 are current outputs.
    int AnalogOutputMode(int number) const;
    // One LCD cell at (x, y): a glyph picture laid over the target, or a
    // 16 x 16 glyph (1216 built-in, 1210 the user's, `number` its entry)
    // dark on white. What has no picture draws white.
    void DrawLcdGlyph(CDC* pDC, int x, int y, int glyph, int number, float scale);
    CLcdPicturePainter m_LcdPictures;

    // ---- Owned parts ------------------------------------------------------
    CLadderMessageDlg m_msgDlg;
    // The printed listing's text, one array per listing part.
    static constexpr int kPrintLineArrays = 13;
    std::vector<ListingLine> m_PrintLines[kPrintLineArrays];
    // The relay picture and its parts, in the panel's member order.
    static constexpr int kPanelBitmapCount = 13;
    CBitmap m_PanelBitmaps[kPanelBitmapCount];
    // Off-screen contexts and bitmaps of the panel painting: the panel is
    // composed in the first context, each part copied from the second.
    std::unique_ptr<CDC> m_pPanelDC;
    std::unique_ptr<CDC> m_pSourceDC;
    std::unique_ptr<CBitmap> m_pPanelBitmap;
    std::unique_ptr<CBitmap> m_pPictureBitmap;
    // Expansion modules fitted to the relay (0 to 3).
    int m_nExpansionModules = 0;
    // The legend's eight buttons, made by the first initial update.
    std::unique_ptr<CButton> m_pTextButton;
    static constexpr int kOperandListButtons = 7;
    std::unique_ptr<CButton> m_pListButtons[kOperandListButtons];
    std::unique_ptr<CFont> m_pTextButtonFont;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The relay panel works the view's cursor and document as its own.
    friend class CLadderRelayPanel;
    // Steps of the Link command.
    void LinkRelay(const CLadderLinkComPortDlg& dialog);
    void RelinkRun();
    BOOL FindRelayStation(BYTE* reply, const CLadderLinkComPortDlg& dialog);
    // The relay's firmware and brand, and its model code, from its "MR" reply.
    void TakeRelayStatus(const BYTE* reply);
    static int ModelCodeOfStatus(const BYTE* reply);
    // A stopped relay linked: the run state says so and the link's poll starts.
    void FollowStoppedRelay();
    void SetViewDefaults();
    void LoadProgramDefaults();
    void FillCharCodeList();
    void ReadScreenMetrics();
    void CreatePanelDrawingObjects();
    void LoadPanelBitmaps();
    void CreateLegendButtons();
    void HideLegendButtons();
    void CloseLinkOfView();
    // Steps of monitoring (view/monitor).
    void QuitMonitoring();
    void StartMonitoring();
    void StopMonitoring();
    BOOL ArmReadBeforeMonitoring(const BYTE* status);
    void ReopenMonitorToolWindows();
    BOOL SendRunToRelay();
    BOOL StopRelay();
    void StartMonitorWorker();
    BOOL ReadStateFamilies();
    void DecodeMonitorReplies();
    // The relay's display language, marker clear and, above firmware 3.099,
    // its character set and marker range from its system reads, and the
    // glyph table for them; FALSE when the second read failed.
    BOOL TakeRelayPanelSettings(const BYTE* system);
    BOOL ReadRelayPanelSettings(const BYTE* system, CRelayPanelSettings& settings);
    void ApplyRelayPanelSettings(const CRelayPanelSettings& settings);
    // Steps of Write and Read (view/transfer).
    BOOL WriteChecksPass();
    BOOL PresentPassword(BOOL readMode);
    BOOL WriteSystemSettings(BOOL checkAll);
    BOOL PrepareRelayForWrite(const BYTE* status);
    BOOL TellLeftStopped();
    void OnProgramTransferTick(UINT_PTR nIDEvent);
    void CommitRelayImage(CLadderRelayImage& image);
    void CommitOldRelayImage(CLadderRelayImage& image);
    // TRUE when the program changed to the relay's row format.
    BOOL AdoptRelayRowFormat(int rowFormat);
    void TakeRelayProgram(CLadderRelayImage& image);
    void EndRelayRead(BOOL formatChanged);
    void EndProgramWrite();
    BOOL CheckRelayForCompare();

    // Steps of the run on the PC (view/simulation).
    void EnterSimulation();
    void LeaveSimulation();
    BOOL ProgramIsSimulable();
    // Status pane 2: the run state by the string's id.
    void ShowRunState(UINT text);
    void ReopenRunToolWindows();
    void RunScanTick();
    void ChooseHmiMessage();
    void RunStimulusAction(int rule);
    void ArmStimulusTimer(const FiredStimulusRule& rule);

    // Steps of printing (view/printing).
    void PrintJobPage(CDC* pDC, CPrintInfo* pInfo);
    void PrintTitleBlock(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int page, int lastPage);
    void PrintLadderPage(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int page, int ladderPages,
                         int linesPerPage);
    void PrintCommentLine(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int line, double a);
    void PrintProgramRow(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int row, double a);
    void PrintLineLinks(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int markIndex,
                        bool firstOnPage, bool continues, double a);
    void PrintListingFrame(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, const ListingPageRows& rows,
                           int page);
    void PrintHmiPage(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int page);

    // Steps of HMI rendering (view/hmi).
    void RenderHmiScreen(int screen);
    void RenderHmiTextLine(int screen, int line);
    void RenderPhoneLine(int screen, int line);
    void RenderInlinePlaceholders(const HmiCellWriter& out, char letter, int d);
    void RenderCurrentValueRow(const HmiCellWriter& out, char letter, int number, int d);
    void RenderSetValueRow(const HmiCellWriter& out, char letter, int number, int type, int d);
    void PlaceCounterValue(const HmiCellWriter& out, int mode, int type, int d, const int* val);
    void PlaceTimerValue(const HmiCellWriter& out, int base, int d, const int* val);
    void PlaceClockValue(const HmiCellWriter& out, int mode, int type, int d, const int* val);

    void DrawScreen(CDC* pDC, const LadderGridGeometry& geometry);
    void DrawRows(CDC* pDC, const LadderGridGeometry& geometry);
    void DrawHeader(CDC* dc, int scrollY);
    void DrawLegend(CDC* dc, int scrollY);
    void DrawStatusStrip(CDC* dc, const LadderGridGeometry& geometry, int scrollY);
    void DrawSelectionFills(CDC* dc, const LadderGridGeometry& geometry);
    void DrawOperandTexts(CDC* dc, const LadderGridGeometry& geometry, const VisibleLines& lines);
    void DrawOperandComments(CDC* dc, const LadderGridGeometry& geometry, const VisibleLines& lines);
    // Walks the visible lines in order: a comment line goes to onComment,
    // a program line to onRow with its row. Lines past the program's rows
    // (a line count the flags do not bear out) end the walk.
    template <class OnComment, class OnRow>
    void WalkVisibleLines(const VisibleLines& lines, OnComment onComment, OnRow onRow) const;
    void DrawCommentLine(CDC* dc, int line);
    void DrawProgramLine(CDC* dc, const LadderGridGeometry& geometry, LadderSymbolPens& pens, int line, int row);

    void ShowRestoredStep();
    void FollowLabelHover(int column, int line);
    void TogglePinnedLabel(int column, int line);
    // Editing helpers (view/editing).
    void MarkDocumentModified();
    void ShowCursorResource(UINT id);
    BOOL ApplyWireTool(int pos, int row);
    BOOL ApplyLinkTool(int gap);
    BOOL ApplyDeleteTool(int column, int line, int cell);
    void DeleteCellAt(int pos, int line);
    void DeleteLinkAt(int pos, int line);
    void AskDeleteLine(int line);
    void DeleteProgramLine(int line);
    void DeleteCommentLine(int line);
    BOOL ApplyInsertRow(int line, BOOL below);
    BOOL ApplyCommentLine(int line);
    void ScrollAfterBlockDelete(int removedLines);
    // Scrolls by whole lines only as far as the target line needs.
    void ScrollToBlockTarget(int target);
    // Steps of the view commands.
    void EnterPanelMode();
    // The fast-input window beside the panel, with the view's two values,
    // shown without taking the keys from the panel.
    void ShowHighSpeedWindowBesidePanel();
    void ShowBottomBars(BOOL show);
    void InvalidateScrolledStrips();
    void InvalidateRungStrip(int right);
    void MarkHoverUnderPointer(CPoint client);
    void ShowGridMenu(CPoint point, int line);
    void PanelRButtonDown();
    BOOL SixCellRowsFitFourCells() const;
    void AfterLayoutSwitch();
    // The block of the marks, taken into the clipboard; first line and the
    // program rows before it.
    BOOL TakeBlock();
    void EmptyProgramRow(char* text, BYTE* link) const;
    BOOL PasteFits(int line) const;
    // Display lines: the flag, the four texts and the three label flags.
    void InsertDisplayLine(int line);
    void RemoveDisplayLines(int line, int count);
    // Program rows of the text and link planes.
    void InsertEmptyRow(int row);
    void RemoveRows(int row, int count);
    void EmptyDeletedRow(int row);
    void ClearFirstRowLinks();
    void EditCommentLine(int line);
    BOOL StartElementExchange(int pos, ElementExchange& element);
    void WriteCoilCell(int pos, int kind, int functionChar, int number);
    void PanelKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL PanelTakesCtrl() const;
    void GridKeyDown(UINT nChar);
    void MoveCursorByKey(UINT nChar, int column, int line);
    int FirstUsedLine(int lastLine) const;
    int LastUsedLine(int lastLine) const;
    void DropToolByKey();
    // The first cursor entry moves to the given column of the line so many
    // lines further down.
    void MoveCursorEntry(int columnStep, int lineStep, BOOL toColumnZero);

    // Steps of the panel's timers and run changes (view/panel).
    void RestoreLcdShadow();
    void ReturnPanelToMainMenu();
    void ClearPanelHmiState();
    // Steps of the panel painting (view/panel/PanelScreen.cpp).
    void DrawPanelPicture(CDC* pDC, const CRect& picture, BOOL running);
    void RefreshLiveLcd();
    void RefreshFieldSelection();
    void DrawPressedSpin();
    void DrawAnalogDisplays();
    void DrawPanelStatusStrip(CDC* pDC);
    void CopyPanelPart(CBitmap& bitmap, int x, int y);
    void DrawCapacityAndMode(CDC* dc, int x0, int y, int modeLabelX, int modeX);
    CBitmap& PanelPart(UINT id);

    std::unique_ptr<CLadderBitmapSource> m_pBitmapSource = std::make_unique<CLadderBitmapSource>();
    std::unique_ptr<CLadderPanel> m_pPanel = std::make_unique<CLadderRelayPanel>(*this);
    std::unique_ptr<CCellDialogs> m_pCellDialogs = std::make_unique<CLadderCellDialogs>();
};

// The view the last file command worked on, and the view the relay
// exchanges use; set by every new view.
extern CQM5LADDERView* g_pCurrentView;
extern CQM5LADDERView* g_pMonitorView;
