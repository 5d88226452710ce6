#pragma once
// The poll cycles of a monitored relay and the worker thread each runs on:
// the run state, the states of the blocks and operands, the blocks' current
// values and the parameters wires feed, written into the view's diagram and
// state tables for the window thread's monitor tick to show. The last state
// reply of every bit family and the PID and AR registers' outputs are kept
// here between cycles.
#include "view/monitor/CMyThread.h"
#include "view/monitor/MonitorCycleInputs.h"

#include "core/Types.h"

#include <memory>

class CTamblePCView;

class CMonitorPollCycle {
public:
    explicit CMonitorPollCycle(CTamblePCView& view) : m_View(view) {}
    CMonitorPollCycle(const CMonitorPollCycle&) = delete;
    CMonitorPollCycle& operator=(const CMonitorPollCycle&) = delete;

    // The worker of the last poll cycle runs (asked without waiting).
    BOOL IsMonitorWorkerRunning() const;
    // One poll cycle on a new worker; the caller has made sure none runs.
    void StartMonitorWorker();
    // Waits for a running worker to end, then lets it go.
    void StopMonitorWorker();
    // What a poll cycle reads of the settings the link's poll rewrites on
    // the user-interface thread, copied before each worker starts.
    void TakeMonitorCycleInputs();
    MonitorCycleInputs m_MonitorInputs;
    std::unique_ptr<CMyThread> m_pMonitorThread;   // worker of the last cycle

    // One poll cycle of a monitored relay with firmware above 2.5: run
    // state, block and operand states, then PollBlockStates and
    // PollBlockValues; the window thread's monitor tick shows them. Ends at
    // the first failed exchange, keeping what it wrote; a stopped relay
    // ends monitoring.
    void PollMonitorNew();
    // Current values: analog inputs, timers, counters, comparators and the
    // register blocks. FALSE when an exchange failed, which ends the cycle.
    BOOL PollBlockStates();
    // Block parameters that wired input pins feed; FALSE as above.
    BOOL PollBlockValues();
    // The same three for firmware 2.5 and lower, in the older layouts;
    // parameters no wire feeds come from the block's record in the relay.
    void PollMonitorOld();
    BOOL PollBlockStatesOld();
    BOOL PollBlockValuesOld();
    // Exactly width characters: the value in upper-case hexadecimal,
    // left-padded with '0', its last width digits when longer; no terminator.
    static void FormatHexField(int value, char* out, int width);
    // The bit families whose whole last state reply the cycles keep, in
    // the order of m_achMonitorReply.
    enum MonitorFamily : int {
        FAMILY_X, FAMILY_Y, FAMILY_Q, FAMILY_I, FAMILY_P, FAMILY_M,
        FAMILY_N, FAMILY_H, FAMILY_L, FAMILY_S, FAMILY_Z, MONITOR_FAMILY_COUNT
    };
    static constexpr int kMonitorReplySize = 256;
    static constexpr int kMonitorRegisters = 30;   // PID and AR registers
    // Operand k's state is byte 6 + k of its family's reply.
    BYTE m_achMonitorReply[MONITOR_FAMILY_COUNT][kMonitorReplySize] = {};
    // How many operands the data of each kept reply covers: later operands
    // would fall on its checksum and keep their states.
    int m_anMonitorReplyStates[MONITOR_FAMILY_COUNT] = {};
    int m_anPidValue[kMonitorRegisters] = {};   // outputs of PID registers 1-30
    int m_anArValue[kMonitorRegisters] = {};    // outputs of AR registers 1-30

private:
    CTamblePCView& m_View;
};
