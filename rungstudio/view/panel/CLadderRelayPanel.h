#pragma once
// The relay on the ladder view: where its picture, LCD cells, keys,
// terminals and analog controls lie, the LCD and the pressed key drawn,
// the power flow shown in the LCD program editor, and the mouse and the
// numeric pad worked on the picture. The pages the keys lead to come with
// the eight key handlers, which do nothing here.
#include "view/panel/CLadderPanel.h"

#include "panel/CPanelLayout.h"

#include "core/CRect.h"
#include "hmi/HmiElement.h"

#include <deque>

class CQM5LADDERView;

class CLadderRelayPanel : public CLadderPanelStandIn {
public:
    explicit CLadderRelayPanel(CQM5LADDERView& view) : m_view(view) {}

    void LayoutPanel(int redraw, int first, int second) override;
    void DrawPanel(CDC* dc) override;
    void DrawStateBitmap(CDC* dc) override;
    void BlinkLcdGlyphs() override;
    void PanelKeyFromKeyDown(UINT key, UINT repeat, UINT flags) override;
    void PanelKeyFromNumpad(UINT key, UINT repeat, UINT flags) override;
    void PanelMouseMove(UINT flags, CPoint point) override;
    void PanelLButtonDown(UINT flags, CPoint point) override;
    void PanelLButtonUp(UINT flags, CPoint point) override;

    // ---- The run display and the shared LCD writers ----------------------
    // The active HMI screen, or status page m_nStatusPage (0 to 13).
    void ShowStatusScreen() override;
    // The clock page (date, week day, time, firmware) and the summer-time
    // page.
    void ShowClockScreen();
    void ShowStartScreen();
    // The week day's two-glyph word into two cells: the key handlers' and
    // element pages' form, and the status, clock and HMI screens' form; a day
    // outside 0 to 6 writes nothing.
    void WriteLangGlyphPair(int day, int cellA, int cellB);
    void WriteLangGlyphPairAlt(int day, int cellA, int cellB);
    // The day (0 to 6) the two cells show in WriteLangGlyphPair's form; 0
    // when they show none.
    int LangGlyphPairCode(int cellA, int cellB) const;
    // The data register list's live values (menu page 5, while running).
    void PanelShowParamPage();
    // A PI (22) or AR (24) element's values on the LCD program editor's
    // element page, the half shown flipping at each call.
    void PanelRenderScreen(int kind) override;
    // The LCD program editor's row notice and its two questions.
    void ShowEditorRowLine();
    void ShowRowQuestion();
    void ShowClearQuestion();
    // Field steppers: the operand kind of an operand field, one digit of a
    // sign-and-five-digits field, the cursor off fixed cells, one digit of a
    // dd.dd value. StepTimeDigit is FALSE, changing nothing, when the line
    // shows an operand instead of a value.
    void CycleOperandPrefix(int cell, int count);
    void StepSignedDigit(int* cells, int pos, BOOL up, BOOL isSigned);
    void SkipFixedCells();
    BOOL StepTimeDigit(BOOL up);

    // ---- The relay's menu and setting pages (view/panel/menu) -------------
    // OK: the clock page from the status screen with the second function,
    // the typed password checked, a main-menu line opened (or refused while
    // the program has a password).
    void PanelKeyOk() override;
    // The main menu of the run or stop variant into lines 0 to 13.
    void RefreshLcdPage() override;
    // One menu entry's text from column 1 of the line (the program entry
    // from cell + 1; the clear and password entries from the column given).
    void WriteEntryProgram(int cell);
    void WriteEntryParameters(int line);
    void WriteEntryElementEdit(int line);
    void WriteEntryDataRegisters(int line);
    void WriteEntryClear(int line, int column);
    void WriteEntryWrite(int line);
    void WriteEntryClock(int line);
    void WriteEntryRead(int line);
    void WriteEntryPassword(int line, int column);
    void WriteEntrySystem(int line);
    void WriteEntryLanguage(int line);
    void WriteEntryAnalog(int line);
    void WriteLastMenuEntry(int line);
    void ShowRunStopPage();
    void WriteAcceptChoice();
    void WriteCancelChoice();
    // Draws the clear page only: the relay is cleared by the confirming
    // choice, never by drawing the page.
    void ShowClearPage();
    // The password page; a set password shows masked, its digits only while
    // the user types them.
    void ShowPasswordPage();
    void ShowSystemPage();
    void WriteSystemPageLabels();
    void ShowLanguagePage();
    void ShowAnalogPage();
    void WriteAnalogPageLabels();
    void ShowOptionPage();
    // Opens the LCD program editor: mode 0 from the menu (the row notice for
    // a second), 2 keeping the caller's cursor.
    void ShowLcdModeMessage(int mode) override;
    // The program's rows as the editor's cells.
    void ShowProgramEditorPage();
    // The Select key on a connector: adds or removes the vertical link there.
    void ToggleLcdLink();
    void WriteFixedLabel(int cell);
    // ---- Commits of the setting pages and the relay's parameter writes ----
    // The data register line under the cursor (the register list, or the
    // HMI screen's register field one column further right) into the
    // register's record; a number outside 1 to 240 changes nothing.
    void CommitDataRegister();
    // "PW": element n's setting ('T', 'C', 'G' or 'R') to the linked relay;
    // nothing goes out when no well-formed frame carries it.
    void SendParameterWrite(char kind, int n);
    // OK on the run/stop, clear, analog, password, language and option
    // pages, and on the system settings page and the clock pages, whose
    // values a linked relay gets too. Pages that end return to the menu.
    void CommitRunStop();
    void CommitClear();
    void CommitAnalog();
    void CommitPassword();
    void CommitLanguage();
    void CommitOption();
    void CommitSystemSettings();
    void CommitClock();
    void CommitDaylightSaving();
    // The menu's Write and Read lines: the view's commands, given a link.
    void PanelWrite();
    void PanelRead();
    // The system settings dialog set the station: the system page, when
    // shown, shows it.
    void StationChanged() override;

    // ---- Element parameter pages (view/panel/elements) ----------------------
    // The element's page drawn as a block: its settings, or its running
    // values while the program runs. A letter without a page, or a number
    // outside its kind's table, leaves the box alone and the cursor where
    // it was.
    void BuildBlockParamPage(char prefix, char kind, int number) override;
    // The same page with the element's settings, running or not: the
    // values a field edit changes.
    void BuildBlockSettingsPage(char prefix, char kind, int number);
    // The element's labelled page in the LCD's first four lines: its name,
    // one label and value a row. PI, AR and MX show their two pages in turn,
    // one a call; H, L, P and other letters, and a number outside the kind's
    // table, leave the page blank and the cursor where it was.
    void BuildBlockEditPage(char prefix, char kind, int number);
    // Main-menu line 1: the parameter list on the first timer; line 2: the
    // labelled page of the first timer; line 4: every data register with its
    // value.
    void OpenParamListPage() override;
    void OpenParamEditPage() override;
    void ShowDataRegisterList() override;
    // The value cells of the shown page with a newly chosen mode's defaults,
    // and the record's default bytes once the mode is confirmed (index 0
    // for element 1).
    void ShowModeTemplate(char kind, int mode);
    void ResetElementParams(char kind, int mode, int index);
    // Steppers under the cursor (up 1, down 0): the element number after
    // a name's letter, one digit of an operand number, a contact's letter.
    // They leave m_nCursorGlyph to the caller.
    void StepElementNumber(int up);
    void StepOperandDigit(int up);
    void CycleContactLetter(int up);
    // The program code of the operand shown from the cell: a value of 4
    // (dd.dd) or 6 digits, or an operand name; 0 for none. A T, C or
    // two-letter operand's number goes to m_nParsedNumber.
    int ParseLcdOperand(int first, int count);

    // ---- Keys Delete, Select and Escape (view/panel/keys) -------------------
    // Delete: on the LCD program editor the cell or vertical link under the
    // cursor, with the second function the row (asked first); on an element
    // page with the second function, the element's reset (asked first).
    void PanelKeyDelete() override;
    // Select: an edit begun or the field under the cursor changed in form
    // (contact, coil, link, element kind, operand source); on the setting
    // pages their digits loaded for typing.
    void PanelKeySelect() override;
    // Escape: one step back, an edit dropped; also the view's panel reset.
    void PanelEscapeKey() override;

    // ---- Keys Up and Down (view/panel/keys) ----------------------------------
    // One step up or down of what the cursor stands on: a status page, an HMI
    // screen, field or value, a menu line, a setting, or the LCD program
    // editor's line, letter, number, link or coil function.
    void PanelKeyUp() override;
    void PanelKeyDown() override;

    // ---- OK on the program editor and its element pages (view/panel/keys) --
    // Pages 1 to 3: with the second function a row inserted before the
    // cursor's (one undo step), the row deletion and the element reset
    // answered, the edited cell written into the rungs, a coil's element
    // page opened, the field under the cursor written into the element's
    // record.
    void ProgramPageOk();
    // After a timer field of the labelled page: the cursor, unless on the
    // name, steps along its row towards the value until it stands on one of
    // its characters.
    void StepCursorToValue();

    // ---- Keys Left and Right (view/panel/keys) ------------------------------
    // The unit of status pages 11 and 12, the run display's password digits
    // and HMI value field, and the cursor of the menu page shown; two places
    // of the LCD program editor commit the cell being left.
    void PanelKeyLeft() override;
    void PanelKeyRight() override;

    // ---- HMI messages (view/panel/hmi) -------------------------------------
    // Screen n, or the next active one from n in the direction (1 up, else
    // down), or the status page past the ends.
    void SelectHmiMessage(int n, int direction) override;
    // Screen n (1 to 31) with live values into the first 64 cells.
    void RenderHmiScreen(int n);
    // The digits of a live value by field kind (7 T, 8 C, 10 G, 27 and 28
    // analog input, 29 W, 30 O, 31 D); placeholders while the program does
    // not run and `placeholder` is 1.
    void FormatHmiDigits(int kind, int width, int placeholder, int* glyphs, float value) const;

    // ---- HMI field and clock editing (view/panel/hmi) ----------------------
    // Left (0) and Right (1) inside the value field under the cursor.
    void MoveHmiFieldCursor(int right);
    // Up (1) and Down (0) on the field being edited: ON and OFF, a clock's
    // week day, time or date, or the digit or operand under the cursor.
    void StepHmiFieldValue(int up);
    // Up (1) and Down (0) on the menu's clock page (the weekday follows the
    // date) and on the summer-time page's own rule.
    void StepDateTimeField(int up);
    void StepClockRuleField(int up);
    // The mouse's pick of a field (key 1 on the run display): the cells
    // where the shown screen's editable values start, the state of the
    // marker the field under the cursor shows, and the element's setting
    // shown in the field for editing.
    void MarkHmiValueFields();
    void FindHmiMarkerField();
    void StoreHmiFieldDigit();
    // The next operand kind the value field under the cursor takes.
    void ApplyHmiFieldEdit();
    // OK on the field being edited: the program's state or record takes
    // what it shows (forced on a monitored relay, written to a linked one),
    // and the screen shows the new values.
    void CommitHmiField();
    // Key 1 on the run display with a screen shown: the first field picked,
    // then its editing begun, then its operand kind changed.
    void PickHmiField();

    // The key 0 to 7 whose region holds the point, keys tested in order;
    // -1 for none.
    int PanelKeyHitTest(int x, int y) const;
    // The first rectangle of the list holding the point, -1 for none. The
    // expansion inputs (kind 1) count only as far as the fitted modules.
    int PanelTerminalHitTest(const std::deque<RECT>& list, int x, int y, int kind) const;
    // The relay key a numeric-pad key presses, -1 for any other key.
    static int KeyOfNumpad(UINT key);
    // The analog read-out's raw value, 0 to 4091, of a value in hundredths.
    static int AnalogRawValue(int hundredths);

    // ---- Keys Up and Down on element pages (view/panel/keys) ----------------
    // The element pages' share of Up (bUp) and Down: choosing the element
    // shown, moving between its fields, stepping the field under the cursor.
    // False when no element page branch takes the key.
    bool ElementPageKeyUpDown(bool bUp);

    const CPanelLayout& Layout() const { return m_Layout; }

private:
    // The status pages (StatusScreen.cpp).
    void WriteStatusPage(int page);
    void StatusInputsAndClock();
    void StatusExpansionAndDate();
    const int* FamilyStates(char letter) const;
    void StatusFamilyPage(char letter, int half);
    void StatusAnalogInputs(int first, bool current);
    void StatusTemperatures();
    void StatusAnalogOutputs();
    void PutAnalogOutputSetValue(int cell, int output);
    // The LCD program editor's values (EditorScreens.cpp).
    void PutElementValue(int* line, int live, int value, int form, bool pid, int index, const BYTE* record);
    void ShowAnswerLine();
    // The range of a value field StepSignedDigit steps (FieldSteppers.cpp).
    struct Range {
        int low;
        int high;
    };
    Range SignedFieldRange(BOOL isSigned) const;
    // The menu pages (view/panel/menu).
    void PutWord(int cell, int word);
    void ClearCells(int count);
    void PutSystemValues();
    void PutAnalogInput(int first, const BYTE* record);
    void PutAnalogEdits(int first);
    void PutProgramRow(int row);
    void CheckTypedPassword();
    void ShowMenuOnLine(int line);
    void PlaceCursor(int cell, int glyph);
    void OpenMenuLine();
    void RefuseLockedLine(int line);
    void OpenStopMenuLine(int line);
    void OpenRunMenuLine(int line);
    void OpenChoicePage(bool clear);
    void OpenDataRegisterList();
    void OpenClockPage();
    void OpenPasswordPage();
    void OpenLanguagePage(bool scrolled);
    // OK on pages 4 to 14: the page's commit.
    void CommitMenuPage();
    void TakeSystemEdits();
    void SendSystemSetting();
    void ReadSystemSettings();
    bool ReadAnalogSettings();
    // OK on the program editor and the element pages (view/panel/keys).
    void InsertEditorRow();
    void DeleteEditorRow();
    void OpenCoilElementPage();
    void OpenElementPageOf(int coil);
    void ResetSavedElement();
    void WriteEditedCell();
    void WriteContactCell(int c);
    void WriteConnectorLink(int c);
    bool WriteCoilCell(int c);
    void RefuseCoil(int group, const int* notice, int count);
    void WriteElementField();
    // HMI messages (view/panel/hmi).
    void SelectInactiveHmiScreen(int n);
    void ShowHmiScreen(int n);
    void ShowStatusOfScreen(int n);
    // One whole-line field on line `line` of screen n; the lines it covers.
    int RenderLiveRowField(int n, int line);
    void RenderBitValue(int d, char letter, int number);
    void RenderTimerValue(int d, int number, bool setting);
    void RenderCounterValue(int d, int number, int type, bool setting);
    void RenderClockValue(int d, int number);
    void RenderCompareValue(int d, int number, int type, bool setting);
    // The live values of a line's inline fields, each over its own cells.
    void RenderLiveInlineFields(int n, int line);
    void RenderLiveInlineField(const HmiElement& field);
    // The live values the fields show; -1 / 0 for a number outside its table.
    int LiveBit(char letter, int number) const;
    float AnalogOutputHundredths(int number) const;
    // The first cell of the LCD buffer the window shows, after the page's
    // blinking cells are set for the phase.
    int PrepareLcdWindow();
    void PrepareRunDisplay();
    void PrepareClockPage();
    void DrawLcdCells(CDC* dc, int start);
    bool PrepareCursorCell(int start);
    void UnderlineCell(CDC* dc, int cell);
    // Release of a key: a shown notice goes, else the key's handler runs.
    void ReleaseKey(int key);
    void RunKeyHandler(int key);
    void PressKeyInput(int key);
    void ReleaseKeyInputs(int key);
    // While simulating: the input terminal or analog button under the point.
    bool OverSimulatedInput(CPoint point) const;
    int AnalogButtonAt(CPoint point) const;
    void ToggleTerminals(CPoint point);
    void StepAnalogInput(int channel, int button);
    // The pointer onto the key's point, as the numeric pad presses it; the
    // key under it, -1 for none.
    int PointAtKey(int key);
    void ShowCursor(UINT id) const;
    // Keys Left and Right (view/panel/keys).
    void PressLeftOrRight(bool right);
    void MoveOnMenuPage(bool right);

    // Keys Up and Down (view/panel/keys). Each returns false where the key
    // leaves the picture as it was (no redraw).
    bool UpDownKey(bool up);
    bool RunDisplayUpDown(bool up);
    void StepStatusPage(bool up);
    bool StepPasswordDigit(bool up);
    bool StepHmiScreen(bool up);
    void MoveToHmiField(bool up);
    void StepHmiValue(bool up);
    void StepRegisterField(int name, bool up);
    bool MenuPageUpDown(bool up);
    bool MainMenuUpDown(bool up);
    bool ChoicePageUpDown(bool up);
    void RegisterListUpDown(bool up);
    bool ClockPageUpDown(bool up);
    bool LanguageListUpDown(bool up);
    void SystemPageUpDown(bool up);
    void StepSystemValue(bool up);
    bool AnalogPageUpDown(bool up);
    void StepAnalogValue(bool up);
    int LastAnalogPair() const;
    bool ProgramEditorUpDown(bool up);
    bool BrowseProgram(bool up);
    void ShowRowNotice();
    bool StepProgramCell(bool up);
    void ConfirmAndMove(bool up);
    bool StepContactLetter(bool up);
    void StepContactNumber(bool up, bool high);
    void ToggleConnectorLink(bool up);
    void StepCoilFunction(bool up);
    bool StepCoilKind(bool up);
    void StepCoilNumber(bool up, bool high);
    void MoveCursorTo(int cell);
    // The keys Select and Escape (view/panel/keys).
    void ShowRunDisplay();
    void OpenMainMenu(int line);
    void EscapeStatusScreen();
    void EscapeHmiScreen();
    void EscapeMenuPage();
    void EscapeProgramEditor();
    void LeaveElementPage();
    void RerenderTwoPageElement();
    void RebuildElementPageKeepingCursor(int nameCell);
    // The block-layout page of the element whose four name glyphs are given.
    void RebuildElementPage(const int* name);
    void StepOffFieldGap();
    // The buffer cell an element page of the block layout starts at.
    int ElementPageOrigin() const;
    void BuildBlockPage(char prefix, char kind, int number, bool live);
    void EscapeParamListPage();
    void LeaveListPage(int line);
    void EscapeEditPage();
    void RebuildEditPage();
    void SeekEditPageValue();
    void EscapeRegisterList();
    void EscapePasswordPage();
    void SelectOnMenuPage();
    void BeginCellEdit();
    void PutPlainCoil(int coil);
    void CycleEditedCell();
    void SelectWhileTyping();
    void SelectOnRegisterList();
    void BeginPasswordTyping();
    void BeginSystemTyping();
    void BeginClockTyping();
    void BeginAnalogTyping();
    // The summer-time rule's five values of the mode (1 to 3) into the
    // digits of the cells that show them.
    void LoadSummerRuleDigits(int mode);
    void SelectOnElementPage();
    // A field of a running element's page edited: the page shows the
    // element's settings in place of its running values.
    void BeginRunningFieldEdit(int origin);
    void StepBlockPageKind();
    void SelectOnEditPage();
    void StepEditPageKind();
    void CycleInputLetter(int cell);
    void CycleErrorMarker(int cell);
    bool CycleFieldSource(int cell, int width);
    void ChangeBlockField(int origin, int cell);
    void ChangeEditPageField(int cell);
    void PutTimerConstant(int cell, int base);
    void ChangePidField(int origin, int cell);
    void ChangeRampField(int origin, int cell);
    void SwitchModbusRegister(int cell);

    CQM5LADDERView& m_view;
    CPanelLayout m_Layout;
    // Where the numeric pad last put the pointer: the move the window
    // reports for it is no move of the user's, and leaves the key pressed.
    CPoint m_ptPointerSent;
    bool m_bPointerSent = false;
};
