#pragma once
// What the poll cycles of both firmware generations share: their exchanges,
// the numbers and bits in the replies, the operand families' state reads,
// the block loop that takes the states, and the panel's state tables. Each
// step that exchanges frames returns false when an exchange failed (the
// transaction has already reported it), and the cycle then ends.
#include "view/CTamblePCView.h"

#include "core/Types.h"

#include <algorithm>

class CCounter;
class CItemBase;
class CTimer;
class CString;

namespace MonitorCycle {

constexpr int kReplyBufferSize = 256;

// One exchange of a request of fixed letters under the command index, into
// a zeroed reply: the transaction's result (3, 1, 11 or 0).
int Exchange(const CString& letters, int commandIndex, BYTE* reply);

// The decimal number in reply bytes first..last: leading blanks skipped, an
// optional sign, then digits up to the first other character; 0 when none.
int TextNumber(const BYTE* reply, int first, int last);

// A reply of the command index carries data from byte 7 to the byte before
// its checksum: how many characters that is.
int DataLength(int commandIndex);

// Each hexadecimal digit of the count characters gives four entries of the
// block state table, its least significant bit first; other characters give
// none. Entries past the table are dropped.
void DecodeBlockStates(const BYTE* digits, int count, int* table, int tableSize);

// The "MR" exchange into the reply; false when it failed.
bool ReadRunMode(BYTE* reply);
// The relay answered that it is stopped: monitoring ends through the main
// window; with commError the link's view is told first, so leaving sends no
// "ST".
bool IsStopped(const BYTE* modeReply);
void EndMonitoring(bool commError);

// Reads of the bit families, in this order: I, Q, M, N, H, X, Z (only above
// firmware text 1.65, else read as off), Y, L (with data links), S (with
// shift registers). The command indexes of M, N and H differ between the
// generations.
bool ReadFamilies(CTamblePCView& view, int markerIndex, int hmiIndex);
// Keeps the reply of the family's read; the operands its data covers.
void KeepFamilyReply(CTamblePCView& view, int family, const BYTE* reply, int commandIndex);
// The pulse outputs' state read ("CRPFF") into the P buffer.
bool ReadPulseStates(CTamblePCView& view, int commandIndex);

// The state of operand n of the family from its kept reply, or the given
// value when the reply's data does not reach it.
int FamilyState(const CTamblePCView& view, int family, int n, int unchanged);
// The bit-type blocks take their family's state, the constants their
// level, function blocks their entry of the block state table; the pulse
// outputs are left to the caller.
void TakeBlockState(CTamblePCView& view, CItemBase& block, const int* blockTable, int tableSize);
// The panel's state tables from the kept replies; M and N up to markers.
void FillPanelTables(CTamblePCView& view, int markers);

// "BRG01": the eight analog inputs in volts; a reply that failed its check
// leaves them as they were.
bool ReadAnalogInputs(CTamblePCView& view);
// An analog input or V block takes its channel's value.
void TakeAnalogValue(CTamblePCView& view, CItemBase& block);

// Calls act(block) for every block of the diagram, in list order.
template <class Act>
void ForEachBlock(CTamblePCView& view, Act act);

// A timer or counter read: a failure ends the cycle, an unchecked reply
// skips the block.
enum class Poll { Ended, Skipped, Read };
Poll PollResult(int result);

// Where a generation reads timer and counter values: the requests by
// register number, their command indexes, and the byte its values start
// at. A timer's value follows one byte after it; a counter's reply holds
// its count there, or in the gate-time layout the gate's hundredths (four
// digits) and then the count (six), and the short layout's ETX lies eight
// bytes after it.
struct ValueReads {
    CString (*timerRequest)(int number);
    CString (*counterRequest)(int number);
    int timerIndex;
    int secondTimerIndex;
    int counterIndex;
    int gateCounterIndex;
    int valuesAt;
};
// The elapsed times of the timer (both of a two-time timer, or neither).
Poll PollTimer(CTimer& timer, const ValueReads& reads);
// The counter's count, and the gate's elapsed time in the gate-time mode.
Poll PollCounter(CCounter& counter, const ValueReads& reads);

// A time in the unit: 0 hundredths, 1 tenths, any other whole units.
float ScaleByUnit(int value, int unit);

} // namespace MonitorCycle

template <class Act>
void MonitorCycle::ForEachBlock(CTamblePCView& view, Act act)
{
    const int count = std::min(view.m_Items.m_nCount, int(view.m_Items.m_items.size()));
    for (int i = 0; i < count; ++i)
        act(*view.m_Items.m_items[size_t(i)]);
}
