#pragma once
// One connection point of a block: an output from which wires leave, or an
// input that takes its signal from one output. Pins live in the view's pin
// list apart from their blocks: a pin names its block, and an input names the
// block and the pin that feed it. Copying a pin copies every field.
#include "core/CString.h"
#include "core/Types.h"

class CPin {
public:
    CPin() = default;
    virtual ~CPin() = default;
    CPin(const CPin&) = default;
    CPin& operator=(const CPin&) = default;

    // The diagram point lies in the 8 x 8 box centred on the pin (its right
    // and bottom edges excluded).
    BOOL HitTest(int x, int y) const;

    int m_nNumber = 0;        // unique in the diagram
    int m_nX = 0;             // the connection point, diagram units
    int m_nY = 0;
    int m_nDirection = 0;     // 1 output, 0 input
    CString m_strOwner;       // name of the block the pin belongs to
    int m_bConnected = 0;     // input: a wire feeds it
    int m_nValue = 0;         // input: signal in the current simulation scan
    int m_nPrevValue = 0;     // input: signal of the previous scan
    CString m_strSource;      // input: name of the feeding block
    int m_nExtra = 0;         // kept from one program file variant; unused
    int m_nLinkCount = 0;     // output: number of wires that leave it
    // "0" (and "1", "2") for outputs, "1", "2", ... for inputs in order; the
    // first digit of an input's label is its input index.
    CString m_strLabel;
    int m_nSourcePin = 0;     // input: number of the feeding output pin
};
