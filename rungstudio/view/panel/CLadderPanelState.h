#pragma once
// The emulated relay panel's state, held by the ladder view: the LCD
// buffers, the panel's modes and pages, the HMI message display, the keys
// and the panel's geometry, and the simulated inputs it sets. The panel's
// routines (behind CLadderPanel) read and write it; the grid's painting,
// keys and commands read it. A new view and File New start from the values
// given here.
#include "core/Types.h"

#include <deque>

class CLadderPanelState {
public:
    static constexpr int kLcdCells = 5000;
    static constexpr int kPanelKeys = 8;
    static constexpr int kAnalogInputs = 4;

    // Puts every member back to its starting value.
    void ResetPanelState() { *this = CLadderPanelState(); }

    // LCD buffers: cells 0 to 4999, then a shadow copy while a notice shows.
    int m_anLcdGlyph[2 * kLcdCells] = {};
    int m_nLcdCursor = 0;
    int m_nCursorGlyph = 0;
    int m_nLcdTopLine = 0;
    int m_nLcdTopLine2 = 0;
    int m_nParamTopLine = 0;
    int m_bLcdShadow = 0;

    // Modes and pages.
    int m_nPanelMode = 1;        // 1 run display, 2 the relay's menus
    int m_nStatusPage = 0;
    // Bit n set: the Up and Down keys pass status page n (page 0 is always
    // shown).
    int m_nStatusPageMask = 0;
    int m_nPanelPage = 0;
    int m_nPanelEdit = -1;
    int m_bPanelShift = 0;
    int m_bRunMenu = 0;
    int m_bNoticeShown = 0;
    int m_nNoticeTicks = 0;
    int m_bPasswordPrompt = 0;
    int m_bPasswordFromStatus = 0;
    // The four glyphs of a coil the editor refused as a duplicate, put back
    // once its notice goes.
    int m_anDupCoil[4] = {};

    // HMI message display.
    int m_nHmiScreen = 0;
    int m_bHmiShown = 0;
    int m_bHmiCursor = 0;
    int m_bHmiValueEdit = 0;
    int m_nActiveHmiCount = 0;
    int m_nHmiHighest = 0;
    int m_nHmiLowest = 0;
    int m_nHmiHighestPlain = 0;
    // An HMI field being edited: the ON (1) or OFF (0) a bit field shows,
    // and a clock element's second week day, its off time and off date.
    int m_nHmiMarkerValue = 0;
    int m_nEditWeekday2 = 0;
    int m_nEditOffHour = 0;
    int m_nEditOffMinute = 0;
    int m_nEditOffMonth = 1;
    int m_nEditOffDay = 1;
    // Keys Up and Down: Up or Down stepped the HMI screens while more than
    // one was active.
    int m_bHmiBrowsed = 0;

    // Keys, pointer and geometry (filled by the panel's layout).
    int m_bKeyHeld = 0;
    int m_nHotKey = -1;
    POINT m_aptKeyImage[kPanelKeys] = {};
    POINT m_aptKeyPoint[kPanelKeys] = {};
    std::deque<RECT> m_LcdCellRects;
    std::deque<RECT> m_InputRects;
    std::deque<RECT> m_OutputRects;
    std::deque<RECT> m_ExpInputRects;
    std::deque<RECT> m_ExpOutputRects;
    RECT m_arcAnalogDigits[16] = {};
    RECT m_arcAnalogSpin[12] = {};
    int m_nPressedSpin = -1;
    // Where the grid was scrolled to when the panel took its place.
    POINT m_ptGridScroll = {};
    int m_bBlinkPhase = 0;
    // The Select key picked a field of the element page shown (its Escape
    // key drops it).
    int m_bFieldSelect = 0;
    // The glyphs each analog read-out shows, four per input.
    int m_anAnalogGlyph[16] = {};

    // What the run display and the clock pages show and edit: status pages
    // 11 and 12 in mA and degrees Fahrenheit, the expansion groups the relay
    // reported at its last program read, one edit digit per cell of the page
    // shown, the clock and the summer-time mode being edited, the editable
    // value fields of the HMI screen shown (one flag per cell), and the LCD
    // program editor's row and element list page.
    int m_bAnalogAsCurrent = 0;
    int m_bTempFahrenheit = 0;
    int m_nRelayExpansion = 0;
    static constexpr int kEditDigits = 64;
    int m_anEditDigit[kEditDigits] = {};
    int m_nEditMonth = 1;
    int m_nEditDay = 1;
    int m_nEditWeekday = 0;
    int m_nEditHour = 0;
    int m_nEditMinute = 0;
    int m_nDstModeEdit = 0;
    int m_HmiFieldStart[kEditDigits] = {};
    int m_nEditorRow = 0;
    int m_bListPage = 0;

    // The relay's menu pages: the system page's sub-page (1 to 3), the
    // analog page's pair of inputs (0 A01-A02 to 3 A07-A08), a link being
    // edited in the LCD program editor, the option page's choice, and the
    // relay's SR 'U' value the system page shows (the other relay settings
    // it shows are the program's).
    int m_nSystemSubPage = 1;
    int m_nAnalogPair = 0;
    int m_bLinkEdit = 0;
    int m_bOptionFirst = 0;
    int m_nSrUValue = 0;
    // Which of the languages beyond the eighth the language page last chose
    // (the language number minus 9); it stays when another is chosen.
    int m_nLanguageListIndex = 0;
    // The clock page was opened from the status screen (OK with the second
    // function).
    int m_bClockFromStatus = 0;

    // Element pages: the page shown has a second page (the PI and AR
    // elements), which the drawing toggles in place of building the page
    // again; and the number of the operand last read back from the LCD.
    int m_bAltField = 0;
    int m_nParsedNumber = 0;
    // The element name cells the reset question keeps (Delete with the
    // second function on an element page).
    int m_anSavedCoil[4] = {};
    // The LCD program editor's element pages: the editor cell the page was
    // opened from, a paired timer's coil opened the page (Escape shows the
    // pair's second timer next), and Up or Down changed the page's mode
    // digit (OK writes the new mode's defaults and clears it).
    int m_nEditorCursor = 0;
    int m_bTimerFromCoil = 0;
    int m_bModeChanged = 0;
    // What the element pages keep to go back to: the 64 cells shown before
    // the kind choice, and the field cursor before a field edit.
    int m_anSavedPage[64] = {};
    int m_nSavedFieldCursor = 0;

    // Simulated inputs. The terminals' and key inputs' states are the run
    // state's (m_IState, m_XState, m_ZState, m_QState, m_YState).
    BYTE m_bCtrlLatch = 0;
    int m_bKeysAsInputs = 0;
    float m_afAnalogInput[kAnalogInputs] = {};
    int m_anAnalogStep[kAnalogInputs] = {};
    int m_abAnalogHigh[kAnalogInputs] = {};
};
