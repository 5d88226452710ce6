#pragma once
// Which numbers of one function element family some rung's coil uses: one
// byte per element number, indexed by the number (1 to Count), 1 = used.
// Numbers come from cells, files and relay replies and are not trusted:
// numbers outside 1 to Count are never marked and never used.
#include "core/Types.h"

#include <cstring>

template <int Count>
class ElementUsageTable {
public:
    static constexpr int kCount = Count;

    void Clear() { std::memset(m_flags, 0, sizeof m_flags); }
    void Mark(int number)
    {
        if (IsElementNumber(number))
            m_flags[number] = 1;
    }
    BOOL IsUsed(int number) const { return IsElementNumber(number) ? m_flags[number] : 0; }
    static bool IsElementNumber(int number) { return number >= 1 && number <= Count; }

private:
    BYTE m_flags[Count + 1] = {};
};
