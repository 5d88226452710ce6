#pragma once
// The state of the emulated front panel, one int slot per item in the
// layout the panel's pages share: the LCD page buffer first, then the
// display modes, the analog digits, the HMI screen's cell flags, the date
// and time being edited and the edit digits. Each item has a named
// accessor.
//
// Some slot ranges of that layout are not kept here, so that one value has
// one store: the I/O, marker and Z key states are the view's live tables
// (m_anInputState ... m_anZState), the setup values m_nPanelSetup and the
// analog settings the program's Set Analog values (m_nAnalogGain,
// m_nAnalogOffset, m_nAnalogSign); the key image points and the analog cell
// and button rectangles belong to CPanelLayout.
class CPanelState {
public:
    static constexpr int kSlots = 4778;
    static constexpr int kVisibleCells = 64;
    static constexpr int kLineCells = 16;
    static constexpr int kBufferCells = 4000;   // 250 lines of 16 cells
    static constexpr int kAnalogChannels = 4;
    static constexpr int kAnalogDigits = 4;
    static constexpr int kTemperatures = 4;

    CPanelState();

    int* Slots() { return m_anPanel; }
    // Cell c of the LCD page buffer: cell 16L + c is column c of line L.
    int& LcdCell(int c) { return m_anPanel[c]; }
    int LcdCell(int c) const { return m_anPanel[c]; }
    // 1 the status or HMI display, 2 a menu.
    int& DisplayMode() { return m_anPanel[4000]; }
    int DisplayMode() const { return m_anPanel[4000]; }
    // The status page the status display shows (0-9).
    int& StatusPage() { return m_anPanel[4001]; }
    int StatusPage() const { return m_anPanel[4001]; }
    // 0 the main menu, otherwise the main-menu line + 1.
    int& MenuState() { return m_anPanel[4002]; }
    // Toggled by the blink timer: the cursor, the LED and the clock colon.
    int& BlinkPhase() { return m_anPanel[4003]; }
    // The key under the mouse pointer (0-7), -1 none.
    int& PointedKey() { return m_anPanel[4004]; }
    // 1 while the left button is held over a key: its pressed image shows.
    int& KeyShownPressed() { return m_anPanel[4005]; }
    // The password page was opened from the status display by Escape.
    int& StatusPasswordPage() { return m_anPanel[4274]; }
    // The glyph of digit d of analog channel g's value (g 0-3, d 0-3).
    int& AnalogDigitGlyph(int g, int d) { return m_anPanel[4387 + kAnalogDigits * g + d]; }
    // The analog button held down (3g + b), -1 none.
    int& HeldAnalogButton() { return m_anPanel[4403]; }
    // Step of channel g's buttons: 0 units, 2 tenths, 3 hundredths.
    int& AnalogStepMode(int g) { return m_anPanel[4404 + g]; }
    // Temperature k (0-3) in degrees Celsius, kept in its slot's bits.
    float TemperatureCelsius(int k) const;
    void SetTemperatureCelsius(int k, float degrees);
    // Temperature k in tenths of a degree Celsius.
    int& TemperatureTenths(int k) { return m_anPanel[4428 + k]; }
    // Analog output k (0-3) in steps of 0.01 V or 0.04 mA.
    int& AnalogOutputValue(int k) { return m_anPanel[4436 + k]; }
    // The cursor: a cell of the LCD page buffer.
    int& LcdCursor() { return m_anPanel[4534]; }
    int& MainMenuFirstLine() { return m_anPanel[4535]; }
    int& LanguageFirstLine() { return m_anPanel[4536]; }
    // The marker (M or N) named by the HMI field at the cursor.
    int& HmiMarkerValue() { return m_anPanel[4545]; }
    int& HmiDisplay() { return m_anPanel[4546]; }
    int& HmiCursorShown() { return m_anPanel[4547]; }
    int& HmiValueEditing() { return m_anPanel[4548]; }
    // Nonzero where a value the panel's keys may edit starts, visible cell c.
    int& HmiCellFlag(int c) { return m_anPanel[4554 + c]; }
    // The HMI message shown: 1-31; 32-40 stand for status pages.
    int& HmiMessageNumber() { return m_anPanel[4618]; }
    int HmiMessageNumber() const { return m_anPanel[4618]; }
    // The clock values kept for editing: 0 weekday, 1 hour, 2 minute, 3 month,
    // 4 year, 5 day of the first time; 6-11 the same of the second time
    // (weekday, hour, minute, year, month, day).
    int& HmiEditRegister(int k) { return m_anPanel[4619 + k]; }
    int& ActiveHmiCount() { return m_anPanel[4631]; }
    // The digit being edited in LCD cell c (0-63); cells 4-7 hold the
    // password digits, cell 16 the rule mode of the second clock page.
    int& HmiEditDigit(int c) { return m_anPanel[4632 + c]; }
    // 1 while the diagram runs on the PC or on a monitored relay.
    int& RunMode() { return m_anPanel[4696]; }
    // The sub-page selection of the analog setting pages (k 0-2).
    int& AnalogSetupPage(int k) { return m_anPanel[4732 + k]; }
    // The user steps through the HMI messages with Up and Down.
    int& HmiBrowsing() { return m_anPanel[4777]; }
    int HmiBrowsing() const { return m_anPanel[4777]; }
    // No HMI message shown or counted active, no field cursor or edit.
    void ClearHmiDisplay();

    int m_nCursorSavedGlyph = 0;   // the cursor cell's glyph while the blinking cursor is off
    int m_bOnline = 0;             // the panel mirrors a monitored relay

private:
    int m_anPanel[kSlots] = {};
};
