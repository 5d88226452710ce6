/*
 * Keeps a diagram's pins by value and finds them by position, number, or owner and label, with a
 * linear walk over the first m_nCount entries, clamped to the deque's size. Operations that change
 * the entries also renew the generation, so lookups built elsewhere can tell that they are out of
 * date. The pointers handed out point into the deque and must not be kept while pins are added or
 * removed.
 */
#include "diagram/CPinList.h"

#include <algorithm>
#include <utility>

namespace {

// Only split points are named with a leading digit "1" to "9"; their pins sit
// on a wire and must not catch a click meant for a block's pin.
bool IsSplitPointName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

} // namespace

// The generation is not taken from the other list: the member's own initializer calls
// NewListGeneration for the copy.
CPinList::CPinList(const CPinList& other) : m_nCount(other.m_nCount), m_pins(other.m_pins) {}

CPinList::CPinList(CPinList&& other) noexcept : m_nCount(other.m_nCount), m_pins(std::move(other.m_pins))
{
    // A moved-from deque has unspecified content and the count was only copied, so both are reset
    // here to agree again.
    other.Clear();
}

CPinList& CPinList::operator=(const CPinList& other)
{
    m_nCount = other.m_nCount;
    m_pins = other.m_pins;
    MarkChanged();
    return *this;
}

CPinList& CPinList::operator=(CPinList&& other) noexcept
{
    m_nCount = other.m_nCount;
    m_pins = std::move(other.m_pins);
    MarkChanged();
    other.Clear();
    return *this;
}

void CPinList::Append(const CPin& pin)
{
    // With m_nCount 3 and 5 entries stored, the pin goes in at index 3 and the count becomes 4.
    const int at = WalkCount();
    m_pins.insert(m_pins.begin() + at, pin);
    m_nCount = at + 1;
    MarkChanged();
}

void CPinList::RemoveAt(int index)
{
    if (index < 0 || index >= int(m_pins.size()))
        return;
    m_pins.erase(m_pins.begin() + index);
    --m_nCount;
    MarkChanged();
}

void CPinList::Clear()
{
    m_pins.clear();
    m_nCount = 0;
    MarkChanged();
}

int CPinList::WalkCount() const
{
    return std::clamp(m_nCount, 0, int(m_pins.size()));
}

int CPinList::FindItemPinAt(int x, int y) const
{
    for (int i = 0; i < WalkCount(); ++i) {
        const CPin& pin = m_pins[i];
        if (pin.HitTest(x, y) && !IsSplitPointName(pin.m_strOwner))
            return pin.m_nNumber;
    }
    return -1;
}

int CPinList::GetMaxPinNumber() const
{
    int highest = 0;
    for (int i = 0; i < WalkCount(); ++i)
        highest = std::max(highest, m_pins[i].m_nNumber);
    return highest;
}

const CPin* CPinList::FindPin(int number) const
{
    const CPin* found = nullptr;
    for (int i = 0; i < WalkCount(); ++i) {
        if (m_pins[i].m_nNumber == number)
            found = &m_pins[i];
    }
    return found;
}

CPin* CPinList::FindInputPin(const CString& owner, const CString& label)
{
    CPin* found = nullptr;
    for (int i = 0; i < WalkCount(); ++i) {
        CPin& pin = m_pins[i];
        if (pin.m_nDirection == 0 && pin.m_strOwner == owner && pin.m_strLabel == label)
            found = &pin;
    }
    return found;
}
