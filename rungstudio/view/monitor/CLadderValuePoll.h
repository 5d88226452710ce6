#pragma once
// The value polls of a monitored relay over the ladder view's states: the
// analog and register values, the current values of the elements on screen
// and the live values of the parameters they take from other operands.
// Every read keeps numbers inside their operand family before it touches a
// state record. A poll ends at its first failed exchange (the transaction
// has already started the end of monitoring); a "BR" read that failed its
// check while monitoring leaves that one value as it was.
#include "view/monitor/LadderRowBand.h"
#include "view/monitor/MonitorValueReply.h"

#include "operands/OperandField.h"

#include <vector>

class CQM5LADDERView;
struct LadderParamRule;

// An element a coil cell names that the value polls read.
struct PolledElement {
    int kind;     // 0: the cell names none
    int number;
};

class CLadderValuePoll {
public:
    CLadderValuePoll(CQM5LADDERView& view, LadderRowBand band);

    // Parameters of the elements on screen, after an "MR".
    void PollBlockValues();
    // Analog inputs, outputs and temperatures, the system registers and
    // the current values of the elements on screen (newer firmware).
    void PollBlockStates();
    // Analog inputs and the timers' and counters' values of every row
    // (older firmware).
    void PollBlockStatesOld();
    // The live value of an operand by its kind code and number (from 1),
    // stored where the view shows it too.
    PollRead ReadLiveValue(int kind, int number, int& value);

private:
    bool Newer() const;
    // The elements of the rows in the band, top to bottom.
    std::vector<PolledElement> ElementsOnScreen() const;
    // The current values of one element on screen; false on a failed exchange.
    bool PollElementState(int kind, int number);
    bool PollElementValues(int kind, int number);
    PollRead ReadAnalogInputs();
    PollRead ReadAnalogOutputsShown();
    PollRead ReadSystemRegisters();
    PollRead ReadTemperatures();
    PollRead ReadTimerValue(int number, int& value);
    PollRead ReadCounterValue(int number, int& value);
    PollRead ReadPwmState(int number);
    PollRead ReadRegisterResult(int kind, int number, int& value);
    PollRead ReadOneTimer(int number, int& value);
    void StoreRegisterValue(int index, int value);

    // One parameter field: a constant (its value as the decoder gives it,
    // constant set) or a reference read live.
    PollRead FieldValue(const OperandField& field, int form, int& value, bool& constant);
    // The field stored into target by the rule; false on a failed exchange.
    // A skipped read keeps what target held.
    bool StoreParam(const OperandField& field, int form, const LadderParamRule& rule, int& target);
    bool PollTimerPreset(int number);
    bool PollCounterParams(int number);
    bool PollCompareParams(int number);
    bool PollPwmParams(int number);
    bool PollRampParams(int number);
    bool PollDataRegParams(int number);
    bool PollSignedValues(int kind, int number);
    bool PollPidParams(int number);
    bool PollMuxParams(int number);
    bool PollModbusParams(int number);

    CQM5LADDERView& m_View;
    LadderRowBand m_Band;
};

// The element of a coil cell (function character or first letter, kind
// letter, two hexadecimal digits); kind 0 for a cell the polls skip or a
// number outside the kind's family.
PolledElement PolledElementOfCoil(const char* coil);
// Whether number (from 1) names an element or operand of the kind's family.
bool InPolledFamily(int kind, int number);
