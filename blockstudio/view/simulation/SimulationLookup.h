#pragma once
// The lookups of evaluation and signal values by name and number: through
// the evaluation index while it was built for the diagram as it is (a
// running simulation), else by walking the lists (monitoring, editing).
// Both ways find the same pin or block.
class CItemBase;
class CPin;
class CString;
class CTamblePCView;
class CWire;

// The first block of the name, nullptr when none.
CItemBase* FindItem(CTamblePCView& view, const CString& name);
// The last input pin of the block with the label number, nullptr when none.
CPin* FindInput(CTamblePCView& view, const CString& owner, int label);
// The last pin with the number, nullptr when none.
const CPin* FindPinByNumber(CTamblePCView& view, int number);
// A wire shows its source block's state, except for analog and 1 kHz
// sources and outputs other than a block's first.
bool WireShowsSourceState(CTamblePCView& view, const CWire& wire);
