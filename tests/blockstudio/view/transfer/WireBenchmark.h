#pragma once
// What the transfer benchmarks share: a full program built through the
// fixture's own diagram helpers, the pace of the wire, and the report of
// the time a transfer took beside the wire time of its bytes.
#include "core/Types.h"

#include <cstddef>
#include <functional>
#include <vector>

class CTamblePCView;
class CTestRelay;

struct BenchmarkOperands {
    int type;
    const char* prefix;
    int count;
};

using AddBlock = std::function<void(int type, const char* name)>;
using FeedInput = std::function<void(const char* target, int input, const char* source)>;

// Every function block slot used, the kinds in turn, each fed by I01; the
// operands fed by B001; every editable character point set.
void BuildFullProgram(const std::vector<int>& kinds, const std::vector<BenchmarkOperands>& operands,
                      const AddBlock& add, const FeedInput& feed, CTamblePCView& view);
// The link's wait and the relay's replies paced as a 19200-baud wire.
void PaceAsAWire(CTestRelay& relay);
void PrintWireTime(const char* what, size_t frames, double seconds, long bytes);
