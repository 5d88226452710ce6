#pragma once
// What a running ladder program holds besides its grid: the states of the
// operands, the outputs and working records of the function elements, the
// data register and analog values, and the scan that moves them. The
// simulation's timers drive the scan; the monitor poll writes the relay's
// states into the same members, so the grid, the panel and the tool windows
// show one set of states in both modes. The view holds it as a base beside
// its CLadderGrid part; the scan works on that grid and knows no window.
#include "grid/CLadderGrid.h"
#include "simulation/LadderElementStates.h"
#include "simulation/LadderRegisterValues.h"
#include "operands/OperandField.h"

#include <vector>

class CStatusBits;

// A stimulus rule whose outputs reached its levels in this scan: its action
// follows after `delay` milliseconds.
struct FiredStimulusRule {
    int nRule;
    int nDelay;
};

class CLadderRunState {
public:
    explicit CLadderRunState(CLadderGrid& grid);
    virtual ~CLadderRunState() = default;
    CLadderRunState(const CLadderRunState&) = delete;
    CLadderRunState& operator=(const CLadderRunState&) = delete;

    // ---- Entering and leaving (LadderRunLifetime.cpp) ----------------------
    // The states a start clears; markers M only with clearMarkers, N never.
    // Falling-edge cells start without state or power.
    void ClearForEntering(BOOL clearMarkers);
    // Every state back to 0 (the PWM's selected pair to -1, the shift's
    // position to 1), and the grid's cells to their idle states.
    void ResetAfterLeaving();

    // ---- One scan (LadderScan.cpp) ------------------------------------------
    // Keeps the outputs for the stimulus rules and moves M31 and M32.
    void BeginScan();
    // Steps from the cell states to the clock: states, power flow, coils,
    // the shift and analog outputs, the coils' states, the legend and the
    // highest-marker register again, the clock registers.
    void ScanProgram();
    // The rules that fire after this scan (outputs compared with BeginScan's).
    std::vector<FiredStimulusRule> FindFiredStimulusRules() const;
    // Ends the first scan after a start or stop.
    void EndFirstScan();
    // Timer advance: running timers of the program's T coils gain 0.4 s.
    void AdvanceTimers();
    // The action of stimulus rule n on the inputs, by the document's model
    // code; nothing when the rule no longer exists.
    void ApplyStimulusRule(int n, int modelCode);

    // ---- Cell states (LadderRowEvaluation.cpp) --------------------------------
    // Pass 1, before the power flow, refreshes every cell; the pass after
    // the coils refreshes the coil cells and leaves the contacts with the
    // states the power flow ran on. Both rewrite the running legend and
    // the highest-marker register.
    static constexpr int kPassBeforeFlow = 1;
    static constexpr int kPassAfterCoils = 2;
    void EvaluateRowStates(int pass);
    // index = operand number - 1 (an int: data registers go up to 240).
    void UpdateCellState(char prefix, char letter, int index, int row, int cell);
    int GetOperandBit(char letter, int index) const;

    // ---- Power flow and coils (LadderPowerFlow.cpp, LadderCoilPass.cpp) -----
    // The power arriving at every cell and carried by every vertical link,
    // and the edge contacts' pulses, from the cell states.
    void RunPowerFlow();
    // While monitoring, after a poll cycle decoded the relay's states: the
    // cell states and the power through the rows, as a scan finds them
    // before its coils.
    void FollowPolledStates();
    void RunCoilPass();
    // One function element's new output bit after its input was stored.
    int SimulateElement(char prefix, char letter, int index);
    // 0 when every reference chain of the element ends, else 1.
    virtual int ValidateSimProgram(char prefix, char letter, int number);

    // ---- Parameter values (LadderParamValues.cpp, LadderElementOperands.cpp)
    // An unsigned field: digits 2 gives a value of four decimal digits, 3 of six.
    int ParamValue(const OperandField& field, int digits);
    // A signed field: a constant or a reference by its kind.
    int ParamValueSigned(const OperandField& field);
    // Scaled analog input n (1 to 8); also kept in m_ScaledAnalog.
    int ScaledAnalogInput(int number);
    // Fills the state record of element index + 1 of the kind (7 T, 8 C,
    // 10 G, 13 P, 20 AS, 21 MD, 22 PI, 23 MX, 24 AR, 31 DR, 34 MU) with the
    // present values of its fields.
    void LoadElementOperands(int kind, int index);
    // Follows the analog output and data register references of a field
    // (type 1 unsigned, 2 signed); 1 once the steps of one coil pass six.
    int CheckChain(const OperandField& field, int type);

    // ---- Timers, counters and switching elements --------------------------
    // Elapsed tenths of a second in the timer's unit (minutes for unit 4,
    // 0 for their first 6 s; seconds otherwise).
    static float ElapsedToUnit(float tenths, int unit);
    // Switches the shift element's outputs after the coils (step 8).
    void UpdateShiftOutputs();
    // The analog outputs from their sources and the scaled inputs.
    void SimulateAnalogOutputs();
    // While monitoring: the powered data links exchange their words with the
    // status panel as in the simulation.
    void UpdateLinkWordsOnline();
    // The analog ramp's step.
    int SimulateRamp(int index);

    // ---- What the run needs of its window (the view overrides) ------------
    // The window's timers of the elements: the counters' gate (500 ms) and
    // the two PWM channels (400 ms).
    static constexpr UINT_PTR kGateTimerId = 5;
    static constexpr UINT_PTR kPwmTimerIds[2] = {14, 19};
    // Starts (run) or kills an element's timer: 5 the counters' gate, 14
    // and 19 the PWM channels.
    virtual void RunElementTimer(UINT_PTR id, BOOL run) { (void)id, (void)run; }
    // While linked, the clock elements read the relay's clock.
    virtual BOOL ReadsRelayClock() const { return FALSE; }
    // The document's station number: a sending link writes its words.
    virtual int StationNumber() const { return 0; }
    // The 64 link words of the status panel, when it has them.
    virtual CStatusBits* LinkWords() { return nullptr; }
    // The tool windows that show the link words and, after a receive, the
    // operands redraw.
    virtual void RefreshLinkWordTools(BOOL operandsChanged) { (void)operandsChanged; }
    // What one edge of high-speed input 1 or 2 adds to a counter.
    virtual int HighSpeedValue(int input) const { return (void)input, 1; }
    // The relay's own states are shown: the highest-marker register is the
    // relay's then.
    virtual BOOL IsMonitoringRelay() const { return FALSE; }
    // A stimulus rule switched an input that doubles as analog channel
    // `channel` (0 to 3): the window's analog tool follows it.
    virtual void SharedInputSwitched(int channel, int on) { (void)channel, (void)on; }

    // ---- Operand states, 1 = on -----------------------------------------------
    int m_IState[12] = {};
    int m_XState[12] = {};
    int m_ZState[4] = {};
    int m_QState[8] = {};
    int m_YState[12] = {};
    int m_MState[63] = {};
    int m_NState[63] = {};
    int m_HState[31] = {};
    int m_HPrevState[31] = {};

    // ---- Element outputs, by element number - 1 ----------------------------------
    int m_TOutput[31] = {};
    int m_COutput[31] = {};
    int m_ROutput[31] = {};
    int m_GOutput[31] = {};
    int m_ASOutput[31] = {};
    int m_MDOutput[31] = {};
    int m_PIOutput[15] = {};
    int m_MXOutput[15] = {};
    int m_AROutput[15] = {};
    int m_MUOutput[15] = {};
    int m_DROutput[240] = {};
    int m_POutput[2] = {};
    int m_LOutput[8] = {};

    // ---- Element working records -------------------------------------------------
    STimerState m_TimerState[31] = {};
    SCounterState m_CounterState[31] = {};
    SCompareState m_CompareState[31] = {};
    int m_RtcEnable[31] = {};
    SPwmState m_PwmState[2] = {};
    int m_LinkEnable[8] = {};
    SShiftState m_ShiftState = {};
    SAddSubState m_AddSubState[31] = {};
    SMulDivState m_MulDivState[31] = {};
    SPidState m_PidState[15] = {};
    SMuxState m_MuxState[15] = {};
    SRampState m_RampState[15] = {};
    SDataRegState m_DataRegState[240] = {};
    SModbusState m_ModbusState[15] = {};
    int m_bCounterGateRunning = 0;
    float m_fCounterGateTime = 0;
    float m_fPwmElapsed[2] = {};
    int m_nPwmPulseTotal = 0;

    // ---- Values ----------------------------------------------------------------
    LadderRegisterValues m_DRValues;
    float m_fAnalogIn[8] = {};       // volts
    int m_ScaledAnalog[8] = {};
    float m_fAqShown[4] = {};
    int m_AqValue[4] = {};
    int m_anTempRaw[4] = {};         // tenths of a degree
    float m_fTempIn[4] = {};

    // 1: data register values are read as signed 16-bit values. The relay
    // setting the program keeps, loaded and saved with it: one value for
    // the run, the polls, the dialogs and the relay.
    int& m_bSignedValues;

    // ---- Run flags -------------------------------------------------------------
    int m_bFirstScan = 0;
    // Reference steps followed since the last reset of the chain check.
    int m_nChainDepth = 0;
    // The outputs before this scan (BeginScan), for the stimulus rules.
    int m_PrevQState[8] = {};
    int m_PrevYState[12] = {};

private:
    void ClearOperandsAndOutputs();
    void ClearElementRecords();
    void EvaluateContacts(int row);
    void EvaluateCoil(int row);
    void WriteRunningLegend();
    void WriteHighestMarker();
    void WriteClock();
    void RunColumn(int cell);
    int GroupEnd(int row, int cell) const;
    void SetCellPower(int row, int cell, bool on);
    void SetLinkPower(int first, int last, int cell, bool on);
    void DetectEdge(int row, int cell, bool unpoweredAlone);
    void RunCoil(int row);
    void RunOperandCoil(char prefix, int* state, bool power, bool prevPower) const;
    void RunElementCoil(char prefix, char letter, int index, bool power);
    void SetStimulusInput(int input, int value, int modelCode);
    void SetAnalogInput(int input, int value);
    // The element kinds (LadderTimers.cpp, LadderCounters.cpp, ...).
    int SimulateTimer(int index);
    int SimulateTwoPhaseTimer(int index);
    int SimulateCounter(int index);
    int SimulateWindowCounter(int index, const BYTE* record);
    int SimulateCompare(int index);
    int SimulateClock(int index);
    int SimulatePwm(int index);
    int SimulateDataLink(int index);
    int SimulateShift();
    int SimulateAddSub(int index);
    int SimulateMulDiv(int index);
    int SimulatePid(int index);
    int SimulateMux(int index);
    int SimulateDataRegister(int index);
    void RampLevelMode(SRampState& ramp, const BYTE* record);
    void RampTimeMode(SRampState& ramp, const BYTE* record);
    // One data link record's exchange of operands and link words.
    void ExchangeLinkWords(int number);
    // A contact operand of a record (letter, number) as a contact reads it.
    int RecordOperandBit(const BYTE* letterAndNumber) const;
    // The state array of a writable operand family (I, X, Q, Y, M, N) and
    // its size; nullptr for another letter.
    int* WritableOperands(char letter, int& count);
    // Sets an element's marker: family 1 M, 2 N, number 1 to 63.
    void SetElementMarker(int family, int number, int value);
    int ReferenceValue(int kind, int number, int depth);
    int SignedValue(const OperandField& field, int depth);
    int DataRegisterValue(int number) const;
    int AnalogInputValue(int number) const;
    // The signed source field of analog output n (1 to 4) or data register n.
    OperandField AnalogOutputSource(int number) const;
    OperandField DataRegisterSource(int number) const;

    CLadderGrid& m_Grid;
};
