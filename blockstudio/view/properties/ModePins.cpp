// The connection points of the timer, counter, analog comparator, ramp and
// PWM blocks after their mode changed: pins added, removed and relabelled,
// and the wires on them moved, dropped or drawn anew to the pins' places.
#include "view/CTamblePCView.h"
#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "diagram/DiagramLookup.h"

namespace BlockProperties {

namespace {

// Pin direction as stored in m_nDirection; it is part of a pin's identity here, because an input
// and an output of one block may bear the same label.
const int kInput = 0;
const int kOutput = 1;

// A wire found at a pin, by the numbers of its two pins, which outlast the
// pin-list changes in between.
struct FoundWire {
    int sourceNumber = 0;
    int targetNumber = 0;
    bool found = false;
};

// Addresses pins by label and direction on one block. It holds references to the view and the
// block, so it must not outlive either.
class PinSteps {
public:
    PinSteps(CTamblePCView& view, CItemBase& block) : m_view(view), m_block(block) {}

    void SetPinCount(int count)
    {
        m_block.m_nPinCount = count;
        m_view.LayoutItemPins(&m_block);
    }
    // GetPinPosition yields places in the pin list, which are turned into pin numbers at once.
    // Call this before Disconnect, as afterwards there is no wire left to find; an unwired input
    // gives a result with found false, which Reconnect ignores.
    FoundWire FindInputWire(int label)
    {
        int source = -1;
        int target = -1;
        m_view.GetPinPosition(&m_block, label, kInput, &source, &target);
        if (source < 0 || target < 0)
            return {};
        return {m_view.m_Pins.m_pins[size_t(source)].m_nNumber, m_view.m_Pins.m_pins[size_t(target)].m_nNumber,
                true};
    }
    void Disconnect(int label, int direction = kInput) { m_view.DisconnectPin(&m_block, label, direction); }
    void AddInput(int label) { m_view.AddRemovePin(&m_block, label, TRUE, kInput); }
    void AddOutput(int label) { m_view.AddRemovePin(&m_block, label, TRUE, kOutput); }
    // The pin's wires go first, so that none is left at a pin that is gone.
    void RemovePin(int label, int direction)
    {
        // A pin that is not there is no error, so callers need not check first.
        if (!HasPin(label, direction))
            return;
        ClearPin(label, direction);
        m_view.AddRemovePin(&m_block, label, FALSE, direction);
    }
    void Relabel(int from, int to)
    {
        m_view.RelabelInputPin(&m_block, from, to);
        m_view.LayoutItemPins(&m_block);
    }
    // The same connection again, drawn to the pins' current places.
    void Reconnect(const FoundWire& wire) { Reconnect(wire, wire.targetNumber); }
    // Moves the wire's source end to another input of the block. The input is looked up at this
    // moment, so it may have been added after the wire was found; without such an input the wire
    // stays dropped.
    void ReconnectToInput(const FoundWire& wire, int label)
    {
        const CPin* pin = FindPin(label, kInput);
        if (pin)
            Reconnect(wire, pin->m_nNumber);
    }
    // The wire is noted before it is cut, then joined again between the same two pins. For an
    // unwired input the last step does nothing.
    void Reroute(int label)
    {
        const FoundWire wire = FindInputWire(label);
        Disconnect(label);
        Reconnect(wire);
    }
    void ClearOutput(int label) { ClearPin(label, kOutput); }
    void RebuildOutputs()
    {
        m_view.RemovePinWithLinks(&m_block, 1, kOutput);
        m_view.RemovePinWithLinks(&m_block, 0, kOutput);
    }
    bool HasPin(int label, int direction) const { return FindPin(label, direction) != nullptr; }

private:
    // Compares the owner by name, so the block's name and its pins' owner must agree when this
    // runs. The pointer leads into the view's pin list: use it before the next step that adds or
    // removes pins.
    const CPin* FindPin(int label, int direction) const
    {
        const CString text = LabelText(label);
        for (const CPin& pin : m_view.m_Pins.m_pins) {
            if (pin.m_strOwner == m_block.m_strName && pin.m_strLabel == text && pin.m_nDirection == direction)
                return &pin;
        }
        return nullptr;
    }
    // Wires at the pin, counted in the wire list (an input has at most one).
    int LinkCount(int label, int direction) const
    {
        const CPin* pin = FindPin(label, direction);
        if (!pin)
            return 0;
        int count = 0;
        for (const CWire& wire : m_view.m_Wires.m_wires) {
            if (wire.m_nSourcePin == pin->m_nNumber || wire.m_nTargetPin == pin->m_nNumber)
                ++count;
        }
        return count;
    }
    void ClearPin(int label, int direction)
    {
        // The count is taken once, before the first cut, so the loop ends even if a Disconnect
        // should remove nothing. An output with three wires gets three calls.
        for (int n = LinkCount(label, direction); n > 0; --n)
            Disconnect(label, direction);
    }
    void Reconnect(const FoundWire& wire, int targetNumber)
    {
        // Both ends are looked up again by number, since pins may have come and gone since the
        // wire was found. If either is missing, the wire is not drawn.
        if (!wire.found)
            return;
        const CPin* source = m_view.m_Pins.FindPin(wire.sourceNumber);
        const CPin* target = m_view.m_Pins.FindPin(targetNumber);
        if (source && target)
            m_view.AddLink(*source, *target, TRUE);
    }

    CTamblePCView& m_view;
    CItemBase& m_block;
};

// Timer layouts go by their pin count: 4 with two inputs (modes 0, 4, 7), 5
// with three (1, 2, 3, 5), 6 with three and a third output (the twin mode 6).
void TimerIntoThreeInputs(PinSteps& pins, int oldLayout)
{
    // From layout 4 the old input 2 becomes input 3 and a new input 2 slips in before it. The
    // relabel must precede AddInput, or two inputs would bear the label 2. The saved wire follows
    // its pin by number, so what fed input 2 now feeds input 3.
    pins.SetPinCount(5);
    if (oldLayout == 4) {
        const FoundWire wire = pins.FindInputWire(2);
        pins.Disconnect(2);
        pins.Relabel(2, 3);
        pins.AddInput(2);
        pins.Reconnect(wire);
        pins.Reroute(1);
    } else {
        pins.Disconnect(2);
        pins.RemovePin(2, kOutput);
        pins.RebuildOutputs();
    }
}

// Unlike the change into three inputs, the old input 2 keeps its label here and input 3 is added
// after it, so the wire returns to input 2. From layout 5 the third input exists already and just
// the output is added, while the wire at input 2 is dropped.
void TimerIntoTwinMode(PinSteps& pins, int oldLayout)
{
    pins.SetPinCount(6);
    if (oldLayout == 4) {
        const FoundWire wire = pins.FindInputWire(2);
        pins.Disconnect(2);
        pins.AddInput(3);
        pins.AddOutput(2);
        pins.Reconnect(wire);
        pins.Reroute(1);
    } else {
        pins.Disconnect(2);
        pins.AddOutput(2);
    }
    pins.RebuildOutputs();
}

// From layout 6 the last input goes and inputs 1 and 2 keep their wires. From layout 5 the middle
// input goes, and input 3 takes over its label; removing 2 first keeps that label unique.
void TimerIntoTwoInputs(PinSteps& pins, int oldLayout)
{
    pins.SetPinCount(4);
    if (oldLayout == 6) {
        pins.RemovePin(3, kInput);
        pins.Reroute(2);
        pins.Reroute(1);
        pins.RemovePin(2, kOutput);
        pins.RebuildOutputs();
    } else {
        pins.RemovePin(2, kInput);
        pins.Relabel(3, 2);
        pins.Reroute(1);
    }
}

} // namespace

// The pin counts of both modes choose the step, not the modes themselves. Going from mode 0 to 4
// stays at four pins and needs just a new layout, while 0 to 1 goes from 4 to 5 and takes the
// three-input step.
void FollowTimerMode(CTamblePCView& view, CItemBase& timer, int oldMode, int newMode)
{
    PinSteps pins(view, timer);
    const int oldLayout = ModePinCount(BlockType::Timer, oldMode);
    const int newLayout = ModePinCount(BlockType::Timer, newMode);
    if (oldLayout == newLayout)
        pins.SetPinCount(newLayout);
    else if (newLayout == 5)
        TimerIntoThreeInputs(pins, oldLayout);
    else if (newLayout == 6)
        TimerIntoTwinMode(pins, oldLayout);
    else
        TimerIntoTwoInputs(pins, oldLayout);
    // Mode 7 runs without a preset input and without its second output.
    if (newMode == 7) {
        // Mode 7 shares the four-pin layout, so the pins stay and only their wires go. This must
        // follow the layout change, when label 2 already means the final input 2.
        pins.Disconnect(2);
        pins.ClearOutput(1);
    }
}

// Mode 7 has a fifth input, and its input 3 plays the part of input 4 in the other modes, so that
// wire moves between the two labels. The mode 8 step stands after the way out of mode 7: on a
// change from 7 to 8 the wire just moved to input 4 is cut again.
void FollowCounterMode(CTamblePCView& view, CItemBase& counter, int oldMode, int newMode)
{
    const int intervalMode = 7;
    PinSteps pins(view, counter);
    if (oldMode == intervalMode && newMode != intervalMode) {
        pins.SetPinCount(6);
        const FoundWire wire = pins.FindInputWire(3);
        pins.Disconnect(4);
        pins.Disconnect(3);
        pins.RemovePin(5, kInput);
        pins.ReconnectToInput(wire, 4);
        pins.Reroute(1);
        pins.Reroute(2);
    }
    if (newMode == 8) {
        pins.Disconnect(4);
        pins.ClearOutput(1);
    }
    if (oldMode != intervalMode && newMode == intervalMode) {
        pins.SetPinCount(7);
        // The wire must be noted before input 4 is cut. Input 3 is then cleared as well, because
        // an input takes at most one wire and this one is to land there.
        const FoundWire wire = pins.FindInputWire(4);
        pins.Disconnect(4);
        pins.Disconnect(3);
        pins.AddInput(5);
        pins.ReconnectToInput(wire, 3);
        pins.Reroute(1);
        pins.Reroute(2);
    }
}

// Modes 0, 1, 2 and 5 have four inputs, the others three. Changes within one group touch no pins;
// from mode 2 to 3, input 3 disappears and input 4 becomes the new 3, while the wires at 1 and 2
// are redrawn.
void FollowComparatorMode(CTamblePCView& view, CItemBase& comparator, int oldMode, int newMode)
{
    auto fourInputs = [](int mode) { return mode <= 2 || mode == 5; };
    PinSteps pins(view, comparator);
    if (fourInputs(oldMode) && !fourInputs(newMode)) {
        pins.SetPinCount(4);
        pins.Disconnect(3);
        const FoundWire wire = pins.FindInputWire(2);
        pins.Disconnect(2);
        pins.RemovePin(3, kInput);
        pins.Relabel(4, 3);
        pins.Reconnect(wire);
        pins.Reroute(1);
    } else if (!fourInputs(oldMode) && fourInputs(newMode)) {
        pins.SetPinCount(5);
        const FoundWire wire = pins.FindInputWire(2);
        pins.Disconnect(2);
        // The old input 3 moves up to 4 first, which frees the label for the input added next.
        pins.Relabel(3, 4);
        pins.AddInput(3);
        pins.Reconnect(wire);
        pins.Reroute(1);
        // Coming from a three-input mode, mode 5 keeps just the wire at input 1, so the one
        // restored to input 2 above is cut again here.
        if (newMode == 5) {
            for (int label = 2; label <= 4; ++label)
                pins.Disconnect(label);
        }
    }
}

void FollowRampMode(CTamblePCView& view, CItemBase& ramp, int oldMode, int newMode)
{
    const int lastInput = 10;
    PinSteps pins(view, ramp);
    if (oldMode == 1) {
        pins.RemovePin(lastInput, kInput);
        view.LayoutItemPins(&ramp);
        // Inputs 1 to 9 may have moved with the new layout, so their wires are drawn again.
        for (int label = 1; label < lastInput; ++label)
            pins.Reroute(label);
    } else if (oldMode == 2 && newMode != 2) {
        pins.AddInput(lastInput);
        for (int label = 1; label <= lastInput; ++label)
            pins.Reroute(label);
    }
}

void FollowPwmLayout(CTamblePCView& view, CItemBase& pwm, int oldKind, int newKind)
{
    const int pairKind = 2;
    PinSteps pins(view, pwm);
    // Set even when the kind is unchanged. Kind 1 counts four pins and kind 2 one, and the layout
    // waits until the pins themselves match.
    pwm.m_nPinCount = newKind == 1 ? 4 : 1;
    if (newKind == oldKind)
        return;
    // Input 1 belongs to both kinds and is left alone. Kind 2 loses inputs 2 to 4 with their
    // wires; otherwise just the missing ones are added, so that no label is doubled.
    for (int label = 2; label <= 4; ++label) {
        if (newKind == pairKind)
            pins.RemovePin(label, kInput);
        else if (!pins.HasPin(label, kInput))
            pins.AddInput(label);
    }
    view.LayoutItemPins(&pwm);
}

} // namespace BlockProperties
