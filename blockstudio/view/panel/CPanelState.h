#pragma once
// The state of the emulated front panel, one int slot per item in the
// layout the panel's pages share: the LCD page buffer first, then the
// display modes, the HMI screen's cell flags, the date and time being
// edited, the edit digits and the analog settings. Named accessors reach
// the slots the HMI screens use.
class CPanelState {
public:
    static constexpr int kSlots = 4778;
    static constexpr int kVisibleCells = 64;

    CPanelState();

    int* Slots() { return m_anPanel; }
    // Cell c of the LCD page buffer; the HMI screens use cells 0-63.
    int& LcdCell(int c) { return m_anPanel[c]; }
    int& LcdCursor() { return m_anPanel[kCursorSlot]; }
    int& HmiValueEditing() { return m_anPanel[kHmiValueEditingSlot]; }
    // Nonzero where a value the panel's keys may edit starts, visible cell c.
    int& HmiCellFlag(int c) { return m_anPanel[kHmiCellFlagSlot + c]; }
    // The clock values kept for editing: 0 weekday, 1 hour, 2 minute, 3 month,
    // 4 year, 5 day of the first time; 6-11 the same of the second time
    // (weekday, hour, minute, year, month, day).
    int& HmiEditRegister(int k) { return m_anPanel[kHmiEditRegisterSlot + k]; }
    // The digit being edited in visible cell c.
    int& HmiEditDigit(int c) { return m_anPanel[kHmiEditDigitSlot + c]; }
    // Gain and offset of analog input n (1-8) as the panel shows its value.
    int& AnalogGain(int n) { return m_anPanel[kAnalogGainSlot + n - 1]; }
    int& AnalogOffset(int n) { return m_anPanel[kAnalogOffsetSlot + n - 1]; }
    // 1 while the diagram runs on the PC or on a monitored relay.
    int& RunMode() { return m_anPanel[kRunModeSlot]; }
    // The user steps through the HMI messages with Up and Down.
    int& HmiBrowsing() { return m_anPanel[kHmiBrowsingSlot]; }
    // No HMI message shown or counted active, no field cursor or edit.
    void ClearHmiDisplay();

    int m_nCursorSavedGlyph = 0;   // the cursor cell's glyph while the blinking cursor is off

    // ---- What the panel shows and which keys are held (the view's run modes read them) ----
    int m_nDisplayState = 1;       // 1 the status screen, 2 a menu
    int m_nDisplayPage = 0;        // page of the status screen
    int m_bDisplayFlag = 0;        // the panel has drawn its picture
    int m_bOnline = 0;             // the panel mirrors a monitored relay
    int m_anKeyHeld[8] = {};       // panel keys 0-7 held down; keys 4-7 act as Z01-Z04

private:
    static constexpr int kCursorSlot = 4534;
    static constexpr int kHmiDisplaySlot = 4546;
    static constexpr int kHmiCursorShownSlot = 4547;
    static constexpr int kHmiValueEditingSlot = 4548;
    static constexpr int kActiveHmiCountSlot = 4631;
    static constexpr int kRunModeSlot = 4696;
    static constexpr int kHmiBrowsingSlot = 4777;
    static constexpr int kHmiCellFlagSlot = 4554;
    static constexpr int kHmiEditRegisterSlot = 4619;
    static constexpr int kHmiEditDigitSlot = 4632;
    static constexpr int kAnalogGainSlot = 4708;
    static constexpr int kAnalogOffsetSlot = 4716;

    int m_anPanel[kSlots] = {};
};
