#pragma once
// The rules of the block kinds in simulation, one function per kind or
// family: each reads its inputs through the block's CBlockInputs, may write
// the block's fields and the view's run-time tables, and returns the
// block's integer result, which the evaluation frame stores.
class CBlockInputs;

int LogicRule(CBlockInputs& inputs);
