#pragma once
// The emulated relay's front panel of a diagram program: its state (the
// LCD page buffer, cursor, pages, edit states and browse stack), its
// drawing, the mouse and the eight keys, the status and menu screens, the
// block pages, program editing and the HMI fields. It reaches the program
// only through CBlockPanelHost.
#include "view/panel/CBlockPanelHost.h"
#include "view/panel/CPanelState.h"

#include "dialogs/hmi/CLcdPicturePainter.h"
#include "panel/CPanelLayout.h"
#include "protocol/RelaySettings.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"
#include "gdi/CBitmap.h"

#include <deque>
#include <memory>
#include <vector>

class CAQ;
class CAnalogCompare;
class CCounter;
class CDC;
class CDR;
class CHMI;
class CHmiClock;
class CItemBase;
class CLink;
class CProgramDiagram;
class CRTC;
class CTimer;
class PanelParamEdit;
struct HmiElement;

class CBlockRelayPanel {
public:
    explicit CBlockRelayPanel(CBlockPanelHost& host);
    ~CBlockRelayPanel();
    CBlockRelayPanel(const CBlockRelayPanel&) = delete;
    CBlockRelayPanel& operator=(const CBlockRelayPanel&) = delete;

    CBlockPanelHost& m_host;
    CProgramDiagram& m_program;   // the host's diagram, settings and run state
    // The panel's canvas in Key Pad mode, from the screen's size: the view's
    // scroll extent while the panel shows.
    int m_nPanelCx = 0;
    int m_nPanelCy = 0;
    int m_bPanelEdited = 0;            // changed from the front panel since Key Pad

    // ---- LCD glyphs and HMI screens on the panel (view/panel) ----
    // Rebuilds m_GlyphMap from the link state, the relay's firmware, the
    // program's format version and the chosen further display language.
    void BuildGlyphTable();
    int m_GlyphMap[256] = {};          // device character code -> glyph code
    // A block's value as digit glyphs by block type: four digits, six for a
    // counter outside form 8, a sign and five digits for DR and AT. With
    // live 1 while neither simulating nor monitoring, six placeholders.
    void ValueToLcdDigits(int type, int form, int live, int* cells, float value);
    // out[0] := the state (1 or 0) of the block named name, unchanged when
    // none; for "A", the four cells of analog input index (1-8).
    void LookupNamedValue(const CString& name, int index, int* out);
    // The two-glyph word of the week day (0 Sunday) in the panel language,
    // into two cells of the panel state.
    void PutStateGlyphs(int weekday, int firstCell, int secondCell);
    // The week day's word of the status and clock pages: four cells from
    // the first in languages 1 and 7, else the two cells of PutStateGlyphs.
    void PutWeekdayGlyphs(int weekday, int firstCell, int secondCell);
    // Lays HMI screen n (1-31) onto the LCD cells with its values.
    void RenderHmiScreen(int n);

    // ---- Status, clock and HMI message screens (view/panel/screens) ----
    // Display mode 1: status page m_Panel.StatusPage(), or the HMI message
    // shown while messages are active; every call rebuilds the whole page.
    void ShowStatusScreen();
    // Status page `page` shown, the page kept for the keys unchanged.
    void ShowStatusPage(int page);
    // The clock page (its marker 333 in cell 12) and the summer-time page.
    void ShowClockScreen();
    void ShowSummerTimeScreen();
    // Counts the active HMI blocks and picks the message to show: the
    // highest active one, or while the user browses, the choice kept until
    // a higher message comes on or one goes off.
    void CountActiveHmi();
    // The next selectable HMI message from `number` upward (direction 1) or
    // downward (0), shown; numbers above 31 show status pages while
    // messages are active. None found in 32 tries: the HMI display ends.
    void SelectHmiMessage(int number, int direction);
    // An HMI block of that number shows on the relay and may be chosen now.
    bool IsSelectableHmi(int number) const;
    // The scan's refresh of the status display: the active HMI message, the
    // held one, or the status page.
    void RefreshStatusDisplay();
    // Timer 7: the HMI display starts at the first selectable message.
    void OnPanelHmiTimer();
    // The setup page m_nPanelSetupPage (1-3; any other shows page 3) and
    // its labels; while a value is edited, the digits being edited.
    void ShowSetupScreen();
    void ShowSetupPageText();
    // OK while a setup value is edited: the page's values are stored and,
    // linked, the relay's settings read and the changed one written back
    // with the others as the relay reported them; a failed read or a reply
    // with a bad field writes nothing.
    void ConfirmSetupEdit();
    void StoreSetupEditDigits();
    void SendSetupSetting(const CRelaySystemFlags& flags, const CRelayExtension& extension,
                          const CRelaySystemValues& values, const CRelayDisplayValues& display,
                          bool displayValues);
    // The analog setting page: the channel pair the page flags select.
    void ShowAnalogSetScreen();
    void ShowAnalogPageText();
    int FirstAnalogSetChannel();
    // OK while an analog pair is edited: stored, and sent with every
    // channel to a linked relay.
    void ConfirmAnalogEdit();
    // The analog settings to the linked relay, one frame a channel (eight
    // for firmware above 1.6, else four); FALSE at the first failed one.
    BOOL SendAnalogSettings();
    // After Set Analog or Set ID: the panel's analog or setup page, when it
    // shows, draws the stored values anew under its cursor.
    void RefreshPanelAnalogPage();
    void RefreshPanelSetupPage();
    void RedrawPanelPage(void (CBlockRelayPanel::*show)());
    int m_nPanelSetupPage = 1;         // the setup page shown, 1-3
    int m_bStatusAnalogScaled = 0;     // status page 7 shows milliamperes (x 4)
    int m_bStatusFahrenheit = 0;       // status page 8 shows degrees Fahrenheit
    // Blanks the fields of HMI screen n whose block is gone.
    void UpdateHmiTexts(int n);
    void CheckHmiField(CHMI& hmi, const HmiElement& field);
    // 1 when a block has the type and exactly the name.
    int HasItemNamed(const CString& name, int type);
    // Output mode (0-3; 1 and 3 current) of analog output n (1-4).
    int AqOutputMode(int n) const;
    // The PC clock the screens show while simulating; a test may set its own.
    const CHmiClock& PcClock() const;
    CPanelState m_Panel;
    // Lays the panel picture, its LCD cells, keys and terminals out for the
    // model and the run state; the key under a point of the canvas, or -1.
    void LayoutPanel();
    int PanelKeyHitTest(int x, int y) const;
    CPanelLayout m_PanelLayout;
    // The line of the LCD page buffer the visible window starts with, by
    // the display mode and the menu state.
    int PanelFirstVisibleLine();
    // The index of terminal list `rects` that holds the point (left and top
    // edges in, right and bottom out), -1 none; kind 1, the expansion
    // inputs, tests only the modules fitted.
    int PanelTerminalHitTest(const std::deque<CRect>& rects, POINT point, int kind);
    // The panel's paint in Key Pad mode: picture, terminals, analog values,
    // pressed key and LCD composed off screen and copied to pDC once.
    void DrawPanel(CDC* pDC);
    // The expansion modules from (x, y) and the state of every terminal.
    void DrawPanelTerminals(CDC* pDC, int x, int y);
    void DrawPressedKeys(CDC* pDC);
    // The 64 visible cells of the LCD and the cursor.
    void DrawPanelBitmap(CDC* pDC);
    void RefreshClockPages(bool blink);
    // The four data-register lines shown take the registers' values.
    void UpdateDataRegisterLines();
    // Timer 10: the blink phase turns and the panel is painted again.
    void OnPanelBlink();
    void LoadPanelImages();
    void DrawHeldAnalogButton(CDC& dc);
    // The values of the first `channels` analog inputs in their digit cells,
    // the digit their buttons step underlined.
    void DrawAnalogValues(CDC& dc, int channels);
    // Draws the user or built-in 16 x 16 glyph `index` at the top-left of
    // the cell; nothing for an index outside its table.
    void DrawPanelWideGlyph(CDC& dc, int glyph, int index, const CRect& cell);
    // The relay's pictures and glyph bitmaps by id, loaded once they are drawn.
    CLcdPicturePainter m_PanelGlyphs;
    int m_nPanelEditState = -1;        // -1 none, 0 browsing, 1 item chosen, 2 field, 10 value editing, 99, 9999
    CItemBase* m_pPanelItem = nullptr; // the block shown or edited on the panel
    int m_bPanelCursorMode = 0;        // toggled by the right mouse button
    int m_bPanelPasswordPrompt = 0;    // password prompt over the status display
    int m_bPanelNoticeShown = 0;       // the main menu's refusal notice shows
    int m_nDataRegFirstLine = 0;       // first visible line of the data-register page
    std::deque<CString> m_astrPanelSourceBlocks;   // candidate source blocks of a field
    std::deque<CString> m_astrPanelDualTimers;
    // The terminal, LED, expansion and display images, loaded with the panel.
    static constexpr int kPanelImages = 13;
    CBitmap m_abmpPanelImage[kPanelImages];
    int m_bHmiLive = 0;                // HMI screens show live values
    const CHmiClock* m_pPcClock = nullptr;   // null: the local time

    // ---- The panel's mouse and keys (view/panel/keys) ----
    // In Key Pad mode the view's mouse handlers come here: a press shows the
    // key pressed and switches a Z key, a release over the key it was
    // pressed on acts as that key; while simulating the terminals switch
    // their inputs and the analog buttons step the analog inputs.
    void PanelLButtonDown(UINT nFlags, CPoint point);
    void PanelLButtonUp(UINT nFlags, CPoint point);
    void PanelMouseMove(UINT nFlags, CPoint point);
    void PanelRButtonDown(UINT nFlags, CPoint point);
    // Key 0-7 released: its handler.
    void DispatchPanelKey(int key, UINT nFlags, CPoint point);
    // The block of that name (an input, X input or Z key) takes the state,
    // unless the scan is evaluating it.
    void WritePanelSwitch(const CString& name, int state);
    // A release over an input terminal or an analog button while no relay
    // is monitored.
    void ClickPanelTerminals(CPoint point);
    void PressAnalogButton(int channel, int button);
    // The Select key pressed on the status or HMI display: the field cursor
    // of the HMI message, then the editing of its field's source.
    void SelectOnPanelDisplay(UINT nFlags);
    // The block the HMI field under the cursor shows becomes m_pPanelItem;
    // false when the field's kind ends the lookup.
    bool FindHmiFieldBlock();
    void ReadHmiMarkerField();
    void ShowHmiFieldSource();
    void CycleHmiFieldSource();
    // The names of the blocks that may feed a field (by block number, the
    // panel block left out) and of the twin timers.
    void BuildSourceBlockLists();
    // Steps the source form of the field of `width` cells from firstCell:
    // constant, V01, A01, AT01, AQ01, the first candidate, its b form.
    void CyclePanelFieldSource(int firstCell, int width);
    // The field's zero constant into r by the panel block's type and the
    // field's line; the width it fills.
    int ZeroConstant(int* r, int firstCell, int width, bool fromBlockList);
    // The HMI block whose message the status display shows, or null.
    CItemBase* ShownHmiBlock() const;

    // ---- Block parameter pages (view/panel/blockpages) ----
    // The page of a timer, counter, clock, comparator, DR, AS, MD, PID, MX,
    // AR or MU block in cells 0-63, with running values while the program
    // runs. (cursorCell, editValue): a timer's pending time base at the
    // cursor's unit word, else (-1, -1). PID, MX and AR keep their page
    // number in cell 63; a null block leaves the page blank.
    void BuildBlockParamPage(CItemBase* block, int cursorCell, int editValue);
    // The page of an HMI, PWM, shift or data-link block, with the pending
    // value of the field at cursorCell (editValue -1 none).
    void GetBlockLcdText(CItemBase* block, int cursorCell, int editValue);
    // A data link of the own station's group takes the station's group.
    void ApplyStationRule(CLink& link);
    // The value of the page field of the block that ends at the cell, read
    // back from its glyphs.
    int GetPanelFieldValue(CItemBase* block, int cell);
    // The cursor moves along its line onto a cell the keys may change; on a
    // line without one it stays.
    void SnapPanelCursor();
    // The panel block's page by its type.
    void ShowPanelBlockPage(int cursorCell, int editValue);
    bool ShowsPanelBlockPage();
    // As a run starts or ends: the block page shown again with or without
    // its running values, the poll timer restarted, the cursor's glyph kept.
    void RefreshPanelBlockPage();
    int m_nPanelCellValue = -1;        // the value the Up and Down keys step, -1 none

    // ---- Program editing's blocks and sources (view/panel/editing) ----
    // The name of the source feeding the block's input shown on the cell's
    // line, from the diagram's pins, else from the panel pin list; a split
    // point gives its label (the fed block, '/', its output). Empty: none.
    CString GetPanelInputSource(CItemBase* block, int cell);
    // The last block of that name, else a new block of the type named so
    // (or by the type's next free name) with its pins in the host's PanelPins(),
    // kept off the diagram in m_panelBlocks. A name behind a split point
    // ("B003/1") stands for the block before the '/'. Null when no block
    // has the name and the type makes none.
    CItemBase* FindOrCreatePanelItem(int type, CString name);
    // A new timer, counter, RTC or comparator "B00" like the block in the
    // mode, with its mode's pins in the host's PanelPins(); the block passed in is
    // left alone. Null for any other block.
    CItemBase* RecreateBlockWithMode(CItemBase* block, int mode);
    // 1 when a source of the kind and number can feed an input.
    int OperandSourceExists(int kind, int number);
    // The block's input takes the source of the kind and number, the
    // analog, V, AT or AQ block made first when it is missing.
    void SetInputOperandSource(CItemBase* block, int input, int kind, int number);
    // The source block of operand n (1-9) of each family, made once and put
    // in the diagram with its pins, its operand marked taken.
    void CreateAnalogInputSource(int n);
    void CreateVSource(int n);
    void CreateATSource(int n);
    void CreateAQSource(int n);
    // The block's input forgets its source; its wires stay.
    void ClearInputSource(CString name, int input);
    // Presets fed by operands take the operands' values, in the stored
    // fields and the copies the simulation runs on.
    void ApplyOperandPresets();
    // The operand letters typed on the panel: V, A, T, Q, B and b.
    int IsSourceLetterGlyph(int glyph);
    int SourceKindOfGlyph(int glyph);
    // The browse stack of program editing: the names of the blocks the
    // shown one was reached from, the latest last. Reading it drops the
    // names whose block is gone; null when none is left.
    void PushPanelBrowse(const CItemBase* block);
    CItemBase* PanelBrowseTop();
    CItemBase* PopPanelBrowse();
    std::deque<CString> m_lstPanelBrowse;
    // The clone of the block being edited, passed on when it is re-made.
    std::unique_ptr<CItemBase> m_pPanelItemCopy;
    // Blocks the panel made that the diagram does not hold; whoever puts
    // one into the diagram takes it out of here.
    std::deque<std::unique_ptr<CItemBase>> m_panelBlocks;
    int m_bParamFromProgram = 0;       // the parameter page was opened from program editing
    // A source block of family (its name prefix, type and operand table
    // family) and number n.
    void CreateOperandSource(const char* prefix, int type, int family, int n);
    CPoint NewSourcePosition();

    // ---- Edits applied from the panel (view/panel/editing) ----
    // OK on a parameter page: the field under the cursor, read back from
    // the page, goes into m_pPanelItem (a constant, its input's wires
    // removed, or the operand that then feeds the input); the edit ends,
    // unless the operand names nothing: it is marked 'x' and stays open.
    void ApplyBlockParamEdit();
    bool ApplyFunctionBlockParamEdit(PanelParamEdit& edit);
    // OK on a register of the data-register list: its line is applied as
    // the register's page would be; the list stays as shown.
    void ApplyDataRegisterEdit();
    // OK on the HMI message's value being edited: the marker or value field
    // under the cursor goes into the marker or the block the field names.
    void ApplyHmiValueEdit();
    enum class HmiApply { NotFound, Marker, Value, Ended };
    HmiApply ApplyHmiField(const CHMI& hmi);
    HmiApply SetHmiMarker(const char* text);
    HmiApply ApplyHmiValueField(const HmiElement& field);
    HmiApply ApplyHmiOperand(CItemBase& block, int input, int markCell);
    void FeedHmiConstant(CItemBase& block, int input);
    HmiApply ApplyHmiTimerField(CTimer& timer, int n);
    HmiApply ApplyHmiCounterField(CCounter& counter, int z);
    HmiApply ApplyHmiCompareField(CAnalogCompare& compare, int z);
    HmiApply ApplyHmiRegisterField(CDR& dr);
    HmiApply ApplyHmiOutputField(CAQ& output);
    void ApplyHmiClockField(CRTC& rtc, int z);

    // ---- Program editing's source choice (view/panel/editing) ----
    // The input shown on the cell's line offers its source for a new choice:
    // the operand that feeds it (its letters and number, "HS"/"Ai" style
    // names by their first two letters), "Nop" when nothing or a block feeds
    // it, and with the kind "Bn" a name of m_astrPanelBlockNames.
    void BeginSourceEdit(CItemBase* block, int cell);
    // m_astrPanelBlockNames: the diagram's blocks named "B" and three digits,
    // the shown one left out, ascending by number; the index back to 0.
    void FillPanelBlockNames(const CItemBase* shown);
    int m_nPanelSourceKind = 0;        // what feeds the chosen input: 0 "Co", 1 "Nr", 2 "Fn", 3 "Bn"
    std::deque<CString> m_astrPanelBlockNames;   // the blocks "Bn" offers
    int m_nPanelBlockNameIndex = 0;    // the entry of m_astrPanelBlockNames offered

    // ---- OK in program editing (view/panel/editing) ----
    // OK on program editing's page by the edit state: open the block's
    // parameter page or start choosing what feeds the input under the
    // cursor (0); connect an operand, insert a new block in front of the
    // input or confirm a new function block (1); connect the chosen
    // operand or put the re-made block into the diagram (2).
    void ConfirmProgramEditing();
    void OpenParamPageFromProgram(CItemBase* block);
    void ChooseWhatFeedsInput(CItemBase* block);
    void InsertLogicBlock(CItemBase* block);
    void InsertFunctionBlock(CItemBase* block);
    void ConfirmNewFunctionBlock(CItemBase* block);
    void ConnectChosenOperand(CItemBase* block);
    // The name the input gets from the choice: a block's name, an operand,
    // a counter's 1 kHz input or a comparator's analog input.
    CString ChosenSourceName(const CItemBase& block, const CString& label);
    // Puts the block into the diagram's item list with its pins from the
    // panel pin list; with replace set, in place of the item of its name,
    // which is freed. The document is marked modified.
    void CommitPanelItem(CItemBase* block, int replace);
    // The owner's input with the label takes the source (empty: none), in
    // the panel pin list and, when the owner is in the diagram, in its pins.
    void SettoItemlabel(CString owner, CString label, CString source);
    // The owner's input with the label in the panel pin list only: a block
    // being made on the panel, not yet in the diagram.
    void SetPanelPinSource(const CString& owner, const CString& label, const CString& source);
    int ItemExists(CString name);
    // The label of the input shown on the cell's line, "" when none.
    CString PinLabelAtCursor(CItemBase* block, int cell);
    // An operand of family 0-7 (I X Q Y M N High Low) and number: "I0A".
    CString OperandName(int family, int number);
    CString m_strPanelPinLabel;        // the input OK chose
    CString m_strPanelOldSource;       // what fed it before ("" none)

    // ---- The block picture of program editing (view/panel/blockpages) ----
    // The shown block in cells 0-63: frame, sources of its inputs, name,
    // symbol and the block it feeds (the browse stack's top).
    void BuildBlockProgramPage(CItemBase* block);
    void BuildOperandProgramPage(CItemBase& block);
    void BuildFunctionProgramPage(CItemBase& block);
    void BuildCounterSources(CItemBase& block, int mode);

    // ---- The main menu and its small pages (view/panel/screens) ----
    // Rewrites the menu lines of the variant (run or stop mode); the cursor,
    // the first visible line and the menu state stay.
    void BuildMainMenu();
    // The main menu from its first line, or back at line L from a page.
    void OpenMainMenu();
    void ReturnToMainMenu(int line);
    // The menu lines' phrases, by line and first cell of the line.
    void WriteProgramEditLine(int line);
    void WriteParametersLine(int line);
    void WriteDataRegisterLine(int line);
    void WriteClearProgramLine(int line, int firstCell);
    void WriteWriteProgramLine(int line);
    void WriteReadProgramLine(int line);
    void WriteSetupLine(int line);
    void WriteClockLine(int line);
    void WriteAnalogLine(int line);
    void WritePasswordLine(int line, int firstCell);
    void WriteLanguageLine(int line);
    void WriteDisplayOptionLine(int line);
    void WriteChoiceLine1();
    void WriteChoiceLine2();
    void WriteOptionChoice1();
    void WriteOptionChoice2();
    // Escape: backs out of the page or edit level, or from the status
    // display opens the menu or the password page.
    void PanelEscapeKey();
    void EscapeOnStatusDisplay();
    void EscapeInMenu();
    void EscapeBlockParamPage();
    void EscapeProgramEditing();
    void RunStopAction();
    void ClearProgramAction();
    void WriteProgramAction();
    void ReadProgramAction();
    // The password page: the password masked, or the digits being typed.
    void ShowPasswordPage();
    void ConfirmPasswordEdit();
    void ShowLanguagePage();
    void ConfirmLanguage();
    void ShowDisplayOptionPage();
    void ConfirmDisplayOption();
    // The one-second notice of a menu line the password protects, over
    // cells 0 to blankedCells - 1 and written at the line; its end by timer
    // 8 or by any key.
    void ShowPasswordNotice(int blankedCells, int line);
    void OnPanelNoticeTimer();
    void EndPasswordNotice();
    // The menu from its first line, as a run's start or end or a program
    // read leaves it.
    void ResetPanelMenu();
    // Other commands leave a selected field (edit state 1 or 2) first.
    void LeavePanelField();
    int m_nPanelNoticeTicks = 0;       // ticks of timer 8 while the notice shows
    int m_bClockShortcut = 0;          // the clock page was opened from the status display
    int m_bPanelDisplayOption = 0;     // choice of the two-choice page (1 the first)

    // ---- Select, Left and Right (view/panel/keys) ----
    // Select starts value editing on the page shown, selects a block field
    // or a data register and steps a selected field's source form.
    void PanelKeySelect();
    void SelectWhileValueEditing();
    bool SelectInMenu();
    bool SelectOnBlockParamPage();
    void SelectOnDataRegisterPage();
    void SelectOnClockPages(bool runMode);
    // The edit digits of the clock (from the relay clock), the summer-time
    // page, the setup page shown and the analog channel pair shown.
    void LoadClockEditDigits();
    void EnterSummerTimeEdit();
    void LoadSummerRuleDigits(int mode);
    void LoadSetupEditDigits();
    void LoadAnalogEditDigits();
    // Left and Right: `right` 1 for Right, 0 for Left; false when the key
    // ends without a repaint.
    void PanelKeyLeft();
    void PanelKeyRight();
    bool MovePanelKey(int right);
    bool MoveInCursorMode(int right);
    void MoveInMenu(int right);
    void MoveInProgramEditing(int right);
    void DescendToInputSource();
    void AscendToFedBlock();
    bool MoveOnBlockParamPage(int right);
    // The parameter list's next block (or the one before), wrapping at
    // either end, becomes the panel block.
    void StepParamBlockList(int forward);
    void MoveParamFieldCursor(int right);
    void MoveOnDataRegisterPage(int right);
    // The operand family or number the glyph of the cell shows, into
    // m_nPanelInputKind, m_nPanelOutputKind or m_nPanelOperandNumber.
    void ReadOperandAtCursor(int glyph, int cell);
    // The cursor within the value field of the HMI message shown.
    void MoveHmiFieldCursor(bool toRight);
    int m_nPanelInputKind = 8;         // program editing: the source family under the cursor (8 none)
    int m_nPanelOutputKind = 0;        // program editing: the kind of output block shown
    int m_nPanelOperandNumber = 1;     // program editing: its operand number
    CString m_strPanelSource;          // the source of the input Left last looked at
    std::vector<int> m_anParamBlocks;  // indexes into the diagram's blocks of those with parameter pages
    int m_nParamBlockPos = 0;          // the entry of m_anParamBlocks shown
    // ---- Up and Down (view/panel/keys) ----
    // Keys 4 and 5: one decision tree over the display mode, the menu state
    // and the edit state; Up moves towards the top of a page and raises
    // values, Down the reverse. `up` is 1 for Up, 0 for Down; the steps
    // return false when the key is ignored (no repaint).
    void PanelKeyUp();
    void PanelKeyDown();
    bool StepPanelKey(int up);
    bool StepOnStatusDisplay(int up);
    void StepStatusPage(int up);
    void StepHmiMessage(int up);
    void StepHmiFieldCursor(int up);
    bool StepInMenu(int up);
    bool StepMainMenu(int up);
    void StepChoicePage(int up);
    bool StepLanguagePage(int up, int lastLine);
    bool StepPasswordPage(int up);
    void StepDataRegisterList(int up);
    void StepDataRegisterCursor(int up);
    void StepDataRegisterValue(int up);
    // The sign cell and five digit cells from `signCell` step as the list's
    // registers do (`column` 0 the sign, 1-5 the digits).
    void StepRegisterDigits(int signCell, int column, int up);
    bool StepClockPages(int up);
    void StepClockField(int up);
    void StepSummerTimeField(int up);
    void StepSetupPage(int up);
    bool StepAnalogPage(int up);
    void StepAnalogGroup(int up);
    void StepHmiFieldValue(int up);
    // The operand at the cursor (family letters, two hex digits, or a block
    // reference "B" and three digits) steps its number; always 0.
    int StepOperandAtCursor(int up);
    // `field`: a sign cell and five digit cells; cell `index` steps within
    // the field's range (by the AR page when one shows).
    void StepFieldDigit(int* field, int index, int up, int isSigned);
    void FieldDigitRange(int firstCell, int isSigned, int& low, int& high);
    // The weekday (0-6) of the short word in the two cells, 0 for none.
    int WeekdayFromGlyphs(int cell, int cell2);
    // Block parameters (menu state 2): the block list in cursor mode, the
    // cursor between the page's fields, the value under it.
    bool StepBlockParamPage(int up);
    void MoveParamCursor(int up);
    void SettleParamCursor(int up);
    bool StepParamValue(int up);
    bool StepPwmValue(int up);
    void StepShiftValue(int up);
    void StepClockBlockValue(int up);
    void StepArithmeticValue(int up);
    void StepTwoPageValue(int up);
    void StepModbusValue(int up);
    // The data link's direction, count, operand kind and first numbers, the
    // page shown again with the pending value.
    void StepDataLinkValue(CLink& link, int up);
    void FlipParamPage(int cell);
    // The selected model's count of an input family (0 I, 1 X, 2 Q, 3 Y,
    // 4 M, 5 N, -1 analog inputs) or, with outputKinds set, of an output
    // kind (Q, Y, M, N, H, L, P, S); -1 for any other.
    int GetOperandCount(int outputKinds, int family);
    // The element name of an output kind and number ("Q01"; "B" and three
    // hex digits for a prefix that begins with 'B').
    CString MakeOutputName(int kind, int number);
    // A block re-made on the panel takes the old block's name and position;
    // the panel pins become its own and its inputs keep the sources the old
    // block's inputs of the same label had.
    void TakeOverBlockIdentity(CItemBase* block, const CItemBase* old);
    // ---- The OK key (view/panel/keys/OkKey.cpp, view/panel/screens) ----
    // OK: on the status display the clock shortcut, the shortcut's clock
    // write or the password prompt's check; in the main menu the line's page
    // or its password notice; inside a page the page's confirmation.
    void PanelKeyOk();
    void OpenClockShortcut();
    void CheckPromptPassword();
    void OpenMainMenuLine();
    void ConfirmPanelPage();
    // The password notice of main-menu line L instead of its page.
    void RefuseLockedLine(int line);
    // The clock being edited into the relay clock's values, the day kept
    // within the month.
    void TakeEditedClock();
    // OK on the clock page and on the summer-time page.
    void ConfirmClockEdit();
    void ConfirmSummerTimeEdit();
    // The relay's system and analog settings, read before their pages open;
    // a failed read or a reply with a bad field keeps what the program had.
    void ReadPanelSystemSettings();
    void ReadPanelAnalogSettings();
    // The pages main-menu lines 1, 3, 2, 4 and 0 open.
    int OpenParameterList();
    void ShowDataRegisterPage();
    void ShowRunStopPage();
    void ShowClearProgramPage();
    void EnterProgramEditing();
};
