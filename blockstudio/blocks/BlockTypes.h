#pragma once
// The type codes of the diagram's blocks, as program files and the relay's
// block records carry them, and the codes of the tools that share their
// numbering (the comment, Connect and Cutter tools).

namespace BlockType {
enum : int {
    None = 0,
    CommentTool = 1,      // the comment tool; no block has this code
    Input = 2,            // I
    AnalogInput = 3,      // Ai
    HighSpeedInput = 4,   // HS-I, the 1 kHz input
    Output = 5,           // Q
    XInput = 6,           // X
    YOutput = 7,          // Y
    Marker = 8,           // M
    NMarker = 9,          // N
    Hmi = 10,             // H, HMI/TEXT screen
    Pwm = 11,             // P
    Shift = 12,           // S
    DataLink = 13,        // L
    High = 14,
    Low = 15,
    Pulse = 16,
    RSTrigger = 17,
    RisingEdge = 18,      // "D"
    FallingEdge = 19,     // "d"
    Timer = 20,
    Counter = 21,
    Rtc = 22,
    AnalogCompare = 23,
    And = 24,
    AndEdge = 25,
    Nand = 26,
    NandEdge = 27,
    Or = 28,
    Nor = 29,
    Xor = 30,
    Not = 31,
    ZInput = 32,          // Z, a front key
    VInput = 33,          // V
    ConnectTool = 35,     // the Connect tool
    SplitPoint = 36,      // a split point; also the Cutter tool, which makes them
    CutterTool = 36,
    AtInput = 37,         // AT
    AqOutput = 38,        // AQ
    DataRegister = 39,    // DR
    AddSubtract = 50,     // AS
    MulDiv = 51,          // MD
    Pid = 52,             // PID
    Multiplexer = 53,     // MX
    Ramp = 54,            // AR
    Modbus = 57,          // MU
    TruthTable = 58,      // BL
};
} // namespace BlockType
