#pragma once
// Marks the block pages write that are no character of a text. The two
// labels of a twin timer's times and the data link's direction share their
// pictures with device characters (the pulse edges of codes 19 to 22, the
// pointed braces of codes 123 and 125), drawn so that both read right.
namespace BlockPageMark {
enum : int {
    OffTimeTail = 266,    // the low level and the rise ending the off time
    OnTimeTail = 267,     // the high level and the fall ending the on time
    OffTimeLead = 268,    // the fall that starts the off time
    OnTimeLead = 269,     // the rise that starts the on time
    Slash = 294,          // '/' of "I/O"
    Range = 480,          // between the first and the last operand of a run
    LinkToLocal = 507,    // '{': the link words go to the local operands
    LinkToWords = 509,    // '}': the local operands go to the link words
};
} // namespace BlockPageMark
