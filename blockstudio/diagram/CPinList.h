#pragma once
// Every pin of a diagram in list order, held by value. The view adds and
// removes pins itself and keeps m_nCount equal to the number of entries; every
// operation walks the first m_nCount pins. A copy (undo snapshots) keeps the
// count and every pin in order. Pins are added and removed only through the
// list's own operations, so that its generation follows every change.
#include "diagram/CPin.h"
#include "diagram/ListGeneration.h"

#include <deque>

class CPinList {
public:
    CPinList() = default;
    CPinList(const CPinList& other);
    CPinList(CPinList&& other) noexcept;
    CPinList& operator=(const CPinList& other);
    CPinList& operator=(CPinList&& other) noexcept;
    virtual ~CPinList() = default;

    // The pin goes after the first m_nCount entries.
    void Append(const CPin& pin);
    // An index outside the list changes nothing.
    void RemoveAt(int index);
    void Clear();
    // A pin's owner or label changed in place: lookups kept elsewhere are
    // out of date.
    void MarkChanged() { m_nGeneration = NewListGeneration(); }
    ListGeneration Generation() const { return m_nGeneration; }

    // Number of the first pin under the diagram point whose block is not a
    // split point; -1 when none.
    int FindItemPinAt(int x, int y) const;
    // The largest pin number, 0 for an empty list; new pins number on from it.
    int GetMaxPinNumber() const;
    // The last pin in the walk with the number, nullptr when none.
    const CPin* FindPin(int number) const;
    // The last input pin in the walk that the block owns under the label,
    // nullptr when none.
    CPin* FindInputPin(const CString& owner, const CString& label);

    int m_nCount = 0;
    std::deque<CPin> m_pins;

private:
    // The entries every walk covers: the first m_nCount, never past the end.
    int WalkCount() const;

    ListGeneration m_nGeneration = NewListGeneration();
};
