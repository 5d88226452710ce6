#pragma once
// The ladder editor's numbering of operand families: element kind codes (the
// grid tools, the element dialog pages, the comment lookups) and the register
// classes that name parameter operands in register fields and addresses.

enum ElementKind : int {
    kKindNone = 0,
    kKindInput = 1,            // I
    kKindExtInput = 2,         // X
    kKindPanelKey = 3,         // Z
    kKindOutput = 4,           // Q
    kKindExtOutput = 5,        // Y
    kKindMarker = 6,           // M
    kKindTimer = 7,            // T
    kKindCounter = 8,          // C
    kKindClock = 9,            // R
    kKindCompare = 10,         // G
    kKindHmi = 12,             // H
    kKindPwm = 13,             // P
    kKindDataLink = 14,        // L
    kKindAddSub = 20,          // AS
    kKindMulDiv = 21,          // MD
    kKindPid = 22,             // PI
    kKindMux = 23,             // MX
    kKindRamp = 24,            // AR
    kKindMarker2 = 26,         // N
    kKindScaledAnalog = 27,    // V
    kKindAnalogIn = 28,        // A
    kKindAnalogTemp = 29,      // AT
    kKindAnalogOut = 30,       // AQ
    kKindDataReg = 31,         // DR
    kKindShift = 32,           // S
    kKindModbus = 34,          // MU
};

enum RegisterClass : int {
    kRegScaledAnalog = 2,      // V
    kRegAnalogIn = 3,          // A
    kRegTimer = 4,             // T
    kRegCounter = 5,           // C
    kRegAnalogTemp = 6,        // AT
    kRegAnalogOut = 7,         // AQ
    kRegDataReg = 8,           // DR
    kRegAddSub = 9,            // AS
    kRegMulDiv = 10,           // MD
    kRegPid = 11,              // PI
    kRegMux = 12,              // MX
    kRegRamp = 13,             // AR
};

// Forms of a three-byte operand field of a parameter record.
enum OperandFieldForm : int {
    kProgramCodeForm = 1,
    kRegisterForm = 2,
};

// The element kind of a coil cell, from its first character c0 and its kind
// letter c1 (which picks the two-letter kinds AR, DR and AS by c0); -1 for a
// letter that names no element.
int ElementKindFromName(char c0, char c1);
