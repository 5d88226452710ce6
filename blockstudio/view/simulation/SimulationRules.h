#pragma once
// The rules of the block kinds in simulation, one function per kind or
// family: each reads its inputs through the block's CBlockInputs, may write
// the block's fields and the view's run-time tables, and returns the
// block's integer result, which the evaluation frame stores. The Prepare
// functions are the kinds' parts of the pre-step.
class CBlockInputs;
class CItemBase;
class CString;
class CTamblePCView;

int LogicRule(CBlockInputs& inputs);
int TimerRule(CBlockInputs& inputs);
int CounterRule(CBlockInputs& inputs);
int ClockRule(CBlockInputs& inputs);
int ComparatorRule(CBlockInputs& inputs);
int DataRegisterRule(CBlockInputs& inputs);
int MultiplexerRule(CBlockInputs& inputs);
int EnableRule(CBlockInputs& inputs);
int PwmRule(CBlockInputs& inputs);
int ShiftRule(CBlockInputs& inputs);

// The pre-step of the item at the index; without its common part the
// block's previous value stays (its value was set by another mechanism).
void PrepareItem(CTamblePCView& view, int index, bool withCommonPart);
void PrepareTimer(CTamblePCView& view, CItemBase& block);
void PrepareCounter(CTamblePCView& view, CItemBase& block);
void PrepareComparator(CTamblePCView& view, CItemBase& block);
void PrepareDataRegister(CTamblePCView& view, CItemBase& block, int index);
void PrepareNumberBlock(CTamblePCView& view, CItemBase& block);
void PrepareAnalogOutput(CTamblePCView& view, CItemBase& block);
void PrepareVInput(CTamblePCView& view, CItemBase& block);
void PreparePwm(CTamblePCView& view, CItemBase& block);

// The number on the block's input pin, clamped to low..high, into value;
// false, and value untouched, when the pin delivers none (-1).
bool FetchPinNumber(CTamblePCView& view, const CString& name, int pin, int width, int low,
                    int high, int& value);
