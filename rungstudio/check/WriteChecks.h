#pragma once
// The checks a program passes before it is written into a relay: features
// an old firmware text cannot run, elements in use without parameters or in
// a mode the firmware lacks, the operands and rows a relay of older
// firmware (compact capacity) can hold. Each gives a verdict the view shows;
// none shows anything itself.
#include "core/CString.h"
#include "core/Types.h"

class CLadderGrid;

enum : UINT {
    IDS_WRITE_TOO_MANY_ROWS = 61545,     // the paste refusal's text: holds "300" and a "\r\n"
    IDS_OPERAND_TIMERS = 61562,
    IDS_OPERAND_COUNTERS = 61563,
    IDS_ELEMENT_NO_PARAMETERS = 61629,   // letter, number
    IDS_OPERAND_OUT_OF_RANGE = 61670,    // the operand's text
    IDS_PARAMETER_OUT_OF_RANGE = 61671,  // the element family's text
    IDS_FIRMWARE_NO_CLOCK_MODE = 61691,
    IDS_FIRMWARE_NO_KEYS = 61692,
    IDS_FIRMWARE_NO_REFERENCES = 61693,
    IDS_ELEMENT_MODE_TOO_NEW = 61736,    // family letters, number, mode
};

// Bits of CheckFirmwareFeatures.
enum : int {
    kFeatureReferences = 0x01,  // parameters that name live values
    kFeatureKeys = 0x02,        // the Z keys
    kFeatureClockMode = 0x04,   // a real-time clock in mode 4
};

struct WriteCheckVerdict {
    UINT nMessageId = 0;        // 0: passed
    CString strArgument;        // the one text argument, where there is one
    CString strMessage;         // the message as the user reads it
    BOOL Passed() const { return nMessageId == 0; }
};

// The features a relay whose firmware text (the "MR" version, "1.7") reads
// as the given number cannot run: kFeature bits, 0 when it runs them all.
int CheckFirmwareFeatures(const CLadderGrid& grid, double firmwareText);

// Elements in use whose mode the linked relay's firmware lacks, or, not
// linked or with firmware text 2 or below, timers, comparators and clocks in
// use still without their mode.
WriteCheckVerdict CheckElementParameters(const CLadderGrid& grid, BOOL linked, float firmware, double firmwareText);

// Whether the 4-cell program fits a relay of older firmware: nFits 1 when it
// does. The first operand or parameter out of that relay's range gives the
// verdict (nFits 0); a row from 200 on in use gives nFits 0 with no verdict
// and lets the check go on.
struct OperandRangeResult {
    int nFits = 1;
    WriteCheckVerdict verdict;
};
OperandRangeResult CheckOperandRanges(const CLadderGrid& grid);

// Whether every display line from line 200 to the last is empty (a comment
// line never is); the text that says so when not.
BOOL FitsOlderRowLimit(const CLadderGrid& grid);
CString OlderRowLimitText();
